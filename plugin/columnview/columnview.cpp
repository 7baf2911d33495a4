#include "columnview/columnview.h"

#include "columnview/columnlayout_p.h"
#include "columnview/contentitem.h"
#include "columnview/qmlcomponentspool.h"
#include "columnview/scrollintentionevent.h"
#include "loggingcategory.h"

#include <Quillora/units.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>

namespace
{
// Mouse events that Qt makes out of touch carry another source, which is how a finger is told from
// a mouse throughout the gesture code.
bool isRealMouse(const QMouseEvent *event)
{
    return event->source() == Qt::MouseEventNotSynthesized;
}

// Looks the property up by name, so any item type that has one can opt out. An item without it
// yields an invalid QVariant, which reads as false.
bool preventsStealing(const QQuickItem *item)
{
    return item->property("preventStealing").toBool();
}

// The platform's threshold. The view's own handler waits for twice this distance and the child
// filter for three times: with a value of 10, a drag starts beyond 20 or 30 pixels.
int dragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

// The column that holds @p item: its ancestor right below the content item. Null outside any
// column; @p topmost then receives the highest ancestor reached.
QQuickItem *columnOf(QQuickItem *item, const QQuickItem *contentItem, QQuickItem **topmost)
{
    // The walk starts at the item itself, so a column passed in is its own result. The item must
    // not be null. Without a parent it ends up as topmost itself.
    QQuickItem *current = item;
    while (current->parentItem()) {
        if (current->parentItem() == contentItem) {
            *topmost = current;
            return current;
        }
        current = current->parentItem();
    }
    *topmost = current;
    return nullptr;
}

// The attached objects that follow a value of the view, in the order they began to. Told like
// the receivers of a signal: one that stops meanwhile is not told any more, one that begins is
// told from the next round on.
class Followers
{
public:
    // Appending keeps a newcomer behind the end of any round in progress, so it is not told in
    // that one. Adding the same object twice makes it be told twice.
    void add(ColumnViewAttached *attached)
    {
        m_followers.append(attached);
    }

    // Drops the latest entry for the object and does nothing when there is none. It may be called
    // from within a round, also by the follower that is just being told.
    void remove(ColumnViewAttached *attached)
    {
        const int at = m_followers.lastIndexOf(attached);
        if (at < 0) {
            return;
        }
        m_followers.remove(at);
        // Rounds can be nested, so every one in progress is corrected. Take A B C D with B being
        // told, so next is 2 and end is 4: removing A makes them 1 and 3, and index 1 is now C.
        // Left at 2, the round would skip C and go on with D.
        for (Round *round = m_rounds; round; round = round->outer) {
            if (at < round->end) {
                --round->end;
            }
            if (at < round->next) {
                --round->next;
            }
        }
    }

    /// Calls @p tell for every follower; stops if @p owner (which holds this list) goes away.
    template<typename Tell>
    void tell(QObject *owner, Tell tell)
    {
        // The list is destroyed along with its owner, so after each call the guard is checked
        // before any member is touched again, including m_rounds.
        const QPointer<QObject> guard(owner);
        Round round{0, m_followers.size(), m_rounds};
        m_rounds = &round;
        while (round.next < round.end) {
            // The position advances before the call, so a follower that removes itself lowers it
            // again by one and its successor is not skipped.
            tell(m_followers[round.next++]);
            if (!guard) {
                return;
            }
        }
        m_rounds = round.outer;
    }

private:
    // One pass of tell, living on that call's stack and linked to the pass it interrupted. next is
    // the index to tell next, and end lies just behind the last one that belongs to the pass.
    struct Round {
        int next;
        int end;
        Round *outer;
    };
    QVector<ColumnViewAttached *> m_followers;
    Round *m_rounds = nullptr;
};
} // namespace

struct ColumnView::Private {
    ContentItem *contentItem = nullptr;
    QList<QPointer<QObject>> contentObjects;
    QPointer<QQuickItem> currentItem;
    QPointer<QmlComponentsPool> pool;
    Followers countFollowers;
    Followers columnWidthFollowers;
    QMetaObject::Connection gridUnitConnection;
    QMetaObject::Connection longDurationConnection;
    QMetaObject::Connection focusConnection;
    qreal pressX = -1;
    qreal pressY = -1;
    qreal lastX = -1;
    qreal lastY = -1;
    qreal topPadding = 0;
    qreal bottomPadding = 0;
    int currentIndex = -1;
    bool mousePressed = false;
    bool interactive = true;
    bool dragging = false;
    bool moving = false;
    bool separatorVisible = true;
    bool completed = false;
    bool acceptsMouse = false;
    bool destroying = false;
    // The focus went into a column while a layout pass was pending: look once it has run.
    bool revealPending = false;
};

ColumnView::ColumnView(QQuickItem *parent)
    : QQuickItem(parent)
    , d(new Private)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton | Qt::ForwardButton);
    // Touch arrives as mouse events synthesized from it.
    setAcceptTouchEvents(false);
    setFiltersChildMouseEvents(true);

    d->contentItem = new ContentItem(this);
    d->contentItem->setParent(this);
    d->contentItem->setParentItem(this);

    connect(d->contentItem, &QQuickItem::widthChanged, this, &ColumnView::contentWidthChanged);
    connect(d->contentItem, &QQuickItem::xChanged, this, &ColumnView::contentXChanged);
    connect(this, &QQuickItem::activeFocusChanged, this, [this] {
        if (hasActiveFocus() && d->currentItem) {
            d->currentItem->forceActiveFocus();
        }
    });

    // The columns are placed by the application's direction: place them again when it changes.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, [this] {
        if (!d->destroying) {
            requestLayout();
        }
    });

    ColumnViewAttached::attachedTo(d->contentItem)->setView(this);
}

ColumnView::~ColumnView()
{
    // Nothing that happens while the columns are let go may reach this view any more. The
    // columns themselves stay with their owners.
    d->destroying = true;
    disconnect(this, &QQuickItem::activeFocusChanged, this, nullptr);
    QObject::disconnect(d->focusConnection);
    delete d->contentItem;
    d->contentItem = nullptr;
}

