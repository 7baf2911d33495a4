#include "pagerouter.h"

#include "columnview/columnview.h"
#include "loggingcategory.h"
#include "numeric_p.h"
#include "pagerouter/pagerouterattached.h"
#include "pagerouter/parsedroute.h"
#include "pagerouter/routecache.h"
#include "pagerouter/routeparsing_p.h"

#include <QHash>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSet>

#include <memory>

namespace
{
// The router whose page is being built, innermost first when routers nest.
PageRouter *buildingRouter = nullptr;

// Marks a router as building for as long as the guard lives. The destructor puts back the earlier
// router instead of null, which matters when routers nest: if a page of router A creates router B
// and B builds a page, leaving B's scope makes A the building router again.
class BuildingPage
{
public:
    explicit BuildingPage(PageRouter *router)
        : m_previous(buildingRouter)
    {
        buildingRouter = router;
    }
    ~BuildingPage()
    {
        buildingRouter = m_previous;
    }
    // A copy would write the saved pointer back a second time, possibly while another scope is
    // active.
    BuildingPage(const BuildingPage &) = delete;
    BuildingPage &operator=(const BuildingPage &) = delete;

private:
    PageRouter *m_previous;
};

// The true argument creates the attached object when the page has none yet, so that the router can
// be set on it.
PageRouterAttached *attachedTo(QObject *object)
{
    return qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(object, true));
}

// Writes by property name. The result of each write is ignored, so a name the object does not have
// leaves the others unaffected.
void setProperties(QObject *object, const QVariantMap &properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        QQmlProperty::write(object, it.key(), it.value());
    }
}
} // namespace

class PageRouter::Private
{
public:
    // The router's QObject base is already built when this runs, so it can serve as the parent of
    // params and delete it.
    explicit Private(PageRouter *q)
        : q(q)
        , params(new QQmlPropertyMap(q))
    {
    }

    PageRouter *const q;
    // Routes are not owned. An entry turns null when its route is destroyed, so users of the list
    // check for that.
    QList<QPointer<PageRoute>> routes;
    QJSValue initialRoute;
    QPointer<ColumnView> pageStack;
    // Kept so that the relay from an earlier view can be cut before a new one is made.
    QMetaObject::Connection indexRelay;
    // The records of the pages on the stack, bottom first. Records are owned by whichever of
    // the stack, the cache, the preload pool or a pending load holds them.
    QList<ParsedRoute *> current;
    // Records whose component is still loading. Being in this list is what entitles the callback
    // in whenLoaded to use the record.
    QList<ParsedRoute *> pending;
    QQmlPropertyMap *const params;
    // Filled by placeInCache with pages that left the stack; preloaded is filled only by
    // createPreloadedPage. Push takes from both.
    RouteCache cache;
    RouteCache preloaded;

    PageRoute *route(const QString &name) const;
    int cost(const QString &name) const;
    QQmlContext *context() const;

    void announcePageStack();
    bool canShow(const QVector<RouteDescription> &routes, const QVector<RouteParsing::SkippedEntry> &skipped) const;
    void push(ParsedRoute *record);
    void revive(ParsedRoute *record, QVariantMap properties);
    /// Begins creating the page of @p record, with its properties set; null (and @p record
    /// deleted) if the component makes no item. The caller completes the creation.
    QQuickItem *beginPage(QQmlComponent *component, PageRoute *route, ParsedRoute *record);
    void createPage(QQmlComponent *component, PageRoute *route, ParsedRoute *record);
    void placeInCache(ParsedRoute *record);
    void reevaluateParams();
    void preload(ParsedRoute *record);
    void createPreloadedPage(QQmlComponent *component, PageRoute *route, ParsedRoute *record);
    void whenLoaded(QQmlComponent *component, ParsedRoute *record, void (Private::*create)(QQmlComponent *, PageRoute *, ParsedRoute *));
    int currentIndexOf(const QObject *item) const;

    static void appendRoute(QQmlListProperty<PageRoute> *list, PageRoute *route);
    static int routeCount(QQmlListProperty<PageRoute> *list);
    static PageRoute *routeAt(QQmlListProperty<PageRoute> *list, int index);
    static void clearRoutes(QQmlListProperty<PageRoute> *list);
    static void replaceRoute(QQmlListProperty<PageRoute> *list, int index, PageRoute *route);
    static void removeLastRoute(QQmlListProperty<PageRoute> *list);
};

