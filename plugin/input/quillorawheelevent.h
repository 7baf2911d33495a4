#ifndef QUILLORA_PLUGIN_QUILLORAWHEELEVENT_H
#define QUILLORA_PLUGIN_QUILLORAWHEELEVENT_H

#include <QObject>
#include <QPointF>

class QWheelEvent;

/**
 * One wheel event as QML sees it in WheelHandler's wheel signal; setting accepted stops the
 * handler from scrolling for that event. QML type "WheelEvent", not creatable.
 */
class QuilloraWheelEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal x READ x CONSTANT)
    Q_PROPERTY(qreal y READ y CONSTANT)
    Q_PROPERTY(QPointF angleDelta READ angleDelta CONSTANT)
    Q_PROPERTY(QPointF pixelDelta READ pixelDelta CONSTANT)
    Q_PROPERTY(int buttons READ buttons CONSTANT)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT)
    Q_PROPERTY(bool inverted READ inverted CONSTANT)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)

public:
    explicit QuilloraWheelEvent(QObject *parent = nullptr);
    ~QuilloraWheelEvent() override;

    /// Takes the values of @p event, and clears accepted.
    void fillFromEvent(QWheelEvent *event);

    qreal x() const;
    qreal y() const;
    QPointF angleDelta() const;
    QPointF pixelDelta() const;
    int buttons() const;
    int modifiers() const;
    bool inverted() const;
    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    qreal m_x = 0;
    qreal m_y = 0;
    QPointF m_angleDelta;
    QPointF m_pixelDelta;
    int m_buttons = 0;
    int m_modifiers = 0;
    bool m_inverted = false;
    bool m_accepted = false;
};

#endif