ColumnViewAttached *ColumnView::qmlAttachedProperties(QObject *object)
{
    return new ColumnViewAttached(object);
}

ColumnView::ColumnResizeMode ColumnView::columnResizeMode() const
{
    return d->contentItem->resizeMode();
}

void ColumnView::setColumnResizeMode(ColumnResizeMode mode)
{
    if (mode < FixedColumns || mode > SingleColumn) {
        qCWarning(QuilloraLog) << "Invalid value" << int(mode) << "for ColumnView.columnResizeMode ignored.";
        return;
    }
    if (mode == d->contentItem->resizeMode()) {
        return;
    }
    if (mode == SingleColumn && d->currentItem) {
        d->contentItem->anchorTo(d->currentItem);
    }
    d->contentItem->setResizeMode(mode);
    Q_EMIT columnResizeModeChanged();
}

qreal ColumnView::columnWidth() const
{
    return d->contentItem->columnWidth();
}

void ColumnView::setColumnWidth(qreal width)
{
    // An explicit width is never overwritten by a change of the grid unit.
    QObject::disconnect(d->gridUnitConnection);
    if (width == d->contentItem->columnWidth()) {
        return;
    }
    d->contentItem->setColumnWidth(width);
    d->contentItem->setAnimatesNextLayout(false);
    requestLayout();
    announceColumnWidth();
}

int ColumnView::count() const
{
    return d->contentItem->count();
}

int ColumnView::currentIndex() const
{
    return d->currentIndex;
}

void ColumnView::setCurrentIndex(int index)
{
    if (index < -1 || index >= count()) {
        return;
    }
    if (index == d->currentIndex) {
        // The column at this index can change under it, when one before it is removed.
        const QQuickItem *expected = d->contentItem->columnAt(index);
        if (expected != d->currentItem) {
            applyCurrentIndex(index);
        }
        return;
    }
    applyCurrentIndex(index);
}

void ColumnView::applyCurrentIndex(int index)
{
    ContentItem::RefreshBatch batch(d->contentItem);
    const QPointer<ColumnView> self(this);
    const bool indexChanged = index != d->currentIndex;
    QQuickItem *item = d->contentItem->columnAt(index);
    const bool itemChanged = item != d->currentItem;
    d->currentIndex = index;
    d->currentItem = item;
    if (item) {
        // Focus handlers run application code, which may delete the column or the view.
        item->forceActiveFocus();
        if (!self) {
            return;
        }
        if (d->currentItem) {
            scrollToCurrent();
            if (!self) {
                return;
            }
        }
    }
    if (indexChanged) {
        Q_EMIT currentIndexChanged();
        if (!self) {
            return;
        }
    }
    if (indexChanged || itemChanged) {
        Q_EMIT currentItemChanged();
    }
}

void ColumnView::scrollToCurrent()
{
    QQuickItem *item = d->currentItem;
    ContentItem *content = d->contentItem;
    QRectF mapped = item->mapRectToItem(this, QRectF(QPointF(0, 0), item->size()));
    // While a slide runs, what counts is where it will leave the column, not where it passes now.
    const bool sliding = content->isSliding();
    if (sliding) {
        mapped.moveLeft(mapped.left() - content->x() + content->slideEnd());
    }
    const qreal left = content->leftPinnedWidth();
    const QRectF allowed(left, 0, width() - content->rightPinnedWidth() - left, height());
    // A finger on the screen is in charge of the position.
    if (d->mousePressed) {
        return;
    }
    // A running slide ends where a snap from its end would stay: at a column it snapped or
    // scrolled to, or at the end of the content. Snapping from where it passes now could turn
    // it back and take the column just made current out of the view.
    if (!allowed.contains(mapped)) {
        content->scrollTo(item);
    } else if (!sliding) {
        content->snapToNearestColumn();
    }
}

void ColumnView::followCurrentItem()
{
    // After a reordering the current column keeps being current, wherever it went.
    const int index = d->currentItem ? d->contentItem->indexOf(d->currentItem) : -1;
    // The second condition covers a current item that has left the list while the index is already
    // -1: the indices agree, yet the item still has to be cleared.
    if (index != d->currentIndex || (index < 0 && d->currentItem)) {
        applyCurrentIndex(index);
    }
}

QQuickItem *ColumnView::currentItem() const
{
    return d->currentItem;
}

QQuickItem *ColumnView::contentItem() const
{
    return d->contentItem;
}

qreal ColumnView::contentX() const
{
    return -d->contentItem->x();
}

void ColumnView::setContentX(qreal x)
{
    // contentX is the negated x of the content item, and the rounding applies after the negation:
    // 12.5 becomes -12.5, rounds to -12, and contentX then reads 12.
    d->contentItem->setX(ColumnLayout::roundHalfUp(-x));
}

qreal ColumnView::contentWidth() const
{
    return d->contentItem->width();
}

qreal ColumnView::topPadding() const
{
    return d->topPadding;
}

void ColumnView::setTopPadding(qreal padding)
{
    if (padding == d->topPadding) {
        return;
    }
    d->topPadding = padding;
    requestLayout();
    Q_EMIT topPaddingChanged();
}

qreal ColumnView::bottomPadding() const
{
    return d->bottomPadding;
}

void ColumnView::setBottomPadding(qreal padding)
{
    if (padding == d->bottomPadding) {
        return;
    }
    d->bottomPadding = padding;
    requestLayout();
    Q_EMIT bottomPaddingChanged();
}

int ColumnView::scrollDuration() const
{
    return d->contentItem->scrollDuration();
}

void ColumnView::setScrollDuration(int duration)
{
    QObject::disconnect(d->longDurationConnection);
    if (duration == d->contentItem->scrollDuration()) {
        return;
    }
    d->contentItem->setScrollDuration(duration);
    Q_EMIT scrollDurationChanged();
}

bool ColumnView::separatorVisible() const
{
    return d->separatorVisible;
}

