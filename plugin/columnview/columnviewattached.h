#ifndef QUILLORA_PLUGIN_COLUMNVIEWATTACHED_H
#define QUILLORA_PLUGIN_COLUMNVIEWATTACHED_H

#include <QObject>
#include <QPointer>

class ColumnView;
class QQuickItem;
class ScrollIntentionEvent;

/**
 * What a column of a ColumnView knows and asks for, reached in QML as `ColumnView.<name>`:
 * its position, its width preferences, pinning, gesture veto, whether it shows, and its view.
 * By default the last column of a view fills the remaining width and keeps one column width
 * free beside it; writing fillWidth or reservedSpace ends the respective default.
 */
class ColumnViewAttached : public QObject
{
    Q_OBJECT
    /// Position of the column in its view; -1 when the item is not a column.
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    /// The column takes the width left beside reservedSpace.
    Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged)
    Q_PROPERTY(qreal reservedSpace READ reservedSpace WRITE setReservedSpace NOTIFY reservedSpaceChanged)
    /// The view leaves gestures over this column to the column.
    Q_PROPERTY(bool preventStealing READ preventStealing WRITE setPreventStealing NOTIFY preventStealingChanged)
    /// The column stays at the viewport's edge while its place is scrolled away.
    Q_PROPERTY(bool pinned READ isPinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(ColumnView *view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool inViewport READ inViewport NOTIFY inViewportChanged)

public:
    explicit ColumnViewAttached(QObject *parent = nullptr);
    ~ColumnViewAttached() override;

    /// The attached object of @p object, made if there is none and @p create; null otherwise.
    static ColumnViewAttached *attachedTo(const QObject *object, bool create = true);

    int index() const;
    void setIndex(int index);

    bool fillWidth() const;
    void setFillWidth(bool fill);

    qreal reservedSpace() const;
    void setReservedSpace(qreal space);

    bool preventStealing() const;
    void setPreventStealing(bool prevent);

    bool isPinned() const;
    void setPinned(bool pinned);

    ColumnView *view() const;
    /// Done by the view when the item becomes one of its columns, and with null when it stops.
    void setView(ColumnView *view);

    bool inViewport() const;
    void setInViewport(bool inViewport);

    /// The visual parent the item had before it became a column, given back on removal.
    QQuickItem *previousParent() const;
    void setPreviousParent(QQuickItem *parent);

    /// Whether removal destroys the item (later) instead of giving it back to previousParent.
    bool shouldDeleteOnRemove() const;
    void setShouldDeleteOnRemove(bool remove);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

Q_SIGNALS:
    void indexChanged();
    void fillWidthChanged();
    void reservedSpaceChanged();
    void viewChanged();
    void preventStealingChanged();
    void pinnedChanged();
    /// A gesture moved over the column; see ScrollIntentionEvent.
    void scrollIntention(ScrollIntentionEvent *event);
    void inViewportChanged();

private:
    friend class ColumnView;
    friend class ContentItem;

    // Told by the view after each change of its count or column width, as long as the
    // respective default applies.
    void followCount(int count);
    void followColumnWidth();
    // A change of fillWidth or reservedSpace of the column at @p index asks its view for a
    // layout pass.
    void widthRuleChanged(int index);
    /// setIndex(index) when it would change anything: the layout pass writes every index.
    void updateIndex(int index);

    QPointer<ColumnView> m_view;
    QPointer<QQuickItem> m_previousParent;
    qreal m_reservedSpace = 0;
    int m_index = -1;
    bool m_fillWidth = false;
    bool m_fillWidthExplicit = false;
    bool m_reservedSpaceExplicit = false;
    bool m_deleteWhenRemoved = true;
    bool m_preventStealing = false;
    bool m_pinned = false;
    bool m_inViewport = false;
    // Set while the item is a column of m_view's content item.
    bool m_column = false;
    // Whether anything may listen to fillWidthChanged.
    bool m_fillWidthHeard = false;
};

#endif