// The first match wins when two routes share a name.
PageRoute *PageRouter::Private::route(const QString &name) const
{
    for (const QPointer<PageRoute> &route : routes) {
        if (route && route->name() == name) {
            return route;
        }
    }
    return nullptr;
}

// A route can leave the list while its records live on, in which case the cost is -1.
int PageRouter::Private::cost(const QString &name) const
{
    PageRoute *found = route(name);
    return found ? found->cost() : -1;
}

// Pages are created in the router's own QML context, so they see the names visible where it was
// declared. A router without one falls back to the engine's root context, and without an engine
// the result is null.
QQmlContext *PageRouter::Private::context() const
{
    if (QQmlContext *own = qmlContext(q)) {
        return own;
    }
    QQmlEngine *engine = qmlEngine(q);
    return engine ? engine->rootContext() : nullptr;
}

// Runs when a view is set and again from componentComplete, so the same view is usually announced
// twice. Without the disconnect, one index change would then emit currentIndexChanged twice.
void PageRouter::Private::announcePageStack()
{
    // One relay, to the view we drive now, however often the view is announced.
    QObject::disconnect(indexRelay);
    if (pageStack) {
        indexRelay = QObject::connect(pageStack.data(), &ColumnView::currentIndexChanged, q, &PageRouter::currentIndexChanged);
    }
    Q_EMIT q->pageStackChanged();
}

// Whether every entry of a navigation names a route that can make its page; logs why not.
bool PageRouter::Private::canShow(const QVector<RouteDescription> &routes, const QVector<RouteParsing::SkippedEntry> &skipped) const
{
    if (!skipped.isEmpty()) {
        qCWarning(QuilloraLog) << "Not navigating: entry" << skipped.constFirst().index << "is not a route:" << skipped.constFirst().value;
        return false;
    }
    for (const RouteDescription &wanted : routes) {
        PageRoute *route = this->route(wanted.name);
        if (!route) {
            qCCritical(QuilloraLog) << "Route" << wanted.name << "not defined";
            return false;
        }
        QQmlComponent *component = route->component();
        if (!component || component->isError()) {
            qCCritical(QuilloraLog) << "Failed to push route:" << (component ? component->errors() : QList<QQmlError>());
            return false;
        }
    }
    return true;
}

void PageRouter::Private::push(ParsedRoute *record)
{
    PageRoute *route = this->route(record->name);
    if (!route) {
        qCCritical(QuilloraLog) << "Route" << record->name << "not defined";
        delete record;
        return;
    }
    // A record that kept its page (navigateToRoute) shows that page again.
    if (record->item) {
        revive(record, record->properties);
        return;
    }
    // The key joins name and data, so a page kept for data 1 is not found by a push of the same
    // name with data 2. Routes that do not cache skip both pools.
    if (route->cache()) {
        const RouteKey key = record->key();
        for (RouteCache *pool : {&cache, &preloaded}) {
            // Taking removes the record from its pool, so from here on it must be either revived
            // or deleted.
            ParsedRoute *kept = pool->take(key);
            if (kept && kept->item) {
                // The new record's properties are laid over the kept ones: a kept {a: 1, b: 2} and
                // a new {b: 3} give {a: 1, b: 3}. The new record is deleted only after revive has
                // read them.
                revive(kept, record->properties);
                delete record;
                return;
            }
            // Reached when the pool had nothing, where deleting null does nothing, or when the
            // kept record has lost its page. The next pool is tried then.
            delete kept;
        }
    }
    QQmlComponent *component = route->component();
    if (component && component->isReady()) {
        createPage(component, route, record);
    } else if (component && component->isLoading()) {
        whenLoaded(component, record, &Private::createPage);
    } else {
        qCCritical(QuilloraLog) << "Failed to push route:" << (component ? component->errors() : QList<QQmlError>());
        delete record;
    }
}

// Parks the record until the component's status changes, then calls create once. The router is the
// connection's context, so the callback cannot outlive it. The handle sits in a shared pointer
// because the lambda needs it to disconnect, yet it is only assigned after connect returns.
void PageRouter::Private::whenLoaded(QQmlComponent *component, ParsedRoute *record,
                                     void (Private::*create)(QQmlComponent *, PageRoute *, ParsedRoute *))
{
    pending.append(record);
    auto connection = std::make_shared<QMetaObject::Connection>();
    QPointer<QQmlComponent> guard(component);
    *connection = QObject::connect(component, &QQmlComponent::statusChanged, q, [this, connection, guard, record, create]() {
        QObject::disconnect(*connection);
        // This must come before any use of the record: one that is no longer pending may already
        // be deleted.
        if (!pending.removeOne(record)) {
            return;
        }
        if (!guard) {
            delete record;
            return;
        }
        if (!guard->isReady()) {
            // A component in error makes nothing.
            qCCritical(QuilloraLog) << "Failed to push route:" << guard->errors();
            delete record;
            return;
        }
        // The route list may have changed during loading, so the route is looked up again. If it
        // is gone or now names another component, the page is no longer wanted.
        PageRoute *route = this->route(record->name);
        if (!route || route->component() != guard) {
            delete record;
            return;
        }
        (this->*create)(guard, route, record);
    });
}

