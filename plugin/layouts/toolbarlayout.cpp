#include "layouts/toolbarlayout.h"

#include "layouts/toolbardelegateincubator.h"
#include "layouts/toolbarfitting_p.h"
#include "layouts/toolbarlayoutattached.h"
#include "layouts/toolbarlayoutdelegate.h"
#include "loggingcategory.h"

#include <QQmlComponent>
#include <QTimer>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
// Passes that may run in one polish step when a pass's own writes (item heights, signals that
// QML answers with new sizes) ask for another; the rest waits for the next turn.
constexpr int maxPassesPerPolish = 3;
// How long the delegate of a single removed action is kept, so that an action added back in time
// finds its items again.
constexpr int removalDelayMs = 1000;

void deleteIncubator(ToolBarDelegateIncubator *incubator)
{
    if (incubator) {
        // Aborts an incubation still under way. An object that is already Ready is not deleted by
        // this, so the overflow button outlives its incubator.
        incubator->clear();
        delete incubator;
    }
}

struct IncubatorDeleter {
    void operator()(ToolBarDelegateIncubator *incubator) const
    {
        deleteIncubator(incubator);
    }
};
} // namespace

class ToolBarLayout::Private
{
public:
    explicit Private(ToolBarLayout *layout)
        : q(layout)
    {
    }

    void runLayout();
    void resetEmptyRow();
    void createDelegates();
    std::unique_ptr<ToolBarLayoutDelegate> createDelegate(QObject *action);
    void createOverflowButton();
    bool allItemsReady() const;
    void setVisibleWidth(qreal width);
    void orderFocusChain();
    void queueRemoval(QObject *action);
    void removePendingDelegates();

    static void appendAction(QQmlListProperty<QObject> *list, QObject *action);
    static int actionCount(QQmlListProperty<QObject> *list);
    static QObject *actionAt(QQmlListProperty<QObject> *list, int index);
    static void clearActions(QQmlListProperty<QObject> *list);

    ToolBarLayout *const q;

    // Not owned. onActionDestroyed() takes an action out when it dies, so these raw pointers do
    // not dangle.
    std::vector<QObject *> actions;
    // Kept as a vector whose capacity survives passes; QML gets a list copy when it reads.
    QVector<QObject *> hiddenActions;
    QPointer<QQmlComponent> fullDelegate;
    QPointer<QQmlComponent> iconDelegate;
    QPointer<QQmlComponent> moreButton;
    qreal spacing = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal visibleWidth = 0;
    Qt::LayoutDirection layoutDirection = Qt::LeftToRight;
    HeightMode heightMode = ConstrainIfLarger;
    bool isComplete = false;
    // Set by edits of the list; actionsChanged() then waits for the pass that has applied them.
    bool actionsDirty = false;

    std::unordered_map<QObject *, std::unique_ptr<ToolBarLayoutDelegate>> delegateByAction;
    // Borrowed from delegateByAction and filled only for the length of a pass. Its indices match
    // those of entries.
    std::vector<ToolBarLayoutDelegate *> delegateOrder;
    QPointer<QQuickItem> overflowButton;
    std::unique_ptr<ToolBarDelegateIncubator, IncubatorDeleter> overflowIncubator;
    // What the button's visibility must be; the visibleChanged handler of the button reads it.
    bool overflowShown = false;
    // Actions taken off the list whose delegates may still exist.
    std::vector<QObject *> pendingRemovals;
    QTimer *removalDelay = nullptr;

    // Scratch of the pass, reused so that a pass allocates nothing.
    std::vector<ToolBarFitting::Slot> entries;
    // Indices into entries, and so into delegateOrder, in the order the actions are listed as
    // hidden.
    std::vector<int> hiddenIndices;
    bool layingOut = false;
    // Set by relayout() while layingOut is true, and read by updatePolish() after each pass.
    bool relayoutDuringPass = false;
};

