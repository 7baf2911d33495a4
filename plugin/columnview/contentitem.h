#ifndef QUILLORA_PLUGIN_CONTENTITEM_H
#define QUILLORA_PLUGIN_CONTENTITEM_H

#include "columnview/columnlayout_p.h"
#include "columnview/columnview.h"
#include "columnview/columnwatcher.h"

#include <QHash>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QVarLengthArray>
#include <QVector>

#include <memory>

class ColumnViewAttached;
class QPropertyAnimation;

/**
 * The inner item of a ColumnView that holds the columns: sizes and places them, keeps pinned
 * columns at the viewport's edges, scrolls (bounded, animated, snapped to column boundaries),
 * tracks which columns show, and owns their separators. Scrolling the view moves this item.
 */
class ContentItem : public QQuickItem
{
    Q_OBJECT

public:
    /// Holds back refreshing the visible columns until the outermost batch ends, so that an
    /// operation that moves the content and the columns several times reports the outcome once.
    class RefreshBatch
    {
    public:
        explicit RefreshBatch(ContentItem *content);
        ~RefreshBatch();
        RefreshBatch(const RefreshBatch &) = delete;
        RefreshBatch &operator=(const RefreshBatch &) = delete;

    private:
        QPointer<ContentItem> m_content;
    };

    /// A leading separator, whether the view shows it (-1: not told yet), and whether it stands
    /// mirrored, at its column's right edge.
    struct LeadingSeparator {
        QPointer<QQuickItem> item;
        qint8 shown = -1;
        bool mirrored = false;
    };

    explicit ContentItem(ColumnView *view);
    ~ContentItem() override;

    /// The full layout pass: sizes and places every column and aligns the content.
    void arrangeColumns();
    /// The layout pass for what changed since the last one: columns from the first that changed.
    void layOut();
    /// Asks for a layout pass at the view's next polish, from column @p from on (0: all).
    void requestLayout(int from = 0);
    bool layoutPending() const;
    /// Keeps pinned columns at the viewport's edges; runs on every change of x.
    void placePinnedColumns();
    /// The width @p column gets in the current mode; an integral value.
    qreal columnWidthFor(QQuickItem *column) const;
    /// Scrolls at once to @p x (bounded, rounded).
    void moveContentTo(qreal x);
    /// Scrolls to @p x (bounded, rounded) with the view's scroll animation.
    void slideContentTo(qreal x);
    /// Slides so that a column boundary meets the viewport's left edge.
    void snapToNearestColumn();
    /// The column that snapping would align now; null when none is under the left edge.
    QQuickItem *nearestColumn() const;
    /// Aligns @p column right of the left pinned columns, with the scroll animation.
    void snapTo(QQuickItem *column);
    /// The separator at the column's leading edge, made (or reused) on first use; null if none
    /// can be made. One of @p freed (given up by columns that left the view) is reused first.
    using FreedSeparators = QVarLengthArray<LeadingSeparator, 8>;
    QQuickItem *leadingSeparatorFor(QQuickItem *column, FreedSeparators *freed = nullptr);
    QQuickItem *trailingSeparatorFor(QQuickItem *column);
    void refreshVisibleColumns();
    /// Takes @p column out of the view's columns, with its connections and separators.
    void detachColumn(QQuickItem *column);

    /// The topmost visible child under (@p x, @p y), in this item's coordinates.
    QQuickItem *childAtPoint(qreal x, qreal y) const;

    // The columns, in index order.
    int count() const;
    QQuickItem *columnAt(int index) const;
    ColumnViewAttached *attachedAt(int index) const;
    /// The position of @p column among the columns; -1 when it is none.
    int indexOf(const QObject *column) const;
    /// The position of @p column, found by its address alone: for an object being destroyed.
    int positionOf(const QObject *column) const;
    /// Lists @p item as the column at @p position; it becomes a child of this item afterwards.
    void insertColumn(int position, QQuickItem *item);
    void moveColumn(int from, int to);
    /// Drops a destroyed column from the list, with its separators; returns what it was.
    QQuickItem *dropColumn(int position);
    /// Forgets every column; the items keep their parent, separators and connections.
    void clearColumns();
    /// Makes @p item a child, which takes it in as a column.
    void takeIn(QQuickItem *item);
    /// Tells the columns from @p from on their index.
    void updateIndices(int from);
    void watchRepeater(QQuickItem *repeater);

    /// The columns that show in the viewport, in index order.
    const QList<QObject *> &visibleColumns() const;

    // What the view's properties set.
    ColumnView::ColumnResizeMode resizeMode() const;
    void setResizeMode(ColumnView::ColumnResizeMode mode);
    qreal columnWidth() const;
    /// Stores the width of a column; the caller asks for the layout pass.
    void setColumnWidth(qreal width);
    int scrollDuration() const;
    void setScrollDuration(int duration);
    /// Shows or hides every separator as the view's separatorVisible says.
    void updateSeparatorsVisible();
    /// Whether the next layout pass slides the content to its place rather than jumping.
    void setAnimatesNextLayout(bool animates);
    /// A column got pinned: the pinned pass must look at the columns again.
    void notePinnedColumn();