// The properties come by value: they may be the revived record's own, which the loop below
// writes to.
void PageRouter::Private::revive(ParsedRoute *record, QVariantMap properties)
{
    current.append(record);
    setProperties(record->item, properties);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        record->properties.insert(it.key(), it.value());
    }
    reevaluateParams();
    // A revived page becomes current like a new one, or the user would still see the old page.
    if (pageStack && record->item) {
        pageStack->addItem(record->item);
        pageStack->setCurrentIndex(current.size() - 1);
    }
}

// Splits creation in two so that the properties are in place before the page's completion handlers
// run.
QQuickItem *PageRouter::Private::beginPage(QQmlComponent *component, PageRoute *route, ParsedRoute *record)
{
    QObject *object = component->isReady() ? component->beginCreate(context()) : nullptr;
    if (!object) {
        if (component->isError()) {
            qCCritical(QuilloraLog) << "Failed to push route:" << component->errors();
        }
        delete record;
        return nullptr;
    }
    // As a child of the router, the page cannot outlive it, whichever list its record is in.
    object->setParent(q);
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCCritical(QuilloraLog) << "Route" << record->name
                                << "is not an item! This is undefined behaviour and will likely crash your application.";
        // Every successful beginCreate needs its completeCreate, even for an object about to be
        // deleted; otherwise the component refuses to create another.
        component->completeCreate();
        delete object;
        delete record;
        return nullptr;
    }
    setProperties(item, record->properties);
    record->item = item;
    // Copied from the route, so that placeInCache can decide from the record alone, even after the
    // route has gone.
    record->cache = route->cache();
    return item;
}

// The record joins the stack, params are merged and the router is attached before completeCreate,
// because the page's completion handlers may ask for their data, read params or navigate.
void PageRouter::Private::createPage(QQmlComponent *component, PageRoute *route, ParsedRoute *record)
{
    // Guarded, since a handler run during completion may delete the page; the pointer then reads
    // null below.
    QPointer<QQuickItem> item;
    {
        // The inner block ends the building scope before the view is touched, so objects made
        // while the page is added are not taken for parts of it.
        BuildingPage building(q);
        item = beginPage(component, route, record);
        if (!item) {
            return;
        }
        current.append(record);
        reevaluateParams();
        attachedTo(item)->setRouter(q);
        component->completeCreate();
    }
    // Completing the page runs its handlers, which may have navigated already.
    if (!item || !current.contains(record)) {
        return;
    }
    if (pageStack) {
        pageStack->addItem(item);
        pageStack->setCurrentIndex(current.size() - 1);
    }
}

// Receives records that leave the stack. Those whose route did not allow caching when the page was
// made are deleted; the others are stored at the cost their route has now.
void PageRouter::Private::placeInCache(ParsedRoute *record)
{
    if (!record->cache) {
        delete record;
        return;
    }
    cache.insert(record->key(), record, cost(record->name));
}

// Merges from the bottom up, so a higher page wins: {id: 1, tab: 2} below {id: 5} gives id 5 and
// tab 2. Once the upper page is popped, id is 1 again.
void PageRouter::Private::reevaluateParams()
{
    QVariantMap merged;
    for (ParsedRoute *record : qAsConst(current)) {
        for (auto it = record->properties.cbegin(); it != record->properties.cend(); ++it) {
            merged.insert(it.key(), it.value());
        }
    }
    for (auto it = merged.cbegin(); it != merged.cend(); ++it) {
        params->insert(it.key(), it.value());
    }
    const QStringList keys = params->keys();
    for (const QString &key : keys) {
        if (!merged.contains(key)) {
            // QQmlPropertyMap has no way to remove a key. Clearing makes the value invalid, so
            // bindings to it read undefined.
            params->clear(key);
        }
    }
}