void ToolBarLayout::Private::appendAction(QQmlListProperty<QObject> *list, QObject *action)
{
    auto layout = static_cast<ToolBarLayout *>(list->object);
    if (!action) {
        return;
    }
    layout->d->actions.push_back(action);
    layout->d->actionsDirty = true;
    // The connection stays when an action leaves the list, so that its kept delegate still goes
    // when the action dies. UniqueConnection stops a second append of the same action from
    // doubling it.
    connect(action, &QObject::destroyed, layout, &ToolBarLayout::onActionDestroyed, Qt::UniqueConnection);
    layout->relayout();
}

int ToolBarLayout::Private::actionCount(QQmlListProperty<QObject> *list)
{
    return int(static_cast<ToolBarLayout *>(list->object)->d->actions.size());
}

QObject *ToolBarLayout::Private::actionAt(QQmlListProperty<QObject> *list, int index)
{
    const auto &actions = static_cast<ToolBarLayout *>(list->object)->d->actions;
    return index >= 0 && index < int(actions.size()) ? actions[index] : nullptr;
}

void ToolBarLayout::Private::clearActions(QQmlListProperty<QObject> *list)
{
    auto layout = static_cast<ToolBarLayout *>(list->object);
    Private *d = layout->d.get();
    // The delegates stay: re-filled with the same actions, the layout reuses them.
    for (QObject *action : d->actions) {
        auto it = d->delegateByAction.find(action);
        if (it != d->delegateByAction.end()) {
            // Hidden here because a pass only handles listed actions and would not touch these
            // items.
            it->second->hideItems();
        }
        d->queueRemoval(action);
    }
    d->actions.clear();
    d->actionsDirty = true;
    layout->relayout();
}

void ToolBarLayout::Private::queueRemoval(QObject *action)
{
    // Once per action: a binding that rebuilds the list often must not grow this without end.
    if (std::find(pendingRemovals.begin(), pendingRemovals.end(), action) == pendingRemovals.end()) {
        pendingRemovals.push_back(action);
    }
}

void ToolBarLayout::Private::removePendingDelegates()
{
    for (QObject *action : pendingRemovals) {
        // An action that was listed again since it was queued keeps its delegate.
        if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
            delegateByAction.erase(action);
        }
    }
    pendingRemovals.clear();
}

std::unique_ptr<ToolBarLayoutDelegate> ToolBarLayout::Private::createDelegate(QObject *action)
{
    QQmlComponent *fullComponent = fullDelegate;
    if (auto own = qobject_cast<QQmlComponent *>(action->property("displayComponent").value<QObject *>())) {
        fullComponent = own;
    }
    auto delegate = std::make_unique<ToolBarLayoutDelegate>(q);
    delegate->setAction(action);
    ToolBarLayout *layout = q;
    delegate->createItems(fullComponent, iconDelegate, [layout, action](QQuickItem *item) {
        // An asynchronous incubation may pause before the item is complete: until the layout
        // places it, it must not show at the row's origin (nor count as shown).
        item->setVisible(false);
        item->setParentItem(layout);
        auto attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(item, true));
        if (attached) {
            attached->setAction(action);
        }
    });
    return delegate;
}

void ToolBarLayout::Private::createOverflowButton()
{
    if (overflowButton || overflowIncubator || !moreButton) {
        return;
    }
    overflowIncubator.reset(new ToolBarDelegateIncubator(moreButton, moreButton->creationContext()));
    ToolBarDelegateIncubator *incubator = overflowIncubator.get();
    incubator->setStateCallback([this](QQuickItem *item) {
        item->setVisible(false);
        item->setParentItem(q);
    });
    incubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        auto button = qobject_cast<QQuickItem *>(incubator->object());
        if (!button) {
            if (QObject *object = incubator->object()) {
                object->deleteLater();
            }
            return;
        }
        overflowButton = button;
        button->setVisible(false);
        // Only the layout decides whether the button shows.
        connect(button, &QQuickItem::visibleChanged, q, [this, button] {
            button->setVisible(overflowShown);
        });
        connect(button, &QQuickItem::widthChanged, q, &ToolBarLayout::minimumWidthChanged);
        q->relayout();
        Q_EMIT q->minimumWidthChanged();
        // Still on the incubator's stack here. A newer incubator (moreButton changed in the
        // meantime) is not this one's to delete.
        QTimer::singleShot(0, q, [this, incubator] {
            if (overflowIncubator.get() == incubator) {
                overflowIncubator.reset();
                if (!overflowButton) {
                    q->relayout();
                }
            }
        });
    });
    incubator->create();
}

