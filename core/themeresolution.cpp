// How each theme finds the record it uses, and how a change of record spreads down the tree:
// the search up the item tree, the queued descendant refresh and its walk down the QObject
// tree, and the queued colours notification.
#include "platformtheme_p.h"

#include "platformthemeevents.h"
#include "themelookup_p.h"

#include <QCoreApplication>

#include <utility>

namespace Quillora
{

using namespace PlatformThemeEvents;

namespace
{
// Whether @p now is still the list that @p copy was taken from: changing a shared list
// detaches it from its copies.
bool unchanged(const QObjectList &now, const QObjectList &copy)
{
    return now.constBegin() == copy.constBegin();
}
} // namespace

void PlatformThemePrivate::resolveForParent(PlatformTheme *theme)
{
    // A destroyed item takes its children out of the item tree one by one: a theme that goes
    // with it has nothing left to show, and neither have the themes below it.
    if (goesWithDestroyedItem(theme->parent())) {
        return;
    }
    resolve(theme, nullptr);
}

void PlatformThemePrivate::resolveForWindow(PlatformTheme *theme)
{
    // A window change moves no item: a theme that owns its record and does not inherit would
    // only confirm what it has, and what its descendants inherit stays as it is.
    const PlatformThemePrivate *d = get(theme);
    if ((!d->inherit && d->ownsData) || goesWithDestroyedItem(theme->parent())) {
        return;
    }
    resolve(theme, nullptr);
}

void PlatformThemePrivate::resolve(PlatformTheme *theme, RefreshSweep *sweep)
{
    PlatformThemePrivate *d = get(theme);
    // The search comes first, although the descendant refresh is asked for first: it runs no
    // code but ours, so the refresh still goes into the queue before anything that the
    // events below lead to.
    if (d->inherit) {
        // Ancestors are found along the item tree; themes that only share a record are
        // skipped, the nearest owner is the source.
        for (ThemeCandidates candidates(theme->parent()); QObject *candidate = candidates.current(); candidates.next()) {
            PlatformTheme *source = existingTheme(candidate);
            if (!source || !get(source)->ownsData) {
                continue;
            }
            const std::shared_ptr<PlatformThemeData> &sourceData = get(source)->data;
            if (d->data == sourceData) {
                // Nothing changes, and nothing is said. A descendant refresh asked for before
                // this theme's own last refresh would only repeat it below here, where every
                // theme resolved silently then: that happens while QML creates a tree from
                // the leaves up, once per level of depth for every theme.
                if (!sweep || d->lastRefresh < sweep->askedAt || !d->silentBelow) {
                    scheduleDescendantRefresh(theme);
                }
                if (sweep) {
                    sweep->silent = sweep->silent && d->silentBelow && !d->descendantRefresh;
                }
                return;
            }
            scheduleDescendantRefresh(theme);
            if (sweep) {
                sweep->silent = false;
                ++sweep->callOuts;
            }
            const std::shared_ptr<PlatformThemeData> before = std::exchange(d->data, sourceData);
            d->ownsData = false;
            DataChangedEvent event(theme, before, d->data);
            QCoreApplication::sendEvent(theme, &event);
            return;
        }
        // No owning ancestor: keep whatever record we had, even an orphaned one.
    }

    scheduleDescendantRefresh(theme);
    // The theme confirms its record, if nothing else.
    if (sweep) {
        sweep->silent = false;
        ++sweep->callOuts;
    }

    const std::shared_ptr<PlatformThemeData> before = d->data;
    if (!d->inherit && !d->ownsData) {
        d->data.reset();
    }

    if (!d->data) {
        d->data = std::make_shared<PlatformThemeData>(theme);
        d->ownsData = true;
        d->data->setColorSet(theme, d->colorSet);
        d->data->setColorGroup(theme, d->colorGroup);
    }

    // Only an owner's custom colours go into the record.
    if (d->customColors && d->ownsData) {
        for (auto it = d->customColors->cbegin(); it != d->customColors->cend(); ++it) {
            d->data->setColor(theme, it.key(), it.value());
        }
    }

    DataChangedEvent event(theme, before, d->data);
    QCoreApplication::sendEvent(theme, &event);
}

void PlatformThemePrivate::refreshDescendantThemes(QObject *object, RefreshSweep &sweep, const RefreshStep *outer)
{
    if (!object) {
        return;
    }
    // A copy: resolving may create, reparent or delete objects. Once a resolve has run other
    // code, nothing here is taken on trust: the walk stops where its objects are gone, and
    // children are touched only while they still are children.
    const QObjectList children = object->children();
    const RefreshStep step{object, &children, outer};
    const int callOuts = sweep.callOuts;
    for (QObject *child : children) {
        if (sweep.callOuts != callOuts) {
            if (!walkIntact(sweep, &step)) {
                return;
            }
            const QObjectList &now = object->children();
            if (!unchanged(now, children) && !now.contains(child)) {
                continue;
            }
        }
        if (PlatformTheme *theme = existingTheme(child)) {
            // That theme refreshes its own subtree from its own queued call.
            resolve(theme, &sweep);
        } else {
            refreshDescendantThemes(child, sweep, &step);
        }
    }
}

// Whether every object the walk went down through is still in its place, the refreshing
// theme's own object included.
bool PlatformThemePrivate::walkIntact(const RefreshSweep &sweep, const RefreshStep *step)
{
    if (!step->outer) {
        return sweep.theme && sweep.theme->parent() == step->object;
    }
    if (!walkIntact(sweep, step->outer)) {
        return false;
    }
    const QObjectList &siblings = step->outer->object->children();
    return unchanged(siblings, *step->outer->children) || siblings.contains(step->object);
}

void PlatformThemePrivate::scheduleDescendantRefresh(PlatformTheme *theme)
{
    PlatformThemePrivate *d = get(theme);
    if (d->descendantRefresh) {
        return;
    }
    if (ThemeUpdateQueue *queue = ThemeUpdateQueue::forCurrentThread()) {
        queue->schedule(theme, runDescendantRefresh, &d->descendantRefresh);
    }
}

void PlatformThemePrivate::runDescendantRefresh(PlatformTheme *theme, ThemeUpdateQueue::Tick askedAt)
{
    PlatformThemePrivate *d = get(theme);
    RefreshSweep sweep{theme, askedAt};
    RefreshSweep *outer = std::exchange(d->runningRefresh, &sweep);
    if (ThemeUpdateQueue *queue = ThemeUpdateQueue::forCurrentThread()) {
        d->lastRefresh = queue->tick();
    }
    refreshDescendantThemes(theme->parent(), sweep);
    // Resolving the descendants may have destroyed the theme, and its state with it.
    if (sweep.theme) {
        d->silentBelow = sweep.silent;
        d->runningRefresh = outer;
    }
}

void PlatformThemePrivate::scheduleColorsNotification(PlatformTheme *theme)
{
    PlatformThemePrivate *d = get(theme);
    if (d->colorsNotification) {
        return;
    }
    if (ThemeUpdateQueue *queue = ThemeUpdateQueue::forCurrentThread()) {
        queue->schedule(theme, runColorsNotification, &d->colorsNotification);
    }
}

void PlatformThemePrivate::runColorsNotification(PlatformTheme *theme, ThemeUpdateQueue::Tick)
{
    if (const std::shared_ptr<PlatformThemeData> &data = get(theme)->data) {
        Q_EMIT theme->paletteChanged(data->palette());
    }
    Q_EMIT theme->colorsChanged();
}

} // namespace Quillora
