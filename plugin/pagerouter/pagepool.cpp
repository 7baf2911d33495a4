#include "pagepool.h"

#include "loggingcategory.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

// itemForUrl and urlForItem must change together: each entry in one has its reverse in the other.
class PagePool::Private
{
public:
    explicit Private(PagePool *q)
        : q(q)
    {
    }

    PagePool *const q;
    QHash<QUrl, QQuickItem *> itemForUrl;
    QHash<QQuickItem *, QUrl> urlForItem;
    // Filled only while caching is off. Guarded: a component may be scheduled for deletion.
    QHash<QUrl, QPointer<QQmlComponent>> componentForUrl;
    QUrl lastLoadedUrl;
    QPointer<QQuickItem> lastLoadedItem;
    bool cachePages = true;

    QQuickItem *createPage(QQmlComponent *component, const QVariantMap &properties);
    void callBack(const QJSValue &callback, QQuickItem *item);
    void record(const QUrl &url, QQuickItem *item);
    void forget(QQuickItem *item);
    void keepComponent(const QUrl &url, QQmlComponent *component);
    void dropComponent(const QUrl &url, QQmlComponent *component);
    QQuickItem *itemOf(const QVariant &page, bool *isItem) const;
};

// Returns null on any failure, after logging it and disposing of whatever object was made.
// Ownership of a returned page is still undecided, and the caller has to set it.
QQuickItem *PagePool::Private::createPage(QQmlComponent *component, const QVariantMap &properties)
{
    // Initial properties are in place before creation completes, so the page's bindings and
    // completion handlers already see them.
    QObject *object = component->createWithInitialProperties(properties, qmlContext(q));
    if (!object || component->isError()) {
        qCWarning(QuilloraLog) << component->errors();
        if (object) {
            object->deleteLater();
        }
        return nullptr;
    }
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(QuilloraLog) << "Storing Non-QQuickItem in PagePool not supported";
        object->deleteLater();
        return nullptr;
    }
    return item;
}

// Set the item's ownership before calling this: wrapping a parentless object with no explicit
// ownership hands it to the script engine. Without an engine the callback is skipped.
void PagePool::Private::callBack(const QJSValue &callback, QQuickItem *item)
{
    QJSEngine *engine = qjsEngine(q);
    if (!engine) {
        return;
    }
    // call() is a non-const member, hence the copy of the const callback.
    QJSValue(callback).call({engine->newQObject(item)});
}

// Emits nothing; the caller signals the change once both maps are filled.
void PagePool::Private::record(const QUrl &url, QQuickItem *item)
{
    itemForUrl.insert(url, item);
    urlForItem.insert(item, url);
    // A cached page may still be destroyed by someone else; never hand out a dangling one.
    QObject::connect(item, &QObject::destroyed, q, [this, item]() {
        forget(item);
    });
}

// Runs while the item is being destroyed, so the pointer serves only as a hash key and must not be
// dereferenced.
void PagePool::Private::forget(QQuickItem *item)
{
    const auto found = urlForItem.constFind(item);
    if (found == urlForItem.cend()) {
        return;
    }
    // The URL has to be read from the entry before that entry is erased.
    itemForUrl.remove(found.value());
    urlForItem.erase(found);
    Q_EMIT q->itemsChanged();
    Q_EMIT q->urlsChanged();
}

// Holds one component per URL. A different one already stored is scheduled for deletion, while
// storing the same one again changes nothing.
void PagePool::Private::keepComponent(const QUrl &url, QQmlComponent *component)
{
    QPointer<QQmlComponent> &slot = componentForUrl[url];
    if (slot && slot != component) {
        slot->deleteLater();
    }
    slot = component;
}

// Erases the stored entry only if it is this very component, so another one kept under the same
// URL survives. Deletion is deferred because this can run inside the component's own statusChanged
// signal.
void PagePool::Private::dropComponent(const QUrl &url, QQmlComponent *component)
{
    const auto found = componentForUrl.constFind(url);
    if (found != componentForUrl.cend() && found.value() == component) {
        componentForUrl.erase(found);
    }
    component->deleteLater();
}

