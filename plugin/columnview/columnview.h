#ifndef QUILLORA_PLUGIN_COLUMNVIEW_H
#define QUILLORA_PLUGIN_COLUMNVIEW_H

#include "columnview/columnviewattached.h"

#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>

#include <memory>

class ContentItem;

/**
 * A row of columns (typically pages) side by side that scrolls horizontally between them: one
 * column on a phone, as many as fit on a desktop, with pinned columns held at the viewport's
 * edges. Columns are added, replaced, moved and removed through the operations below; the
 * current column is kept in view and follows the user's gestures.
 */
class ColumnView : public QQuickItem
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "contentData")

    Q_PROPERTY(ColumnResizeMode columnResizeMode READ columnResizeMode WRITE setColumnResizeMode NOTIFY columnResizeModeChanged)
    /// The width of a column; 20 grid units until written.
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    /// The column at currentIndex; null when there is none.
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)
    /// The item that holds the columns and moves when the view scrolls.
    Q_PROPERTY(QQuickItem *contentItem READ contentItem CONSTANT)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
    /// Duration of the scrolling animation in milliseconds; Units.longDuration until written.
    Q_PROPERTY(int scrollDuration READ scrollDuration WRITE setScrollDuration NOTIFY scrollDurationChanged)
    Q_PROPERTY(bool separatorVisible READ separatorVisible WRITE setSeparatorVisible NOTIFY separatorVisibleChanged)
    /// The columns that show in the viewport, in index order.
    Q_PROPERTY(QList<QObject *> visibleItems READ visibleItems NOTIFY visibleItemsChanged)
    Q_PROPERTY(QQuickItem *firstVisibleItem READ firstVisibleItem NOTIFY firstVisibleItemChanged)
    Q_PROPERTY(QQuickItem *lastVisibleItem READ lastVisibleItem NOTIFY lastVisibleItemChanged)
    /// A horizontal drag is in progress.
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    /// Turned on when a drag starts or ends, off when the content stops sliding.
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    /// Whether gestures scroll the view.
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    /// Whether a real mouse drags like a finger; touch always does.
    Q_PROPERTY(bool acceptsMouse READ acceptsMouse WRITE setAcceptsMouse NOTIFY acceptsMouseChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contentChildren READ contentChildren NOTIFY contentChildrenChanged)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData)

public:
    // A fixed underlying type makes every integer QML writes a value of the type.
    enum ColumnResizeMode : int {
        FixedColumns = 0, ///< every column gets the column width, at most the view's width
        DynamicColumns = 1, ///< every column gets its implicit width, at most the view's width
        SingleColumn = 2, ///< every column is as wide as the view
    };
    Q_ENUM(ColumnResizeMode)

    explicit ColumnView(QQuickItem *parent = nullptr);
    ~ColumnView() override;

    ColumnResizeMode columnResizeMode() const;
    void setColumnResizeMode(ColumnResizeMode mode);

    qreal columnWidth() const;
    void setColumnWidth(qreal width);

    int count() const;

    int currentIndex() const;
    void setCurrentIndex(int index);

    QQuickItem *currentItem() const;
    QQuickItem *contentItem() const;

    qreal contentX() const;
    void setContentX(qreal x);

    qreal contentWidth() const;

    qreal topPadding() const;
    void setTopPadding(qreal padding);

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    int scrollDuration() const;
    void setScrollDuration(int duration);

    bool separatorVisible() const;
    void setSeparatorVisible(bool visible);

    QList<QObject *> visibleItems() const;
    QQuickItem *firstVisibleItem() const;
    QQuickItem *lastVisibleItem() const;

    bool dragging() const;
    bool moving() const;

    bool interactive() const;
    void setInteractive(bool interactive);

    bool acceptsMouse() const;
    void setAcceptsMouse(bool accepts);

    QQmlListProperty<QQuickItem> contentChildren();
    QQmlListProperty<QObject> contentData();

    /// Removes @p item if it is a column; returns it, or null when nothing was removed.
    QQuickItem *removeItem(QQuickItem *item);
    /// Removes the column at @p index; returns it, or null when out of range.
    QQuickItem *removeItem(int index);

    static ColumnViewAttached *qmlAttachedProperties(QObject *object);

