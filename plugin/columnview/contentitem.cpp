#include "columnview/contentitem.h"

#include "columnview/columnviewattached.h"
#include "columnview/qmlcomponentspool.h"

#include <QAbstractItemModel>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace
{
ColumnViewAttached *attachedOf(QObject *object)
{
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(object, true));
}

bool isRepeater(const QQuickItem *item)
{
    return item->inherits("QQuickRepeater");
}

ColumnLayout::ResizeMode layoutMode(ColumnView::ColumnResizeMode mode)
{
    return static_cast<ColumnLayout::ResizeMode>(mode);
}

// A separator from @p component for @p column, made in the column's context.
QQuickItem *createSeparator(QQmlComponent *component, QQuickItem *column, QQuickItem *owner)
{
    QQmlContext *context = qmlContext(column);
    if (!component || !context) {
        return nullptr;
    }
    QObject *object = component->beginCreate(context);
    auto separator = qobject_cast<QQuickItem *>(object);
    if (!separator) {
        if (object) {
            component->completeCreate();
            delete object;
        }
        return nullptr;
    }
    separator->setParent(owner);
    separator->setParentItem(column);
    separator->setZ(9999);
    separator->setProperty("column", QVariant::fromValue(column));
    component->completeCreate();
    return separator;
}
} // namespace

ContentItem::ContentItem(ColumnView *view)
    : QQuickItem(nullptr)
    , m_view(view)
    , m_slideAnimation(new QPropertyAnimation(this, "x", this))
{
    setFlag(ItemIsFocusScope);
    m_slideAnimation->setDuration(0);
    m_slideAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, &ContentItem::slideFinished);
    connect(this, &QQuickItem::xChanged, this, &ContentItem::placePinnedColumns);
}

ContentItem::~ContentItem()
{
    // Unparenting the columns below must not reach a view that is going away.
    m_view = nullptr;
}

bool ContentItem::rightToLeft() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

int ContentItem::indexOf(const QObject *column) const
{
    for (int i = 0, n = m_columns.size(); i < n; ++i) {
        if (m_columns[i].item == column) {
            return i;
        }
    }
    return -1;
}

void ContentItem::insertColumn(int position, QQuickItem *item)
{
    m_columns.insert(position, Column{item, attachedOf(item)});
}

void ContentItem::updateIndices(int from)
{
    for (int i = qMax(0, from), n = m_columns.size(); i < n; ++i) {
        m_columns[i].attached->setIndex(i);
    }
}

qreal ContentItem::columnWidthFor(QQuickItem *column) const
{
    QQuickItem *parent = parentItem();
    if (!parent) {
        return 0;
    }
    ColumnViewAttached *attached = attachedOf(column);
    return ColumnLayout::columnWidth(layoutMode(m_resizeMode), parent->width(), m_columnWidth, attached->fillWidth(),
                                     attached->reservedSpace(), column->implicitWidth());
}

void ContentItem::deleteTrailingSeparator(QQuickItem *column)
{
    if (m_trailingSeparators.isEmpty()) {
        return;
    }
    const auto it = m_trailingSeparators.find(column);
    if (it == m_trailingSeparators.end()) {
        return;
    }
    if (it.value()) {
        it.value()->deleteLater();
    }
    m_trailingSeparators.erase(it);
}

void ContentItem::arrangeColumns()
{
    if (!m_view) {
        return;
    }
    m_arranging = true;
    const qreal top = m_view->topPadding();
    const qreal bottom = m_view->bottomPadding();
    setY(top);
    setHeight(m_view->height() - top - bottom);

    const bool single = m_resizeMode == ColumnView::SingleColumn;
    const bool separators = m_view->separatorVisible();
    const int count = m_columns.size();
    m_inputs.resize(count);
    m_placements.resize(count);
    qreal implicitSum = 0;
    qreal implicitMax = 0;
    for (int i = 0; i < count; ++i) {
        const Column &column = m_columns[i];
        ColumnLayout::ColumnInput &input = m_inputs[i];
        input.visible = column.item->isVisible();
        input.pinned = !single && column.attached->isPinned();
        input.separatorWidth = 0;
        if (input.visible) {
            input.width = ColumnLayout::columnWidth(layoutMode(m_resizeMode), m_view->width(), m_columnWidth, column.attached->fillWidth(),
                                                    column.attached->reservedSpace(), column.item->implicitWidth());
            if (input.pinned && separators) {
                if (QQuickItem *separator = trailingSeparatorFor(column.item)) {
                    input.separatorWidth = std::trunc(separator->width());
                }
            }
        }
        implicitSum += column.item->implicitWidth();
        implicitMax = qMax(implicitMax, column.item->implicitHeight());
    }

    const ColumnLayout::PlacementTotals totals
        = ColumnLayout::placeColumns(m_inputs.constData(), count, rightToLeft(), x(), m_view->width(), m_placements.data());
    m_leftPinnedWidth = totals.leftPinnedWidth;
    m_rightPinnedWidth = totals.rightPinnedWidth;

    const qreal columnHeight = height();
    for (int i = 0; i < count; ++i) {
        const Column &column = m_columns[i];
        if (m_inputs[i].visible) {
            const ColumnLayout::ColumnPlacement &placement = m_placements[i];
            if (!m_inputs[i].pinned) {
                deleteTrailingSeparator(column.item);
            }
            column.item->setSize(QSizeF(placement.width, columnHeight));
            column.item->setPosition(QPointF(placement.x, 0));
            column.item->setZ(placement.onTop ? 1 : 0);
        }
        column.attached->setIndex(i);
    }

    setWidth(totals.contentWidth);
    setImplicitSize(implicitSum, implicitMax);
    m_view->setImplicitSize(implicitSum, implicitMax + top + bottom);
    m_arranging = false;

    // Keep the anchored column where snapping put it: right of the left pinned columns.
    const qreal target = m_anchorColumn ? m_leftPinnedWidth - m_anchorColumn->x() : 0;
    if (m_animateNextLayout) {
        slideContentTo(target);
    } else {
        moveContentTo(target);
    }
    refreshVisibleColumns();
}