// Makes a page ahead of its first push. A second request for the same name and data is dropped if
// the pool already holds one; pages in the cache are not considered.
void PageRouter::Private::preload(ParsedRoute *record)
{
    if (preloaded.contains(record->key())) {
        delete record;
        return;
    }
    PageRoute *route = this->route(record->name);
    if (!route) {
        qCCritical(QuilloraLog) << "Route" << record->name << "not defined";
        delete record;
        return;
    }
    QQmlComponent *component = route->component();
    if (component && component->isReady()) {
        createPreloadedPage(component, route, record);
    } else if (component && component->isLoading()) {
        whenLoaded(component, record, &Private::createPreloadedPage);
    } else {
        qCCritical(QuilloraLog) << "Failed to push route:" << (component ? component->errors() : QList<QQmlError>());
        delete record;
    }
}

// Builds a page like createPage, but leaves the stack, the view and params alone.
void PageRouter::Private::createPreloadedPage(QQmlComponent *component, PageRoute *route, ParsedRoute *record)
{
    {
        BuildingPage building(q);
        QQuickItem *item = beginPage(component, route, record);
        if (!item) {
            return;
        }
        attachedTo(item)->setRouter(q);
        component->completeCreate();
    }
    // The flag can be tested only here because beginPage sets it. Push searches the pools for
    // caching routes only, so a page of any other route would never be taken out.
    if (!record->cache) {
        qCCritical(QuilloraLog) << "Route" << record->name << "is being preloaded despite it not having caching enabled.";
        delete record;
        return;
    }
    preloaded.insert(record->key(), record, route->cost());
}

// The item must not be null, since null would match a record whose page is gone.
int PageRouter::Private::currentIndexOf(const QObject *item) const
{
    for (int i = 0; i < current.size(); ++i) {
        if (current.at(i)->item == item) {
            return i;
        }
    }
    return -1;
}

// This and the following list functions reach the router's state through list->data, which
// routes() sets.
void PageRouter::Private::appendRoute(QQmlListProperty<PageRoute> *list, PageRoute *route)
{
    static_cast<Private *>(list->data)->routes.append(route);
}

// Counts entries whose route was destroyed too; routeAt returns null for those, as it does for an
// index out of range.
int PageRouter::Private::routeCount(QQmlListProperty<PageRoute> *list)
{
    return static_cast<Private *>(list->data)->routes.size();
}

PageRoute *PageRouter::Private::routeAt(QQmlListProperty<PageRoute> *list, int index)
{
    const auto &routes = static_cast<Private *>(list->data)->routes;
    return index >= 0 && index < routes.size() ? routes.at(index).data() : nullptr;
}

void PageRouter::Private::clearRoutes(QQmlListProperty<PageRoute> *list)
{
    static_cast<Private *>(list->data)->routes.clear();
}

// An index out of range changes nothing.
void PageRouter::Private::replaceRoute(QQmlListProperty<PageRoute> *list, int index, PageRoute *route)
{
    auto &routes = static_cast<Private *>(list->data)->routes;
    if (index >= 0 && index < routes.size()) {
        routes[index] = route;
    }
}

void PageRouter::Private::removeLastRoute(QQmlListProperty<PageRoute> *list)
{
    auto &routes = static_cast<Private *>(list->data)->routes;
    if (!routes.isEmpty()) {
        routes.removeLast();
    }
}

PageRouter::PageRouter(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
}

PageRouter::~PageRouter()
{
    // Let go of every record while the router is whole. Their pages are our children and go
    // with us; a page deleted only now finds no router any more.
    QList<ParsedRoute *> records = d->current + d->pending;
    // Lists are emptied before the records are deleted, so a lookup made meanwhile cannot meet a
    // deleted one.
    d->current.clear();
    d->pending.clear();
    d->cache.clear();
    d->preloaded.clear();
    qDeleteAll(records);
}

QQmlListProperty<PageRoute> PageRouter::routes()
{
    return QQmlListProperty<PageRoute>(this, d.get(), &Private::appendRoute, &Private::routeCount, &Private::routeAt, &Private::clearRoutes,
                                       &Private::replaceRoute, &Private::removeLastRoute);
}

QJSValue PageRouter::initialRoute() const
{
    return d->initialRoute;
}

// Only stores the value. It is read in componentComplete, so a later change does not navigate.
void PageRouter::setInitialRoute(const QJSValue &route)
{
    d->initialRoute = route;
}

ColumnView *PageRouter::pageStack() const
{
    return d->pageStack;
}

void PageRouter::setPageStack(ColumnView *view)
{
    if (view == d->pageStack) {
        return;
    }
    d->pageStack = view;
    d->announcePageStack();
}

