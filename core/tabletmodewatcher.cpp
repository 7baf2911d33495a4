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
    if (s_tabletModeWatcher.isDestroyed()) {
        return nullptr;
    }
    return &s_tabletModeWatcher()->self;
}

TabletModeWatcher::TabletModeWatcher(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<TabletModeWatcherPrivate>(this))
{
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
