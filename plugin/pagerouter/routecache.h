#ifndef QUILLORA_PLUGIN_ROUTECACHE_H
#define QUILLORA_PLUGIN_ROUTECACHE_H

#include "pagerouter/routedata_p.h"

#include <QVector>

#include <memory>

class ParsedRoute;

/**
 * A cost-bounded cache of route records, least recently inserted evicted first.
 *
 * The cache owns the records it holds: an evicted or replaced record is deleted (and its page
 * with it); take() hands a record back to the caller together with its cost, so the total
 * cost is always the sum of the costs of the records present and pruning stops once nothing
 * is left to evict.
 */
class RouteCache
{
public:
    explicit RouteCache(int capacity = 10);
    ~RouteCache();
    RouteCache(const RouteCache &) = delete;
    RouteCache &operator=(const RouteCache &) = delete;

    int capacity() const;
    /// Stores the capacity and prunes at once.
    void setCapacity(int capacity);

    /// Stores @p record under @p key with @p cost as the most recent entry, deleting a
    /// different record that was under the key, then prunes. A record costs at least 1: a
    /// cost of 0 or less would otherwise never count against the capacity.
    void insert(const RouteKey &key, ParsedRoute *record, int cost);
    /// Removes the record under @p key and gives it to the caller; null when absent.
    ParsedRoute *take(const RouteKey &key);
    bool contains(const RouteKey &key) const;

    /// Evicts from the back of the eviction order while the total cost exceeds the capacity.
    void prune();
    /// Deletes every record.
    void clear();

    qint64 totalCost() const;
    int count() const;
    /// The records, most recent first.
    QVector<ParsedRoute *> records() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif
