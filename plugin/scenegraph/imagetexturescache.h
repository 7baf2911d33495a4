#ifndef QUILLORA_PLUGIN_IMAGETEXTURESCACHE_H
#define QUILLORA_PLUGIN_IMAGETEXTURESCACHE_H

#include <QQuickWindow>
#include <QSharedPointer>

#include <memory>

class QImage;
class QSGTexture;

/**
 * One scene-graph texture per image and window, shared by every node that shows the image.
 *
 * The cache never owns a texture: the handles it gives out do. When the last handle to a
 * texture goes, its entry leaves the cache and the texture is deleted, so an entry exists
 * exactly as long as some node uses it. Lookups, insertions and those removals are serialised,
 * so windows that render on threads of their own may share the cache.
 */
class ImageTexturesCache
{
public:
    ImageTexturesCache();
    ~ImageTexturesCache();

    ImageTexturesCache(const ImageTexturesCache &) = delete;
    ImageTexturesCache &operator=(const ImageTexturesCache &) = delete;

    /// The process-wide cache; null only while the process is being torn down.
    static ImageTexturesCache *instance();

    /**
     * A shared handle on the texture of @p image in @p window, created with @p options when no
     * node of that window holds one. Without TextureCanUseAtlas in @p options the texture is
     * never an atlas texture: a cached atlas texture is then answered with a private copy that
     * is not cached. Null for a null window or image, or when the window cannot create
     * textures yet (its scene graph is not initialised). Call it where the window's graphics
     * context is usable, normally in a paint-node update.
     */
    QSharedPointer<QSGTexture> loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options);
    /// As above, with no creation options (and so no atlas texture).
    QSharedPointer<QSGTexture> loadTexture(QQuickWindow *window, const QImage &image);

    /// The number of (image, window) entries alive now; for diagnostics and tests.
    int entryCount() const;

private:
    class Private;
    // Shared with the deleters of the handles given out, which may outlive the cache.
    std::shared_ptr<Private> d;
};

#endif
