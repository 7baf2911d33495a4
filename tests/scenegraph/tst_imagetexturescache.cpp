#include "faketextures.h"
#include "quilloratest.h"

#include "scenegraph/imagetexturescache.h"
#include "scenegraph/managedtexturenode.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QThread>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace
{
QImage solidImage(QRgb rgb, int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(rgb);
    return image;
}

// Shows one image through the cache, as an icon does: the texture is looked up in the paint
// node update, on the render thread, and kept by a ManagedTextureNode.
class TextureUser : public QQuickItem
{
public:
    TextureUser(ImageTexturesCache *cache, QQuickItem *parent)
        : QQuickItem(parent)
        , m_cache(cache)
    {
        setFlag(ItemHasContents);
        setSize(QSizeF(16, 16));
    }

    void show(const QImage &image, QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas)
    {
        m_image = image;
        m_options = options;
        m_changed = true;
        update();
    }

    // What the node shows; written on the render thread while the GUI thread is blocked.
    QSGTexture *texture() const
    {
        return m_texture.load();
    }
    QThread *renderThread() const
    {
        return m_renderThread.load();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        m_renderThread = QThread::currentThread();
        auto node = static_cast<ManagedTextureNode *>(oldNode);
        if (m_changed) {
            m_changed = false;
            QSharedPointer<QSGTexture> texture = m_cache->loadTexture(window(), m_image, m_options);
            if (!texture) {
                delete node;
                m_texture = nullptr;
                return nullptr;
            }
            if (!node) {
                node = new ManagedTextureNode;
            }
            node->setTexture(texture);
            m_texture = texture.data();
        }
        if (node) {
            node->setRect(boundingRect());
        }
        return node;
    }

private:
    ImageTexturesCache *const m_cache;
    QImage m_image;
    QQuickWindow::CreateTextureOptions m_options;
    bool m_changed = false;
    std::atomic<QSGTexture *> m_texture{nullptr};
    std::atomic<QThread *> m_renderThread{nullptr};
};

// Loads and drops textures on a window's render thread while the window renders, that is while
// the GUI thread runs on: the render threads of two windows then use the cache at the same
// time, which paint-node updates (serialised by the GUI thread's synchronisation) never do.
class RenderThreadLoader
{
public:
    static constexpr int slotCount = 6;
    static constexpr int rounds = 200;

    RenderThreadLoader(ImageTexturesCache *cache, QQuickWindow *window, const std::vector<QImage> &images)
        : m_cache(cache)
        , m_window(window)
        , m_images(images)
        , m_connection(QObject::connect(
              window, &QQuickWindow::beforeRendering, window,
              [this] {
                  load();
              },
              Qt::DirectConnection))
    {
        for (auto &texture : m_shown) {
            texture = nullptr;
        }
    }
    ~RenderThreadLoader()
    {
        QObject::disconnect(m_connection);
    }

    /// From the next frame on, holds no texture.
    void release()
    {
        m_release = true;
    }
    int loads() const
    {
        return m_loads.load();
    }
    /// Times a load answered another texture than the one held for the same image.
    int mismatches() const
    {
        return m_mismatches.load();
    }
    /// The texture held for image @p index after the last frame, or null.
    QSGTexture *shown(int index) const
    {
        return m_shown[index].load();
    }

private:
    struct Held {
        int image = -1;
        QSharedPointer<QSGTexture> texture;
    };

    void load()
    {
        if (m_release) {
            m_held = {};
            return;
        }
        // A third of the slots drops its handle (the last one runs the deleter) and the others
        // take one, for images that change every other round. Many rounds a frame, so that both
        // render threads are at it at once rather than one after the other.
        for (int round = 0; round < rounds; ++round) {
            ++m_round;
            for (int slot = 0; slot < slotCount; ++slot) {
                if ((slot + m_round) % 3 == 0) {
                    m_held[slot] = {};
                    continue;
                }
                const int image = (slot + m_round / 2) % int(m_images.size());
                QSharedPointer<QSGTexture> texture = m_cache->loadTexture(m_window, m_images[image], QQuickWindow::TextureCanUseAtlas);
                ++m_loads;
                for (const Held &other : m_held) {
                    if (other.image == image && other.texture && other.texture != texture) {
                        ++m_mismatches;
                    }
                }
                m_held[slot] = {image, texture};
            }
        }
        for (int image = 0; image < int(m_images.size()) && image < 3; ++image) {
            QSGTexture *texture = nullptr;
            for (const Held &held : m_held) {
                if (held.image == image && held.texture) {
                    texture = held.texture.data();
                }
            }
            m_shown[image] = texture;
        }
    }

    ImageTexturesCache *const m_cache;
    QQuickWindow *const m_window;
    const std::vector<QImage> &m_images;
    QMetaObject::Connection m_connection;
    // Render thread only.
    std::array<Held, slotCount> m_held;
    int m_round = 0;
    // Read by the test.
    std::atomic<bool> m_release{false};
    std::atomic<int> m_loads{0};
    std::atomic<int> m_mismatches{0};
    std::array<std::atomic<QSGTexture *>, 3> m_shown;
};

std::unique_ptr<QQuickWindow> shownWindow()
{
    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 200);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return nullptr;
    }
    return window;
}

