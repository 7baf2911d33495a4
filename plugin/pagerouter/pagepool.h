#ifndef QUILLORA_PLUGIN_PAGEPOOL_H
#define QUILLORA_PLUGIN_PAGEPOOL_H

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <memory>

/**
 * Loads pages by URL and, while caching is on, keeps one live page per URL so that coming back
 * to a URL reuses its page. Cached pages belong to the pool; without caching the pool keeps
 * only the compiled components and leaves the pages to the script engine.
 */
class PagePool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl lastLoadedUrl READ lastLoadedUrl NOTIFY lastLoadedUrlChanged)
    Q_PROPERTY(QQuickItem *lastLoadedItem READ lastLoadedItem NOTIFY lastLoadedItemChanged)
    Q_PROPERTY(QList<QObject *> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(QList<QUrl> urls READ urls NOTIFY urlsChanged)
    Q_PROPERTY(bool cachePages READ cachePages WRITE setCachePages NOTIFY cachePagesChanged)

public:
    explicit PagePool(QObject *parent = nullptr);
    ~PagePool() override;

    QUrl lastLoadedUrl() const;
    QQuickItem *lastLoadedItem() const;
    QList<QObject *> items() const;
    QList<QUrl> urls() const;

    bool cachePages() const;
    void setCachePages(bool cache);

    /// The page at @p url, loaded or taken from the pool; with a callable @p callback the page
    /// is passed to it instead and null is returned.
    Q_INVOKABLE QQuickItem *loadPage(const QString &url, QJSValue callback = QJSValue());
    /// As loadPage, creating a new page with @p properties as its initial properties.
    Q_INVOKABLE QQuickItem *loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback = QJSValue());
    Q_INVOKABLE QUrl urlForPage(QQuickItem *item) const;
    Q_INVOKABLE QQuickItem *pageForUrl(const QUrl &url) const;
    /// Whether the pool holds @p page, given as an item or as a URL string.
    Q_INVOKABLE bool contains(const QVariant &page) const;
    Q_INVOKABLE void deletePage(const QVariant &page);
    /// @p file resolved against the pool's QML context, unless it has a scheme.
    Q_INVOKABLE QUrl resolvedUrl(const QString &file) const;
    Q_INVOKABLE bool isLocalUrl(const QUrl &url) const;
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void lastLoadedUrlChanged();
    void lastLoadedItemChanged();
    void itemsChanged();
    void urlsChanged();
    void cachePagesChanged();

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif
