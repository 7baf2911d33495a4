#ifndef QUILLORA_PLUGIN_ROUTEPARSING_P_H
#define QUILLORA_PLUGIN_ROUTEPARSING_P_H

#include <QString>
#include <QVariant>
#include <QVector>

class QJSValue;

/**
 * What a route description says: the name of a route, its data (invalid when none) and the
 * properties to set on its page. Applications describe a route with its name, with an object
 * {route, data, ...properties}, or a whole stack with an array of these.
 */
struct RouteDescription {
    QString name;
    QVariant data;
    QVariantMap properties;
};

namespace RouteParsing
{
/// One route: undefined gives an empty name; a string is the name; any other value is read as
/// an object whose "route" is the name, whose "data" is the data and whose other entries are
/// the properties.
RouteDescription parseRoute(const QJSValue &value);

/// An element of a route list that describes no route, and its position in the list.
struct SkippedEntry {
    int index;
    QVariant value;
};

/// A stack of routes, bottom first. A value that is not an array is one route. Of an array,
/// an element with a non-empty string form names a route, an object is read as above, and
/// anything else (a nested array, null) is skipped, and appended to @p skipped if given.
QVector<RouteDescription> parseRouteList(const QJSValue &value, QVector<SkippedEntry> *skipped = nullptr);

/// A route read from a map; the keys "route" and "data" are not properties.
RouteDescription fromMap(const QVariantMap &map);
} // namespace RouteParsing

#endif
