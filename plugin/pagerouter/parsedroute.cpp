/*
 * Copies a parsed description into a record and, on destruction, schedules the page for deletion
 * if it still exists.
 */
#include "parsedroute.h"

ParsedRoute::ParsedRoute(const RouteDescription &description)
    : name(description.name)
    , data(description.data)
    , properties(description.properties)
{
}

ParsedRoute::~ParsedRoute()
{
    if (item) {
        item->deleteLater();
    }
}
