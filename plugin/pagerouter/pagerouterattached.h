#ifndef QUILLORA_PLUGIN_PAGEROUTERATTACHED_H
#define QUILLORA_PLUGIN_PAGEROUTERATTACHED_H

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>

class PageRouter;
class PreloadRouteGroup;

/**
 * `PageRouter` attached to a page or anything inside one: finds the router up the item
 * tree, forwards navigation to it, answers for the page that holds it, and navigates
 * relative to that page.
 */
class PageRouterAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PageRouter *router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY isCurrentChanged)
    Q_PROPERTY(QJSValue watchedRoute READ watchedRoute WRITE setWatchedRoute NOTIFY watchedRouteChanged)
    Q_PROPERTY(PreloadRouteGroup *preload READ preload CONSTANT)
    Q_PROPERTY(bool watchedRouteActive READ watchedRouteActive NOTIFY navigationChanged)

public:
    explicit PageRouterAttached(QObject *owner);
    ~PageRouterAttached() override;

    PageRouter *router() const;
    void setRouter(PageRouter *router);

    /// The data of the route of the page that holds the owner.
    QVariant data() const;
    void setData(const QVariant &data);

    bool isCurrent() const;

    QJSValue watchedRoute() const;
    void setWatchedRoute(const QJSValue &route);
    bool watchedRouteActive() const;

    PreloadRouteGroup *preload() const;

    Q_INVOKABLE void navigateToRoute(QJSValue route);
    Q_INVOKABLE bool routeActive(QJSValue route);
    Q_INVOKABLE void pushRoute(QJSValue route);
    Q_INVOKABLE void popRoute();
    Q_INVOKABLE void bringToView(QJSValue route);
    /// Pops the routes above the page that holds the owner, then pushes @p route.
    Q_INVOKABLE void pushFromHere(QJSValue route);
    Q_INVOKABLE void popFromHere();
    /// Replaces the page that holds the owner, and everything above it, with @p route.
    Q_INVOKABLE void replaceFromHere(QJSValue route);

Q_SIGNALS:
    void routerChanged();
    void dataChanged();
    void isCurrentChanged();
    void navigationChanged();
    void watchedRouteChanged();

private:
    void findRouter();
    bool checkRouter() const;

    QPointer<PageRouter> m_router;
    PreloadRouteGroup *m_preload = nullptr;
    QVariant m_data;
    QJSValue m_watchedRoute;
};

#endif