void ContentItem::placePinnedColumns()
{
    if (!m_view || m_resizeMode == ColumnView::SingleColumn) {
        return;
    }
    const int count = m_columns.size();
    bool anyPinned = false;
    for (const Column &column : qAsConst(m_columns)) {
        if (column.attached->isPinned()) {
            anyPinned = true;
            break;
        }
    }
    if (!anyPinned) {
        m_leftPinnedWidth = 0;
        m_rightPinnedWidth = 0;
        return;
    }

    // The same placement as the layout pass, from the sizes it gave, so that a pinned column
    // never moves between a layout pass and the next scroll.
    const bool separators = m_view->separatorVisible();
    m_inputs.resize(count);
    m_placements.resize(count);
    for (int i = 0; i < count; ++i) {
        const Column &column = m_columns[i];
        ColumnLayout::ColumnInput &input = m_inputs[i];
        input.visible = column.item->isVisible();
        input.pinned = column.attached->isPinned();
        input.separatorWidth = 0;
        if (input.visible && input.pinned && separators) {
            if (QQuickItem *separator = trailingSeparatorFor(column.item)) {
                input.separatorWidth = std::trunc(separator->width());
            }
        }
        input.width = column.item->width() - input.separatorWidth;
    }
    const ColumnLayout::PlacementTotals totals
        = ColumnLayout::placeColumns(m_inputs.constData(), count, rightToLeft(), x(), m_view->width(), m_placements.data());
    m_leftPinnedWidth = totals.leftPinnedWidth;
    m_rightPinnedWidth = totals.rightPinnedWidth;
    for (int i = 0; i < count; ++i) {
        if (m_inputs[i].visible && m_inputs[i].pinned) {
            m_columns[i].item->setPosition(QPointF(m_placements[i].x, 0));
        }
    }
}

void ContentItem::moveContentTo(qreal x)
{
    QQuickItem *parent = parentItem();
    if (!parent) {
        return;
    }
    m_slideAnimation->stop();
    setX(ColumnLayout::boundedContentItemX(x, parent->width(), width()));
}

void ContentItem::slideContentTo(qreal x)
{
    QQuickItem *parent = parentItem();
    if (!parent) {
        return;
    }
    const qreal target = ColumnLayout::boundedContentItemX(x, parent->width(), width());
    m_slideAnimation->stop();
    m_slideAnimation->setStartValue(this->x());
    m_slideAnimation->setEndValue(target);
    m_slideAnimation->start();
}

QQuickItem *ContentItem::childAtPoint(qreal x, qreal y) const
{
    // Topmost means highest z, the later child among equals: pinned columns lie above the rest.
    QQuickItem *found = nullptr;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible()) {
            continue;
        }
        const QPointF point = mapToItem(child, QPointF(x, y));
        if (point.x() >= 0 && point.x() < child->width() && point.y() >= 0 && point.y() < child->height()
            && (!found || child->z() >= found->z())) {
            found = child;
        }
    }
    return found;
}