void ColumnView::setSeparatorVisible(bool visible)
{
    if (visible == d->separatorVisible) {
        return;
    }
    d->separatorVisible = visible;
    d->contentItem->updateSeparatorsVisible();
    Q_EMIT separatorVisibleChanged();
}

QList<QObject *> ColumnView::visibleItems() const
{
    return d->contentItem->visibleColumns();
}

QQuickItem *ColumnView::firstVisibleItem() const
{
    const QList<QObject *> &visible = d->contentItem->visibleColumns();
    return visible.isEmpty() ? nullptr : static_cast<QQuickItem *>(visible.constFirst());
}

QQuickItem *ColumnView::lastVisibleItem() const
{
    const QList<QObject *> &visible = d->contentItem->visibleColumns();
    return visible.isEmpty() ? nullptr : static_cast<QQuickItem *>(visible.constLast());
}

bool ColumnView::dragging() const
{
    return d->dragging;
}

bool ColumnView::moving() const
{
    return d->moving;
}

void ColumnView::setDragging(bool dragging)
{
    if (dragging == d->dragging) {
        return;
    }
    // Every change of the drag state turns moving on and says so, also when it was on.
    d->moving = true;
    Q_EMIT movingChanged();
    d->dragging = dragging;
    Q_EMIT draggingChanged();
}

void ColumnView::stopMoving()
{
    // Said at the end of every slide, also when the view was not moving.
    d->moving = false;
    Q_EMIT movingChanged();
}

bool ColumnView::interactive() const
{
    return d->interactive;
}

void ColumnView::setInteractive(bool interactive)
{
    if (interactive == d->interactive) {
        return;
    }
    d->interactive = interactive;
    if (!interactive) {
        // The gesture is wound up before the signal, so handlers of interactiveChanged find no
        // drag in progress.
        endGestureOnDisable();
    }
    Q_EMIT interactiveChanged();
}

bool ColumnView::acceptsMouse() const
{
    return d->acceptsMouse;
}

void ColumnView::setAcceptsMouse(bool accepts)
{
    if (accepts == d->acceptsMouse) {
        return;
    }
    d->acceptsMouse = accepts;
    if (!accepts) {
        endGestureOnDisable();
    }
    Q_EMIT acceptsMouseChanged();
}

// Used when the view stops taking input in the middle of a gesture. Unlike in endDrag, dragging is
// ended before the snap, so the direction of the last step does not decide where the content comes
// to rest.
void ColumnView::endGestureOnDisable()
{
    if (d->dragging) {
        setDragging(false);
    }
    d->contentItem->snapToNearestColumn();
    setKeepMouseGrab(false);
}

bool ColumnView::acceptsAsColumn(QQuickItem *item) const
{
    // The view itself, its content item or one of its ancestors cannot go into it.
    return item && item != this && item != d->contentItem && !item->isAncestorOf(this);
}

void ColumnView::addItem(QQuickItem *item)
{
    insertItem(count(), item);
}

void ColumnView::insertItem(int pos, QQuickItem *item)
{
    if (!acceptsAsColumn(item) || containsItem(item)) {
        return;
    }
    ContentItem::RefreshBatch batch(d->contentItem);
    // Handlers of the signals below may delete the item or the whole view.
    const QPointer<ColumnView> self(this);
    const QPointer<QQuickItem> guard(item);
    ContentItem *content = d->contentItem;
    // The current column moves along; the index says so at once, the signal comes below.
    const bool shiftsCurrent = d->currentIndex >= 0 && d->currentIndex >= pos;
    if (!placeColumn(qBound(0, pos, count()), item, true, shiftsCurrent, true)) {
        return;
    }
    content->setAnimatesNextLayout(true);
    content->layOut();
    if (!self) {
        return;
    }

    Q_EMIT contentChildrenChanged();
    if (!self) {
        return;
    }
    if (shiftsCurrent) {
        Q_EMIT currentIndexChanged();
        if (!self) {
            return;
        }
    }
    if (guard) {
        Q_EMIT itemInserted(pos, item);
    }
}

void ColumnView::replaceItem(int pos, QQuickItem *item)
{
    if (pos < 0 || pos >= count()) {
        qCWarning(QuilloraLog) << "Position" << pos << "passed to ColumnView::replaceItem is out of range.";
        return;
    }
    if (!item) {
        qCWarning(QuilloraLog) << "Null item passed to ColumnView::replaceItem.";
        return;
    }
    ContentItem *content = d->contentItem;
    QQuickItem *old = content->columnAt(pos);
    if (!acceptsAsColumn(item) || item == old) {
        return;
    }
    ContentItem::RefreshBatch batch(d->contentItem);
    // Every signal below runs handlers that may delete the old column, the new item or the
    // view: what is gone is left alone, and nothing more happens once the view is gone.
    const QPointer<ColumnView> self(this);
    const QPointer<QQuickItem> oldGuard(old);
    const QPointer<QQuickItem> guard(item);

    if (pos <= d->currentIndex) {
        setCurrentIndex(d->currentIndex - 1);
        if (!self) {
            return;
        }
    }
    if (oldGuard) {
        content->detachColumn(old);
        if (!self) {
            return;
        }
    }
    if (oldGuard) {
        old->setVisible(false);
    }
    if (oldGuard) {
        disposeOfColumn(old);
        Q_EMIT itemRemoved(old);
        if (!self) {
            return;
        }
    }

    if (guard && !containsItem(item)) {
        const bool shiftsCurrent = pos <= d->currentIndex;
        if (!placeColumn(qBound(0, pos, count()), item, true, shiftsCurrent, false)) {
            return;
        }
        if (shiftsCurrent) {
            Q_EMIT currentIndexChanged();
            if (!self) {
                return;
            }
        }
        if (guard) {
            Q_EMIT itemInserted(pos, item);
            if (!self) {
                return;
            }
        }
    }

    content->setAnimatesNextLayout(false);
    content->layOut();
    if (self) {
        Q_EMIT contentChildrenChanged();
    }
}