int PageRouter::cacheCapacity() const
{
    return d->cache.capacity();
}

void PageRouter::setCacheCapacity(int capacity)
{
    d->cache.setCapacity(capacity);
}

int PageRouter::preloadedPoolCapacity() const
{
    return d->preloaded.capacity();
}

void PageRouter::setPreloadedPoolCapacity(int capacity)
{
    d->preloaded.setCapacity(capacity);
}

QQmlPropertyMap *PageRouter::params() const
{
    return d->params;
}

void PageRouter::navigateToRoute(QJSValue route)
{
    QVector<RouteParsing::SkippedEntry> skipped;
    const QVector<RouteDescription> routes = RouteParsing::parseRouteList(route, &skipped);
    // The stack is taken down before the new one is built: a navigation that cannot be
    // completed must not begin, or one mistyped name would leave an empty window.
    if (!d->canShow(routes, skipped)) {
        return;
    }
    QList<ParsedRoute *> working = d->current.mid(0, routes.size());
    for (int i = 0; i < routes.size(); ++i) {
        const RouteDescription &wanted = routes.at(i);
        if (i >= working.size()) {
            working.append(new ParsedRoute(wanted));
        } else if (working.at(i)->name != wanted.name || !RouteData::equal(working.at(i)->data, wanted.data)) {
            working[i] = new ParsedRoute(wanted);
        }
        working[i]->properties = wanted.properties;
    }
    const QList<ParsedRoute *> leaving = d->current;
    for (ParsedRoute *record : leaving) {
        if (!working.contains(record)) {
            d->placeInCache(record);
        }
    }
    if (d->pageStack) {
        d->pageStack->clear();
    }
    d->current.clear();
    for (ParsedRoute *record : qAsConst(working)) {
        d->push(record);
    }
    d->reevaluateParams();
    Q_EMIT navigationChanged();
}

// Compares from the bottom: with [a, b] on the stack, [a] is active and [a, b, c] is not. An empty
// list is active on any stack.
bool PageRouter::routeActive(QJSValue route)
{
    const QVector<RouteDescription> routes = RouteParsing::parseRouteList(route);
    if (d->current.size() < routes.size()) {
        return false;
    }
    for (int i = 0; i < routes.size(); ++i) {
        const RouteDescription &wanted = routes.at(i);
        const ParsedRoute *record = d->current.at(i);
        if (record->name != wanted.name) {
            return false;
        }
        // A route given without data matches whatever data the record has.
        if (wanted.data.isValid() && !RouteData::equal(record->data, wanted.data)) {
            return false;
        }
    }
    return true;
}

void PageRouter::pushRoute(QJSValue route)
{
    d->push(new ParsedRoute(RouteParsing::parseRoute(route)));
    Q_EMIT navigationChanged();
}

void PageRouter::popRoute()
{
    if (d->current.isEmpty()) {
        return;
    }
    // Off the stack first, because placeInCache may delete the record.
    ParsedRoute *record = d->current.takeLast();
    if (d->pageStack && record->item) {
        d->pageStack->removeItem(record->item.data());
    }
    d->placeInCache(record);
    d->reevaluateParams();
    Q_EMIT navigationChanged();
}

void PageRouter::bringToView(QJSValue route)
{
    if (route.isNumber()) {
        if (d->pageStack) {
            d->pageStack->setCurrentIndex(Numeric::truncated(route.toNumber()));
        }
        return;
    }
    const RouteDescription wanted = RouteParsing::parseRoute(route);
    for (int i = 0; i < d->current.size(); ++i) {
        const ParsedRoute *record = d->current.at(i);
        if (record->name == wanted.name && RouteData::equal(record->data, wanted.data)) {
            if (d->pageStack) {
                d->pageStack->setCurrentIndex(i);
            }
            return;
        }
    }
    qCWarning(QuilloraLog) << "Route" << wanted.name << "with data" << wanted.data << "is not on the current stack of routes.";
}

// Builds new script objects on each call, so it is a snapshot that does not follow later
// navigation. Without an engine the result is undefined.
QJSValue PageRouter::currentRoutes() const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine) {
        return QJSValue();
    }
    QJSValue result = engine->newArray(uint(d->current.size()));
    for (int i = 0; i < d->current.size(); ++i) {
        const ParsedRoute *record = d->current.at(i);
        QJSValue object = engine->newObject();
        object.setProperty(QStringLiteral("route"), record->name);
        object.setProperty(QStringLiteral("data"), engine->toScriptValue(record->data));
        // Written after route and data, so a page property with either name takes that field's
        // place.
        for (auto it = record->properties.cbegin(); it != record->properties.cend(); ++it) {
            object.setProperty(it.key(), engine->toScriptValue(it.value()));
        }
        result.setProperty(quint32(i), object);
    }
    return result;
}