void ContentItem::snapToNearestColumn()
{
    if (!m_view) {
        return;
    }
    const qreal x = this->x();
    ColumnLayout::SnapInput input;
    input.viewportLeft = m_leftPinnedWidth - x;
    input.viewportRight = m_view->width() - x - m_rightPinnedWidth;
    QQuickItem *first = childAtPoint(input.viewportLeft, 0);
    if (!first) {
        return;
    }
    QQuickItem *next = childAtPoint(first->x() + first->width() + 1, 0);
    input.hasNext = next;
    input.dragging = m_view->dragging();
    input.lastDragStep = m_lastDragStep;
    input.contentWidth = width();
    input.firstX = first->x();
    input.firstWidth = first->width();
    QQuickItem *target = ColumnLayout::chooseSnapTarget(input) == ColumnLayout::SnapTarget::Next ? next : first;
    m_anchorColumn = target;
    slideContentTo(m_leftPinnedWidth - target->x());
}

void ContentItem::slideFinished()
{
    if (!m_view) {
        return;
    }
    // The current column follows the anchor only once it has left the viewport completely.
    QQuickItem *current = m_view->currentItem();
    if (current) {
        const QRectF mapped = current->mapRectToItem(m_view, QRectF(QPointF(0, 0), current->size()));
        if (QRectF(QPointF(0, 0), m_view->size()).intersects(mapped)) {
            return;
        }
    }
    m_view->setCurrentIndex(indexOf(m_anchorColumn));
}

QQuickItem *ContentItem::leadingSeparatorFor(QQuickItem *column)
{
    if (QQuickItem *separator = m_leadingSeparators.value(column)) {
        return separator;
    }
    QmlComponentsPool *pool = QmlComponentsPool::poolForEngine(qmlEngine(column));
    QQuickItem *separator = createSeparator(pool ? pool->leadingSeparator() : nullptr, column, this);
    if (separator) {
        m_leadingSeparators.insert(column, separator);
    }
    return separator;
}

QQuickItem *ContentItem::trailingSeparatorFor(QQuickItem *column)
{
    if (QQuickItem *separator = m_trailingSeparators.value(column)) {
        return separator;
    }
    QmlComponentsPool *pool = QmlComponentsPool::poolForEngine(qmlEngine(column));
    QQuickItem *separator = createSeparator(pool ? pool->trailingSeparator() : nullptr, column, this);
    if (separator) {
        m_trailingSeparators.insert(column, separator);
    }
    return separator;
}

void ContentItem::forgetVisible(QObject *column)
{
    m_visibleColumns.removeAll(column);
    m_visibleEntries.remove(column);
}

void ContentItem::refreshVisibleColumns()
{
    if (!m_view) {
        return;
    }
    const qreal x = this->x();
    const qreal viewWidth = m_view->width();
    const quint64 generation = ++m_visibleGeneration;
    QList<QObject *> visible;
    for (const Column &column : qAsConst(m_columns)) {
        QQuickItem *item = column.item;
        const bool shows = item->isVisible() && ColumnLayout::intersectsViewport(item->x(), item->width(), x, viewWidth);
        if (shows) {
            visible.append(item);
            auto entry = m_visibleEntries.find(item);
            if (entry == m_visibleEntries.end()) {
                m_visibleEntries.insert(item, {connect(item, &QObject::destroyed, this, &ContentItem::forgetVisible), generation});
            } else {
                entry->generation = generation;
            }
        }
        column.attached->setInViewport(shows);
    }
    // Only the connections this list made go: a column's other connections to this item are
    // what takes it out of the view when it is destroyed.
    for (auto entry = m_visibleEntries.begin(); entry != m_visibleEntries.end();) {
        if (entry->generation != generation) {
            QObject::disconnect(entry->destroyedConnection);
            entry = m_visibleEntries.erase(entry);
        } else {
            ++entry;
        }
    }

    if (visible == m_visibleColumns) {
        return;
    }
    QObject *oldFirst = m_visibleColumns.isEmpty() ? nullptr : m_visibleColumns.constFirst();
    QObject *oldLast = m_visibleColumns.isEmpty() ? nullptr : m_visibleColumns.constLast();
    m_visibleColumns = visible;
    Q_EMIT m_view->visibleItemsChanged();
    QObject *newFirst = visible.isEmpty() ? nullptr : visible.constFirst();
    QObject *newLast = visible.isEmpty() ? nullptr : visible.constLast();
    if (newFirst != oldFirst) {
        Q_EMIT m_view->firstVisibleItemChanged();
    }
    if (newLast != oldLast) {
        Q_EMIT m_view->lastVisibleItemChanged();
    }
}