void ColumnView::moveItem(int from, int to)
{
    const int n = count();
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) {
        return;
    }
    ContentItem::RefreshBatch batch(d->contentItem);
    d->contentItem->moveColumn(from, to);

    const int current = d->currentIndex;
    int moved = current;
    if (current == from) {
        moved = to;
    } else if (from < current && current <= to) {
        moved = current - 1;
    } else if (to <= current && current < from) {
        moved = current + 1;
    }
    if (moved != current) {
        const QPointer<ColumnView> self(this);
        d->currentIndex = moved;
        Q_EMIT currentIndexChanged();
        // A handler may have deleted the view.
        if (!self) {
            return;
        }
    }
    requestLayout();
    Q_EMIT contentChildrenChanged();
}

// Accepts an item or an index from QML. The item is tried first, then anything QVariant can read
// as an integer, which includes a string such as "2". Other values return null.
QQuickItem *ColumnView::removeItem(const QVariant &item)
{
    if (item.canConvert<QQuickItem *>()) {
        return removeItem(item.value<QQuickItem *>());
    }
    bool isNumber = false;
    const int index = item.toInt(&isNumber);
    if (isNumber) {
        return removeItem(index);
    }
    return nullptr;
}

QQuickItem *ColumnView::removeItem(int index)
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return removeItem(d->contentItem->columnAt(index));
}

QQuickItem *ColumnView::removeItem(QQuickItem *item)
{
    ContentItem *content = d->contentItem;
    const int position = item ? content->indexOf(item) : -1;
    if (position < 0) {
        return nullptr;
    }
    ContentItem::RefreshBatch batch(d->contentItem);
    // Handlers of the signals below may delete the column or the view.
    const QPointer<ColumnView> self(this);
    const QPointer<QQuickItem> guard(item);
    if (position <= d->currentIndex) {
        setCurrentIndex(d->currentIndex - 1);
        if (!self) {
            return guard;
        }
    }
    if (guard) {
        content->detachColumn(item);
        if (!self) {
            return guard;
        }
    }
    if (guard) {
        item->setVisible(false);
    }
    if (guard) {
        disposeOfColumn(item);
    }
    Q_EMIT contentChildrenChanged();
    if (self && guard) {
        Q_EMIT itemRemoved(item);
    }
    return guard;
}

void ColumnView::disposeOfColumn(QQuickItem *item)
{
    auto attached = ColumnViewAttached::attachedTo(item, false);
    if (attached && attached->shouldDeleteOnRemove()) {
        item->deleteLater();
        return;
    }
    QQuickItem *parent = attached ? attached->previousParent() : nullptr;
    // Given back to the view itself it would become a column again at once.
    if (parent == this || parent == d->contentItem || (parent && item->isAncestorOf(parent))) {
        parent = nullptr;
    }
    item->setParentItem(parent);
}

void ColumnView::dropDestroyedColumn(QObject *object)
{
    // Normally the child-removed handling has detached the column already. When it has not,
    // the object is half destroyed: only its address is used.
    ContentItem *content = d->contentItem;
    if (d->destroying || !content) {
        return;
    }
    const int position = content->positionOf(object);
    if (position < 0) {
        return;
    }
    ContentItem::RefreshBatch batch(d->contentItem);
    QQuickItem *item = content->dropColumn(position);

    // The same outcome as removing it: the column before it becomes current.
    int current = d->currentIndex;
    if (position <= current) {
        current = current - 1;
        if (position <= current) {
            current = content->count() == 0 ? -1 : qBound(0, position - 1, content->count() - 1);
        }
    }
    const QQuickItem *expected = content->columnAt(current);
    if (current != d->currentIndex || expected != d->currentItem) {
        applyCurrentIndex(current);
    }

    content->refreshVisibleColumns();
    content->setAnimatesNextLayout(true);
    announceCount();
    Q_EMIT contentChildrenChanged();
    Q_EMIT itemRemoved(item);
}

QQuickItem *ColumnView::pop(QQuickItem *item)
{
    // At most as many rounds as there are columns now, so that a handler that adds columns
    // back cannot keep it going forever.
    ContentItem::RefreshBatch batch(d->contentItem);
    // A handler of a removal may delete the view, or a column that was removed before.
    const QPointer<ColumnView> self(this);
    QPointer<QQuickItem> removed;
    for (int rounds = count(); rounds > 0 && count() > 0; --rounds) {
        QQuickItem *last = d->contentItem->columnAt(count() - 1);
        if (last == item) {
            break;
        }
        removed = removeItem(last);
        if (!self || !item) {
            break;
        }
    }
    return removed;
}

void ColumnView::clear()
{
    ContentItem::RefreshBatch batch(d->contentItem);
    const QPointer<ColumnView> self(this);
    for (int rounds = count(); rounds > 0 && count() > 0; --rounds) {
        removeItem(d->contentItem->columnAt(0));
        if (!self) {
            return;
        }
    }
    d->contentItem->clearColumns();
    if (d->currentIndex != -1) {
        applyCurrentIndex(-1);
        if (!self) {
            return;
        }
    }
    Q_EMIT contentChildrenChanged();
}

bool ColumnView::containsItem(QQuickItem *item)
{
    return item && d->contentItem->indexOf(item) >= 0;
}

QQuickItem *ColumnView::itemAt(qreal x, qreal y)
{
    return d->contentItem->childAtPoint(x, y);
}

void ColumnView::adoptColumn(QQuickItem *item, bool mayDelete)
{
    if (!acceptsAsColumn(item) || containsItem(item)) {
        return;
    }
    if (placeColumn(count(), item, mayDelete, false, false)) {
        Q_EMIT contentChildrenChanged();
    }
}

