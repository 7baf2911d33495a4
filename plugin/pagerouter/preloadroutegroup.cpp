#include "preloadroutegroup.h"

#include "loggingcategory.h"
#include "pagerouter/pagerouter.h"
#include "pagerouter/pagerouterattached.h"

PreloadRouteGroup::PreloadRouteGroup(PageRouterAttached *owner)
    : QObject(owner)
    , m_router(owner->router())
{
    connect(this, &PreloadRouteGroup::changed, this, &PreloadRouteGroup::handleChange);
}

PreloadRouteGroup::~PreloadRouteGroup()
{
    // The owner may be half destroyed by now (it is destroying us): use our own reference.
    if (m_router && !m_route.isUndefined()) {
        m_router->unpreload(m_route);
    }
}

QJSValue PreloadRouteGroup::route() const
{
    return m_route;
}

void PreloadRouteGroup::setRoute(const QJSValue &route)
{
    // Emitted also for the same value: setting a route again asks for its page again.
    m_route = route;
    Q_EMIT changed();
}

bool PreloadRouteGroup::when() const
{
    return m_when;
}

void PreloadRouteGroup::setWhen(bool when)
{
    if (when == m_when) {
        return;
    }
    m_when = when;
    Q_EMIT changed();
}

void PreloadRouteGroup::setRouter(PageRouter *router)
{
    m_router = router;
}

void PreloadRouteGroup::handleChange()
{
    if (!m_router) {
        qCCritical(QuilloraLog) << "PreloadRouteGroup does not have a parent PageRouter";
        return;
    }
    // No route yet: a literal `when` is assigned before a bound `route`, nothing to ask for.
    if (m_route.isUndefined()) {
        return;
    }
    if (m_when) {
        m_router->preload(m_route);
    } else {
        m_router->unpreload(m_route);
    }
}

/*!
    \qmltype PreloadRouteGroup
    \instantiates PreloadRouteGroup
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-columnview
    \since org.vesk.quillora 2.14
    \brief A route that a page has made ahead of time, so that navigating to it is instant.

    Reached as the attached \c PageRouter.preload of an item of a page; not created on its own.
    While \l when is true, the router makes the page of \l route and keeps it in its preloaded
    pool (see PageRouter::preloadedPoolCapacity); a navigation to that route then takes it.

    \qml
    Item {
        Q.PageRouter.preload.route: { "route": "details", "data": 42 }
        Q.PageRouter.preload.when: Q.PageRouter.isCurrent
    }
    \endqml
*/

/*!
    \qmlproperty var PreloadRouteGroup::route
    The route description of the page to make ahead of time: undefined by default.
*/

/*!
    \qmlproperty bool PreloadRouteGroup::when
    Whether the page is preloaded: \c false by default.
*/

/*!
    \qmlsignal PreloadRouteGroup::changed()
    Emitted when \l route or \l when changes.
*/
