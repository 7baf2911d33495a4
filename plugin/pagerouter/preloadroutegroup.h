#ifndef QUILLORA_PLUGIN_PRELOADROUTEGROUP_H
#define QUILLORA_PLUGIN_PRELOADROUTEGROUP_H

#include <QJSValue>
#include <QObject>
#include <QPointer>

class PageRouter;
class PageRouterAttached;

/**
 * Asks the router to build the page of `route` ahead of time while `when` is true, and to
 * drop it again when `when` turns false or the group goes.
 */
class PreloadRouteGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJSValue route READ route WRITE setRoute NOTIFY changed)
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY changed)

public:
    explicit PreloadRouteGroup(PageRouterAttached *owner);
    ~PreloadRouteGroup() override;

    QJSValue route() const;
    void setRoute(const QJSValue &route);
    bool when() const;
    void setWhen(bool when);

    /// The router of the group's attached object, kept here so that the group can let go of
    /// its page while its owner is being destroyed.
    void setRouter(PageRouter *router);

Q_SIGNALS:
    void changed();

private:
    void handleChange();

    QJSValue m_route;
    bool m_when = false;
    QPointer<PageRouter> m_router;
};

#endif