bool ColumnView::placeColumn(int position, QQuickItem *item, bool mayDelete, bool shiftsCurrent, bool focus)
{
    // Handlers of what the item's arrival sets off may delete the item or the whole view.
    const QPointer<ColumnView> self(this);
    const QPointer<QQuickItem> guard(item);
    ContentItem *content = d->contentItem;
    content->insertColumn(position, item);
    if (shiftsCurrent) {
        ++d->currentIndex;
    }
    connect(item, &QObject::destroyed, content, [this](QObject *object) {
        dropDestroyedColumn(object);
    });
    // What becomes of it when it is removed: an item a script made without a parent is
    // deleted, any other goes back to the parent it had.
    ColumnViewAttached *attached = content->attachedAt(position);
    attached->setPreviousParent(item->parentItem());
    attached->setShouldDeleteOnRemove(mayDelete && !item->parentItem()
                                      && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
    content->takeIn(item);
    if (focus && guard) {
        item->forceActiveFocus();
    }
    if (!self) {
        return false;
    }
    content->updateIndices(position);
    return true;
}

QQmlListProperty<QQuickItem> ColumnView::contentChildren()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, appendContentChild, contentChildCount, contentChildAt, clearContentChildren);
}

void ColumnView::appendContentChild(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    // Columns added through this list may be deleted on removal, provided they have no parent and
    // belong to the JavaScript engine.
    static_cast<ColumnView *>(list->object)->adoptColumn(item, true);
}

int ColumnView::contentChildCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<ColumnView *>(list->object)->count();
}

QQuickItem *ColumnView::contentChildAt(QQmlListProperty<QQuickItem> *list, int index)
{
    auto view = static_cast<ColumnView *>(list->object);
    if (index < 0 || index >= view->count()) {
        return nullptr;
    }
    return view->d->contentItem->columnAt(index);
}

void ColumnView::clearContentChildren(QQmlListProperty<QQuickItem> *list)
{
    // Only the list: the items keep their parent, separators and connections. The content
    // item still watches them: showing or hiding one asks for a layout pass.
    auto view = static_cast<ColumnView *>(list->object);
    view->d->contentItem->clearColumns();
    if (view->d->currentIndex != -1) {
        // A handler of the change may delete the view.
        const QPointer<ColumnView> self(view);
        view->applyCurrentIndex(-1);
        if (!self) {
            return;
        }
    }
    Q_EMIT view->contentChildrenChanged();
}

QQmlListProperty<QObject> ColumnView::contentData()
{
    return QQmlListProperty<QObject>(this, nullptr, appendContentData, contentDataCount, contentDataAt, clearContentData);
}

void ColumnView::appendContentData(QQmlListProperty<QObject> *list, QObject *object)
{
    auto view = static_cast<ColumnView *>(list->object);
    if (!object) {
        return;
    }
    view->d->contentObjects.append(object);
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        object->setParent(view);
        return;
    }
    if (item->inherits("QQuickRepeater")) {
        view->d->contentItem->watchRepeater(item);
        return;
    }
    // Declared columns belong to the document that declares them.
    view->adoptColumn(item, view->d->completed);
}

int ColumnView::contentDataCount(QQmlListProperty<QObject> *list)
{
    return static_cast<ColumnView *>(list->object)->d->contentObjects.size();
}

QObject *ColumnView::contentDataAt(QQmlListProperty<QObject> *list, int index)
{
    const auto &objects = static_cast<ColumnView *>(list->object)->d->contentObjects;
    return index >= 0 && index < objects.size() ? objects[index].data() : nullptr;
}

void ColumnView::clearContentData(QQmlListProperty<QObject> *list)
{
    // Forgets the objects without touching them: columns stay columns and children keep their
    // parent.
    static_cast<ColumnView *>(list->object)->d->contentObjects.clear();
}

void ColumnView::classBegin()
{
    // Not in the constructor: the engine gives a view it creates its QML data only after that.
    ColumnViewAttached::attachedTo(this)->setView(this);

    // Before the document assigns its properties, so that explicit values win.
    d->pool = QmlComponentsPool::poolForEngine(qmlEngine(this));
    if (d->pool && d->pool->units()) {
        QmlComponentsPool *pool = d->pool;
        const auto followGridUnit = [this, pool] {
            if (Quillora::Units *units = pool->units()) {
                d->contentItem->setColumnWidth(20 * units->gridUnit());
                announceColumnWidth();
                // Columns with an explicit reserved space would not ask for it themselves.
                requestLayout();
            }
        };
        const auto followLongDuration = [this, pool] {
            if (Quillora::Units *units = pool->units()) {
                d->contentItem->setScrollDuration(units->longDuration());
                Q_EMIT scrollDurationChanged();
            }
        };
        d->gridUnitConnection = connect(pool, &QmlComponentsPool::gridUnitChanged, this, followGridUnit);
        d->contentItem->setColumnWidth(20 * pool->units()->gridUnit());
        announceColumnWidth();
        d->longDurationConnection = connect(pool, &QmlComponentsPool::longDurationChanged, this, followLongDuration);
        d->contentItem->setScrollDuration(pool->units()->longDuration());
        Q_EMIT scrollDurationChanged();
    }
    QQuickItem::classBegin();
}

void ColumnView::componentComplete()
{
    // From here on, columns added through contentData come from scripts rather than from the
    // declaring document and may be deleted on removal.
    d->completed = true;
    QQuickItem::componentComplete();
}

void ColumnView::notePinnedColumn()
{
    d->contentItem->notePinnedColumn();
}

void ColumnView::requestLayout(int from)
{
    d->contentItem->requestLayout(from);
}

// The columns follow after every other receiver, as they did when each of them was one.
void ColumnView::announceCount()
{
    const QPointer<ColumnView> guard(this);
    Q_EMIT countChanged();
    if (guard) {
        const int columns = count();
        d->countFollowers.tell(this, [columns](ColumnViewAttached *attached) {
            // Nothing changes for a column that neither fills nor comes to fill, and nobody
            // hears it say so: a deep stack has many of those.
            if (attached->m_fillWidthHeard || attached->m_fillWidth || attached->m_index == columns - 1) {
                attached->followCount(columns);
            }
        });
    }
}

void ColumnView::announceColumnWidth()
{
    const QPointer<ColumnView> guard(this);
    Q_EMIT columnWidthChanged();
    if (guard) {
        d->columnWidthFollowers.tell(this, [](ColumnViewAttached *attached) {
            attached->followColumnWidth();
        });
    }
}