void ToolBarLayout::Private::createDelegates()
{
    delegateOrder.clear();
    for (QObject *action : actions) {
        // Reuses the delegate of an action already known, which spares creating its items again
        // after the list is rebuilt.
        auto it = delegateByAction.find(action);
        if (it == delegateByAction.end()) {
            it = delegateByAction.emplace(action, createDelegate(action)).first;
        }
        delegateOrder.push_back(it->second.get());
    }
    createOverflowButton();
}

bool ToolBarLayout::Private::allItemsReady() const
{
    // Looks at every delegate in the map, including those kept for actions no longer listed.
    return std::all_of(delegateByAction.begin(), delegateByAction.end(), [](const auto &entry) {
        return entry.second->itemsReady();
    });
}

void ToolBarLayout::Private::setVisibleWidth(qreal width)
{
    if (!qFuzzyCompare(width, visibleWidth)) {
        visibleWidth = width;
        Q_EMIT q->visibleWidthChanged();
    }
}

void ToolBarLayout::Private::orderFocusChain()
{
    // Tab follows the order of the layout's child items, which is the order in which the items
    // were created, not the one of the row. Restacking the shown items in action order (which
    // the row reads in, mirrored or not) and the overflow button, at the row's end, after them
    // makes the two agree. Hidden items are out of the chain anyway; stackAfter() does nothing
    // for an item already in place, so a pass that moves nothing restacks nothing.
    QQuickItem *previous = nullptr;
    auto stack = [this, &previous](QQuickItem *item) {
        if (!item || item->parentItem() != q) {
            return;
        }
        if (previous) {
            item->stackAfter(previous);
        }
        previous = item;
    };
    for (size_t i = 0; i < delegateOrder.size(); ++i) {
        const ToolBarFitting::Shown shown = entries[i].shown;
        if (shown != ToolBarFitting::Shown::None) {
            stack(shown == ToolBarFitting::Shown::Icon ? delegateOrder[i]->iconItem() : delegateOrder[i]->fullItem());
        }
    }
    if (overflowShown) {
        stack(overflowButton);
    }
}

void ToolBarLayout::Private::resetEmptyRow()
{
    // Nothing to show: what the last non-empty pass left must not linger.
    q->setImplicitSize(0, 0);
    // Must come before setVisible(false): the visibleChanged handler would otherwise read the old
    // value and show the button again.
    overflowShown = false;
    if (overflowButton) {
        overflowButton->setVisible(false);
    }
    if (!hiddenActions.isEmpty()) {
        hiddenActions.clear();
        Q_EMIT q->hiddenActionsChanged();
    }
    setVisibleWidth(0);
    // Signalled last, so that a handler reads the hidden actions and visible width that belong to
    // the new list.
    if (actionsDirty) {
        actionsDirty = false;
        Q_EMIT q->actionsChanged();
    }
}