// isItem says only that the variant holds a QObject pointer. True with a null result means an
// object that is not a QQuickItem, or a null pointer.
QQuickItem *PagePool::Private::itemOf(const QVariant &page, bool *isItem) const
{
    *isItem = QMetaType::typeFlags(page.userType()) & QMetaType::PointerToQObject;
    return *isItem ? qobject_cast<QQuickItem *>(page.value<QObject *>()) : nullptr;
}

PagePool::PagePool(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
}

PagePool::~PagePool()
{
    // The pool's pages go with it, except those still shown somewhere: the script engine
    // collects them once nothing refers to them any more.
    for (QQuickItem *item : qAsConst(d->urlForItem).keys()) {
        // Keeps the page's later destruction from calling forget() on a pool that is gone.
        QObject::disconnect(item, &QObject::destroyed, this, nullptr);
        if (!item->parentItem()) {
            item->deleteLater();
        }
        QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
    }
}

QUrl PagePool::lastLoadedUrl() const
{
    return d->lastLoadedUrl;
}

// Becomes null when the page is destroyed, while lastLoadedUrl() keeps its value.
QQuickItem *PagePool::lastLoadedItem() const
{
    return d->lastLoadedItem;
}

QList<QObject *> PagePool::items() const
{
    QList<QObject *> result;
    result.reserve(d->itemForUrl.size());
    for (QQuickItem *item : qAsConst(d->itemForUrl)) {
        result.append(item);
    }
    return result;
}

// Comes from a different hash than items(), so positions in the two lists need not correspond; use
// urlForPage() to pair them.
QList<QUrl> PagePool::urls() const
{
    return d->urlForItem.values();
}

bool PagePool::cachePages() const
{
    return d->cachePages;
}

// Switching off empties the pool first. Switching on keeps the stored components: the next
// successful load of such a URL builds its page from the component and then drops it.
void PagePool::setCachePages(bool cache)
{
    if (cache == d->cachePages) {
        return;
    }
    if (!cache) {
        clear();
    }
    d->cachePages = cache;
    Q_EMIT cachePagesChanged();
}

QQuickItem *PagePool::loadPage(const QString &url, QJSValue callback)
{
    return loadPageWithProperties(url, QVariantMap(), callback);
}

