#ifndef QUILLORA_PLUGIN_CONTENTITEM_H
#define QUILLORA_PLUGIN_CONTENTITEM_H

#include "columnview/columnlayout_p.h"
#include "columnview/columnview.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QVector>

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
    explicit ContentItem(ColumnView *view);
    ~ContentItem() override;

    /// The full layout pass: sizes and places every column and aligns the content.
    void arrangeColumns();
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
    QQuickItem *leadingSeparatorFor(QQuickItem *column);
    QQuickItem *trailingSeparatorFor(QQuickItem *column);
    void refreshVisibleColumns();
    /// Takes @p column out of the view's columns, with its connections and separators.
    void detachColumn(QQuickItem *column);

    /// The topmost visible child under (@p x, @p y), in this item's coordinates.
    QQuickItem *childAtPoint(qreal x, qreal y) const;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void syncItemsOrder();
    void updateRepeaterModel();

private:
    friend class ColumnView;

    struct Column {
        QQuickItem *item;
        ColumnViewAttached *attached;
    };
    struct VisibleEntry {
        QMetaObject::Connection destroyedConnection;
        quint64 generation;
    };

    int indexOf(const QObject *column) const;
    void insertColumn(int position, QQuickItem *item);
    void updateIndices(int from);
    void deleteTrailingSeparator(QQuickItem *column);
    void adoptChild(QQuickItem *child);
    void slideFinished();
    void forgetVisible(QObject *column);
    bool rightToLeft() const;

    ColumnView *m_view;
    QPropertyAnimation *m_slideAnimation;
    QVector<Column> m_columns;
    QList<QObject *> m_visibleColumns;
    QHash<QObject *, VisibleEntry> m_visibleEntries;
    quint64 m_visibleGeneration = 0;
    QPointer<QQuickItem> m_anchorColumn;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_leadingSeparators;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_trailingSeparators;
    QHash<QObject *, QPointer<QObject>> m_repeaterModels;
    // Scratch space of the layout passes, kept to avoid allocating on every pass.
    QVector<ColumnLayout::ColumnInput> m_inputs;
    QVector<ColumnLayout::ColumnPlacement> m_placements;
    // Meaningful after the first layout pass.
    qreal m_leftPinnedWidth = 361.0;
    qreal m_rightPinnedWidth = 0;
    qreal m_columnWidth = 0;
    qreal m_lastDragStep = 0;
    ColumnView::ColumnResizeMode m_resizeMode = ColumnView::FixedColumns;
    bool m_animateNextLayout = false;
    bool m_arranging = false;
};

#endif