// Counts the emissions of a signal that may come from a render thread (QSignalSpy records
// them on the emitting thread, unsynchronised).
class Emissions
{
public:
    template<typename Sender, typename Signal>
    Emissions(Sender *sender, Signal signal)
        : m_connection(QObject::connect(
            sender, signal, sender,
            [this] {
                ++m_count;
            },
            Qt::DirectConnection))
    {
    }
    ~Emissions()
    {
        QObject::disconnect(m_connection);
    }
    int count() const
    {
        return m_count.load();
    }
    bool wait(int atLeast = 1)
    {
        return QTest::qWaitFor(
            [this, atLeast] {
                return count() >= atLeast;
            },
            5000);
    }

private:
    std::atomic<int> m_count{0};
    QMetaObject::Connection m_connection;
};

// Renders one frame of each window and waits until all of them are on screen.
bool renderFrames(const std::vector<QQuickWindow *> &windows)
{
    std::vector<std::unique_ptr<Emissions>> swaps;
    for (QQuickWindow *window : windows) {
        swaps.push_back(std::make_unique<Emissions>(window, &QQuickWindow::frameSwapped));
        window->update();
    }
    for (const auto &swapped : swaps) {
        if (!swapped->wait()) {
            return false;
        }
    }
    return true;
}

bool renderFrame(QQuickWindow *window)
{
    return renderFrames({window});
}

} // namespace

class TestImageTexturesCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharing_data()
    {
        QTest::addColumn<bool>("detach");
        QTest::addColumn<bool>("shared");
        // Copies of a QImage share its cache key until one of them is written to.
        QTest::newRow("implicit copy") << false << true;
        QTest::newRow("detached copy of the same pixels") << true << false;
    }
    void sharing()
    {
        QFETCH(bool, detach);
        QFETCH(bool, shared);
        ImageTexturesCache cache;
        auto window = shownWindow();
        QVERIFY(window);
        const QImage image = solidImage(qRgb(200, 0, 0));
        QImage other = image;
        if (detach) {
            other.setPixel(0, 0, qRgb(200, 0, 0));
        }
        TextureUser first(&cache, window->contentItem());
        TextureUser second(&cache, window->contentItem());
        first.show(image);
        second.show(other);
        QVERIFY(renderFrame(window.get()));
        QVERIFY(first.texture());
        QVERIFY(second.texture());
        QCOMPARE(first.texture() == second.texture(), shared);
        QCOMPARE(cache.entryCount(), shared ? 1 : 2);
    }

    void oneTexturePerWindow()
    {
        ImageTexturesCache cache;
        auto one = shownWindow();
        auto two = shownWindow();
        QVERIFY(one && two);
        const QImage image = solidImage(qRgb(0, 200, 0));
        TextureUser inOne(&cache, one->contentItem());
        TextureUser inTwo(&cache, two->contentItem());
        inOne.show(image);
        inTwo.show(image);
        QVERIFY(renderFrames({one.get(), two.get()}));
        QVERIFY(inOne.texture());
        QVERIFY(inTwo.texture());
        QVERIFY(inOne.texture() != inTwo.texture());
        QCOMPARE(cache.entryCount(), 2);
    }

    void newTextureAfterTheLastUserIsGone()
    {
        ImageTexturesCache cache;
        auto window = shownWindow();
        QVERIFY(window);
        const QImage image = solidImage(qRgb(0, 0, 200));
        auto first = std::make_unique<TextureUser>(&cache, window->contentItem());
        auto second = std::make_unique<TextureUser>(&cache, window->contentItem());
        first->show(image);
        second->show(image);
        QVERIFY(renderFrame(window.get()));
        QSGTexture *texture = first->texture();
        QVERIFY(texture);
        QCOMPARE(second->texture(), texture);
        Emissions destroyed(texture, &QObject::destroyed);

        first.reset();
        QVERIFY(renderFrame(window.get()));
        QCOMPARE(destroyed.count(), 0);
        QCOMPARE(cache.entryCount(), 1);

        second.reset();
        QVERIFY(renderFrame(window.get()));
        QVERIFY(destroyed.wait());
        QCOMPARE(destroyed.count(), 1);
        QCOMPARE(cache.entryCount(), 0);

        TextureUser third(&cache, window->contentItem());
        third.show(image);
        QVERIFY(renderFrame(window.get()));
        QVERIFY(third.texture()); // necessarily a new object: the old one is deleted
        QCOMPARE(cache.entryCount(), 1);
    }

    void requestWithoutAtlas()
    {
        ImageTexturesCache cache;
        auto window = shownWindow();
        QVERIFY(window);
        const QImage image = solidImage(qRgb(120, 60, 0));
        TextureUser atlased(&cache, window->contentItem());
        atlased.show(image, QQuickWindow::TextureCanUseAtlas);
        QVERIFY(renderFrame(window.get()));
        QSGTexture *cached = atlased.texture();
        QVERIFY(cached);
        if (!cached->isAtlasTexture()) {
            QSKIP("This scene graph puts no texture into an atlas");
        }
        Emissions cachedDestroyed(cached, &QObject::destroyed);

        auto plain = std::make_unique<TextureUser>(&cache, window->contentItem());
        plain->show(image, {});
        TextureUser atlasedToo(&cache, window->contentItem());
        atlasedToo.show(image, QQuickWindow::TextureCanUseAtlas);
        QVERIFY(renderFrame(window.get()));
        QSGTexture *own = plain->texture();
        QVERIFY(own);
        QVERIFY(own != cached);
        QVERIFY(!own->isAtlasTexture());
        QCOMPARE(atlasedToo.texture(), cached);
        QCOMPARE(cache.entryCount(), 1);

        // The private copy goes with its user; the shared texture stays.
        Emissions ownDestroyed(own, &QObject::destroyed);
        plain.reset();
        QVERIFY(renderFrame(window.get()));
        QVERIFY(ownDestroyed.wait());
        QCOMPARE(ownDestroyed.count(), 1);
        QCOMPARE(cachedDestroyed.count(), 0);
        QCOMPARE(cache.entryCount(), 1);
    }

    void nothingToLoad_data()
    {
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("withImage");
        QTest::newRow("no window") << false << false << true;
        QTest::newRow("null image") << true << true << false;
        QTest::newRow("scene graph not initialised") << true << false << true;
    }
    void nothingToLoad()
    {
        QFETCH(bool, withWindow);
        QFETCH(bool, shown);
        QFETCH(bool, withImage);
        ImageTexturesCache cache;
        std::unique_ptr<QQuickWindow> window;
        if (withWindow) {
            window = shown ? shownWindow() : std::make_unique<QQuickWindow>();
            QVERIFY(window);
            if (!shown && window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {
                QSKIP("Only OpenGL windows need an initialised scene graph to make textures");
            }
        }
        const QImage image = withImage ? solidImage(qRgb(1, 2, 3)) : QImage();
        QVERIFY(!cache.loadTexture(window.get(), image, QQuickWindow::TextureCanUseAtlas));
        QCOMPARE(cache.entryCount(), 0);
    }

    void processWideInstance()
    {
        ImageTexturesCache *cache = ImageTexturesCache::instance();
        QVERIFY(cache);
        QCOMPARE(ImageTexturesCache::instance(), cache);
    }

    void handleOutlivesCache()
    {
        auto window = shownWindow();
        QVERIFY(window);
        auto cache = std::make_unique<ImageTexturesCache>();
        auto user = std::make_unique<TextureUser>(cache.get(), window->contentItem());
        user->show(solidImage(qRgb(9, 9, 9)));
        QVERIFY(renderFrame(window.get()));
        QSGTexture *texture = user->texture();
        QVERIFY(texture);
        Emissions destroyed(texture, &QObject::destroyed);
        // The node still holds its handle when the cache goes; the handle then only deletes.
        cache.reset();
        user.reset();
        QVERIFY(renderFrame(window.get()));
        QVERIFY(destroyed.wait());
        QCOMPARE(destroyed.count(), 1);
    }

    void managedNodeOwnsItsTexture()
    {
        auto first = new FakeTexture;
        auto second = new FakeTexture;
        QPointer<QSGTexture> firstAlive(first);
        QPointer<QSGTexture> secondAlive(second);
        auto node = std::make_unique<ManagedTextureNode>();
        {
            QSharedPointer<QSGTexture> handle(first);
            node->setTexture(handle);
        }
        QVERIFY(firstAlive); // the node's handle keeps it
        QCOMPARE(node->texture(), first);

        node->setTexture(QSharedPointer<QSGTexture>(second));
        QVERIFY(!firstAlive);
        QCOMPARE(node->texture(), second);

        node->setTexture({});
        QVERIFY(secondAlive);
        QCOMPARE(node->texture(), second);
        QCOMPARE(node->sharedTexture().data(), second);

        node.reset();
        QVERIFY(!secondAlive);
    }

    // Two windows rendering on threads of their own load, share and release textures of the
    // same images, in their paint-node updates and, at the same time on both render threads,
    // while rendering. Run under ThreadSanitizer with the label "threads".
    void twoThreadedWindows()
    {
        ImageTexturesCache cache;
        auto one = shownWindow();
        auto two = shownWindow();
        QVERIFY(one && two);
        const std::vector<QImage> images = {solidImage(qRgb(255, 0, 0)), solidImage(qRgb(0, 255, 0)), solidImage(qRgb(0, 0, 255))};
        constexpr int usersPerWindow = 24;
        std::vector<std::unique_ptr<TextureUser>> users;
        const auto userWindow = [&](int index) {
            return index < usersPerWindow ? one.get() : two.get();
        };
        for (int i = 0; i < 2 * usersPerWindow; ++i) {
            users.push_back(std::make_unique<TextureUser>(&cache, userWindow(i)->contentItem()));
            users.back()->show(images[i % images.size()]);
        }
        QVERIFY(renderFrames({one.get(), two.get()}));
        if (users.front()->renderThread() == QThread::currentThread() || users.back()->renderThread() == users.front()->renderThread()) {
            QSKIP("The windows do not render on threads of their own here");
        }

        // Every frame some users switch images and some are replaced by new ones, so that
        // lookups, creations and last-handle removals interleave on both render threads.
        RenderThreadLoader loaderOne(&cache, one.get(), images);
        RenderThreadLoader loaderTwo(&cache, two.get(), images);
        std::vector<int> shown(users.size());
        for (size_t i = 0; i < users.size(); ++i) {
            shown[i] = int(i % images.size());
        }
        for (int frame = 0; frame < 40; ++frame) {
            for (size_t i = frame % 5; i < users.size(); i += 5) {
                shown[i] = (shown[i] + 1) % int(images.size());
                if (frame % 2) {
                    users[i] = std::make_unique<TextureUser>(&cache, userWindow(int(i))->contentItem());
                }
                users[i]->show(images[shown[i]]);
            }
            QVERIFY(renderFrames({one.get(), two.get()}));
        }

        for (size_t i = 0; i < users.size(); ++i) {
            QVERIFY(users[i]->texture());
            for (size_t j = 0; j < i; ++j) {
                const bool sameWindow = userWindow(int(i)) == userWindow(int(j));
                const bool sameImage = shown[i] == shown[j];
                QCOMPARE(users[i]->texture() == users[j]->texture(), sameWindow && sameImage);
            }
        }
        QCOMPARE(cache.entryCount(), 2 * int(images.size()));

        QVERIFY(loaderOne.loads() > 0 && loaderTwo.loads() > 0);
        QCOMPARE(loaderOne.mismatches(), 0);
        QCOMPARE(loaderTwo.mismatches(), 0);
        for (int image = 0; image < int(images.size()); ++image) {
            if (loaderOne.shown(image) && loaderTwo.shown(image)) {
                QVERIFY(loaderOne.shown(image) != loaderTwo.shown(image));
            }
        }
        // What the loaders hold, they drop on their render threads, where textures may go.
        loaderOne.release();
        loaderTwo.release();
        QVERIFY(renderFrames({one.get(), two.get()}));

        users.clear();
        one.reset();
        two.reset();
        QTRY_COMPARE(cache.entryCount(), 0);
    }
};

QUILLORA_TEST_MAIN(TestImageTexturesCache)

#include "tst_imagetexturescache.moc"
