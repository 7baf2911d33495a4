#ifndef QUILLORA_PLUGIN_SCROLLINTENTIONEVENT_H
#define QUILLORA_PLUGIN_SCROLLINTENTIONEVENT_H

#include <QObject>
#include <QPointF>

/**
 * One step of a gesture over a column, offered to the column before the view scrolls: a
 * handler of ColumnView.scrollIntention that sets `accepted` keeps receiving the moves. Lives
 * only while the signal is emitted.
 */
class ScrollIntentionEvent : public QObject
{
    Q_OBJECT
    /// The movement since the previous event of the gesture, in view coordinates.
    Q_PROPERTY(QPointF delta MEMBER m_delta CONSTANT)
    Q_PROPERTY(bool accepted MEMBER m_accepted)

public:
    explicit ScrollIntentionEvent(const QPointF &delta, QObject *parent = nullptr);
    ~ScrollIntentionEvent() override;

    QPointF delta() const;
    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    QPointF m_delta;
    bool m_accepted = false;
};

#endif
