#ifndef QUILLORA_TABLETMODEWATCHER_H
#define QUILLORA_TABLETMODEWATCHER_H

#include <QObject>

#include <memory>

#include <Quillora/quillora_export.h>

namespace Quillora
{
class TabletModeWatcherPrivate;

/**
 * Process-wide report of whether the device is in tablet mode, and whether it can be at all.
 *
 * Besides the change signals, objects registered with addWatcher() receive a
 * TabletModeChangedEvent on every change, delivered synchronously.
 */
class QUILLORA_EXPORT TabletModeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged)
    Q_PROPERTY(bool tabletMode READ isTabletMode NOTIFY tabletModeChanged)

public:
    /// The instance, created on first use; null once process teardown has destroyed it.
    static TabletModeWatcher *self();
    ~TabletModeWatcher() override;

    bool isTabletModeAvailable() const;
    bool isTabletMode() const;

    /// Adds @p watcher to the receivers of TabletModeChangedEvent; adding twice delivers twice.
    void addWatcher(QObject *watcher);
    /// Removes every registration of @p watcher.
    void removeWatcher(QObject *watcher);

Q_SIGNALS:
    void tabletModeAvailableChanged(bool tabletModeAvailable);
    void tabletModeChanged(bool tabletMode);

private:
    explicit TabletModeWatcher(QObject *parent = nullptr);

    friend class TabletModeWatcherPrivate;
    friend class TabletModeWatcherSingleton;
    const std::unique_ptr<TabletModeWatcherPrivate> d;
};

} // namespace Quillora

#endif