void ToolBarLayout::Private::runLayout()
{
    using namespace ToolBarFitting;

    if (!fullDelegate || !iconDelegate || !moreButton) {
        qCWarning(QuilloraLog, "ToolBarLayout: Unable to layout, required properties are not set");
        return;
    }
    if (actions.empty()) {
        resetEmptyRow();
        return;
    }

    createDelegates();
    // Asynchronous creation: each item that arrives asks for another pass.
    if (!allItemsReady() || !overflowButton) {
        delegateOrder.clear();
        return;
    }

    entries.resize(delegateOrder.size());
    for (size_t i = 0; i < delegateOrder.size(); ++i) {
        const ToolBarLayoutDelegate *delegate = delegateOrder[i];
        const QQuickItem *full = delegate->fullItem();
        const QQuickItem *icon = delegate->iconItem();
        Slot &slot = entries[i];
        slot = Slot();
        slot.actionShown = delegate->actionShown();
        slot.prefersIconOnly = delegate->prefersIconOnly();
        slot.mustStayVisible = delegate->mustStayVisible();
        slot.forcedHidden = delegate->isForcedHidden();
        slot.fullWidth = full->width();
        slot.iconWidth = icon->width();
        slot.fullHeight = full->height();
        slot.iconHeight = icon->height();
        slot.fullImplicitHeight = full->implicitHeight();
        slot.iconImplicitHeight = icon->implicitHeight();
    }

    Input input;
    input.width = q->width();
    input.height = q->height();
    input.explicitHeight = q->heightValid();
    input.spacing = spacing;
    input.alignment = alignment;
    input.direction = layoutDirection;
    input.heightMode = static_cast<ToolBarFitting::HeightMode>(heightMode);
    input.overflowWidth = overflowButton->width();
    input.overflowHeight = overflowButton->height();
    input.overflowImplicitHeight = overflowButton->implicitHeight();

    const Result result = ToolBarFitting::layout(input, entries, hiddenIndices);

    if (result.overflowShown) {
        overflowButton->setX(result.overflowX);
        if (heightMode != AlwaysCenter) {
            overflowButton->setHeight(result.overflowHeight);
        }
        overflowButton->setY(result.overflowY);
    }
    overflowShown = result.overflowShown;
    overflowButton->setVisible(overflowShown);

    for (size_t i = 0; i < delegateOrder.size(); ++i) {
        ToolBarLayoutDelegate *delegate = delegateOrder[i];
        const Slot &slot = entries[i];
        if (!slot.isShown()) {
            delegate->hideItems();
            continue;
        }
        if (slot.shown == Shown::Icon) {
            delegate->showIconItem();
        } else {
            delegate->showFullItem();
        }
        if (heightMode != AlwaysCenter) {
            delegate->setItemsHeight(slot.height);
        }
        delegate->placeAt(slot.x, slot.y);
        delegate->applyVisibility();
    }
    orderFocusChain();

    q->setImplicitSize(result.total, result.finalHeight);
    hiddenActions.clear();
    for (int index : hiddenIndices) {
        hiddenActions.append(delegateOrder[index]->action());
    }
    Q_EMIT q->hiddenActionsChanged();

    setVisibleWidth(result.visibleWidth);
    if (actionsDirty) {
        actionsDirty = false;
        Q_EMIT q->actionsChanged();
    }
    delegateOrder.clear();
}

ToolBarLayout::ToolBarLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<Private>(this))
{
    d->removalDelay = new QTimer(this);
    d->removalDelay->setSingleShot(true);
    d->removalDelay->setInterval(removalDelayMs);
    connect(d->removalDelay, &QTimer::timeout, this, [this] {
        d->removePendingDelegates();
    });
}

ToolBarLayout::~ToolBarLayout()
{
    // The items are visual children of this item: delete them while it is still whole.
    d->delegateByAction.clear();
    d->overflowIncubator.reset();
    if (d->overflowButton) {
        // Cut first, because deleting the button may emit signals whose handlers would use a
        // layout that is half gone.
        d->overflowButton->disconnect(this);
        delete d->overflowButton.data();
    }
}

QQmlListProperty<QObject> ToolBarLayout::actionsProperty()
{
    return QQmlListProperty<QObject>(this, nullptr, &Private::appendAction, &Private::actionCount, &Private::actionAt,
                                     &Private::clearActions);
}

QList<QObject *> ToolBarLayout::hiddenActions() const
{
    return d->hiddenActions.toList();
}

QQmlComponent *ToolBarLayout::fullDelegate() const
{
    return d->fullDelegate;
}

void ToolBarLayout::setFullDelegate(QQmlComponent *component)
{
    if (component == d->fullDelegate) {
        return;
    }
    d->fullDelegate = component;
    // Existing items came from the old component. Dropping every delegate makes the next pass
    // create them anew.
    d->delegateByAction.clear();
    relayout();
    Q_EMIT fullDelegateChanged();
}

