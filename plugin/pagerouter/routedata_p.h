#ifndef QUILLORA_PLUGIN_ROUTEDATA_P_H
#define QUILLORA_PLUGIN_ROUTEDATA_P_H

#include <QHashFunctions>
#include <QString>
#include <QVariant>

/**
 * Equality and hashing of the data that routes carry, and the key under which the router's
 * caches keep route records.
 *
 * Two keys are equal exactly when their names are equal and their data are equal. The
 * equality is a true equivalence (Qt's own variant comparison converts between types and is
 * not transitive, so no hash could agree with it): numbers of any numeric type compare by
 * value (1 and 1.0 are equal), strings only with strings, lists and maps element by element
 * (a map and a hash with the same entries are equal), objects by identity, null with null,
 * no data only with no data, and any other value with a value of its own type. JavaScript
 * values are compared by what they convert to. The hash agrees with the equality, so a cache
 * finds a key by hashing and comparing, without a registry of every value ever seen.
 */
namespace RouteData
{
bool equal(const QVariant &a, const QVariant &b);
uint hash(const QVariant &value, uint seed = 0);
} // namespace RouteData

struct RouteKey {
    QString name;
    QVariant data;
};

inline bool operator==(const RouteKey &a, const RouteKey &b)
{
    return a.name == b.name && RouteData::equal(a.data, b.data);
}

inline bool operator!=(const RouteKey &a, const RouteKey &b)
{
    return !(a == b);
}

inline uint qHash(const RouteKey &key, uint seed = 0)
{
    return RouteData::hash(key.data, qHash(key.name, seed));
}

#endif