void PageRouter::classBegin()
{
}

// Runs once the QML properties are set, so routes, pageStack and initialRoute may be declared in
// any order. Records pushed before this point are dropped, and the stack starts with the initial
// route alone.
void PageRouter::componentComplete()
{
    if (!d->pageStack) {
        qCCritical(QuilloraLog) << "PageRouter should be created with a ColumnView. Not doing so is undefined behaviour, and is likely to "
                                   "result in a crash upon further interaction.";
        return;
    }
    d->announcePageStack();
    const QList<ParsedRoute *> records = d->current;
    d->current.clear();
    qDeleteAll(records);
    d->push(new ParsedRoute(RouteParsing::parseRoute(d->initialRoute)));
}

PageRouterAttached *PageRouter::qmlAttachedProperties(QObject *object)
{
    return new PageRouterAttached(object);
}

// Maps pages to their records, then climbs from the object to the nearest page. Records still
// waiting for their component are not considered.
QVariant PageRouter::dataFor(QObject *object) const
{
    // Cache, then preload pool, then the stack: a later one wins for the same page.
    QHash<const QObject *, const ParsedRoute *> records;
    for (const RouteCache *pool : {&d->cache, &d->preloaded}) {
        const QVector<ParsedRoute *> held = pool->records();
        for (const ParsedRoute *record : held) {
            if (record->item) {
                records.insert(record->item, record);
            }
        }
    }
    for (const ParsedRoute *record : qAsConst(d->current)) {
        if (record->item) {
            records.insert(record->item, record);
        }
    }
    if (records.isEmpty()) {
        return QVariant();
    }
    // Visual parents come first. An object that is no item skips this walk.
    for (QQuickItem *item = qobject_cast<QQuickItem *>(object); item; item = item->parentItem()) {
        if (const ParsedRoute *record = records.value(item)) {
            return record->data;
        }
    }
    // Reaches the page from objects without a visual parent, such as a Timer declared in it.
    for (QObject *ancestor = object; ancestor; ancestor = ancestor->parent()) {
        if (const ParsedRoute *record = records.value(ancestor)) {
            return record->data;
        }
    }
    return QVariant();
}

// Follows object parents only, and the first page found decides: in a page at position 1 while the
// view shows 2, the answer is false. Without a view it is false too.
bool PageRouter::isCurrent(QObject *object) const
{
    for (QObject *ancestor = object; ancestor; ancestor = ancestor->parent()) {
        const int index = d->currentIndexOf(ancestor);
        if (index >= 0) {
            return d->pageStack && d->pageStack->currentIndex() == index;
        }
    }
    qCWarning(QuilloraLog) << "Object" << object << "not in current routes";
    return false;
}

// For an object in page b of [a, b, c] and a route x, the stack becomes [a, b, x], or [a, x] with
// replace. Page c goes to placeInCache either way.
void PageRouter::navigateFrom(QObject *object, const QJSValue &route, bool replace)
{
    const QVector<RouteDescription> routes = RouteParsing::parseRouteList(route);

    QSet<const QObject *> ancestors;
    // Climbs the visual parents from the object and again from each of its object parents, since a
    // page may be reachable only by changing from one tree to the other.
    const auto addParentItems = [&ancestors](QObject *of) {
        if (auto item = qobject_cast<QQuickItem *>(of)) {
            for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
                ancestors.insert(parent);
            }
        }
    };
    addParentItems(object);
    for (QObject *parent = object ? object->parent() : nullptr; parent; parent = parent->parent()) {
        ancestors.insert(parent);
        addParentItems(parent);
    }

    int index = -1;
    // The lowest page on the stack that holds the object is chosen.
    for (int i = 0; i < d->current.size() && index < 0; ++i) {
        if (d->current.at(i)->item && ancestors.contains(d->current.at(i)->item)) {
            index = i;
        }
    }
    if (index < 0) {
        qCWarning(QuilloraLog) << "Object" << object << "not in current routes";
        return;
    }

    ParsedRoute *here = d->current.at(index);
    // Copied before anything is removed, as removing here would shift the positions.
    const QList<ParsedRoute *> above = d->current.mid(index + 1);
    if (d->pageStack) {
        d->pageStack->pop(here->item);
    }
    if (replace) {
        d->current.removeAt(index);
        d->reevaluateParams();
        if (d->pageStack) {
            d->pageStack->removeItem(here->item.data());
        }
        // Neither on the stack nor worth keeping: the record goes, and its page with it.
        delete here;
    }
    for (ParsedRoute *record : above) {
        // Removed from the stack before placeInCache, which may delete the record.
        d->current.removeOne(record);
        d->reevaluateParams();
        d->placeInCache(record);
    }
    // An undefined route means going back only, so whatever the parser made of it is not pushed.
    if (!route.isUndefined()) {
        for (const RouteDescription &description : routes) {
            d->push(new ParsedRoute(description));
        }
    }
    Q_EMIT navigationChanged();
}

