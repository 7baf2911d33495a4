#ifndef QUILLORA_PLUGIN_ROUTEDATA_P_H
#define QUILLORA_PLUGIN_ROUTEDATA_P_H

#include <QHashFunctions>
#include <QString>
#include <QVariant>

/**
 * Equality and hashing of the data that routes carry, and the key under which the router's
 * caches keep route records.
 *
 * Two keys are equal exactly when their names are equal and their data are equal. Data are
 * compared as Qt's variant comparison compares them, taken both ways round (Qt's converts the
 * second value to the type of the first, which is not always symmetric): numbers of any
 * numeric type by value (1 equals 1.0 and true), a number with its string form (1 equals "1",
 * 2.5 equals "2.5", true equals "true"), strings with bytes and URLs by their text, lists and
 * maps entry by entry (a map and a hash with the same entries are equal), objects by
 * identity, null with null and no data only with no data. Values of any other type (dates,
 * colours, ...) equal values of their own type only, and NaN equals NaN, so that every value
 * equals itself. JavaScript values are compared by what they convert to.
 *
 * The hash agrees with the equality: it hashes a canonical form in which a number and its
 * string share one key. So a cache finds a key by hashing and comparing, without a registry
 * of every value ever seen.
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
