#ifndef QUILLORA_PLUGIN_PAGEROUTER_H
#define QUILLORA_PLUGIN_PAGEROUTER_H

#include "pagerouter/pageroute.h"

#include <QJSValue>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQmlPropertyMap>
#include <qqml.h>

#include <memory>

class ColumnView;
class PageRouterAttached;
struct RouteDescription;

/**
 * Drives a ColumnView by named routes. Pages are made from the routes' components; a page
 * left behind is kept in a cost-bounded cache (when its route allows it) and revived when
 * the same route with equal data is pushed again. Pages can also be made ahead of time in a
 * preload pool. `params` holds the merged page properties of the current stack.
 */
class PageRouter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQmlListProperty<PageRoute> routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(QJSValue initialRoute READ initialRoute WRITE setInitialRoute NOTIFY initialRouteChanged)
    Q_PROPERTY(ColumnView *pageStack READ pageStack WRITE setPageStack NOTIFY pageStackChanged)
    Q_PROPERTY(int cacheCapacity READ cacheCapacity WRITE setCacheCapacity)
    Q_PROPERTY(int preloadedPoolCapacity READ preloadedPoolCapacity WRITE setPreloadedPoolCapacity)
    Q_PROPERTY(QQmlPropertyMap *params READ params CONSTANT)
    Q_CLASSINFO("DefaultProperty", "routes")

public:
    explicit PageRouter(QObject *parent = nullptr);
    ~PageRouter() override;

    QQmlListProperty<PageRoute> routes();

    QJSValue initialRoute() const;
    void setInitialRoute(const QJSValue &route);

    ColumnView *pageStack() const;
    void setPageStack(ColumnView *view);

    int cacheCapacity() const;
    void setCacheCapacity(int capacity);
    int preloadedPoolCapacity() const;
    void setPreloadedPoolCapacity(int capacity);

    QQmlPropertyMap *params() const;

    /// Replaces the stack with @p route (a route or a list of them), keeping the pages of
    /// the bottom routes that stay the same.
    Q_INVOKABLE void navigateToRoute(QJSValue route);
    /// Whether @p route (a route or a list) is a prefix of the current stack.
    Q_INVOKABLE bool routeActive(QJSValue route);
    Q_INVOKABLE void pushRoute(QJSValue route);
    Q_INVOKABLE void popRoute();
    /// Makes a page of the stack current: by position, or the first one of @p route.
    Q_INVOKABLE void bringToView(QJSValue route);
    /// The current stack as script objects {route, data, ...properties}, bottom first.
    Q_INVOKABLE QJSValue currentRoutes() const;

    void classBegin() override;
    void componentComplete() override;

    static PageRouterAttached *qmlAttachedProperties(QObject *object);

    // What the attached objects of pages ask of their router.

    /// The data of the route whose page is @p object or holds it; invalid if none.
    QVariant dataFor(QObject *object) const;
    /// Whether the page that is @p object or its nearest object ancestor is the current one.
    bool isCurrent(QObject *object) const;
    /// Pops (or, with @p replace, replaces) the stack above the page that holds @p object,
    /// then pushes @p route unless it is undefined.
    void navigateFrom(QObject *object, const QJSValue &route, bool replace);
    void preload(const QJSValue &route);
    void unpreload(const QJSValue &route);

    /// The router building a page right now, if any: objects made for that page belong to it.
    static PageRouter *routerBuildingPage();

Q_SIGNALS:
    void routesChanged();
    void initialRouteChanged();
    void pageStackChanged();
    void currentIndexChanged();
    void navigationChanged();

private:
    class Private;
    std::unique_ptr<Private> d;
};

QML_DECLARE_TYPEINFO(PageRouter, QML_HAS_ATTACHED_PROPERTIES)

#endif
