#include "columnview/contentitem.h"

#include "columnview/columnviewattached.h"
#include "columnview/columnwatcher.h"
#include "columnview/qmlcomponentspool.h"

#include <QAbstractItemModel>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
bool isRepeater(const QQuickItem *item)
{
    return item->inherits("QQuickRepeater");
}

ColumnLayout::ResizeMode layoutMode(ColumnView::ColumnResizeMode mode)
{
    return static_cast<ColumnLayout::ResizeMode>(mode);
}

// Whether both the width and the height of @p item were set rather than following its
// implicit size. The accessors are protected members of every item.
struct ItemSizeAccess : QQuickItem {
    using QQuickItem::heightValid;
    using QQuickItem::widthValid;
};

bool hasExplicitSize(const QQuickItem *item)
{
    bool (QQuickItem::*widthValid)() const = &ItemSizeAccess::widthValid;
    bool (QQuickItem::*heightValid)() const = &ItemSizeAccess::heightValid;
    return (item->*widthValid)() && (item->*heightValid)();
}

// Columns that leave the viewport give their leading separator to those that come in; a few
// stay spare for that.
constexpr int maximumSpareSeparators = 8;

// A separator from @p component for @p column. Made in the root context of the column's engine
// rather than the column's own context, which goes with the column: a leading separator moves
// on to other columns.
QQuickItem *createSeparator(QQmlComponent *component, QQuickItem *column, QQuickItem *owner)
{
    QQmlEngine *engine = qmlEngine(column);
    if (!component || !engine) {
        return nullptr;
    }
    QQmlContext *context = engine->rootContext();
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

ContentItem::RefreshBatch::RefreshBatch(ContentItem *content)
    : m_content(content)
{
    ++content->m_refreshBatches;
}

ContentItem::RefreshBatch::~RefreshBatch()
{
    if (m_content && --m_content->m_refreshBatches == 0 && m_content->m_refreshPending) {
        m_content->refreshVisibleColumns();
    }
}

ContentItem::ContentItem(ColumnView *view)
    : QQuickItem(nullptr)
    , m_view(view)
    , m_slideAnimation(new QPropertyAnimation(this, "x", this))
{
    setFlag(ItemIsFocusScope);
    m_slideAnimation->setDuration(0);
    m_slideAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, &ContentItem::slideEnded);
    connect(this, &QQuickItem::xChanged, this, &ContentItem::placePinnedColumns);
    // What a column changes by itself, or an application writes on it, needs a layout pass.
    m_watcher.reset(new ColumnWatcher([this](QQuickItem *item, ColumnWatcher::Changes changes) {
        columnChanged(item, changes);
    }));
}

ContentItem::~ContentItem()
{
    // Letting the columns go below (a hidden column becomes visible without its parent) must
    // not reach a view that is going away. Children that left the list (contentChildren was
    // cleared) still have their connections too.
    m_watcher.reset();
    QList<QQuickItem *> items = childItems();
    for (const Column &column : qAsConst(m_columns)) {
        items.append(column.item);
    }
    for (QQuickItem *item : qAsConst(items)) {
        if (auto attached = ColumnViewAttached::attachedTo(item, false)) {
            attached->m_column = false;
            QObject::disconnect(attached, nullptr, this, nullptr);
        }
        QObject::disconnect(item, nullptr, this, nullptr);
        if (m_view) {
            QObject::disconnect(item, nullptr, m_view, nullptr);
        }
    }
    m_view = nullptr;
}

bool ContentItem::rightToLeft() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

bool ContentItem::isTakenIn(const QQuickItem *child) const
{
    const ColumnViewAttached *attached = ColumnViewAttached::attachedTo(child, false);
    return attached && attached->m_column;
}

int ContentItem::positionOf(const QObject *column) const
{
    for (int i = 0, n = m_columns.size(); i < n; ++i) {
        if (m_columns[i].item == column) {
            return i;
        }
    }
    return -1;
}

int ContentItem::indexOf(const QObject *column) const
{
    // Every column has an attached object, which knows its place.
    auto attached = ColumnViewAttached::attachedTo(column, false);
    if (!attached) {
        return -1;
    }
    const int hint = attached->m_index;
    if (hint >= 0 && hint < m_columns.size() && m_columns[hint].item == column) {
        return hint;
    }
    // A column just added, before it is told its index.
    if (!m_columns.isEmpty() && m_columns.constLast().item == column) {
        return m_columns.size() - 1;
    }
    return positionOf(column);
}

void ContentItem::insertColumn(int position, QQuickItem *item)
{
    m_columns.insert(position,
                     Column{item, ColumnViewAttached::attachedTo(item), 0, 0, item->implicitWidth(), item->implicitHeight(), 0, 0});
    m_watcher->watch(item);
    requestLayout(position);
}