void ContentItem::detachColumn(QQuickItem *column)
{
    const int position = indexOf(column);
    if (position < 0 || !m_view) {
        return;
    }
    ColumnViewAttached *attached = m_columns[position].attached;
    attached->setView(nullptr);
    attached->setIndex(-1);
    attached->setInViewport(false);
    QObject::disconnect(attached, nullptr, this, nullptr);
    QObject::disconnect(column, nullptr, this, nullptr);
    QObject::disconnect(column, nullptr, m_view, nullptr);
    m_visibleEntries.remove(column);
    if (QQuickItem *separator = m_leadingSeparators.take(column)) {
        separator->deleteLater();
    }
    if (QQuickItem *separator = m_trailingSeparators.take(column)) {
        separator->deleteLater();
    }
    m_columns.erase(std::remove_if(m_columns.begin(), m_columns.end(),
                                   [column](const Column &c) {
                                       return c.item == column;
                                   }),
                    m_columns.end());
    updateIndices(position);
    refreshVisibleColumns();
    m_animateNextLayout = true;
    m_view->polish();
    if (position <= m_view->currentIndex()) {
        // An empty view has no current column.
        m_view->setCurrentIndex(m_columns.isEmpty() ? -1 : qBound(0, position - 1, m_columns.size() - 1));
    }
    Q_EMIT m_view->countChanged();
}

void ContentItem::adoptChild(QQuickItem *child)
{
    const int position = indexOf(child);
    ColumnViewAttached *attached = position >= 0 ? m_columns[position].attached : attachedOf(child);
    attached->setView(m_view);
    connect(attached, &ColumnViewAttached::fillWidthChanged, this, [this] {
        m_view->polish();
    });
    connect(attached, &ColumnViewAttached::reservedSpaceChanged, this, [this] {
        m_view->polish();
    });
    child->setVisible(true);
    // An invisible column takes no space: hiding or showing one changes the layout.
    connect(child, &QQuickItem::visibleChanged, m_view, &QQuickItem::polish);
    if (position < 0) {
        // A child that arrived without the view (a Repeater's delegate, a parent set from
        // outside): a column too, but not the view's to delete.
        attached->setPreviousParent(nullptr);
        attached->setShouldDeleteOnRemove(false);
        connect(child, &QQuickItem::widthChanged, m_view, [this] {
            if (!m_arranging) {
                m_view->polish();
            }
        });
        m_columns.append(Column{child, attached});
        connect(child, &QObject::destroyed, this, [this](QObject *object) {
            if (m_view) {
                m_view->dropDestroyedColumn(object);
            }
        });
        updateIndices(m_columns.size() - 1);
    }
    if (m_view->separatorVisible()) {
        leadingSeparatorFor(child);
    }
    m_animateNextLayout = true;
    m_view->polish();
    Q_EMIT m_view->countChanged();
}

void ContentItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    switch (change) {
    case ItemChildAddedChange:
        if (m_view && value.item && !isRepeater(value.item)) {
            adoptChild(value.item);
        }
        break;
    case ItemChildRemovedChange:
        // A column that leaves by itself (reparented or destroyed): the list changed too.
        if (m_view && value.item && indexOf(value.item) >= 0) {
            detachColumn(value.item);
            Q_EMIT m_view->contentChildrenChanged();
        }
        break;
    case ItemVisibleHasChanged:
        refreshVisibleColumns();
        if (value.boolValue && m_view) {
            m_view->polish();
        }
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

void ContentItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    refreshVisibleColumns();
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

void ContentItem::syncItemsOrder()
{
    if (!m_view) {
        return;
    }
    QList<QQuickItem *> children = childItems();
    children.erase(std::remove_if(children.begin(), children.end(), isRepeater), children.end());
    bool same = children.size() == m_columns.size();
    for (int i = 0; same && i < children.size(); ++i) {
        same = children[i] == m_columns[i].item;
    }
    if (same) {
        return;
    }
    QVector<Column> columns;
    columns.reserve(children.size());
    for (QQuickItem *child : children) {
        const int position = indexOf(child);
        columns.append(Column{child, position >= 0 ? m_columns[position].attached : attachedOf(child)});
    }
    m_columns = columns;
    updateIndices(0);
    m_view->followCurrentItem();
    arrangeColumns();
}

void ContentItem::updateRepeaterModel()
{
    QObject *repeater = sender();
    if (!repeater) {
        return;
    }
    QObject *model = repeater->property("model").value<QObject *>();
    if (!model) {
        m_repeaterModels.remove(repeater);
        return;
    }
    const auto entry = m_repeaterModels.constFind(repeater);
    if (entry != m_repeaterModels.constEnd() && entry.value()) {
        QObject::disconnect(entry.value(), nullptr, this, nullptr);
    }
    m_repeaterModels.insert(repeater, model);
    if (auto itemModel = qobject_cast<QAbstractItemModel *>(model)) {
        connect(itemModel, &QAbstractItemModel::rowsMoved, this, &ContentItem::syncItemsOrder);
        // New rows arrive as the last columns; the Repeater puts them in model order.
        connect(itemModel, &QAbstractItemModel::rowsInserted, this, &ContentItem::syncItemsOrder);
    } else if (model->metaObject()->indexOfSignal("childrenChanged()") >= 0) {
        connect(model, SIGNAL(childrenChanged()), this, SLOT(syncItemsOrder()));
    }
}
