#ifndef QUILLORA_PLUGIN_PARSEDROUTE_H
#define QUILLORA_PLUGIN_PARSEDROUTE_H

#include "pagerouter/routedata_p.h"
#include "pagerouter/routeparsing_p.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

/**
 * The router's record of one route occurrence: a route name with its data and page
 * properties, and, once built, its page. A record owns its page: deleting the record
 * schedules the page for deletion (deferred, as signals of the page may still be running).
 */
class ParsedRoute : public QObject
{
    Q_OBJECT

public:
    explicit ParsedRoute(const RouteDescription &description = {});
    ~ParsedRoute() override;

    QString name;
    QVariant data;
    QVariantMap properties;
    bool cache = false;
    QPointer<QQuickItem> item;

    RouteKey key() const
    {
        return {name, data};
    }
};

#endif
