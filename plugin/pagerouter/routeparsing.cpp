/*
 * Turns script values into route descriptions: a string becomes a bare name, an object goes
 * through fromMap, and a list is read element by element.
 */
#include "routeparsing_p.h"

#include <QJSValue>

namespace
{
const QString routeKey = QStringLiteral("route");
const QString dataKey = QStringLiteral("data");
} // namespace

RouteDescription RouteParsing::fromMap(const QVariantMap &map)
{
    RouteDescription route;
    route.name = map.value(routeKey).toString();
    route.data = map.value(dataKey);
    // What is left becomes page properties: {route: "a", data: 1, title: "x"} keeps only title.
    route.properties = map;
    route.properties.remove(routeKey);
    route.properties.remove(dataKey);
    return route;
}

RouteDescription RouteParsing::parseRoute(const QJSValue &value)
{
    if (value.isUndefined()) {
        return {};
    }
    if (value.isString()) {
        RouteDescription route;
        route.name = value.toString();
        return route;
    }
    return fromMap(value.toVariant().toMap());
}

QVector<RouteDescription> RouteParsing::parseRouteList(const QJSValue &value, QVector<SkippedEntry> *skipped)
{
    if (!value.isArray()) {
        // Even undefined yields one entry here, with an empty name, not an empty list.
        return {parseRoute(value)};
    }
    QVector<RouteDescription> routes;
    const QVariantList elements = value.toVariant().toList();
    routes.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        const QVariant &element = elements.at(i);
        // A number converts too, so 42 in a list names route "42"; an object gives an empty
        // string.
        const QString name = element.toString();
        if (!name.isEmpty()) {
            RouteDescription route;
            route.name = name;
            routes.append(route);
        } else if (element.canConvert<QVariantMap>()) {
            routes.append(fromMap(element.toMap()));
        } else if (skipped) {
            // The index counts the script's elements, not routes: ["a", "", "b"] gives two routes
            // and reports 1.
            skipped->append({i, element});
        }
    }
    return routes;
}