QQmlComponent *ToolBarLayout::iconDelegate() const
{
    return d->iconDelegate;
}

void ToolBarLayout::setIconDelegate(QQmlComponent *component)
{
    if (component == d->iconDelegate) {
        return;
    }
    d->iconDelegate = component;
    // A delegate holds both forms of its action, so the full items are rebuilt as well.
    d->delegateByAction.clear();
    relayout();
    Q_EMIT iconDelegateChanged();
}

QQmlComponent *ToolBarLayout::moreButton() const
{
    return d->moreButton;
}

void ToolBarLayout::setMoreButton(QQmlComponent *component)
{
    if (component == d->moreButton) {
        return;
    }
    d->moreButton = component;
    if (d->overflowButton) {
        // Disconnected before it is hidden, or the visibleChanged handler could show it again.
        d->overflowButton->disconnect(this);
        d->overflowButton->setVisible(false);
        d->overflowButton->deleteLater();
        // deleteLater() only takes effect in the event loop; clearing the pointer now lets
        // createOverflowButton() start on the new component.
        d->overflowButton = nullptr;
    }
    // An incubation still running would bring the old component's button.
    d->overflowIncubator.reset();
    relayout();
    Q_EMIT moreButtonChanged();
}

qreal ToolBarLayout::spacing() const
{
    return d->spacing;
}

void ToolBarLayout::setSpacing(qreal spacing)
{
    if (spacing == d->spacing) {
        return;
    }
    d->spacing = spacing;
    relayout();
    Q_EMIT spacingChanged();
}

Qt::Alignment ToolBarLayout::alignment() const
{
    return d->alignment;
}

void ToolBarLayout::setAlignment(Qt::Alignment alignment)
{
    if (alignment == d->alignment) {
        return;
    }
    d->alignment = alignment;
    relayout();
    Q_EMIT alignmentChanged();
}

qreal ToolBarLayout::visibleWidth() const
{
    return d->visibleWidth;
}

qreal ToolBarLayout::minimumWidth() const
{
    // The row can fold down to the button alone. Until the button exists this is 0, and its
    // arrival emits minimumWidthChanged().
    return d->overflowButton ? d->overflowButton->width() : 0;
}

Qt::LayoutDirection ToolBarLayout::layoutDirection() const
{
    return d->layoutDirection;
}

void ToolBarLayout::setLayoutDirection(Qt::LayoutDirection direction)
{
    if (direction == d->layoutDirection) {
        return;
    }
    d->layoutDirection = direction;
    relayout();
    Q_EMIT layoutDirectionChanged();
}

ToolBarLayout::LayoutDirection ToolBarLayout::layoutDirectionValue() const
{
    return LayoutDirection(d->layoutDirection);
}

void ToolBarLayout::setLayoutDirectionValue(LayoutDirection direction)
{
    if (direction < LeftToRight || direction > LayoutDirectionAuto) {
        qCWarning(QuilloraLog) << "Invalid value" << int(direction) << "for ToolBarLayout.layoutDirection ignored.";
        return;
    }
    setLayoutDirection(Qt::LayoutDirection(direction));
}

ToolBarLayout::HeightMode ToolBarLayout::heightMode() const
{
    return d->heightMode;
}

void ToolBarLayout::setHeightMode(HeightMode mode)
{
    if (mode < AlwaysCenter || mode > ConstrainIfLarger) {
        qCWarning(QuilloraLog) << "Invalid value" << int(mode) << "for ToolBarLayout.heightMode ignored.";
        return;
    }
    if (mode == d->heightMode) {
        return;
    }
    d->heightMode = mode;
    relayout();
    Q_EMIT heightModeChanged();
}