void PageRouter::preload(const QJSValue &route)
{
    d->preload(new ParsedRoute(RouteParsing::parseRoute(route)));
}

// Deletes the pooled record for exactly this name and data; cached pages stay.
void PageRouter::unpreload(const QJSValue &route)
{
    const RouteDescription description = RouteParsing::parseRoute(route);
    delete d->preloaded.take({description.name, description.data});
}

// Null outside a BuildingPage scope.
PageRouter *PageRouter::routerBuildingPage()
{
    return buildingRouter;
}

/*!
    \qmltype PageRouter
    \instantiates PageRouter
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-columnview
    \since org.vesk.quillora 2.12
    \brief Drives a ColumnView by route names, with a cache of the pages it leaves.

    Each PageRoute names a page component. A route description is a name, an object
    \c{{route, data, ...page properties}}, or an array of these for a whole stack. The router
    keeps the \l pageStack's columns in step with the routes: navigateToRoute() replaces the
    stack but keeps the pages of the bottom routes that stay the same, pushRoute() and
    popRoute() add and remove one. Pages of routes with \c cache: true wait in a
    cost-bounded cache when they leave the stack and come back for the same name and equal
    data; the least recently left page is evicted first. A navigation with a name that no
    route has is reported and changes nothing.

    Attached to an item of a page, \c PageRouter gives that page's \c data and navigation
    relative to it (see PageRouterAttached).

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Q.ColumnView {
        id: view
        anchors.fill: parent

        Q.PageRouter {
            pageStack: view
            initialRoute: "inbox"

            Q.PageRoute {
                name: "inbox"
                Component {
                    ListView {
                        model: 20
                        delegate: Text {
                            text: qsTr("Message %1").arg(index + 1)
                            MouseArea {
                                anchors.fill: parent
                                onClicked: Q.PageRouter.pushFromHere({ route: "message", data: index })
                            }
                        }
                    }
                }
            }
            Q.PageRoute {
                name: "message"
                cache: true
                Component {
                    Text { text: qsTr("Message %1").arg(Q.PageRouter.data + 1) }
                }
            }
        }
    }
    \endqml
*/

/*!
    \qmlproperty list<PageRoute> PageRouter::routes
    \readonly
    \default
    The routes the router knows, declared as its children.
*/

/*!
    \qmlproperty var PageRouter::initialRoute
    The route description the router navigates to when it is complete: undefined by default,
    which leaves the stack empty.
*/

/*!
    \qmlproperty ColumnView PageRouter::pageStack
    The view whose columns are the pages of the current routes. Null by default; the router
    does nothing without one.
*/

/*!
    \qmlproperty int PageRouter::cacheCapacity
    The total cost of the pages the cache keeps once they leave the stack: 10 by default. A page
    counts its route's \c cost, and at least 1.
*/

/*!
    \qmlproperty int PageRouter::preloadedPoolCapacity
    The total cost of the pages made ahead of time by preloading (see PreloadRouteGroup) that
    the router keeps: 10 by default.
*/

/*!
    \qmlproperty QQmlPropertyMap PageRouter::params
    \readonly
    The properties of the current route's description other than \c route and \c data, by
    name.
*/

/*!
    \qmlsignal PageRouter::currentIndexChanged()
    Emitted when the \l pageStack's current column changes.
*/

/*!
    \qmlsignal PageRouter::navigationChanged()
    Emitted after every change of the stack of routes.
*/

/*!
    \qmlmethod void PageRouter::navigateToRoute(var route)
    Replaces the stack with \a route, a route description or an array of them, keeping the
    pages of the bottom routes that stay the same.
*/

/*!
    \qmlmethod bool PageRouter::routeActive(var route)
    Returns whether \a route, a route description or an array of them, is a prefix of the
    current stack.
*/

