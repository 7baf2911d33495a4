/*
 * Tracks one action and the two items made for it, and carries out the layout's choice between
 * them. Two incubators create the items; each finished item is hidden, connected and reported with
 * a relayout request, and the delegate counts as ready only when both exist. The action's
 * properties are cached on change, so a layout pass reads plain flags. Choosing an item sets
 * flags, and applyVisibility() then carries them over to the items.
 */
#include "layouts/toolbarlayoutdelegate.h"

#include "layouts/toolbardelegateincubator.h"
#include "layouts/toolbarlayout.h"
#include "types/displayhint.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace
{
bool hasSignal(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

// Takes the pointer by reference so the caller's member ends up null; a repeated call then does
// nothing.
void deleteIncubator(ToolBarDelegateIncubator *&incubator)
{
    if (incubator) {
        incubator->clear();
        delete incubator;
        incubator = nullptr;
    }
}
} // namespace

ToolBarLayoutDelegate::ToolBarLayoutDelegate(ToolBarLayout *layout)
    : m_layout(layout)
{
}

// Incubators go first, so neither can complete into a delegate that is being torn down. The items
// are disconnected before deletion so that their last changes reach neither this object nor the
// layout.
ToolBarLayoutDelegate::~ToolBarLayoutDelegate()
{
    deleteIncubator(m_fullIncubator);
    deleteIncubator(m_iconIncubator);
    for (QQuickItem *item : {m_fullItem.data(), m_iconItem.data()}) {
        if (item) {
            item->disconnect(this);
            item->disconnect(m_layout);
            delete item;
        }
    }
}

QObject *ToolBarLayoutDelegate::action() const
{
    return m_action;
}

// Resets the cached flags to "shown, no hint" before reading the new action, so nothing carries
// over from the previous one. Null leaves just these defaults.
void ToolBarLayoutDelegate::setAction(QObject *action)
{
    if (action == m_action) {
        return;
    }
    if (m_action) {
        // String-based connections are used because the action may be any QObject, whose signals
        // are not known at compile time.
        disconnect(m_action, SIGNAL(visibleChanged()), this, SLOT(actionVisibleChanged()));
        disconnect(m_action, SIGNAL(displayHintChanged()), this, SLOT(displayHintChanged()));
    }
    m_action = action;
    m_actionShown = true;
    m_hintFlags = 0;
    if (!action) {
        return;
    }
    // Any object will do as an action; one without these properties is always shown, unhinted.
    const QVariant visible = action->property("visible");
    if (visible.isValid()) {
        // A property without a change signal is read once here and not followed afterwards.
        if (hasSignal(action, "visibleChanged()")) {
            connect(action, SIGNAL(visibleChanged()), this, SLOT(actionVisibleChanged()));
        }
        m_actionShown = visible.toBool();
    }
    const QVariant hint = action->property("displayHint");
    if (hint.isValid()) {
        if (hasSignal(action, "displayHintChanged()")) {
            connect(action, SIGNAL(displayHintChanged()), this, SLOT(displayHintChanged()));
        }
        m_hintFlags = hint.toInt();
    }
}

// Call once per delegate: the incubator members are assigned without looking at earlier values.
// Both incubators are set up fully before either starts.
void ToolBarLayoutDelegate::createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent,
                                        const std::function<void(QQuickItem *)> &stateCallback)
{
    m_fullIncubator = new ToolBarDelegateIncubator(fullComponent, fullComponent ? fullComponent->creationContext() : nullptr);
    m_fullIncubator->setStateCallback(stateCallback);
    m_fullIncubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        itemCompleted(incubator, true);
    });
    m_iconIncubator = new ToolBarDelegateIncubator(iconComponent, iconComponent ? iconComponent->creationContext() : nullptr);
    m_iconIncubator->setStateCallback(stateCallback);
    m_iconIncubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        itemCompleted(incubator, false);
    });
    // Either may complete at once when the engine has no incubation controller.
    m_fullIncubator->create();
    m_iconIncubator->create();
}

// Runs once per incubator, in either order. The first item only gets stored and connected; the
// second finds its counterpart present and makes the delegate ready.
void ToolBarLayoutDelegate::itemCompleted(ToolBarDelegateIncubator *incubator, bool full)
{
    auto item = qobject_cast<QQuickItem *>(incubator->object());
    if (!item) {
        // Not an item: nothing the layout could show. The delegate stays unready.
        if (QObject *object = incubator->object()) {
            object->deleteLater();
        }
        return;
    }
    (full ? m_fullItem : m_iconItem) = item;
    // The choice flags may still be unset here, so the item stays hidden until a layout pass
    // chooses it.
    item->setVisible(false);
    connect(item, &QQuickItem::widthChanged, m_layout, &ToolBarLayout::relayout);
    connect(item, &QQuickItem::heightChanged, m_layout, &ToolBarLayout::relayout);
    // Only the layout decides what is visible: a change from elsewhere is undone at once.
    connect(item, &QQuickItem::visibleChanged, this, &ToolBarLayoutDelegate::applyVisibility);
    if (full ? bool(m_iconItem) : bool(m_fullItem)) {
        m_itemsReady = true;
    }
    m_layout->relayout();
    // The incubator is still on the stack here.
    QMetaObject::invokeMethod(this, &ToolBarLayoutDelegate::deleteFinishedIncubators, Qt::QueuedConnection);
}

