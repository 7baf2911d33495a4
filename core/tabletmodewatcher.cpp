#include "tabletmodewatcher.h"

#include "tabletmodewatcher_p.h"

namespace Quillora
{

// Q_GLOBAL_STATIC needs a type it can construct; the watcher's constructor is private.
class TabletModeWatcherSingleton
{
public:
    TabletModeWatcher self;
};

Q_GLOBAL_STATIC(TabletModeWatcherSingleton, s_tabletModeWatcher)

TabletModeWatcher *TabletModeWatcher::self()
{
    // During shutdown the global may already be destroyed, so late callers must be ready for null.
    if (s_tabletModeWatcher.isDestroyed()) {
        return nullptr;
    }
    return &s_tabletModeWatcher()->self;
}

TabletModeWatcher::TabletModeWatcher(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<TabletModeWatcherPrivate>(this))
{
    // Registering only while the type is None keeps the number stable once it has been handed out.
    if (TabletModeChangedEvent::type == QEvent::None) {
        TabletModeChangedEvent::type = static_cast<QEvent::Type>(QEvent::registerEventType());
    }
}

TabletModeWatcher::~TabletModeWatcher() = default;

bool TabletModeWatcher::isTabletModeAvailable() const
{
    return d->isTabletModeAvailable;
}

bool TabletModeWatcher::isTabletMode() const
{
    return d->isTablet;
}

void TabletModeWatcher::addWatcher(QObject *watcher)
{
    if (!watcher) {
        return;
    }
    d->watchers.append(watcher);
}

void TabletModeWatcher::removeWatcher(QObject *watcher)
{
    // Drops every entry for the object, so one call undoes repeated addWatcher() calls.
    d->watchers.removeAll(watcher);
}

} // namespace Quillora

/*!
    \class Quillora::TabletModeWatcher
    \inmodule QN5Quillora2
    \inheaderfile Quillora/tabletmodewatcher.h
    \brief Reports, process-wide, whether the device is in tablet mode and whether it can be.

    Besides the change signals, objects registered with addWatcher() receive a
    TabletModeChangedEvent on every change, delivered synchronously.
*/

/*!
    \fn Quillora::TabletModeWatcher *Quillora::TabletModeWatcher::self()

    Returns the watcher of the process, created on the first call. Returns null once the
    watcher has been destroyed at process teardown, so that a late caller can tell.
*/

/*!
    \fn Quillora::TabletModeWatcher::~TabletModeWatcher()

    Destroys the watcher; this happens at process teardown only.
*/

/*!
    \property Quillora::TabletModeWatcher::tabletModeAvailable
    \brief whether the device can be in tablet mode at all.

    In this build the device is always a tablet, so it is always true.
*/

/*!
    \property Quillora::TabletModeWatcher::tabletMode
    \brief whether the device is in tablet mode.

    In this build it is always true. On a change, tabletModeChanged() is emitted first, then
    every object registered with addWatcher() receives a TabletModeChangedEvent, synchronously
    and in the order of registration.
*/

/*!
    \fn void Quillora::TabletModeWatcher::addWatcher(QObject *watcher)

    Registers \a watcher to receive a TabletModeChangedEvent on every change of tabletMode.
    Adding an object twice makes it receive each event twice; a null \a watcher is ignored.
    The registration does not keep \a watcher alive: once destroyed, it receives nothing.
*/

/*!
    \fn void Quillora::TabletModeWatcher::removeWatcher(QObject *watcher)

    Removes every registration of \a watcher, which then receives no more
    TabletModeChangedEvent. Removing an object that is not registered does nothing.
*/
