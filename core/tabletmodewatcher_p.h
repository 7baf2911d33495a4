#ifndef QUILLORA_TABLETMODEWATCHER_P_H
#define QUILLORA_TABLETMODEWATCHER_P_H

#include "tabletmodechangedevent.h"
#include "tabletmodewatcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

namespace Quillora
{

// Not part of the library's interface. The state lives here, and the change operation is
// inline, so that a platform back-end (and the tests, which stand in for one) can drive
// tablet mode without the library exporting anything for it.
class TabletModeWatcherPrivate
{
public:
    explicit TabletModeWatcherPrivate(TabletModeWatcher *q)
        : q(q)
    {
    }

    static TabletModeWatcherPrivate *get(TabletModeWatcher *watcher)
    {
        return watcher->d.get();
    }

    // The entry a back-end calls with each new state it sees.
    void setIsTablet(bool tablet)
    {
        if (isTablet == tablet) {
            return;
        }
        isTablet = tablet;
        Q_EMIT q->tabletModeChanged(tablet);

        // A copy: a receiver may register or unregister watchers while handling the event.
        const QVector<QPointer<QObject>> receivers = watchers;
        for (const QPointer<QObject> &watcher : receivers) {
            if (watcher) {
                TabletModeChangedEvent event(tablet);
                QCoreApplication::sendEvent(watcher, &event);
            }
        }
    }

    TabletModeWatcher *const q;
    QVector<QPointer<QObject>> watchers;
    // No tablet-mode back-end exists on Android: the device is always a tablet there.
    bool isTabletModeAvailable = true;
    bool isTablet = true;
};

} // namespace Quillora

#endif