int ContentItem::count() const
{
    return m_columns.size();
}

QQuickItem *ContentItem::columnAt(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index].item : nullptr;
}

ColumnViewAttached *ContentItem::attachedAt(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index].attached : nullptr;
}

void ContentItem::moveColumn(int from, int to)
{
    m_columns.move(from, to);
    m_animateNextLayout = true;
    updateIndices(qMin(from, to));
    requestLayout(qMin(from, to));
}

QQuickItem *ContentItem::dropColumn(int position)
{
    QQuickItem *item = m_columns[position].item;
    m_columns.remove(position);
    forgetVisible(item);
    releaseLeadingSeparator(item);
    if (QQuickItem *separator = m_trailingSeparators.take(item)) {
        separator->deleteLater();
    }
    updateIndices(position);
    requestLayout(position - 1);
    return item;
}

void ContentItem::clearColumns()
{
    // The items are still watched: showing or hiding one asks for a layout pass.
    m_columns.clear();
    requestLayout(0);
    refreshVisibleColumns();
}

void ContentItem::watchRepeater(QQuickItem *repeater)
{
    // Its delegates become columns as they arrive here, where the Repeater can keep them in
    // model order among their siblings.
    repeater->setParentItem(this);
    connect(repeater, SIGNAL(modelChanged()), this, SLOT(updateRepeaterModel()));
    connect(repeater, &QObject::destroyed, this, [this](QObject *object) {
        m_repeaterModels.remove(object);
    });
}

const QList<QObject *> &ContentItem::visibleColumns() const
{
    return m_visibleColumns;
}

ColumnView::ColumnResizeMode ContentItem::resizeMode() const
{
    return m_resizeMode;
}

void ContentItem::setResizeMode(ColumnView::ColumnResizeMode mode)
{
    m_resizeMode = mode;
    m_animateNextLayout = false;
    requestLayout(0);
}

qreal ContentItem::columnWidth() const
{
    return m_columnWidth;
}

void ContentItem::setColumnWidth(qreal width)
{
    m_columnWidth = width;
}

int ContentItem::scrollDuration() const
{
    return m_slideAnimation->duration();
}

void ContentItem::setScrollDuration(int duration)
{
    m_slideAnimation->setDuration(duration);
}

void ContentItem::updateSeparatorsVisible()
{
    if (!m_view) {
        return;
    }
    if (m_view->separatorVisible()) {
        for (const Column &column : qAsConst(m_columns)) {
            if (column.attached->isPinned()) {
                if (QQuickItem *separator = trailingSeparatorFor(column.item)) {
                    separator->setVisible(true);
                }
            }
        }
        // The columns in view get their leading separators.
        refreshVisibleColumns();
    } else {
        for (const QPointer<QQuickItem> &separator : qAsConst(m_trailingSeparators)) {
            if (separator) {
                separator->setVisible(false);
            }
        }
        updateSeparatorEdges();
    }
    // Pinned columns hold their trailing separator in their width.
    requestLayout(0);
}

void ContentItem::setAnimatesNextLayout(bool animates)
{
    m_animateNextLayout = animates;
}

void ContentItem::notePinnedColumn()
{
    m_anyPinned = true;
}

qreal ContentItem::leftPinnedWidth() const
{
    return m_leftPinnedWidth;
}

qreal ContentItem::rightPinnedWidth() const
{
    return m_rightPinnedWidth;
}

bool ContentItem::isSliding() const
{
    return m_slideAnimation->state() == QAbstractAnimation::Running;
}

qreal ContentItem::slideEnd() const
{
    return m_slideAnimation->endValue().toInt();
}

void ContentItem::stopSliding()
{
    m_slideAnimation->stop();
}

void ContentItem::scrollTo(QQuickItem *column)
{
    m_anchorColumn = column;
    slideContentTo(m_leftPinnedWidth - column->x());
}

void ContentItem::anchorTo(QQuickItem *column)
{
    m_anchorColumn = column;
}

void ContentItem::setLastDragStep(qreal step)
{
    m_lastDragStep = step;
}

void ContentItem::requestLayout(int from)
{
    if (!m_view) {
        return;
    }
    m_layoutFrom = qMin(m_layoutFrom, qMax(0, from));
    m_layoutRequested = true;
    m_view->polish();
}

bool ContentItem::layoutPending() const
{
    return m_layoutRequested;
}