// Takes one action off the list but keeps its delegate, hidden, for removalDelayMs. Only the first
// place of an action listed twice is removed, and removePendingDelegates() then leaves its
// delegate alone.
void ToolBarLayout::removeSingleAction(QObject *action)
{
    auto it = d->delegateByAction.find(action);
    if (it != d->delegateByAction.end()) {
        it->second->hideItems();
    }
    auto position = std::find(d->actions.begin(), d->actions.end(), action);
    if (position != d->actions.end()) {
        d->actions.erase(position);
    }
    d->queueRemoval(action);
    // Restarts a running timer, so a burst of removals is dealt with in one go, a second after the
    // last.
    d->removalDelay->start();
    d->actionsDirty = true;
    relayout();
}

ToolBarLayoutAttached *ToolBarLayout::qmlAttachedProperties(QObject *object)
{
    return new ToolBarLayoutAttached(object);
}

void ToolBarLayout::relayout()
{
    // While QML is still assigning properties, a pass would see only some of them;
    // componentComplete() asks for the first one.
    if (!d->isComplete) {
        return;
    }
    if (d->layingOut) {
        // The pass's own writes answer here; updatePolish runs another pass instead of
        // polishing from inside the polish step.
        d->relayoutDuringPass = true;
        return;
    }
    // Requests made before the next polish step merge into one, so several property changes cost a
    // single pass.
    polish();
}

void ToolBarLayout::onActionDestroyed(QObject *action)
{
    // The action is being destroyed, so only its address is used, as a key. Its delegate goes at
    // once, without the delay of removeSingleAction(), and all its places in the list go too.
    d->delegateByAction.erase(action);
    d->actions.erase(std::remove(d->actions.begin(), d->actions.end(), action), d->actions.end());
    d->pendingRemovals.erase(std::remove(d->pendingRemovals.begin(), d->pendingRemovals.end(), action), d->pendingRemovals.end());
    // hiddenActions must never hand QML a destroyed object, not even until the next pass.
    if (d->hiddenActions.removeAll(action) > 0) {
        Q_EMIT hiddenActionsChanged();
    }
    d->actionsDirty = true;
    relayout();
}

void ToolBarLayout::componentComplete()
{
    QQuickItem::componentComplete();
    d->isComplete = true;
    polish();
}

void ToolBarLayout::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // A change of position alone asks for a pass too; differences within rounding do not.
    if (!qFuzzyCompare(newGeometry.x(), oldGeometry.x()) || !qFuzzyCompare(newGeometry.y(), oldGeometry.y())
        || !qFuzzyCompare(newGeometry.width(), oldGeometry.width()) || !qFuzzyCompare(newGeometry.height(), oldGeometry.height())) {
        relayout();
    }
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

void ToolBarLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        relayout();
    }
    QQuickItem::itemChange(change, data);
}

void ToolBarLayout::updatePolish()
{
    // From here relayout() only sets relayoutDuringPass. Each pass starts with that flag cleared,
    // so afterwards it tells whether this pass caused a new request. If writing heights changes an
    // item's width, the second pass uses the new width; if that one stays quiet, the loop ends
    // there.
    d->layingOut = true;
    for (int pass = 0; pass < maxPassesPerPolish; ++pass) {
        d->relayoutDuringPass = false;
        d->runLayout();
        if (!d->relayoutDuringPass) {
            break;
        }
    }
    d->layingOut = false;
    if (d->relayoutDuringPass) {
        // Sizes still unsettled after the last allowed pass go on from the event loop, so items
        // that keep answering each other cannot block the GUI thread. layingOut is false by then,
        // so the queued call reaches polish().
        QMetaObject::invokeMethod(this, &ToolBarLayout::relayout, Qt::QueuedConnection);
    }
}