/*!
    \qmlmethod void PageRouter::pushRoute(var route)
    Pushes \a route, a route description, on top of the stack.
*/

/*!
    \qmlmethod void PageRouter::popRoute()
    Removes the top route of the stack.
*/

/*!
    \qmlmethod void PageRouter::bringToView(var route)
    Makes a page of the stack current: \a route is its position, or a route description
    whose first page in the stack is meant.
*/

/*!
    \qmlmethod var PageRouter::currentRoutes()
    Returns the current stack as an array of objects \c{{route, data, ...properties}}, bottom
    first.
*/

/*!
    \qmlattachedproperty PageRouter PageRouter::router
    The router of the page that holds the item: found up the item tree, or set.
*/

/*!
    \qmlattachedproperty var PageRouter::data
    The data of the route of the page that holds the item.
*/

/*!
    \qmlattachedproperty bool PageRouter::isCurrent
    \readonly
    Whether the page that holds the item is the current one.
*/

/*!
    \qmlattachedproperty var PageRouter::watchedRoute
    A route description (or array) to watch; see \l watchedRouteActive. Undefined by default.
*/

/*!
    \qmlattachedproperty bool PageRouter::watchedRouteActive
    \readonly
    Whether \l watchedRoute is a prefix of the current stack.
*/

/*!
    \qmlattachedproperty PreloadRouteGroup PageRouter::preload
    \readonly
    A route to make ahead of time while the page shows: \c preload.route and
    \c preload.when. See PreloadRouteGroup.
*/

/*!
    \qmlattachedmethod void PageRouter::pushFromHere(var route)
    Removes the routes above the page that holds the item, then pushes \a route.
*/

/*!
    \qmlattachedmethod void PageRouter::popFromHere()
    Removes the routes above the page that holds the item.
*/

/*!
    \qmlattachedmethod void PageRouter::replaceFromHere(var route)
    Replaces the page that holds the item, and everything above it, with \a route.
*/

/*!
    \qmltype PageRouterAttached
    \instantiates PageRouterAttached
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-columnview
    \since org.vesk.quillora 2.12
    \brief The object that \c PageRouter attaches to the items of a page.

    Reached as \c PageRouter.<name> in an item of a page that a PageRouter made; not created on
    its own. It gives the page's route data and navigation relative to the page.
*/

/*!
    \qmlproperty PageRouter PageRouterAttached::router
    The router of the page that holds the item: found up the item tree, or set.
*/

/*!
    \qmlproperty var PageRouterAttached::data
    The data of the route of the page that holds the item.
*/

/*!
    \qmlproperty bool PageRouterAttached::isCurrent
    \readonly
    Whether the page that holds the item is the current one.
*/

/*!
    \qmlproperty var PageRouterAttached::watchedRoute
    A route description (or array) to watch; see \l watchedRouteActive. Undefined by default.
*/

/*!
    \qmlproperty bool PageRouterAttached::watchedRouteActive
    \readonly
    Whether \l watchedRoute is a prefix of the current stack.
*/

/*!
    \qmlproperty PreloadRouteGroup PageRouterAttached::preload
    \readonly
    A route to make ahead of time while the page shows.
*/

/*!
    \qmlsignal PageRouterAttached::navigationChanged()
    Emitted after every change of the router's stack.
*/

/*!
    \qmlmethod void PageRouterAttached::navigateToRoute(var route)
    As PageRouter::navigateToRoute(): replaces the stack with \a route.
*/

/*!
    \qmlmethod bool PageRouterAttached::routeActive(var route)
    As PageRouter::routeActive(): returns whether \a route is a prefix of the stack.
*/

/*!
    \qmlmethod void PageRouterAttached::pushRoute(var route)
    As PageRouter::pushRoute(): pushes \a route on top of the stack.
*/

/*!
    \qmlmethod void PageRouterAttached::popRoute()
    As PageRouter::popRoute(): removes the top route.
*/

/*!
    \qmlmethod void PageRouterAttached::bringToView(var route)
    As PageRouter::bringToView(): makes the page of \a route current.
*/

/*!
    \qmlmethod void PageRouterAttached::pushFromHere(var route)
    Removes the routes above the page that holds the item, then pushes \a route.
*/

/*!
    \qmlmethod void PageRouterAttached::popFromHere()
    Removes the routes above the page that holds the item.
*/

/*!
    \qmlmethod void PageRouterAttached::replaceFromHere(var route)
    Replaces the page that holds the item, and everything above it, with \a route.
*/