// What a column changes of itself, or an application writes on it, is laid out again.
void ContentItem::columnChanged(QQuickItem *item, ColumnWatcher::Changes changes)
{
    if (!m_view || (m_arranging && changes == ColumnWatcher::Geometry)) {
        // The layout's own placement.
        return;
    }
    const int position = indexOf(item);
    if (position < 0) {
        // An item that stopped being a column when the list was cleared: it still takes space
        // or gives it back as it is shown or hidden.
        if (changes & ColumnWatcher::Visibility) {
            requestLayout(0);
        }
        return;
    }
    Column &column = m_columns[position];
    if (changes & ColumnWatcher::ImplicitWidth) {
        column.implicitWidth = item->implicitWidth();
    }
    if (changes & ColumnWatcher::ImplicitHeight) {
        column.implicitHeight = item->implicitHeight();
    }
    requestLayout(position);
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
    ColumnViewAttached *attached = ColumnViewAttached::attachedTo(column);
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
    m_layoutFrom = 0;
    layOut();
}

// Only the columns from the first one that changed are placed again: a push or a pop changes the
// last two. Placements are known to follow each other only left to right without pinned
// columns, which otherwise depend on the scroll position: then every pass places all columns.
void ContentItem::layOut()
{
    if (!m_view) {
        return;
    }
    RefreshBatch batch(this);
    m_layoutRequested = false;
    m_arranging = true;
    const qreal top = m_view->topPadding();
    const qreal bottom = m_view->bottomPadding();
    setY(top);
    setHeight(m_view->height() - top - bottom);

    const bool single = m_resizeMode == ColumnView::SingleColumn;
    const bool separators = m_view->separatorVisible();
    const bool mirrored = rightToLeft();
    const ColumnLayout::ResizeMode mode = layoutMode(m_resizeMode);
    const qreal viewWidth = m_view->width();
    const qreal columnHeight = height();
    const int count = m_columns.size();
    int first = qMin(m_layoutFrom, count);
    m_layoutFrom = INT_MAX;
    if (first > 0 && (!m_placementsInOrder || mirrored || viewWidth != m_laidOutViewWidth || columnHeight != m_laidOutHeight)) {
        first = 0;
    }
    for (int i = first; i < count && first > 0; ++i) {
        // A column that arrives pinned.
        if (m_columns[i].attached->m_pinned) {
            first = 0;
        }
    }
    m_inputs.resize(count);
    m_placements.resize(count);
    bool anyPinned = false;
    // Making a separator and sizing a column run code of the application, which may add or
    // remove columns meanwhile: the list is read afresh at every step, and a column that left
    // during the pass is left alone. Removing or adding a column asks for another pass.
    for (int i = first; i < count; ++i) {
        ColumnLayout::ColumnInput &input = m_inputs[i];
        if (i >= m_columns.size()) {
            input = ColumnLayout::ColumnInput();
            input.visible = false;
            continue;
        }
        Column &column = m_columns[i];
        QQuickItem *item = column.item;
        const ColumnViewAttached *attached = column.attached;
        input.visible = item->isVisible();
        input.pinned = !single && attached->m_pinned;
        anyPinned = anyPinned || attached->m_pinned;
        input.separatorWidth = 0;
        const qreal implicitWidth = item->implicitWidth();
        column.implicitWidth = implicitWidth;
        column.implicitHeight = item->implicitHeight();
        if (input.visible) {
            input.width = ColumnLayout::columnWidth(mode, viewWidth, m_columnWidth, attached->m_fillWidth, attached->m_reservedSpace,
                                                    implicitWidth);
            if (input.pinned && separators) {
                if (QQuickItem *separator = trailingSeparatorFor(item)) {
                    input.separatorWidth = std::trunc(separator->width());
                }
            }
        }
    }

    // The columns before the first one placed again keep where they end.
    const qreal start = first > 0 ? m_columns[first - 1].end : 0;
    const ColumnLayout::PlacementTotals totals = ColumnLayout::placeColumns(m_inputs.constData() + first, count - first, mirrored, x(),
                                                                            viewWidth, m_placements.data() + first, start);
    m_leftPinnedWidth = totals.leftPinnedWidth;
    m_rightPinnedWidth = totals.rightPinnedWidth;
    if (first == 0) {
        m_anyPinned = anyPinned;
    }
    m_placementsInOrder = !m_anyPinned && !mirrored;
    m_laidOutViewWidth = viewWidth;
    m_laidOutHeight = columnHeight;

    // Most columns keep their geometry from one pass to the next (a push moves none but the
    // last): look before writing, which costs a fraction of a write that changes nothing.
    qreal offset = start;
    for (int i = first; i < count && i < m_columns.size(); ++i) {
        QQuickItem *item = m_columns[i].item;
        // Where the column starts and ends in the order of placement (meaningful left to
        // right without pinned columns); an invisible column takes no space.
        m_columns[i].start = offset;
        if (m_inputs[i].visible) {
            offset += m_inputs[i].width;
        }
        m_columns[i].end = offset;
        if (m_inputs[i].visible) {
            const ColumnLayout::ColumnPlacement &placement = m_placements[i];
            if (!m_inputs[i].pinned) {
                deleteTrailingSeparator(item);
            }
            // Exact comparisons: the setters decide what counts as equal. Setting the size
            // also makes it explicit, which an equal size may not be yet.
            const QSizeF size = item->size();
            if (size.width() != placement.width || size.height() != columnHeight || !hasExplicitSize(item)) {
                item->setSize(QSizeF(placement.width, columnHeight));
            }
            const QPointF position = item->position();
            if (position.x() != placement.x || position.y() != 0) {
                item->setPosition(QPointF(placement.x, 0));
            }
            const qreal z = placement.onTop ? 1 : 0;
            if (item->z() != z) {
                item->setZ(z);
            }
            if (i >= m_columns.size() || m_columns[i].item != item) {
                // The columns changed under the pass: the pass they asked for places them.
                continue;
            }
        }
        m_columns[i].attached->updateIndex(i);
    }

    // Summed in list order, as columns were placed: from where the columns placed before end.
    qreal implicitSum = first > 0 && first <= m_columns.size() ? m_columns[first - 1].implicitWidthSum : 0;
    qreal implicitMax = first > 0 && first <= m_columns.size() ? m_columns[first - 1].implicitHeightMax : 0;
    for (int i = first, n = m_columns.size(); i < n; ++i) {
        Column &column = m_columns[i];
        implicitSum += column.implicitWidth;
        implicitMax = qMax(implicitMax, column.implicitHeight);
        column.implicitWidthSum = implicitSum;
        column.implicitHeightMax = implicitMax;
    }
    setWidth(totals.contentWidth);
    setImplicitSize(implicitSum, implicitMax);
    m_view->setImplicitSize(implicitSum, implicitMax + top + bottom);
    m_arranging = false;

    // Keep the anchored column where snapping put it: right of the left pinned columns. The
    // end of a slide may change the current column, whose handlers may delete the view.
    const QPointer<ContentItem> self(this);
    const qreal target = m_anchorColumn ? m_leftPinnedWidth - m_anchorColumn->x() : 0;
    if (m_animateNextLayout) {
        slideContentTo(target);
    } else {
        moveContentTo(target);
    }
    if (self) {
        refreshVisibleColumns();
    }
}

