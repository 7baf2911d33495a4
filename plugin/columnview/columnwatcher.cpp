#include "columnview/columnwatcher.h"

// Qt Quick reports an item's geometry, implicit size and visibility to an item-change listener
// in one call each, without a connection per signal and item; that listener is only reachable
// through the private item API, which is included here and nowhere else.
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

#include <QSet>

namespace
{
constexpr QQuickItemPrivate::ChangeTypes listenedChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::ImplicitWidth
    | QQuickItemPrivate::ImplicitHeight | QQuickItemPrivate::Visibility | QQuickItemPrivate::Destroyed;
} // namespace

class ColumnWatcher::Listener : public QQuickItemChangeListener
{
public:
    explicit Listener(std::function<void(QQuickItem *, Changes)> changed)
        : m_changed(std::move(changed))
    {
    }

    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange, const QRectF &) override
    {
        m_changed(item, Geometry);
    }
    void itemImplicitWidthChanged(QQuickItem *item) override
    {
        m_changed(item, ImplicitWidth);
    }
    void itemImplicitHeightChanged(QQuickItem *item) override
    {
        m_changed(item, ImplicitHeight);
    }
    void itemVisibilityChanged(QQuickItem *item) override
    {
        m_changed(item, Visibility);
    }
    void itemDestroyed(QQuickItem *item) override
    {
        // Its listeners go with it.
        m_watched.remove(item);
    }

    std::function<void(QQuickItem *, Changes)> m_changed;
    QSet<const QQuickItem *> m_watched;
};

ColumnWatcher::ColumnWatcher(std::function<void(QQuickItem *, Changes)> changed)
    : d(new Listener(std::move(changed)))
{
}

ColumnWatcher::~ColumnWatcher()
{
    for (const QQuickItem *item : qAsConst(d->m_watched)) {
        QQuickItemPrivate::get(const_cast<QQuickItem *>(item))->removeItemChangeListener(d.get(), listenedChanges);
    }
}

void ColumnWatcher::watch(QQuickItem *item)
{
    if (!item || d->m_watched.contains(item)) {
        return;
    }
    d->m_watched.insert(item);
    QQuickItemPrivate::get(item)->addItemChangeListener(d.get(), listenedChanges);
}

void ColumnWatcher::unwatch(QQuickItem *item)
{
    if (!item || !d->m_watched.remove(item)) {
        return;
    }
    QQuickItemPrivate::get(item)->removeItemChangeListener(d.get(), listenedChanges);
}

bool ColumnWatcher::isWatching(const QQuickItem *item) const
{
    return d->m_watched.contains(item);
}
