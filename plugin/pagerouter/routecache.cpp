#include "routecache.h"

#include "pagerouter/parsedroute.h"

#include <QHash>

#include <algorithm>

#include <list>

class RouteCache::Private
{
public:
    struct Node {
        RouteKey key;
        ParsedRoute *record = nullptr;
        int cost = 0;
    };
    using Position = std::list<Node>::iterator;

    // Most recent first; the list is what the cache holds, the hash only finds a key in it
    // without a search.
    std::list<Node> order;
    QHash<RouteKey, Position> index;
    qint64 totalCost = 0;
    int capacity = 10;

    // Unlinks an entry without deleting its record, so the caller decides what becomes of it. The
    // hash entry goes first, as its key is read from the node that erase() destroys.
    ParsedRoute *remove(Position position)
    {
        ParsedRoute *record = position->record;
        totalCost -= position->cost;
        index.remove(position->key);
        order.erase(position);
        return record;
    }
};

RouteCache::RouteCache(int capacity)
    : d(new Private)
{
    d->capacity = capacity;
}

RouteCache::~RouteCache()
{
    clear();
}

int RouteCache::capacity() const
{
    return d->capacity;
}

void RouteCache::setCapacity(int capacity)
{
    d->capacity = capacity;
    prune();
}

void RouteCache::insert(const RouteKey &key, ParsedRoute *record, int cost)
{
    if (!record) {
        return;
    }
    const auto found = d->index.constFind(key);
    if (found != d->index.cend()) {
        ParsedRoute *previous = d->remove(found.value());
        if (previous != record) {
            delete previous;
        }
    }
    // Nothing is free to keep: a record of cost 0 or less would never be pruned, and the
    // cache would grow without bound.
    cost = std::max(cost, 1);
    d->order.push_front({key, record, cost});
    d->index.insert(key, d->order.begin());
    d->totalCost += cost;
    prune();
}

ParsedRoute *RouteCache::take(const RouteKey &key)
{
    const auto found = d->index.constFind(key);
    return found == d->index.cend() ? nullptr : d->remove(found.value());
}

bool RouteCache::contains(const RouteKey &key) const
{
    return d->index.contains(key);
}

void RouteCache::prune()
{
    // A total equal to the capacity is allowed. Costs 4, 3 and 5, oldest first, make 12 against
    // 10, so the 4 goes and 8 remain.
    while (d->capacity < d->totalCost && !d->order.empty()) {
        delete d->remove(std::prev(d->order.end()));
    }
}

void RouteCache::clear()
{
    // Detach everything first: deleting a record must not find itself still listed.
    QVector<ParsedRoute *> doomed = records();
    d->index.clear();
    d->order.clear();
    d->totalCost = 0;
    qDeleteAll(doomed);
}

qint64 RouteCache::totalCost() const
{
    return d->totalCost;
}

int RouteCache::count() const
{
    return int(d->order.size());
}

QVector<ParsedRoute *> RouteCache::records() const
{
    QVector<ParsedRoute *> result;
    result.reserve(int(d->order.size()));
    for (const Private::Node &node : d->order) {
        result.append(node.record);
    }
    return result;
}