// With a callable callback the page goes to the callback and the return value is null. Without
// one, null means that loading failed or could not finish at once. A failure is not reported to
// the callback.
QQuickItem *PagePool::loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback)
{
    const QUrl resolved = resolvedUrl(url);
    const bool hasCallback = callback.isCallable();

    // A cached page is returned as it is; the properties passed in are not applied to it.
    if (QQuickItem *cached = d->itemForUrl.value(resolved)) {
        // Set before the callback runs, so a script reading these values there sees this page.
        d->lastLoadedUrl = resolved;
        d->lastLoadedItem = cached;
        if (hasCallback) {
            d->callBack(callback, cached);
            Q_EMIT lastLoadedUrlChanged();
            Q_EMIT lastLoadedItemChanged();
            return nullptr;
        }
        Q_EMIT lastLoadedUrlChanged();
        Q_EMIT lastLoadedItemChanged();
        return cached;
    }

    QQmlEngine *engine = qmlEngine(this);
    QQmlComponent *component = d->componentForUrl.value(resolved);
    if (!component) {
        // An engine is needed only to make a new component; a kept one can be used without this
        // check.
        if (!engine) {
            return nullptr;
        }
        // Local files are normally ready when the constructor returns, whereas a network URL is
        // still loading. The pool is the parent, so a component that is never dropped goes with
        // it.
        component = new QQmlComponent(engine, resolved, QQmlComponent::PreferSynchronous, this);
    }

    if (component->isReady()) {
        QQuickItem *item = d->createPage(component, properties);
        if (!item) {
            return nullptr;
        }
        // A cached item makes its component redundant. Without caching it is the reverse: the
        // component stays, to spare the next load of this URL the compilation.
        if (d->cachePages) {
            d->dropComponent(component->url(), component);
            // Must come before the callback, or the engine could claim the parentless page and
            // collect it while the maps still point to it.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            d->record(component->url(), item);
            Q_EMIT itemsChanged();
            Q_EMIT urlsChanged();
        } else {
            d->keepComponent(component->url(), component);
            QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
        }
        d->lastLoadedUrl = resolved;
        d->lastLoadedItem = item;
        Q_EMIT lastLoadedUrlChanged();
        Q_EMIT lastLoadedItemChanged();
        if (hasCallback) {
            d->callBack(callback, item);
            return nullptr;
        }
        return item;
    }

    // Neither ready nor loading means that the component has failed.
    if (!component->isLoading()) {
        qCWarning(QuilloraLog) << component->errors();
        return nullptr;
    }

    // With no callback there is nowhere to deliver a page later, so the load is abandoned.
    if (!hasCallback) {
        d->dropComponent(resolved, component);
        return nullptr;
    }

    // A remote component: finish when it has loaded. The page made then goes to the callback
    // only; the pool does not record it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // The guard lets the handler notice that the component has been destroyed in the meantime.
    QPointer<QQmlComponent> guard(component);
    *connection = connect(component, &QQmlComponent::statusChanged, this,
                          [this, connection, guard, callback, properties](QQmlComponent::Status status) {
                              // Makes the handler run once. The handle sits in shared storage
                              // because connect() returns it only after the lambda has captured
                              // its copy.
                              QObject::disconnect(*connection);
                              QQmlComponent *component = guard.data();
                              if (!component) {
                                  return;
                              }
                              if (status != QQmlComponent::Ready) {
                                  qCWarning(QuilloraLog) << component->errors();
                                  d->dropComponent(component->url(), component);
                                  return;
                              }
                              if (QQuickItem *item = d->createPage(component, properties)) {
                                  // Nothing else keeps this page: it is the script's to keep or let go.
                                  QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
                                  d->callBack(callback, item);
                              }
                              // Follows the caching setting at the time loading ends, which may
                              // differ from the one when it began.
                              if (d->cachePages) {
                                  d->dropComponent(component->url(), component);
                              } else {
                                  d->keepComponent(component->url(), component);
                              }
                          });
    return nullptr;
}

// Gives an empty URL for an item the pool does not hold.
QUrl PagePool::urlForPage(QQuickItem *item) const
{
    return d->urlForItem.value(item);
}

// Goes through resolvedUrl() so that a relative URL is looked up under the same key that loading
// used.
QQuickItem *PagePool::pageForUrl(const QUrl &url) const
{
    return d->itemForUrl.value(resolvedUrl(url.toString()));
}

// An object is matched by identity only and is never tried as a URL; other values are converted to
// text and resolved.
bool PagePool::contains(const QVariant &page) const
{
    bool isItem = false;
    QQuickItem *item = d->itemOf(page, &isItem);
    if (isItem) {
        return item && d->urlForItem.contains(item);
    }
    if (page.canConvert<QString>()) {
        return d->itemForUrl.contains(resolvedUrl(page.toString()));
    }
    return false;
}

