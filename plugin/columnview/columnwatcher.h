#ifndef QUILLORA_PLUGIN_COLUMNWATCHER_H
#define QUILLORA_PLUGIN_COLUMNWATCHER_H

#include <QFlags>

#include <functional>
#include <memory>

class QQuickItem;

/**
 * Tells of changes of the items it watches that a layout pass must follow: geometry (also what
 * an application writes), implicit size and visibility. One listener for all of them, where
 * signals would take several connections per item.
 */
class ColumnWatcher
{
public:
    enum Change {
        Geometry = 0x1,
        ImplicitWidth = 0x2,
        ImplicitHeight = 0x4,
        Visibility = 0x8,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    /// @p changed is called with the item and what changed; never for an item being destroyed.
    explicit ColumnWatcher(std::function<void(QQuickItem *, Changes)> changed);
    /// Stops watching every item still watched.
    ~ColumnWatcher();
    ColumnWatcher(const ColumnWatcher &) = delete;
    ColumnWatcher &operator=(const ColumnWatcher &) = delete;

    void watch(QQuickItem *item);
    void unwatch(QQuickItem *item);
    bool isWatching(const QQuickItem *item) const;

private:
    class Listener;
    const std::unique_ptr<Listener> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ColumnWatcher::Changes)

#endif
