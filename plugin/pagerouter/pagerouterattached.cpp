/*
 * Links a QML object to the router it belongs to and passes navigation calls on to that router.
 * The router is looked up through the visual parents on construction and again when the owner
 * changes parent or window; while none is known, calls are logged and dropped, or answered with
 * false or an invalid value. The router is held both here and in the preload group, so each
 * assignment is made in both places. The calls relative to a page hand over parent(), the object
 * this one is attached to.
 */
#include "pagerouterattached.h"

#include "loggingcategory.h"
#include "pagerouter/pagerouter.h"
#include "pagerouter/preloadroutegroup.h"

#include <QQuickItem>
#include <QQuickWindow>

PageRouterAttached::PageRouterAttached(QObject *owner)
    : QObject(owner)
{
    // Must exist before the lookup, because findRouter() also writes the router into the group.
    m_preload = new PreloadRouteGroup(this);
    findRouter();
    if (!m_router) {
        // Made while a router builds its page: the page is not in the item tree yet, but it
        // and everything in it belong to that router.
        if (PageRouter *router = PageRouter::routerBuildingPage()) {
            m_router = router;
            m_preload->setRouter(router);
        }
    }
    if (auto item = qobject_cast<QQuickItem *>(owner)) {
        // An item may be attached before it enters the tree, so the lookup is repeated once it has
        // a parent or a window.
        connect(item, &QQuickItem::windowChanged, this, &PageRouterAttached::findRouter);
        connect(item, &QQuickItem::parentChanged, this, &PageRouterAttached::findRouter);
    }
}

PageRouterAttached::~PageRouterAttached() = default;

void PageRouterAttached::findRouter()
{
    for (QQuickItem *item = qobject_cast<QQuickItem *>(parent()); item; item = item->parentItem()) {
        // Passing false asks for an attached object that exists already; creating one per ancestor
        // would start this same lookup in each of them. If no ancestor has a router, m_router
        // keeps its value and no signal is sent.
        auto attached = qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(item, false));
        if (attached && attached->m_router) {
            m_router = attached->m_router;
            m_preload->setRouter(m_router);
            Q_EMIT routerChanged();
            Q_EMIT dataChanged();
            Q_EMIT isCurrentChanged();
            Q_EMIT navigationChanged();
            return;
        }
    }
}

bool PageRouterAttached::checkRouter() const
{
    // m_router is a QPointer, so this also fails once the router has been destroyed.
    if (m_router) {
        return true;
    }
    qCCritical(QuilloraLog) << "PageRouterAttached does not have a parent PageRouter";
    return false;
}

PageRouter *PageRouterAttached::router() const
{
    return m_router;
}

void PageRouterAttached::setRouter(PageRouter *router)
{
    m_router = router;
    m_preload->setRouter(router);
    Q_EMIT routerChanged();
}

QVariant PageRouterAttached::data() const
{
    return checkRouter() ? m_router->dataFor(parent()) : QVariant();
}

void PageRouterAttached::setData(const QVariant &data)
{
    if (data == m_data) {
        return;
    }
    m_data = data;
    Q_EMIT dataChanged();
}

bool PageRouterAttached::isCurrent() const
{
    return checkRouter() && m_router->isCurrent(parent());
}

QJSValue PageRouterAttached::watchedRoute() const
{
    return m_watchedRoute;
}

void PageRouterAttached::setWatchedRoute(const QJSValue &route)
{
    m_watchedRoute = route;
    Q_EMIT watchedRouteChanged();
}

bool PageRouterAttached::watchedRouteActive() const
{
    return checkRouter() && m_router->routeActive(m_watchedRoute);
}

PreloadRouteGroup *PageRouterAttached::preload() const
{
    return m_preload;
}

void PageRouterAttached::navigateToRoute(QJSValue route)
{
    if (checkRouter()) {
        m_router->navigateToRoute(route);
    }
}

bool PageRouterAttached::routeActive(QJSValue route)
{
    return checkRouter() && m_router->routeActive(route);
}

void PageRouterAttached::pushRoute(QJSValue route)
{
    if (checkRouter()) {
        m_router->pushRoute(route);
    }
}

void PageRouterAttached::popRoute()
{
    if (checkRouter()) {
        m_router->popRoute();
    }
}

void PageRouterAttached::bringToView(QJSValue route)
{
    if (checkRouter()) {
        m_router->bringToView(route);
    }
}

void PageRouterAttached::pushFromHere(QJSValue route)
{
    if (checkRouter()) {
        // The last argument decides about the owner's page: false keeps it, true in
        // replaceFromHere() replaces it too.
        m_router->navigateFrom(parent(), route, false);
    }
}

void PageRouterAttached::popFromHere()
{
    if (checkRouter()) {
        m_router->navigateFrom(parent(), QJSValue(), false);
    }
}

void PageRouterAttached::replaceFromHere(QJSValue route)
{
    if (checkRouter()) {
        m_router->navigateFrom(parent(), route, true);
    }
}