// Runs from the event loop. One incubator may still be working when the other's call arrives, so
// unfinished ones are left for their own call.
void ToolBarLayoutDelegate::deleteFinishedIncubators()
{
    if (m_fullIncubator && m_fullIncubator->isFinished()) {
        deleteIncubator(m_fullIncubator);
    }
    if (m_iconIncubator && m_iconIncubator->isFinished()) {
        deleteIncubator(m_iconIncubator);
    }
}

bool ToolBarLayoutDelegate::itemsReady() const
{
    return m_itemsReady;
}

bool ToolBarLayoutDelegate::actionShown() const
{
    return m_actionShown;
}

bool ToolBarLayoutDelegate::prefersIconOnly() const
{
    return m_hintFlags & DisplayHint::IconOnly;
}

bool ToolBarLayoutDelegate::mustStayVisible() const
{
    return m_hintFlags & DisplayHint::KeepVisible;
}

// KeepVisible wins over AlwaysHide: with both flags set the action is not forced hidden.
bool ToolBarLayoutDelegate::isForcedHidden() const
{
    return (m_hintFlags & DisplayHint::AlwaysHide) && !(m_hintFlags & DisplayHint::KeepVisible);
}

bool ToolBarLayoutDelegate::isShown() const
{
    return m_fullShown || m_iconShown;
}

// Changes the choice only; the items follow at the next applyVisibility(), unlike in hideItems(),
// which applies it at once.
void ToolBarLayoutDelegate::showFullItem()
{
    m_fullShown = true;
    m_iconShown = false;
}

void ToolBarLayoutDelegate::showIconItem()
{
    m_fullShown = false;
    m_iconShown = true;
}

void ToolBarLayoutDelegate::hideItems()
{
    m_fullShown = false;
    m_iconShown = false;
    applyVisibility();
}

// Also the slot for the items' visibleChanged. Its own setVisible() calls can re-enter it, but
// that ends quickly because setting an unchanged value emits nothing.
void ToolBarLayoutDelegate::applyVisibility()
{
    if (m_fullItem) {
        m_fullItem->setVisible(m_fullShown);
    }
    if (m_iconItem) {
        m_iconItem->setVisible(m_iconShown);
    }
}

// Both items get the same position, so switching between them needs no further move.
void ToolBarLayoutDelegate::placeAt(qreal x, qreal y)
{
    if (m_fullItem) {
        m_fullItem->setX(x);
    }
    if (m_iconItem) {
        m_iconItem->setX(x);
    }
    if (m_fullItem) {
        m_fullItem->setY(y);
    }
    if (m_iconItem) {
        m_iconItem->setY(y);
    }
}

// A height that really changes emits heightChanged, which is connected to the layout's relayout(),
// so calling this can request another pass.
void ToolBarLayoutDelegate::setItemsHeight(qreal height)
{
    if (m_fullItem) {
        m_fullItem->setHeight(height);
    }
    if (m_iconItem) {
        m_iconItem->setHeight(height);
    }
}

// Falls back to the full item when neither is chosen, so the shown...() measures describe a hidden
// delegate too; isShown() tells the cases apart.
QQuickItem *ToolBarLayoutDelegate::shownItem() const
{
    return m_iconShown ? m_iconItem : m_fullItem;
}

qreal ToolBarLayoutDelegate::shownWidth() const
{
    QQuickItem *item = shownItem();
    return item ? item->width() : 0;
}

qreal ToolBarLayoutDelegate::shownHeight() const
{
    QQuickItem *item = shownItem();
    return item ? item->height() : 0;
}

qreal ToolBarLayoutDelegate::shownImplicitHeight() const
{
    QQuickItem *item = shownItem();
    return item ? item->implicitHeight() : 0;
}

// Counts both items, shown or not: heights of 32 and 24 give 32, and a missing item counts as 0.
qreal ToolBarLayoutDelegate::tallestHeight() const
{
    return qMax(m_fullItem ? m_fullItem->height() : 0, m_iconItem ? m_iconItem->height() : 0);
}

qreal ToolBarLayoutDelegate::iconItemWidth() const
{
    return m_iconItem ? m_iconItem->width() : 0;
}

qreal ToolBarLayoutDelegate::fullItemWidth() const
{
    return m_fullItem ? m_fullItem->width() : 0;
}

QQuickItem *ToolBarLayoutDelegate::fullItem() const
{
    return m_fullItem;
}

QQuickItem *ToolBarLayoutDelegate::iconItem() const
{
    return m_iconItem;
}

// A destroyed action counts as not shown.
void ToolBarLayoutDelegate::actionVisibleChanged()
{
    m_actionShown = m_action && m_action->property("visible").toBool();
    m_layout->relayout();
}

void ToolBarLayoutDelegate::displayHintChanged()
{
    m_hintFlags = m_action ? m_action->property("displayHint").toInt() : 0;
    m_layout->relayout();
}
