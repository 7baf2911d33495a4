/*
 * Keeps idle delegate items per component so that they can be reused instead of created anew. A
 * user first acquires its component, which opens an entry, then takes and parks items, and finally
 * balances the acquire with a release. An entry ends with its last user, its component or its
 * engine, whichever goes first, and its idle items are deleted with it.
 */
#include "layouts/recyclepool.h"

#include "layouts/delegaterecycler.h"
#include "layouts/delegaterecyclerattached.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <deque>
#include <unordered_map>

namespace
{
RecyclePool *s_pool = nullptr;
// Once set, instance() creates no further pool and returns null, so callers must check.
bool s_tornDown = false;

void destroyPool()
{
    RecyclePool::resetForTests();
    s_tornDown = true;
}

// An item can be handed out again only while the contexts it was created in still work.
bool contextsUsable(QQuickItem *item)
{
    QQmlContext *own = qmlContext(item);
    return own && own->isValid() && own->parentContext() && own->parentContext()->isValid();
}
} // namespace

class RecyclePool::Private
{
public:
    struct Entry {
        int users = 0;
        QQmlEngine *engine = nullptr;
        std::deque<QPointer<QQuickItem>> idle; // oldest first
        QMetaObject::Connection componentGone;
    };

    void forgetComponent(QQmlComponent *component);
    void forgetEngine(QQmlEngine *engine);
    void watchEngine(QQmlEngine *engine);
    static void deleteIdle(Entry &entry);

    RecyclePool *q = nullptr;
    std::unordered_map<QQmlComponent *, Entry> entries;
    // One sentinel per engine, a child of its root context: the root context is deleted early
    // in the engine's destructor, while the engine can still take its objects down cleanly.
    std::unordered_map<QQmlEngine *, QObject *> engineSentinels;
};

// The queue is swapped out first, so code run by an item's destructor finds the entry empty rather
// than half deleted. Items already destroyed elsewhere are null here, and deleting null does
// nothing.
void RecyclePool::Private::deleteIdle(Entry &entry)
{
    std::deque<QPointer<QQuickItem>> idle;
    idle.swap(entry.idle);
    for (const QPointer<QQuickItem> &item : idle) {
        delete item.data();
    }
}

// Also runs from the component's destroyed signal, so the pointer serves only as a key. The entry
// leaves the map before its items are deleted, so calls back into the pool no longer find it.
void RecyclePool::Private::forgetComponent(QQmlComponent *component)
{
    auto it = entries.find(component);
    if (it == entries.end()) {
        return;
    }
    Entry entry = std::move(it->second);
    entries.erase(it);
    QObject::disconnect(entry.componentGone);
    deleteIdle(entry);
}

void RecyclePool::Private::forgetEngine(QQmlEngine *engine)
{
    // The sentinel is already being destroyed when this runs, so it is dropped from the map and
    // not deleted.
    engineSentinels.erase(engine);
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.engine != engine) {
            ++it;
            continue;
        }
        Entry entry = std::move(it->second);
        it = entries.erase(it);
        QObject::disconnect(entry.componentGone);
        deleteIdle(entry);
    }
}

void RecyclePool::Private::watchEngine(QQmlEngine *engine)
{
    if (!engine || engineSentinels.count(engine) || !engine->rootContext()) {
        return;
    }
    auto sentinel = new QObject(engine->rootContext());
    engineSentinels.emplace(engine, sentinel);
    QObject::connect(sentinel, &QObject::destroyed, q, [this, engine] {
        forgetEngine(engine);
    });
}

RecyclePool *RecyclePool::instance()
{
    if (!s_pool && !s_tornDown) {
        s_pool = new RecyclePool;
        // Stays true across resetForTests(), so a recreated pool does not register the shutdown
        // routine twice.
        static bool routineAdded = false;
        if (!routineAdded) {
            // Before the application object goes, while items can still be deleted safely.
            qAddPostRoutine(destroyPool);
            routineAdded = true;
        }
    }
    return s_pool;
}

RecyclePool::RecyclePool()
    : d(std::make_unique<Private>())
{
    d->q = this;
}

RecyclePool::~RecyclePool()
{
    for (auto &entry : d->entries) {
        QObject::disconnect(entry.second.componentGone);
        Private::deleteIdle(entry.second);
    }
    // Taking the map and disconnecting first keeps a sentinel's destroyed signal from calling
    // forgetEngine() on a pool being torn down.
    const auto sentinels = std::move(d->engineSentinels);
    d->engineSentinels.clear();
    for (const auto &sentinel : sentinels) {
        QObject::disconnect(sentinel.second, nullptr, this, nullptr);
        delete sentinel.second;
    }
}

void RecyclePool::resetForTests()
{
    RecyclePool *pool = s_pool;
    s_pool = nullptr;
    delete pool;
}

void RecyclePool::acquireComponent(QQmlComponent *component)
{
    if (!component) {
        return;
    }
    auto it = d->entries.find(component);
    if (it == d->entries.end()) {
        it = d->entries.emplace(component, Private::Entry()).first;
        Private::Entry &entry = it->second;
        entry.engine = component->engine();
        entry.componentGone = connect(component, &QObject::destroyed, this, [this, component] {
            d->forgetComponent(component);
        });
        d->watchEngine(entry.engine);
    }
    ++it->second.users;
}

// With two users, the first release lowers the count from 2 to 1 and keeps the idle items; the
// second reaches 0 and deletes them at once.
void RecyclePool::releaseComponent(QQmlComponent *component)
{
    auto it = d->entries.find(component);
    if (it == d->entries.end()) {
        return;
    }
    if (--it->second.users <= 0) {
        d->forgetComponent(component);
    }
}

void RecyclePool::parkItem(QQmlComponent *component, QQuickItem *item)
{
    if (!item) {
        return;
    }
    auto it = d->entries.find(component);
    if (it == d->entries.end() || int(it->second.idle.size()) >= maxIdleItems) {
        // No recycler will ask for it: a component nobody uses, or a full pool.
        item->deleteLater();
        return;
    }
    // Passing false avoids creating an attached object just to signal; an item without one has no
    // handlers to notify.
    if (auto attached = qobject_cast<DelegateRecyclerAttached *>(qmlAttachedPropertiesObject<DelegateRecycler>(item, false))) {
        Q_EMIT attached->pooled();
    }
    item->setParentItem(nullptr);
    it->second.idle.push_back(item);
}

// Hands over the oldest usable item, which the pool then stops tracking, or null if there is none.
// With a queue of a destroyed item, B and C, it drops the first, returns B and leaves C.
QQuickItem *RecyclePool::takeParked(QQmlComponent *component)
{
    auto it = d->entries.find(component);
    if (it == d->entries.end()) {
        return nullptr;
    }
    auto &idle = it->second.idle;
    while (!idle.empty()) {
        QPointer<QQuickItem> item = idle.front();
        idle.pop_front();
        if (!item) {
            continue;
        }
        if (!contextsUsable(item)) {
            delete item.data();
            continue;
        }
        return item;
    }
    return nullptr;
}

int RecyclePool::userCount(QQmlComponent *component) const
{
    auto it = d->entries.find(component);
    return it == d->entries.end() ? 0 : it->second.users;
}

// May include items destroyed elsewhere, since their null pointers stay queued until takeParked()
// skips them.
int RecyclePool::idleCount(QQmlComponent *component) const
{
    auto it = d->entries.find(component);
    return it == d->entries.end() ? 0 : int(it->second.idle.size());
}
