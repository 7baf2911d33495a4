#ifndef QUILLORA_PLUGIN_PAGEROUTE_H
#define QUILLORA_PLUGIN_PAGEROUTE_H

#include <QObject>
#include <QPointer>
#include <QQmlComponent>

/**
 * One route of a PageRouter: the name it is navigated by, the component its pages are made
 * from, whether pages left behind may be kept for reuse, and what keeping one costs. A page
 * costs at least 1 in the router's caches, whatever `cost` says: a zero or negative cost
 * would otherwise make the cache unbounded.
 */
class PageRoute : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent)
    Q_PROPERTY(bool cache MEMBER m_cache)
    Q_PROPERTY(int cost MEMBER m_cost)
    Q_CLASSINFO("DefaultProperty", "component")

public:
    explicit PageRoute(QObject *parent = nullptr);

    QString name() const
    {
        return m_name;
    }
    QQmlComponent *component() const
    {
        return m_component;
    }
    void setComponent(QQmlComponent *component)
    {
        m_component = component;
    }
    bool cache() const
    {
        return m_cache;
    }
    int cost() const
    {
        return m_cost;
    }

Q_SIGNALS:
    // Declared for compatibility with applications that connect to them; never emitted.
    void preloadDataChanged();
    void preloadChanged();

private:
    QString m_name;
    // Guarded: a component may go before the routes that name it.
    QPointer<QQmlComponent> m_component;
    bool m_cache = false;
    int m_cost = 1;
};

#endif