void ColumnView::followCount(ColumnViewAttached *attached)
{
    d->countFollowers.add(attached);
}

void ColumnView::followColumnWidth(ColumnViewAttached *attached)
{
    d->columnWidthFollowers.add(attached);
}

void ColumnView::stopFollowingCount(ColumnViewAttached *attached)
{
    d->countFollowers.remove(attached);
}

void ColumnView::stopFollowingColumnWidth(ColumnViewAttached *attached)
{
    d->columnWidthFollowers.remove(attached);
}

// Drops the object from both lists in one go; a list that does not hold it is left unchanged.
void ColumnView::stopFollowing(ColumnViewAttached *attached)
{
    d->countFollowers.remove(attached);
    d->columnWidthFollowers.remove(attached);
}

void ColumnView::updatePolish()
{
    // Operations that lay out at once leave a polish scheduled that has nothing left to do.
    const QPointer<ColumnView> self(this);
    if (d->contentItem->layoutPending()) {
        d->contentItem->layOut();
    }
    if (self && d->revealPending) {
        d->revealPending = false;
        revealActiveFocus();
    }
}

void ColumnView::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange && !d->destroying && d->contentItem && value.item != d->contentItem
        && !value.item->inherits("QQuickRepeater")) {
        // A child that lands on the view itself, like a Repeater's delegate, becomes a column.
        addItem(value.item);
    }
    if (change == ItemSceneChange) {
        QObject::disconnect(d->focusConnection);
        if (value.window && !d->destroying) {
            d->focusConnection = connect(value.window, &QQuickWindow::activeFocusItemChanged, this, &ColumnView::revealActiveFocus);
        }
    }
    QQuickItem::itemChange(change, value);
}

void ColumnView::revealActiveFocus()
{
    // Tab may move into a column scrolled out of view, or behind a pinned one: bring it in, so
    // that the focus is seen where it is. A finger on the screen is in charge of the position.
    QQuickWindow *w = window();
    if (d->destroying || !w || d->mousePressed) {
        return;
    }
    QQuickItem *focus = w->activeFocusItem();
    if (!focus) {
        return;
    }
    // Only where the keyboard moved the focus: a column given the focus as it is added, or a
    // control an application focuses, leaves the view where it is. Controls tell the reason.
    const int reason = focus->property("focusReason").toInt();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        return;
    }
    ContentItem *content = d->contentItem;
    QQuickItem *topmost = nullptr;
    QQuickItem *column = columnOf(focus, content, &topmost);
    // A pinned column is always in view, and the current one is where scrollToCurrent() puts it.
    if (!column || column == d->currentItem || ColumnViewAttached::attachedTo(column)->isPinned()) {
        return;
    }
    // Not a pass right here: it would resize columns while the focus change is under way, in
    // the middle of their bindings.
    if (content->layoutPending()) {
        d->revealPending = true;
        polish();
        return;
    }
    // Where the content is, or is going to.
    const qreal contentX = content->isSliding() ? content->slideEnd() : content->x();
    QRectF mapped = column->mapRectToItem(this, QRectF(QPointF(0, 0), column->size()));
    mapped.moveLeft(mapped.left() - content->x() + contentX);
    // A single column shows no pinned one (and the pinned widths are those of the last mode
    // that had them).
    const bool single = columnResizeMode() == SingleColumn;
    const qreal left = single ? 0 : content->leftPinnedWidth();
    const qreal right = width() - (single ? 0 : content->rightPinnedWidth());
    if (mapped.left() >= left - 0.5 && mapped.right() <= right + 0.5) {
        return;
    }
    // The least move that shows the column whole, or its left edge when it is wider than the
    // room. At once, not slid: the end of a slide would make the column at its end current, and
    // a current column takes the focus away from the control that has it.
    const qreal shift = mapped.left() < left || mapped.width() > right - left ? left - mapped.left() : right - mapped.right();
    content->moveContentTo(contentX + shift);
}

void ColumnView::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ContentItem *content = d->contentItem;
    content->setY(d->topPadding);
    content->setHeight(newGeometry.height() - d->topPadding - d->bottomPadding);
    content->setAnimatesNextLayout(false);
    requestLayout();
    content->refreshVisibleColumns();
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