    // Scrolling, for the view's current column and gestures.
    /// The width pinned columns cover at the viewport's left and right edges.
    qreal leftPinnedWidth() const;
    qreal rightPinnedWidth() const;
    bool isSliding() const;
    /// Where the running slide ends.
    qreal slideEnd() const;
    void stopSliding();
    /// Aligns @p column right of the left pinned columns, with the scroll animation, and keeps it there.
    void scrollTo(QQuickItem *column);
    /// The content stays aligned to @p column at the next layout passes.
    void anchorTo(QQuickItem *column);
    /// The horizontal distance of the last drag step; negative when the finger moved left.
    void setLastDragStep(qreal step);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void syncItemsOrder();
    void updateRepeaterModel();
    void separatorMirroringChanged();

private:
    struct Column {
        QQuickItem *item;
        ColumnViewAttached *attached;
        /// Where the last layout pass placed the column in the order of placement: from start
        /// to end (equal for an invisible column).
        qreal start;
        qreal end;
        /// Its implicit size, as the watcher last told.
        qreal implicitWidth;
        qreal implicitHeight;
        /// The sum of the implicit widths and the largest implicit height of the columns up to
        /// this one, as the last pass found them.
        qreal implicitWidthSum;
        qreal implicitHeightMax;
    };
    struct VisibleEntry {
        QMetaObject::Connection destroyedConnection;
        quint64 generation;
    };

    void deleteTrailingSeparator(QQuickItem *column);
    void adoptChild(QQuickItem *child);
    void columnChanged(QQuickItem *item, ColumnWatcher::Changes changes);
    /// Whether @p child arrived here as a column and was not detached since.
    bool isTakenIn(const QQuickItem *child) const;
    /// How many columns from the first one are placed in order, side by side, as the last pass
    /// placed them.
    int orderedPrefix() const;
    /// The first of the first @p prefix columns that ends right of @p x.
    int firstEndingAfter(qreal x, int prefix) const;
    /// What the end of a slide brings: the current column may follow the anchor; the view stops moving.
    void slideEnded();
    void slideFinished();
    void forgetVisible(QObject *column);
    void releaseLeadingSeparator(QQuickItem *column);
    QQuickItem *ownLeadingSeparator(QQuickItem *column);
    QQuickItem *ownTrailingSeparator(QQuickItem *column);
    LeadingSeparator takeLeadingSeparator(QQuickItem *column);
    void parkSeparator(const LeadingSeparator &separator);
    void updateSeparatorEdges();
    void forgetViewOfSeparators(QQuickItem *column);
    /// Indices of the properties of leading separators.
    struct SeparatorProperties {
        int column = -1;
        int mirrored = -1;
    };
    /// Whether the leading-separator properties found so far are those of @p separator; looks
    /// them up again when not.
    bool knowsSeparatorProperties(const QQuickItem *separator);
    /// Hides a separator that stays behind in a column leaving the view.
    void forgetView(QQuickItem *separator);
    bool rightToLeft() const;

    ColumnView *m_view;
    QPropertyAnimation *m_slideAnimation;
    QVector<Column> m_columns;
    QList<QObject *> m_visibleColumns;
    QHash<QObject *, VisibleEntry> m_visibleEntries;
    quint64 m_visibleGeneration = 0;
    QPointer<QQuickItem> m_anchorColumn;
    QHash<QQuickItem *, LeadingSeparator> m_leadingSeparators;
    // Written to leading separators: found by name once.
    SeparatorProperties m_separatorProperties;
    // Leading separators of columns that left the viewport, for the next columns to come in.
    QVector<LeadingSeparator> m_spareSeparators;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_trailingSeparators;
    QHash<QObject *, QPointer<QObject>> m_repeaterModels;
    // Scratch space of the layout passes, kept to avoid allocating on every pass.
    QVector<ColumnLayout::ColumnInput> m_inputs;
    QVector<ColumnLayout::ColumnPlacement> m_placements;
    QVector<bool> m_shows;
    QVector<int> m_candidates;
    // Meaningful after the first layout pass.
    qreal m_leftPinnedWidth = 361.0;
    qreal m_rightPinnedWidth = 0;
    qreal m_columnWidth = 0;
    qreal m_lastDragStep = 0;
    ColumnView::ColumnResizeMode m_resizeMode = ColumnView::FixedColumns;
    bool m_animateNextLayout = false;
    bool m_arranging = false;
    bool m_layoutRequested = false;
    bool m_refreshPending = false;
    bool m_anyPinned = false;
    bool m_parking = false;
    // Set by a layout pass that placed the columns left to right without pinned columns.
    bool m_placementsInOrder = false;
    // The first column whose placement may have changed since the last pass; INT_MAX: none.
    int m_layoutFrom = 0;
    qreal m_laidOutViewWidth = -1;
    qreal m_laidOutHeight = -1;
    std::unique_ptr<ColumnWatcher> m_watcher;
    int m_refreshBatches = 0;
};

#endif