/*!
    \qmltype ToolBarLayout
    \instantiates ToolBarLayout
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.14
    \inherits Item
    \brief A row of actions that shows as many as fit and folds the rest into an overflow menu.

    For each action the layout creates a full item from \l fullDelegate and an icon-only item
    from \l iconDelegate, and on each pass decides which of them, if any, shows, honouring the
    actions' \c visible and \c displayHint (see DisplayHint). The actions left out are listed in
    \l hiddenActions, for a menu behind the item made from \l moreButton. Items are made once
    per action, asynchronously, and then only shown, hidden, sized and moved; every change of
    a frame is handled in one pass. In a delegate, the attached \c ToolBarLayout.action is the
    action the item stands for. Tab visits the shown items in the order the row reads, mirrored
    in right-to-left, and the overflow button last.

    \qml
    import QtQuick 2.15
    import QtQuick.Controls 2.15 as QQC2
    import org.vesk.quillora 2.20 as Q

    Q.ToolBarLayout {
        id: toolbar
        width: parent.width
        spacing: Q.Units.smallSpacing
        actions: [
            Q.Action { text: qsTr("New"); iconName: "document-new" },
            Q.Action { text: qsTr("Open"); iconName: "document-open" },
            Q.Action { text: qsTr("Print"); iconName: "document-print" }
        ]
        fullDelegate: QQC2.ToolButton {
            action: Q.ToolBarLayout.action
            display: QQC2.AbstractButton.TextBesideIcon
        }
        iconDelegate: QQC2.ToolButton {
            action: Q.ToolBarLayout.action
            display: QQC2.AbstractButton.IconOnly
        }
        moreButton: QQC2.ToolButton {
            icon.name: "overflow-menu"
            onClicked: menu.open()
            QQC2.Menu {
                id: menu
                Repeater {
                    model: toolbar.hiddenActions
                    delegate: QQC2.MenuItem { action: modelData }
                }
            }
        }
    }
    \endqml
*/

/*!
    \qmlproperty list<QtObject> ToolBarLayout::actions
    \readonly
    The actions to show, in order; the layout's children that are actions land here.
*/

/*!
    \qmlproperty list<QtObject> ToolBarLayout::hiddenActions
    \readonly
    The actions that did not fit at the last pass, and those whose display hint keeps them
    in the overflow menu, in order.
*/

/*!
    \qmlproperty Component ToolBarLayout::fullDelegate
    The component of an action's full item, usually a button with text and icon. Null by
    default.
*/

/*!
    \qmlproperty Component ToolBarLayout::iconDelegate
    The component of an action's icon-only item, shown when the full item does not fit or the
    action asks for it. Null by default.
*/

/*!
    \qmlproperty Component ToolBarLayout::moreButton
    The component of the overflow button, shown when any action is hidden. Null by default.
*/

/*!
    \qmlproperty real ToolBarLayout::spacing
    The space between items: 0 by default.
*/

/*!
    \qmlproperty flags ToolBarLayout::alignment
    Where the items sit in the row when they do not fill it: \c Qt.AlignLeft by default;
    \c Qt.AlignHCenter and \c Qt.AlignRight, combined with a vertical alignment, also work.
*/

/*!
    \qmlproperty real ToolBarLayout::visibleWidth
    \readonly
    The width the row takes after the last pass, overflow button included.
*/

/*!
    \qmlproperty real ToolBarLayout::minimumWidth
    \readonly
    The overflow button's width: the least the layout needs once anything overflows.
*/

/*!
    \qmlproperty enumeration ToolBarLayout::layoutDirection
    The direction the actions run in, with Qt's values:
    \value ToolBarLayout.LeftToRight         from left to right (the default)
    \value ToolBarLayout.RightToLeft         from right to left
    \value ToolBarLayout.LayoutDirectionAuto as the application's layout direction
*/

/*!
    \qmlproperty enumeration ToolBarLayout::heightMode
    How tall the items are:
    \value ToolBarLayout.AlwaysCenter      items keep their height and are centred
    \value ToolBarLayout.AlwaysFill        items get the layout's height
    \value ToolBarLayout.ConstrainIfLarger items keep their implicit height unless taller than
                                           the row (the default)
*/

/*!
    \qmlmethod void ToolBarLayout::relayout()
    Asks for a layout pass at the next polish, for changes the layout cannot see, such as an
    item's implicit width that a delegate binds to something else.
*/

/*!
    \qmlattachedproperty QtObject ToolBarLayout::action
    \readonly
    In an item made from a delegate, the action the item stands for.
*/