bool ColumnView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    ContentItem *content = d->contentItem;
    if (!d->interactive || item == content) {
        return QQuickItem::childMouseEventFilter(item, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton) {
            return false;
        }
        QQuickItem *topmost = nullptr;
        if (QQuickItem *column = columnOf(item, content, &topmost)) {
            const int index = content->indexOf(column);
            if (index >= 0) {
                setCurrentIndex(index);
            }
        }
        if (isRealMouse(me) && !d->acceptsMouse) {
            me->setAccepted(false);
            return false;
        }
        content->stopSliding();
        if (preventsStealing(item)) {
            content->snapToNearestColumn();
            return false;
        }
        const QPointF position = mapFromScene(me->windowPos());
        d->pressX = d->lastX = position.x();
        d->pressY = d->lastY = position.y();
        d->mousePressed = true;
        me->setAccepted(false);
        setKeepMouseGrab(false);
        return QQuickItem::childMouseEventFilter(item, event);
    }
    case QEvent::MouseMove: {
        auto me = static_cast<QMouseEvent *>(event);
        if ((isRealMouse(me) && !d->acceptsMouse) || !(me->buttons() & Qt::LeftButton)) {
            return false;
        }
        const QPointF position = mapFromScene(me->windowPos());
        QQuickItem *topmost = nullptr;
        QQuickItem *column = columnOf(item, content, &topmost);
        ColumnViewAttached *attached = ColumnViewAttached::attachedTo(column ? column : topmost);
        if (column && attached->preventStealing()) {
            return false;
        }
        ScrollIntentionEvent intention(QPointF(position.x() - d->lastX, position.y() - d->lastY));
        Q_EMIT attached->scrollIntention(&intention);
        const bool intentionAccepted = intention.isAccepted();
        if (intentionAccepted) {
            me->setAccepted(true);
        }

        if ((!keepMouseGrab() && item->keepMouseGrab()) || preventsStealing(item)) {
            content->snapToNearestColumn();
            d->lastX = position.x();
            d->lastY = position.y();
            return false;
        }

        setDragging(keepMouseGrab() || qAbs(position.x() - d->pressX) > 3 * dragDistance());
        const qreal step = position.x() - d->lastX;
        if (d->dragging) {
            content->moveContentTo(content->x() + step);
        }
        content->setLastDragStep(step);
        d->lastX = position.x();
        d->lastY = position.y();

        setKeepMouseGrab(d->dragging);
        me->setAccepted(d->dragging);
        return d->dragging && !intentionAccepted;
    }
    case QEvent::MouseButtonRelease: {
        auto me = static_cast<QMouseEvent *>(event);
        if (preventsStealing(item)) {
            return false;
        }
        if (me->button() == Qt::ForwardButton) {
            setCurrentIndex(d->currentIndex + 1);
            me->setAccepted(true);
            return true;
        }
        if (me->button() == Qt::BackButton && d->currentIndex >= 1) {
            setCurrentIndex(d->currentIndex - 1);
            me->setAccepted(true);
            return true;
        }
        if ((isRealMouse(me) && !d->acceptsMouse) || me->button() != Qt::LeftButton) {
            return false;
        }
        d->mousePressed = false;
        if (d->dragging) {
            endDrag();
        }
        const bool grabbed = keepMouseGrab();
        setKeepMouseGrab(false);
        me->setAccepted(grabbed);
        return grabbed;
    }
    default:
        return QQuickItem::childMouseEventFilter(item, event);
    }
}

void ColumnView::mousePressEvent(QMouseEvent *event)
{
    // Without acceptsMouse the view takes no press of a real mouse, so the release of a back
    // or forward button over plain content never reaches it either.
    if (isRealMouse(event) && !d->acceptsMouse) {
        event->setAccepted(false);
        return;
    }
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        event->accept();
        return;
    }
    if (!d->interactive) {
        return;
    }
    d->contentItem->snapToNearestColumn();
    d->pressX = d->lastX = event->localPos().x();
    d->mousePressed = true;
    setKeepMouseGrab(false);
    event->accept();
}

void ColumnView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & (Qt::BackButton | Qt::ForwardButton)) {
        event->accept();
        return;
    }
    if (!d->interactive) {
        return;
    }
    const qreal x = event->localPos().x();
    setDragging(keepMouseGrab() || qAbs(x - d->pressX) > 2 * dragDistance());
    setKeepMouseGrab(d->dragging);
    const qreal rounded = ColumnLayout::roundHalfUp(x);
    ContentItem *content = d->contentItem;
    if (d->dragging) {
        content->moveContentTo(content->x() + rounded - d->lastX);
    }
    content->setLastDragStep(rounded - d->lastX);
    d->lastX = rounded;
    event->accept();
}

void ColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::ForwardButton) {
        setCurrentIndex(d->currentIndex + 1);
        event->accept();
        return;
    }
    if (event->button() == Qt::BackButton && d->currentIndex >= 1) {
        setCurrentIndex(d->currentIndex - 1);
        event->accept();
        return;
    }
    d->mousePressed = false;
    if (!d->interactive) {
        return;
    }
    endDrag();
    setKeepMouseGrab(false);
    event->accept();
}

void ColumnView::mouseUngrabEvent()
{
    d->mousePressed = false;
    const bool sliding = d->contentItem->isSliding();
    endDrag(!sliding);
    setKeepMouseGrab(false);
}

void ColumnView::endDrag(bool snap)
{
    // The column is chosen while dragging is still on, so that the direction of the last step
    // decides; the slide starts once the drag is over, so that what happens when it ends (at
    // once, without an animation) sees no drag any more.
    ContentItem *content = d->contentItem;
    QQuickItem *target = snap ? content->nearestColumn() : nullptr;
    content->setLastDragStep(0);
    setDragging(false);
    content->snapTo(target);
}

// The meta-object code uses QList<QObject *> (visibleItems), which QQmlContext declares to the
// meta-type system: compiled here, after that declaration, rather than among other moc files.
#include "moc_columnview.cpp"

/*!
    \qmltype ColumnView
    \instantiates ColumnView
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-columnview
    \since org.vesk.quillora 2.7
    \inherits Item
    \brief A horizontal stack of pages, showing as many columns side by side as fit.

    On a phone it shows one column at a time; on a wider window, as many as fit. It scrolls to
    the \l currentIndex and follows swipes, snapping to a column boundary when the finger
    lifts; with \l acceptsMouse a mouse drags it too. Columns come from the view's children,
    from a \l Repeater inside it, or from addItem(), insertItem() and replaceItem(). How wide
    a column is follows \l columnResizeMode and the attached properties of the column. When Tab
    or Backtab moves the focus to a control in a column out of view, or behind a pinned one,
    the view scrolls just far enough to show that column; the current column stays as it is.

    A removed column that a script created without a parent is destroyed; any other goes back
    to the visual parent it had before. Keep a reference to pages made with
    \c{createObject(null)} until the view has them: a visual parent does not protect them from
    the garbage collector.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Q.ColumnView {
        id: pages
        anchors.fill: parent
        columnWidth: Q.Units.gridUnit * 16

        Rectangle { color: "steelblue"; Q.ColumnView.pinned: true }
        Rectangle { color: "tomato" }
    }
    \endqml

    To push a page later: \c{pages.addItem(page); pages.currentIndex = pages.count - 1}.

    Attached to a column, \c ColumnView tells the column its place and lets it ask for a width,
    pinning and gestures of its own; by default the last column fills the width left and keeps
    one column width free beside it.
*/

