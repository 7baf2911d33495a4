/*
 * Starts as a child of its parent, with the header's defaults.
 */
#include "pageroute.h"

PageRoute::PageRoute(QObject *parent)
    : QObject(parent)
{
}
