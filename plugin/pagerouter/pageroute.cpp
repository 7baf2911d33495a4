#include "pageroute.h"

PageRoute::PageRoute(QObject *parent)
    : QObject(parent)
{
}

/*!
    \qmltype PageRoute
    \instantiates PageRoute
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-columnview
    \since org.vesk.quillora 2.12
    \brief A named page of a PageRouter: its component and whether its pages are cached.

    Declared as a child of a PageRouter, with the page's component as its own child.
*/

/*!
    \qmlproperty string PageRoute::name
    The name by which route descriptions ask for the page. Empty by default.
*/

/*!
    \qmlproperty Component PageRoute::component
    \default
    The component the page is made from.
*/

/*!
    \qmlproperty bool PageRoute::cache
    Whether the route's pages wait in the router's cache when they leave the stack, to come
    back for the same data: \c false by default.
*/

/*!
    \qmlproperty int PageRoute::cost
    What a cached page of the route counts against PageRouter::cacheCapacity: 1 by default; a
    cost below 1 counts as 1.
*/

/*!
    \qmlsignal PageRoute::preloadDataChanged()
    Kept for compatibility; never emitted.
*/

/*!
    \qmlsignal PageRoute::preloadChanged()
    Kept for compatibility; never emitted.
*/