void ContentItem::placePinnedColumns()
{
    if (!m_view || m_resizeMode == ColumnView::SingleColumn) {
        return;
    }
    const int count = m_columns.size();
    // Known from the last layout pass, and set again by any column that gets pinned since.
    if (!m_anyPinned) {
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
    const qreal contentItemX = x();
    const qreal viewWidth = m_view->width();
    for (int i = 0; i < count && i < m_columns.size(); ++i) {
        if (m_inputs[i].visible && m_inputs[i].pinned) {
            QQuickItem *item = m_columns[i].item;
            const bool arranging = std::exchange(m_arranging, true);
            item->setPosition(QPointF(m_placements[i].x, 0));
            m_arranging = arranging;
            // The visible columns were refreshed before this placement: a pinned column that
            // came into view only now gets its leading separator here.
            if (separators && ColumnLayout::intersectsViewport(item->x(), item->width(), contentItemX, viewWidth)) {
                leadingSeparatorFor(item);
            }
        }
    }
    // A pinned column that moved may have moved its separator past an edge.
    updateSeparatorEdges();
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
    const qreal start = this->x();
    if (m_slideAnimation->duration() > 0) {
        m_slideAnimation->setStartValue(start);
        m_slideAnimation->setEndValue(target);
        m_slideAnimation->start();
        return;
    }
    // An animation without duration reaches its end value as it starts and finishes at once;
    // the same without the animation machinery, which costs more than the rest of a push.
    // The value is the animation's own: the start plus the whole distance.
    setX(start + (target - start));
    slideEnded();
}

int ContentItem::orderedPrefix() const
{
    return m_placementsInOrder ? qMin(m_layoutFrom, int(m_columns.size())) : 0;
}

int ContentItem::firstEndingAfter(qreal x, int prefix) const
{
    const auto begin = m_columns.cbegin();
    const auto found = std::upper_bound(begin, begin + prefix, x, [](qreal value, const Column &column) {
        return value < column.end;
    });
    return int(found - begin);
}

QQuickItem *ContentItem::childAtPoint(qreal x, qreal y) const
{
    // Topmost means highest z, the later child among equals: pinned columns lie above the rest.
    // Columns are hit where the layout put them, whatever transform they show with. Children
    // that are no columns (a Repeater, a removed column waiting for deletion) are never hit:
    // they have no size or are hidden, so the columns are all there is to look at.
    QQuickItem *found = nullptr;
    int foundAt = -1;
    const auto consider = [&](QQuickItem *child) {
        const qreal left = child->x();
        const qreal top = child->y();
        if (x >= left && x < left + child->width() && y >= top && y < top + child->height() && child->isVisible()) {
            if (!found || child->z() > found->z()) {
                found = child;
                foundAt = -1;
            } else if (child->z() == found->z()) {
                const QList<QQuickItem *> children = childItems();
                if (foundAt < 0) {
                    foundAt = children.indexOf(found);
                }
                const int at = children.indexOf(child);
                if (at > foundAt) {
                    found = child;
                    foundAt = at;
                }
            }
        }
    };
    // Columns placed in order since the last pass lie side by side: at most one of them holds
    // the point. The others are looked at one by one.
    const int prefix = orderedPrefix();
    for (int i = firstEndingAfter(x, prefix); i < prefix && m_columns[i].start <= x; ++i) {
        consider(m_columns[i].item);
    }
    for (int i = prefix, n = m_columns.size(); i < n; ++i) {
        consider(m_columns[i].item);
    }
    return found;
}

void ContentItem::snapToNearestColumn()
{
    snapTo(nearestColumn());
}

void ContentItem::snapTo(QQuickItem *column)
{
    if (!column) {
        return;
    }
    m_anchorColumn = column;
    slideContentTo(m_leftPinnedWidth - column->x());
}

QQuickItem *ContentItem::nearestColumn() const
{
    if (!m_view) {
        return nullptr;
    }
    const qreal x = this->x();
    ColumnLayout::SnapInput input;
    input.viewportLeft = m_leftPinnedWidth - x;
    input.viewportRight = m_view->width() - x - m_rightPinnedWidth;
    QQuickItem *first = childAtPoint(input.viewportLeft, 0);
    if (!first) {
        return nullptr;
    }
    QQuickItem *next = childAtPoint(first->x() + first->width() + 1, 0);
    input.hasNext = next;
    input.dragging = m_view->dragging();
    input.lastDragStep = m_lastDragStep;
    input.contentWidth = width();
    input.firstX = first->x();
    input.firstWidth = first->width();
    return ColumnLayout::chooseSnapTarget(input) == ColumnLayout::SnapTarget::Next ? next : first;
}

void ContentItem::slideEnded()
{
    // Changing the current column runs handlers that may delete the view.
    const QPointer<ContentItem> self(this);
    slideFinished();
    if (self && m_view) {
        m_view->stopMoving();
    }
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

namespace
{
// Whether @p type has the property @p name at @p index.
bool hasPropertyAt(const QMetaObject *type, int index, const char *name)
{
    return index >= 0 && index < type->propertyCount() && qstrcmp(type->property(index).name(), name) == 0;
}

// Writes @p value, of the property's own type, without the conversions of a variant: what the
// view writes to its separators it writes often.
template<typename T>
void writeDirectly(QObject *object, int property, T value)
{
    if (property < 0) {
        return;
    }
    int status = -1;
    int flags = 0;
    void *arguments[] = {&value, nullptr, &status, &flags};
    QMetaObject::metacall(object, QMetaObject::WriteProperty, property, arguments);
}

bool readMirrored(QObject *separator, int property)
{
    return separator->metaObject()->property(property).read(separator).toBool();
}
} // namespace

// Every object made from a QML component has a meta-object of its own, but all of them list the
// component's properties at the same indices: looked up by name for the first separator, then
// only checked for each new one.
bool ContentItem::knowsSeparatorProperties(const QQuickItem *separator)
{
    const QMetaObject *type = separator->metaObject();
    SeparatorProperties &known = m_separatorProperties;
    if (hasPropertyAt(type, known.column, "column") && hasPropertyAt(type, known.mirrored, "mirrored")) {
        return true;
    }
    known.column = type->indexOfProperty("column");
    known.mirrored = type->indexOfProperty("mirrored");
    return known.column >= 0 && known.mirrored >= 0;
}

void ContentItem::forgetView(QQuickItem *separator)
{
    // Trailing separators go with their column; leading ones are shown by the view only.
    if (separator->metaObject()->indexOfProperty("mirrored") >= 0) {
        separator->setVisible(false);
    }
}

void ContentItem::separatorMirroringChanged()
{
    auto separator = qobject_cast<QQuickItem *>(sender());
    if (!separator) {
        return;
    }
    const bool mirrored = readMirrored(separator, m_separatorProperties.mirrored);
    const auto update = [separator, mirrored](LeadingSeparator &entry) {
        if (entry.item == separator) {
            // Its other edge decides from now on.
            entry.mirrored = mirrored;
        }
    };
    std::for_each(m_leadingSeparators.begin(), m_leadingSeparators.end(), update);
    std::for_each(m_spareSeparators.begin(), m_spareSeparators.end(), update);
    updateSeparatorEdges();
}

QQuickItem *ContentItem::leadingSeparatorFor(QQuickItem *column, FreedSeparators *freed)
{
    if (QQuickItem *separator = ownLeadingSeparator(column)) {
        return separator;
    }
    QQmlEngine *engine = qmlEngine(column);
    if (!engine) {
        return nullptr;
    }
    LeadingSeparator separator;
    // Most recently given up first, as spares are.
    for (int i = freed ? freed->size() - 1 : -1; i >= 0 && !separator.item; --i) {
        if (qmlEngine(freed->at(i).item) == engine) {
            separator = freed->at(i);
            freed->remove(i);
        }
    }
    for (int i = m_spareSeparators.size() - 1; i >= 0 && !separator.item; --i) {
        QQuickItem *spare = m_spareSeparators[i].item;
        if (!spare || qmlEngine(spare) == engine) {
            separator = m_spareSeparators[i];
            m_spareSeparators.remove(i);
        }
    }
    if (separator.item) {
        // Straight from the column that gave it up, or from the spares.
        separator.item->setParentItem(column);
        writeDirectly<QObject *>(separator.item, m_separatorProperties.column, column);
    } else {
        QmlComponentsPool *pool = QmlComponentsPool::poolForEngine(engine);
        separator.item = createSeparator(pool ? pool->leadingSeparator() : nullptr, column, this);
        if (!separator.item) {
            return nullptr;
        }
        if (!knowsSeparatorProperties(separator.item)) {
            // Not a separator the view knows how to tell of its edges.
            separator.item->deleteLater();
            return nullptr;
        }
        // Made hidden; shown by the view.
        separator.shown = 0;
        separator.mirrored = readMirrored(separator.item, m_separatorProperties.mirrored);
        QObject::connect(separator.item, separator.item->metaObject()->property(m_separatorProperties.mirrored).notifySignal(), this,
                         metaObject()->method(metaObject()->indexOfSlot("separatorMirroringChanged()")));
    }
    // Its height is the column's, kept by the layout pass rather than a binding that would be
    // evaluated again at every move to another column.
    separator.item->setHeight(column->height());
    m_leadingSeparators.insert(column, separator);
    return separator.item;
}

// The separator of @p column, if it still stands in it. An item that stopped being a column
// without being detached (its list was cleared) keeps its entry; once it is destroyed, a new
// item at the same address must not find it. Such a separator has lost its column.
QQuickItem *ContentItem::ownLeadingSeparator(QQuickItem *column)
{
    const auto entry = m_leadingSeparators.find(column);
    if (entry == m_leadingSeparators.end()) {
        return nullptr;
    }
    QQuickItem *separator = entry->item;
    if (separator && separator->parentItem() == column) {
        return separator;
    }
    m_leadingSeparators.erase(entry);
    if (separator) {
        separator->deleteLater();
    }
    return nullptr;
}

QQuickItem *ContentItem::ownTrailingSeparator(QQuickItem *column)
{
    const auto entry = m_trailingSeparators.find(column);
    if (entry == m_trailingSeparators.end()) {
        return nullptr;
    }
    QQuickItem *separator = entry.value();
    if (separator && separator->parentItem() == column) {
        return separator;
    }
    m_trailingSeparators.erase(entry);
    if (separator) {
        separator->deleteLater();
    }
    return nullptr;
}

ContentItem::LeadingSeparator ContentItem::takeLeadingSeparator(QQuickItem *column)
{
    if (!ownLeadingSeparator(column)) {
        return {};
    }
    return m_leadingSeparators.take(column);
}

// A leading separator waiting for its deletion in a column that leaves the view hides, as it
// would if it followed the view of the column.
void ContentItem::forgetViewOfSeparators(QQuickItem *column)
{
    const QList<QQuickItem *> children = column->childItems();
    for (QQuickItem *child : children) {
        if (child->parent() == this) {
            forgetView(child);
        }
    }
}

void ContentItem::releaseLeadingSeparator(QQuickItem *column)
{
    const LeadingSeparator separator = takeLeadingSeparator(column);
    if (separator.item) {
        parkSeparator(separator);
    }
}

void ContentItem::parkSeparator(const LeadingSeparator &separator)
{
    QQuickItem *item = separator.item;
    if (m_spareSeparators.size() >= maximumSpareSeparators) {
        // It stays where it is until it is deleted, out of view, and no longer told of the
        // edges: hidden.
        item->setVisible(false);
        item->deleteLater();
        return;
    }
    // A spare waits hidden in the content item, where it stays in the window: leaving it would
    // make its theme look at its colours again.
    m_parking = true;
    item->setParentItem(this);
    m_parking = false;
    item->setVisible(false);
    LeadingSeparator spare = separator;
    spare.shown = 0;
    m_spareSeparators.append(spare);
}

// Shows each leading separator while separators are on and its column starts right of the
// viewport's leading edge (left of it with layout mirroring), and gives it the column's height. Only what changed is written: a scroll
// changes it for one column at most.
void ContentItem::updateSeparatorEdges()
{
    if (!m_view || m_leadingSeparators.isEmpty()) {
        return;
    }
    const qreal contentX = -x();
    const qreal viewWidth = m_view->width();
    const bool separators = m_view->separatorVisible();
    for (auto entry = m_leadingSeparators.begin(); entry != m_leadingSeparators.end(); ++entry) {
        QQuickItem *separator = entry->item;
        QQuickItem *column = entry.key();
        // The key is only known to be alive while the separator stands in it.
        if (!separator || separator->parentItem() != column) {
            continue;
        }
        const qreal columnHeight = column->height();
        if (separator->height() != columnHeight) {
            separator->setHeight(columnHeight);
        }
        const qreal columnX = column->x();
        const bool reaches = entry->mirrored ? contentX + viewWidth <= columnX + column->width() : contentX >= columnX;
        const qint8 shown = separators && !reaches;
        if (shown != entry->shown) {
            entry->shown = shown;
            separator->setVisible(shown);
        }
    }
}

QQuickItem *ContentItem::trailingSeparatorFor(QQuickItem *column)
{
    if (QQuickItem *separator = ownTrailingSeparator(column)) {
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
    if (m_refreshBatches > 0) {
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    const qreal x = this->x();
    const qreal viewWidth = m_view->width();
    const quint64 generation = ++m_visibleGeneration;
    const bool separators = m_view->separatorVisible();
    const int count = m_columns.size();
    // The columns that may show or have shown: those in view the last time, and those that
    // meet the viewport now. Of the columns placed in order since the last pass, those are
    // found by their place; the others are looked at one by one. No other column shows, nor
    // did it.
    m_candidates.clear();
    const int prefix = orderedPrefix();
    for (int i = firstEndingAfter(-x, prefix); i < prefix && m_columns[i].start < viewWidth - x; ++i) {
        m_candidates.append(i);
    }
    for (int i = prefix; i < count; ++i) {
        m_candidates.append(i);
    }
    if (prefix > 0) {
        for (QObject *column : qAsConst(m_visibleColumns)) {
            // Only a column still listed here is known to be alive.
            if (!m_visibleEntries.contains(column)) {
                continue;
            }
            auto attached = ColumnViewAttached::attachedTo(column, false);
            const int at = attached ? attached->m_index : -1;
            if (at >= 0 && at < prefix && m_columns[at].item == column) {
                m_candidates.append(at);
            }
        }
        std::sort(m_candidates.begin(), m_candidates.end());
        m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
    }
    // Which columns show: columns out of view first, so that a column scrolled away can hand its
    // leading separator straight to one scrolled in. Leading separators are kept by the columns
    // in view only.
    const int candidates = m_candidates.size();
    m_shows.resize(candidates);
    FreedSeparators freed;
    for (int c = 0; c < candidates; ++c) {
        const Column &column = m_columns.at(m_candidates[c]);
        QQuickItem *item = column.item;
        const bool shows = ColumnLayout::intersectsViewport(item->x(), item->width(), x, viewWidth) && item->isVisible();
        m_shows[c] = shows;
        if (!shows && column.attached->m_inViewport) {
            const LeadingSeparator separator = takeLeadingSeparator(item);
            if (separator.item) {
                freed.append(separator);
            }
        }
    }
    QList<QObject *> visible;
    // What is told below may change the columns: the list is read afresh at every step.
    for (int c = 0; c < candidates && m_candidates[c] < m_columns.size(); ++c) {
        const Column &column = m_columns.at(m_candidates[c]);
        QQuickItem *item = column.item;
        ColumnViewAttached *attached = column.attached;
        const bool shows = m_shows[c];
        if (shows) {
            if (separators) {
                leadingSeparatorFor(item, &freed);
            }
            visible.append(item);
            auto entry = m_visibleEntries.find(item);
            if (entry == m_visibleEntries.end()) {
                m_visibleEntries.insert(item, {connect(item, &QObject::destroyed, this, &ContentItem::forgetVisible), generation});
            } else {
                entry->generation = generation;
            }
        }
        attached->setInViewport(shows);
    }
    for (const LeadingSeparator &separator : qAsConst(freed)) {
        if (separator.item) {
            parkSeparator(separator);
        }
    }
    updateSeparatorEdges();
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
    RefreshBatch batch(this);
    ColumnViewAttached *attached = m_columns[position].attached;
    attached->setView(nullptr);
    attached->setIndex(-1);
    attached->setInViewport(false);
    attached->m_column = false;
    QObject::disconnect(attached, nullptr, this, nullptr);
    QObject::disconnect(column, nullptr, this, nullptr);
    QObject::disconnect(column, nullptr, m_view, nullptr);
    m_visibleEntries.remove(column);
    m_watcher->unwatch(column);
    releaseLeadingSeparator(column);
    if (QQuickItem *separator = m_trailingSeparators.take(column)) {
        separator->deleteLater();
    }
    forgetViewOfSeparators(column);
    m_columns.erase(std::remove_if(m_columns.begin(), m_columns.end(),
                                   [column](const Column &c) {
                                       return c.item == column;
                                   }),
                    m_columns.end());
    updateIndices(position);
    // The columns after it move up; the one before it may fill now.
    requestLayout(position - 1);
    refreshVisibleColumns();
    m_animateNextLayout = true;
    if (position <= m_view->currentIndex()) {
        // An empty view has no current column. A handler of the change may delete the view.
        const QPointer<ContentItem> self(this);
        m_view->setCurrentIndex(m_columns.isEmpty() ? -1 : qBound(0, position - 1, m_columns.size() - 1));
        if (!self) {
            return;
        }
    }
    m_view->announceCount();
}

void ContentItem::adoptChild(QQuickItem *child)
{
    const int position = indexOf(child);
    ColumnViewAttached *attached = position >= 0 ? m_columns[position].attached : ColumnViewAttached::attachedTo(child);
    attached->setView(m_view);
    // Its fillWidth and reservedSpace ask the view for a layout pass from now on.
    attached->m_column = true;
    child->setVisible(true);
    if (position < 0) {
        // A child that arrived without the view (a Repeater's delegate, a parent set from
        // outside): a column too, but not the view's to delete.
        attached->setPreviousParent(nullptr);
        attached->setShouldDeleteOnRemove(false);
        insertColumn(m_columns.size(), child);
        connect(child, &QObject::destroyed, this, [this](QObject *object) {
            if (m_view) {
                m_view->dropDestroyedColumn(object);
            }
        });
        updateIndices(m_columns.size() - 1);
    }
    m_animateNextLayout = true;
    // The column before it may stop filling.
    requestLayout(m_columns.size() - 2);
    m_view->announceCount();
}

void ContentItem::takeIn(QQuickItem *item)
{
    if (item->parentItem() == this) {
        // Already a child (a removed column whose deletion is pending): no child-added to
        // take it in.
        adoptChild(item);
    } else {
        item->setParentItem(this);
    }
}

void ContentItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    switch (change) {
    case ItemChildAddedChange:
        if (m_view && value.item && !m_parking && !isRepeater(value.item)) {
            adoptChild(value.item);
        }
        break;
    case ItemChildRemovedChange:
        // A column that leaves by itself (reparented or destroyed): the list changed too. A
        // child whose attached object says it is no column (a removed column going away) is
        // not looked for.
        if (m_view && value.item && isTakenIn(value.item) && indexOf(value.item) >= 0) {
            detachColumn(value.item);
            Q_EMIT m_view->contentChildrenChanged();
        }
        break;
    case ItemVisibleHasChanged:
        refreshVisibleColumns();
        if (value.boolValue && m_view) {
            requestLayout(0);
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
    // The columns in the order of the children. Children that are no columns (a removed
    // column waiting for its deletion, a Repeater) stay out.
    QVector<Column> columns;
    columns.reserve(m_columns.size());
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        const int position = indexOf(child);
        if (position >= 0) {
            columns.append(m_columns[position]);
        }
    }
    for (const Column &column : qAsConst(m_columns)) {
        if (column.item->parentItem() != this) {
            columns.append(column);
        }
    }
    bool same = true;
    for (int i = 0; same && i < columns.size(); ++i) {
        same = columns[i].item == m_columns[i].item;
    }
    if (same) {
        return;
    }
    m_columns = columns;
    updateIndices(0);
    m_layoutFrom = 0;
    // A handler of a change of the current column may delete the view.
    const QPointer<ContentItem> self(this);
    m_view->followCurrentItem();
    if (self) {
        arrangeColumns();
    }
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