public Q_SLOTS:
    /// Appends @p item as the last column.
    void addItem(QQuickItem *item);
    /// Inserts @p item at @p pos, bounded to the columns there are.
    void insertItem(int pos, QQuickItem *item);
    /// Puts @p item in the place of the column at @p pos, which is removed.
    void replaceItem(int pos, QQuickItem *item);
    void moveItem(int from, int to);
    /// Removes a column given as an item or as an index; returns it, or null.
    QQuickItem *removeItem(const QVariant &item);
    /// Removes the columns after @p item, or only the last one when @p item is null; returns the last removed.
    QQuickItem *pop(QQuickItem *item);
    void clear();
    bool containsItem(QQuickItem *item);
    /// The column at (@p x, @p y) in content coordinates, topmost first; null when none.
    QQuickItem *itemAt(qreal x, qreal y);

Q_SIGNALS:
    void itemInserted(int position, QQuickItem *item);
    void itemRemoved(QQuickItem *item);
    void contentChildrenChanged();
    void columnResizeModeChanged();
    void columnWidthChanged();
    void currentIndexChanged();
    void currentItemChanged();
    void visibleItemsChanged();
    void countChanged();
    void draggingChanged();
    void movingChanged();
    void contentXChanged();
    void contentWidthChanged();
    void interactiveChanged();
    void acceptsMouseChanged();
    void scrollDurationChanged();
    void separatorVisibleChanged();
    void firstVisibleItemChanged();
    void lastVisibleItemChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    friend class ColumnViewAttached;
    friend class ContentItem;
    struct Private;

    /// Asks for a layout pass at the next polish, of the columns from @p from on (0: all). A
    /// pass that runs meanwhile answers it.
    void requestLayout(int from = 0);
    /// Emits countChanged, then tells the columns that follow the count.
    void announceCount();
    /// Emits columnWidthChanged, then tells the columns that follow the column width.
    void announceColumnWidth();
    void followCount(ColumnViewAttached *attached);
    void followColumnWidth(ColumnViewAttached *attached);
    void stopFollowingCount(ColumnViewAttached *attached);
    void stopFollowingColumnWidth(ColumnViewAttached *attached);
    void stopFollowing(ColumnViewAttached *attached);
    /// A column got pinned: the pinned pass must look at the columns again.
    void notePinnedColumn();

    bool acceptsAsColumn(QQuickItem *item) const;
    void adoptColumn(QQuickItem *item, bool mayDelete);
    /// The one way an item becomes a column, at @p position: listed, its removal rule recorded
    /// (deleted only if @p mayDelete), made a child of the content item, given focus if
    /// @p focus, told its index. @p shiftsCurrent: the current column moves along. False when a
    /// handler deleted the view meanwhile.
    bool placeColumn(int position, QQuickItem *item, bool mayDelete, bool shiftsCurrent, bool focus);
    void applyCurrentIndex(int index);
    void scrollToCurrent();
    /// Scrolls the column that holds the window's active focus item into view.
    void revealActiveFocus();
    void setDragging(bool dragging);
    void stopMoving();
    void endGestureOnDisable();
    void endDrag(bool snap = true);
    void dropDestroyedColumn(QObject *object);
    void followCurrentItem();
    void disposeOfColumn(QQuickItem *item);

    static void appendContentChild(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static int contentChildCount(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *contentChildAt(QQmlListProperty<QQuickItem> *list, int index);
    static void clearContentChildren(QQmlListProperty<QQuickItem> *list);
    static void appendContentData(QQmlListProperty<QObject> *list, QObject *object);
    static int contentDataCount(QQmlListProperty<QObject> *list);
    static QObject *contentDataAt(QQmlListProperty<QObject> *list, int index);
    static void clearContentData(QQmlListProperty<QObject> *list);

    const std::unique_ptr<Private> d;
};

QML_DECLARE_TYPEINFO(ColumnView, QML_HAS_ATTACHED_PROPERTIES)

#endif
