#include "scenegraph/imagetexturescache.h"

#include <QHash>
#include <QImage>
#include <QSGTexture>
#include <QWeakPointer>

#include <mutex>

namespace
{
struct Entry {
    QWeakPointer<QSGTexture> handle;
    // Identifies the texture the entry was made for, so that the deleter of an old texture
    // never removes the entry of its successor.
    const QSGTexture *texture = nullptr;
};
} // namespace

class ImageTexturesCache::Private
{
public:
    // A std::mutex rather than a QMutex: ThreadSanitizer sees its locking, and Qt's futex-based
    // one it does not.
    mutable std::mutex mutex;
    // image cache key -> window -> weak handle. Windows are keys only, never dereferenced.
    QHash<qint64, QHash<const QQuickWindow *, Entry>> entries;

    void remove(qint64 key, const QQuickWindow *window, const QSGTexture *texture)
    {
        std::lock_guard<std::mutex> locker(mutex);
        auto perKey = entries.find(key);
        if (perKey == entries.end()) {
            return;
        }
        auto entry = perKey->find(window);
        if (entry != perKey->end() && entry->texture == texture) {
            perKey->erase(entry);
        }
        if (perKey->isEmpty()) {
            entries.erase(perKey);
        }
    }
};

Q_GLOBAL_STATIC(ImageTexturesCache, s_cache)

ImageTexturesCache::ImageTexturesCache()
    : d(std::make_shared<Private>())
{
}

ImageTexturesCache::~ImageTexturesCache() = default;

ImageTexturesCache *ImageTexturesCache::instance()
{
    return s_cache.isDestroyed() ? nullptr : s_cache();
}

QSharedPointer<QSGTexture> ImageTexturesCache::loadTexture(QQuickWindow *window, const QImage &image)
{
    return loadTexture(window, image, {});
}

QSharedPointer<QSGTexture> ImageTexturesCache::loadTexture(QQuickWindow *window, const QImage &image,
                                                           QQuickWindow::CreateTextureOptions options)
{
    if (!window || image.isNull()) {
        return {};
    }
    const qint64 key = image.cacheKey();

    QSharedPointer<QSGTexture> texture;
    {
        std::lock_guard<std::mutex> locker(d->mutex);
        const auto perKey = d->entries.constFind(key);
        if (perKey != d->entries.constEnd()) {
            // Null when the last handle is going away on another thread right now: that
            // texture is as good as gone, so make a new one.
            texture = perKey->value(window).handle.toStrongRef();
        }
        if (!texture) {
            QSGTexture *created = window->createTextureFromImage(image, options);
            if (!created) {
                return {};
            }
            std::weak_ptr<Private> cache = d;
            texture.reset(created, [cache, key, window](QSGTexture *dying) {
                if (const auto alive = cache.lock()) {
                    alive->remove(key, window, dying);
                }
                delete dying;
            });
            d->entries[key].insert(window, Entry{texture, created});
        }
    }

    if (!options.testFlag(QQuickWindow::TextureCanUseAtlas) && texture->isAtlasTexture()) {
        // The caller needs a texture of its own (it repeats or maps the whole 0..1 range);
        // the shared one stays cached for everybody else.
        QSGTexture *own = window->createTextureFromImage(image, options);
        return own ? QSharedPointer<QSGTexture>(own) : QSharedPointer<QSGTexture>();
    }
    return texture;
}

int ImageTexturesCache::entryCount() const
{
    std::lock_guard<std::mutex> locker(d->mutex);
    int count = 0;
    for (const auto &perKey : qAsConst(d->entries)) {
        count += perKey.size();
    }
    return count;
}