// Accepts a page or its URL. Unlike clear(), it deletes the page even if it still has a parent
// item.
void PagePool::deletePage(const QVariant &page)
{
    if (!contains(page)) {
        return;
    }
    bool isItem = false;
    QQuickItem *item = d->itemOf(page, &isItem);
    if (!isItem) {
        const QString url = page.toString();
        if (url.isEmpty()) {
            return;
        }
        item = d->itemForUrl.value(resolvedUrl(url));
    }
    if (!item || d->urlForItem.value(item).isEmpty()) {
        return;
    }
    QObject::disconnect(item, &QObject::destroyed, this, nullptr);
    // take() removes the item's entry and yields its URL, which then removes the mirrored entry.
    d->itemForUrl.remove(d->urlForItem.take(item));
    item->deleteLater();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

// Produces the key used by the maps. A URL with a scheme is kept; a relative one is resolved
// against the pool's QML context, so "Page.qml" with the base "qrc:/ui/Main.qml" becomes
// "qrc:/ui/Page.qml". Without a context it stays relative.
QUrl PagePool::resolvedUrl(const QString &file) const
{
    const QUrl url(file, QUrl::TolerantMode);
    if (!url.scheme().isEmpty()) {
        return url;
    }
    QQmlContext *context = qmlContext(this);
    return context ? context->resolvedUrl(url) : url;
}

// A URL without a scheme counts as local: "Page.qml" and "qrc:/Page.qml" give true, an http URL
// gives false.
bool PagePool::isLocalUrl(const QUrl &url) const
{
    return url.isLocalFile() || url.scheme().isEmpty() || url.scheme() == QLatin1String("qrc");
}

// Also run by setCachePages() when caching is switched off. The signals are emitted even if the
// pool was already empty.
void PagePool::clear()
{
    for (const QPointer<QQmlComponent> &component : qAsConst(d->componentForUrl)) {
        if (component) {
            component->deleteLater();
        }
    }
    d->componentForUrl.clear();

    for (QQuickItem *item : d->urlForItem.keys()) {
        // The maps are cleared as a whole below, so forget() must not run and signal for single
        // pages.
        QObject::disconnect(item, &QObject::destroyed, this, nullptr);
        // A page still shown is left to the collector rather than pulled out of its view.
        if (!item->parentItem()) {
            item->deleteLater();
        }
        QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
    }
    d->itemForUrl.clear();
    d->urlForItem.clear();

    // All state is reset before the first signal, so handlers see an empty pool.
    d->lastLoadedUrl = QUrl();
    d->lastLoadedItem = nullptr;
    Q_EMIT lastLoadedUrlChanged();
    Q_EMIT lastLoadedItemChanged();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

/*!
    \qmltype PagePool
    \instantiates PagePool
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-columnview
    \since org.vesk.quillora 2.11
    \brief Loads pages by URL and keeps one live page per URL, so that going back reuses it.

    While \l cachePages is on, a page loaded from a URL stays in the pool and comes back the
    next time the URL is asked for; cached pages belong to the pool. Without caching the pool
    keeps only the compiled components and leaves the pages to the script engine.
    PagePoolAction pushes pages from a pool.

    \qml
    Q.PagePool { id: pool }

    Q.PagePoolAction {
        text: qsTr("Settings")
        pagePool: pool
        page: "SettingsPage.qml"
    }
    \endqml
*/

/*!
    \qmlproperty url PagePool::lastLoadedUrl
    \readonly
    The URL of the page loaded last.
*/

/*!
    \qmlproperty Item PagePool::lastLoadedItem
    \readonly
    The page loaded last; null before the first.
*/

/*!
    \qmlproperty list<Item> PagePool::items
    \readonly
    The pages the pool holds.
*/

/*!
    \qmlproperty list<url> PagePool::urls
    \readonly
    The URLs of the pages the pool holds.
*/

/*!
    \qmlproperty bool PagePool::cachePages
    Whether the pool keeps the pages it loads: \c true by default.
*/

/*!
    \qmlmethod Item PagePool::loadPage(string url, function callback)
    Returns the page at \a url, loaded or taken from the pool. With a function as \a callback
    the page is passed to it instead, once loaded, and null is returned.
*/

/*!
    \qmlmethod Item PagePool::loadPageWithProperties(string url, object properties, function callback)
    As loadPage(), giving a newly created page of \a url the initial \a properties; with
    \a callback, the page is passed to it.
*/

/*!
    \qmlmethod url PagePool::urlForPage(Item item)
    Returns the URL that the pool's page \a item was loaded from; empty for another item.
*/

/*!
    \qmlmethod Item PagePool::pageForUrl(url url)
    Returns the pool's page of \a url; null when it holds none.
*/

/*!
    \qmlmethod bool PagePool::contains(var page)
    Returns whether the pool holds \a page, given as an item or as a URL string.
*/

/*!
    \qmlmethod void PagePool::deletePage(var page)
    Removes \a page, given as an item or as a URL string, from the pool and destroys it.
*/

/*!
    \qmlmethod url PagePool::resolvedUrl(string file)
    Returns \a file resolved against the pool's QML context, unless it has a scheme.
*/

/*!
    \qmlmethod bool PagePool::isLocalUrl(url url)
    Returns whether \a url is local: a file, a \c qrc URL or one without a scheme.
*/

/*!
    \qmlmethod void PagePool::clear()
    Removes every page from the pool and destroys the pages it owns.
*/