/*!
    \qmlproperty enumeration ColumnView::columnResizeMode
    How wide the columns are:
    \value ColumnView.FixedColumns   every column is \l columnWidth wide, at most the view's
                                     width (the default)
    \value ColumnView.DynamicColumns every column takes its implicit width, at most the view's
                                     width
    \value ColumnView.SingleColumn   every column is as wide as the view, one shows at a time
*/

/*!
    \qmlproperty real ColumnView::columnWidth
    The width of a column in \c ColumnView.FixedColumns mode: 20 grid units
    (\l {Units::gridUnit}{Units.gridUnit}) until written.
*/

/*!
    \qmlproperty int ColumnView::count
    \readonly
    The number of columns.
*/

/*!
    \qmlproperty int ColumnView::currentIndex
    The index of the current column, which the view scrolls into sight; -1 when there is none.
*/

/*!
    \qmlproperty Item ColumnView::currentItem
    \readonly
    The column at \l currentIndex; null when there is none.
*/

/*!
    \qmlproperty Item ColumnView::contentItem
    \readonly
    The item that holds the columns and moves when the view scrolls.
*/

/*!
    \qmlproperty real ColumnView::contentX
    The horizontal position of the content, as for a \l Flickable: 0 shows the first column at
    the left edge. Writing it scrolls without animation.
*/

/*!
    \qmlproperty real ColumnView::contentWidth
    \readonly
    The width of all columns together.
*/

/*!
    \qmlproperty real ColumnView::topPadding
    The space above the columns' content: 0 by default.
*/

/*!
    \qmlproperty real ColumnView::bottomPadding
    The space below the columns' content: 0 by default.
*/

/*!
    \qmlproperty int ColumnView::scrollDuration
    The duration of the scrolling animation in milliseconds: \l {Units::longDuration}
    {Units.longDuration} until written.
*/

/*!
    \qmlproperty bool ColumnView::separatorVisible
    Whether a separator line is drawn between columns: \c true by default.
*/

/*!
    \qmlproperty list<Item> ColumnView::visibleItems
    \readonly
    The columns that show in the viewport, in index order.
*/

/*!
    \qmlproperty Item ColumnView::firstVisibleItem
    \readonly
    The first column of \l visibleItems; null when none shows.
*/

/*!
    \qmlproperty Item ColumnView::lastVisibleItem
    \readonly
    The last column of \l visibleItems; null when none shows.
*/

/*!
    \qmlproperty bool ColumnView::dragging
    \readonly
    Whether a horizontal drag is in progress.
*/

/*!
    \qmlproperty bool ColumnView::moving
    \readonly
    Whether the content moves: turned on when a drag starts or ends, off when the content
    stops sliding.
*/

/*!
    \qmlproperty bool ColumnView::interactive
    Whether gestures scroll the view: \c true by default.
*/

/*!
    \qmlproperty bool ColumnView::acceptsMouse
    Whether a mouse drags the view as a finger does: \c false by default. Touch always does.
*/

/*!
    \qmlproperty list<Item> ColumnView::contentChildren
    \readonly
    The columns, in order.
*/

/*!
    \qmlproperty list<QtObject> ColumnView::contentData
    \readonly
    \default
    The view's children: items become columns, other objects (a \l Repeater's model, timers)
    are kept.
*/

/*!
    \qmlsignal ColumnView::itemInserted(int position, Item item)
    Emitted when \a item became a column at \a position.
*/

/*!
    \qmlsignal ColumnView::itemRemoved(Item item)
    Emitted when \a item stopped being a column.
*/

/*!
    \qmlmethod void ColumnView::addItem(Item item)
    Appends \a item as the last column.
*/

/*!
    \qmlmethod void ColumnView::insertItem(int pos, Item item)
    Inserts \a item at \a pos, bounded to the columns there are.
*/

/*!
    \qmlmethod void ColumnView::replaceItem(int pos, Item item)
    Puts \a item in the place of the column at \a pos, which is removed.
*/

/*!
    \qmlmethod void ColumnView::moveItem(int from, int to)
    Moves the column at \a from to \a to.
*/

/*!
    \qmlmethod Item ColumnView::removeItem(var item)
    Removes a column, given as an item or as an index in \a item; returns it, or null when
    nothing was removed.
*/

/*!
    \qmlmethod Item ColumnView::pop(Item item)
    Removes the columns after \a item, or only the last one when \a item is null; returns the
    last one removed.
*/

/*!
    \qmlmethod void ColumnView::clear()
    Removes every column.
*/

/*!
    \qmlmethod bool ColumnView::containsItem(Item item)
    Returns whether \a item is one of the columns.
*/

/*!
    \qmlmethod Item ColumnView::itemAt(real x, real y)
    The column at (\a x, \a y) in content coordinates, topmost first; null when there is none.
*/

/*!
    \qmlattachedproperty int ColumnView::index
    The position of the column in its view; -1 when the item is not a column.
*/

/*!
    \qmlattachedproperty bool ColumnView::fillWidth
    Whether the column takes the width left beside \l reservedSpace. By default the last column
    of the view does and the others do not; writing it ends the default.
*/

/*!
    \qmlattachedproperty real ColumnView::reservedSpace
    The width a \l fillWidth column leaves free beside it: one column width by default;
    writing it ends the default.
*/

/*!
    \qmlattachedproperty bool ColumnView::preventStealing
    Whether the view leaves gestures over this column to the column: \c false by default.
*/

/*!
    \qmlattachedproperty bool ColumnView::pinned
    Whether the column stays at the viewport's edge while its place is scrolled away:
    \c false by default.
*/

/*!
    \qmlattachedproperty ColumnView ColumnView::view
    \readonly
    The view the item is a column of; null when it is none.
*/

/*!
    \qmlattachedproperty bool ColumnView::inViewport
    \readonly
    Whether the column shows, wholly or in part, in the viewport.
*/

/*!
    \qmlattachedsignal ColumnView::scrollIntention(ScrollIntentionEvent event)
    Emitted when a gesture moves over the column, before the view scrolls. \a event carries
    the movement since the previous event of the gesture, in view coordinates, as \c delta;
    set its \c accepted to \c true to keep the view from scrolling.
*/
