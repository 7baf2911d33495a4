#include "icons/imagecolors.h"

#include "icons/colormath_p.h"
#include "icons/imagepalette_p.h"
#include "loggingcategory.h"

#include <Quillora/platformtheme.h>

#include <QFutureInterface>
#include <QFutureWatcher>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRunnable>
#include <QSharedPointer>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>

using Quillora::PlatformTheme;

namespace
{
// Items and icons are analysed from a rendering of this size.
const QSize analysisSize(128, 128);

// Runs on a pool thread, hence QImage and not QPixmap. A file that cannot be read gives a null
// image, which later clears the palette.
QImage loadImage(const QString &name)
{
    // A local-file URL is read from its path, a "qrc:" URL from its resource path; anything
    // else, resource paths included, is taken as a file name as it stands.
    const QUrl url(name, QUrl::TolerantMode);
    if (url.isLocalFile()) {
        return QImage(url.toLocalFile());
    }
    if (url.scheme() == QLatin1String("qrc")) {
        return QImage(QLatin1Char(':') + url.path());
    }
    return QImage(name);
}

// What a job leaves for the object that started it, handed over under a lock of its own rather
// than through the future's result store, so that the hand-over is plain to a thread sanitizer.
template<typename T>
struct JobResult {
    std::mutex mutex;
    T value;
};

// A job of the global thread pool. The pool hands a job to its thread under Qt's futex-based
// lock, which a thread sanitizer cannot see; the job takes its work under a lock of its own, so
// that everything written before it was started is plainly visible to the thread that runs it.
class PoolJob final : public QRunnable
{
public:
    PoolJob(std::function<void()> work, const QFutureInterface<void> &future)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_work = std::move(work);
        m_future = future;
    }

    void run() override
    {
        // The work is moved out so that the lock is not held while it runs.
        std::function<void()> work;
        QFutureInterface<void> future;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            work = std::move(m_work);
            future = m_future;
        }
        // A job cancelled before it started has nobody waiting for it.
        if (!future.isCanceled()) {
            work();
        }
        // Reported for a cancelled job too, so the future does not stay unfinished. After a normal
        // run the result is already stored when the watcher hears of it.
        future.reportFinished();
    }

private:
    std::mutex m_mutex;
    std::function<void()> m_work;
    QFutureInterface<void> m_future;
};

// Holds a grab that nobody wants any more until the render thread is done with it. A pending
// grab is called from the render thread of its window; deleting it from here before then
// pulls it from under that thread. It goes once it is ready, or with its window, whose render
// thread has stopped by the time the window is destroyed.
class GrabKeeper : public QObject
{
public:
    static void keep(QSharedPointer<QQuickItemGrabResult> grab, QQuickWindow *window)
    {
        if (window) {
            new GrabKeeper(std::move(grab), window);
        }
    }

private:
    GrabKeeper(QSharedPointer<QQuickItemGrabResult> grab, QQuickWindow *window)
        : m_grab(std::move(grab))
    {
        // Let go once the grab has delivered its result.
        connect(m_grab.data(), &QQuickItemGrabResult::ready, this, &QObject::deleteLater);
        connect(window, &QObject::destroyed, this, [this] {
            delete this;
        });
    }

    QSharedPointer<QQuickItemGrabResult> m_grab;
};

// Runs @p work on the global thread pool; the future reports when it has finished.
QFuture<void> runInPool(std::function<void()> work)
{
    QFutureInterface<void> future;
    // Marked as started before it is queued, so that the future counts as running while the job
    // still waits for a thread. The pool deletes the job after run().
    future.reportStarted();
    QThreadPool::globalInstance()->start(new PoolJob(std::move(work), future));
    return future.future();
}
} // namespace

class ImageColors::Private
{
public:
    explicit Private(ImageColors *q)
        : q(q)
    {
    }

    // Creates the attached theme if there is none yet; callers still check for null, which the
    // cast gives for another type.
    PlatformTheme *theme() const
    {
        return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(q, true));
    }

    // True before the first result, and also for an image that yields no samples, such as one that
    // is fully transparent or has only near-gray colours. The fallbacks then apply although the
    // analysis has run.
    bool isEmpty() const
    {
        return data.sampleCount == 0;
    }

    // Disconnecting comes first, so that the abandoned watcher can no longer call back. Cancelling
    // only stops a job that has not begun; a running one finishes into its shared result, which
    // nobody reads.
    void cancelLoad()
    {
        if (loadWatcher) {
            loadWatcher->disconnect(q);
            loadWatcher->cancel();
            loadWatcher->deleteLater();
            loadWatcher = nullptr;
        }
    }

    void cancelPaletteJob()
    {
        if (paletteWatcher) {
            paletteWatcher->disconnect(q);
            paletteWatcher->cancel();
            paletteWatcher->deleteLater();
            paletteWatcher = nullptr;
        }
    }

    // Drops our interest in a pending grab at once; the grab itself is left to finish.
    void dropGrab()
    {
        if (grab) {
            QObject::disconnect(grab.data(), nullptr, q, nullptr);
            GrabKeeper::keep(std::move(grab), grabWindow);
            grab.reset();
        }
        grabWindow = nullptr;
    }

    // Cuts the connections but leaves both pointers as they are; the callers assign new ones
    // afterwards.
    void unbindSourceItem()
    {
        if (window) {
            QObject::disconnect(window, nullptr, q, nullptr);
        }
        if (sourceItem) {
            QObject::disconnect(sourceItem, nullptr, q, nullptr);
        }
    }

    // Moves the visibility connection to the window the item is in now. It runs again whenever the
    // item changes windows, and leaves window null for an item outside any window.
    void bindWindow()
    {
        if (window) {
            QObject::disconnect(window, nullptr, q, nullptr);
        }
        window = sourceItem ? sourceItem->window() : nullptr;
        if (window) {
            QObject::connect(window, &QWindow::visibleChanged, q, &ImageColors::update);
        }
    }

    void takeSourceItem(QQuickItem *item)
    {
        // Setting the same item again does not start a new grab; update() does that on request.
        if (item == sourceItem) {
            return;
        }
        unbindSourceItem();
        sourceItem = item;
        q->update();
        if (item) {
            QObject::connect(item, &QQuickItem::windowChanged, q, [this] {
                bindWindow();
            });
            bindWindow();
        }
    }

    void takeSourceImage(const QImage &image)
    {
        // The item and its grab must go before update() is called, because update() prefers an
        // item to the stored image.
        unbindSourceItem();
        dropGrab();
        sourceItem = nullptr;
        window = nullptr;
        sourceImage = image;
        q->update();
    }

    void grabSourceItem()
    {
        dropGrab();
        // An item that cannot be grabbed yet keeps the current data; showing its window
        // asks again.
        QQuickWindow *itemWindow = sourceItem->window();
        if (!itemWindow || !itemWindow->isVisible() || sourceItem->width() < 1 || sourceItem->height() < 1) {
            return;
        }
        grab = sourceItem->grabToImage(analysisSize);
        if (!grab) {
            return;
        }
        grabWindow = itemWindow;
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, q, [this] {
            // Done on the render thread: the grab can go with its result taken.
            const QSharedPointer<QQuickItemGrabResult> done = std::move(grab);
            grab.reset();
            grabWindow = nullptr;
            QObject::disconnect(done.data(), nullptr, q, nullptr);
            sourceImage = done->image();
            startPaletteJob();
        });
    }

    // The caller must have cancelled an earlier load, since loadWatcher is simply overwritten
    // here. Until the file is decoded, source() keeps answering with the previous value.
    void startLoad(const QString &name)
    {
        // Shared by the job and the handler, so it lives until the last of them is gone, even if
        // this object is destroyed meanwhile.
        auto result = std::make_shared<JobResult<QImage>>();
        auto watcher = new QFutureWatcher<void>(q);
        QObject::connect(watcher, &QFutureWatcherBase::finished, q, [this, watcher, name, result] {
            if (watcher != loadWatcher) {
                return;
            }
            loadWatcher = nullptr;
            watcher->deleteLater();
            QImage image;
            {
                const std::lock_guard<std::mutex> lock(result->mutex);
                image = std::move(result->value);
            }
            takeSourceImage(image);
            // The name becomes the source even if decoding failed; the null image has then already
            // cleared the palette.
            source = name;
            Q_EMIT q->sourceChanged();
        });
        // Connected and recorded before the future is set, so that a job finishing at once is
        // neither missed nor taken for a superseded one.
        loadWatcher = watcher;
        watcher->setFuture(runInPool([name, result] {
            // Decoding happens outside the lock, which covers just the hand-over.
            QImage image = loadImage(name);
            const std::lock_guard<std::mutex> lock(result->mutex);
            result->value = std::move(image);
        }));
    }

    void startPaletteJob()
    {
        cancelPaletteJob();
        // The job gets its own copies: it must not touch this object or its theme.
        PlatformTheme *colors = theme();
        // Without a theme both colours are invalid and are passed on like that.
        const QColor background = colors ? colors->backgroundColor() : QColor();
        const QColor text = colors ? colors->textColor() : QColor();
        auto result = std::make_shared<JobResult<ImagePalette::ImageData>>();
        auto watcher = new QFutureWatcher<void>(q);
        QObject::connect(watcher, &QFutureWatcherBase::finished, q, [this, watcher, result] {
            if (watcher != paletteWatcher) {
                return;
            }
            paletteWatcher = nullptr;
            watcher->deleteLater();
            {
                const std::lock_guard<std::mutex> lock(result->mutex);
                data = std::move(result->value);
            }
            Q_EMIT q->paletteChanged();
        });
        paletteWatcher = watcher;
        // Capturing the image is cheap because QImage shares its pixels until one side writes; a
        // later change of sourceImage does not reach the job.
        watcher->setFuture(runInPool([image = sourceImage, background, text, result] {
            ImagePalette::ImageData computed = ImagePalette::computePalette(image, background, text);
            const std::lock_guard<std::mutex> lock(result->mutex);
            result->value = std::move(computed);
        }));
    }

    QColor themeColor(QColor (PlatformTheme::*getter)() const) const
    {
        PlatformTheme *colors = theme();
        return colors ? (colors->*getter)() : QColor();
    }

    // Once there is data, @p value is returned as it is. The getter is called on the theme only
    // when neither data nor a valid fallback exists.
    QColor dataOrFallback(const QColor &value, const QColor &fallback, QColor (PlatformTheme::*getter)() const) const
    {
        if (!isEmpty()) {
            return value;
        }
        return fallback.isValid() ? fallback : themeColor(getter);
    }

    ImageColors *const q;
    QVariant source;
    QPointer<QQuickItem> sourceItem;
    QPointer<QQuickWindow> window;
    QSharedPointer<QQuickItemGrabResult> grab;
    // The window that renders the pending grab.
    QPointer<QQuickWindow> grabWindow;
    // The last image set, loaded or grabbed. Without an item, update() analyses it again with the
    // current theme colours.
    QImage sourceImage;
    // Null when no job is pending. The handlers compare themselves with these two pointers to tell
    // whether they are still current.
    QFutureWatcher<void> *loadWatcher = nullptr;
    QFutureWatcher<void> *paletteWatcher = nullptr;
    ImagePalette::ImageData data;

    QVariantList fallbackPalette;
    // Matches the light background that the basic theme starts with.
    ColorUtils::Brightness fallbackPaletteBrightness = ColorUtils::Light;
    QColor fallbackAverage;
    QColor fallbackDominant;
    QColor fallbackDominantContrasting;
    QColor fallbackHighlight;
    QColor fallbackForeground;
    QColor fallbackBackground;
};

ImageColors::ImageColors(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
}

// The watchers are children and go first; a job still running works on its own copies. A
// pending grab is left to finish.
ImageColors::~ImageColors()
{
    d->dropGrab();
}

QVariant ImageColors::source() const
{
    return d->source;
}

void ImageColors::setSource(const QVariant &source)
{
    // Done before the type is looked at, so a value that is then ignored still stops a pending
    // load.
    d->cancelLoad();

    const int type = source.userType();
    if (source.canConvert<QQuickItem *>()) {
        d->takeSourceItem(source.value<QQuickItem *>());
    } else if (source.canConvert<QImage>()) {
        d->takeSourceImage(source.value<QImage>());
    } else if (type == qMetaTypeId<QIcon>()) {
        d->takeSourceImage(source.value<QIcon>().pixmap(analysisSize).toImage());
    } else if (type == QMetaType::QString || type == QMetaType::QUrl) {
        const QString name = type == QMetaType::QUrl ? source.toUrl().toString() : source.toString();
        if (!QIcon::hasThemeIcon(name)) {
            // Stored once the file has loaded (or failed to).
            d->startLoad(name);
            return;
        }
        d->takeSourceImage(QIcon::fromTheme(name).pixmap(analysisSize).toImage());
    } else {
        return;
    }
    // Stored without comparing, so setting an equal value emits sourceChanged again.
    d->source = source;
    Q_EMIT sourceChanged();
}

void ImageColors::update()
{
    // A running job works from the old image or theme colours, so its result must not arrive after
    // this point.
    d->cancelPaletteJob();
    if (d->sourceItem) {
        d->grabSourceItem();
        return;
    }
    if (d->sourceImage.isNull()) {
        // Nothing to analyse: the data is cleared and announced right away, without a job.
        d->data = ImagePalette::ImageData();
        Q_EMIT paletteChanged();
        return;
    }
    d->startPaletteJob();
}

QVariantList ImageColors::palette() const
{
    return d->isEmpty() ? d->fallbackPalette : d->data.palette;
}

ColorUtils::Brightness ImageColors::paletteBrightness() const
{
    if (d->isEmpty()) {
        return d->fallbackPaletteBrightness;
    }
    // A dominant colour of gray level 128 makes the palette light, 127 dark. The dominant colour
    // has already been adapted to the theme at this point.
    return ColorMath::grayLevel(d->data.dominant.rgb()) >= 128 ? ColorUtils::Light : ColorUtils::Dark;
}

QColor ImageColors::average() const
{
    return d->dataOrFallback(d->data.average, d->fallbackAverage, &PlatformTheme::linkBackgroundColor);
}

QColor ImageColors::dominant() const
{
    return d->dataOrFallback(d->data.dominant, d->fallbackDominant, &PlatformTheme::linkBackgroundColor);
}

QColor ImageColors::dominantContrast() const
{
    return d->dataOrFallback(d->data.dominantContrast, d->fallbackDominantContrasting, &PlatformTheme::linkBackgroundColor);
}

QColor ImageColors::highlight() const
{
    return d->dataOrFallback(d->data.highlight, d->fallbackHighlight, &PlatformTheme::linkColor);
}

QColor ImageColors::foreground() const
{
    if (d->isEmpty()) {
        return d->fallbackForeground.isValid() ? d->fallbackForeground : d->themeColor(&PlatformTheme::textColor);
    }
    // The mirror image of background(): both follow the same brightness, so one takes the dark end
    // of the palette and the other the light end.
    return paletteBrightness() == ColorUtils::Light ? closestToBlack() : closestToWhite();
}

QColor ImageColors::background() const
{
    if (d->isEmpty()) {
        return d->fallbackBackground.isValid() ? d->fallbackBackground : d->themeColor(&PlatformTheme::backgroundColor);
    }
    return paletteBrightness() == ColorUtils::Light ? closestToWhite() : closestToBlack();
}

QColor ImageColors::closestToWhite() const
{
    if (d->isEmpty()) {
        return QColor(Qt::white);
    }
    const QColor color = d->data.closestToWhite;
    // Keeps the result light even for a dark image: a gray level of 200 is accepted, while 180 is
    // replaced by the fixed light gray.
    return ColorMath::grayLevel(color.rgb()) >= 200 ? color : QColor(230, 230, 230);
}

QColor ImageColors::closestToBlack() const
{
    if (d->isEmpty()) {
        return QColor(Qt::black);
    }
    const QColor color = d->data.closestToBlack;
    // The counterpart for dark colours: 80 is accepted, 81 gives the fixed near-black.
    return ColorMath::grayLevel(color.rgb()) <= 80 ? color : QColor(20, 20, 20);
}

QVariantList ImageColors::fallbackPalette() const
{
    return d->fallbackPalette;
}

void ImageColors::setFallbackPalette(const QVariantList &palette)
{
    // An unchanged value emits nothing, which keeps bindings from being re-evaluated needlessly.
    if (d->fallbackPalette == palette) {
        return;
    }
    d->fallbackPalette = palette;
    Q_EMIT fallbackPaletteChanged();
}

ColorUtils::Brightness ImageColors::fallbackPaletteBrightness() const
{
    return d->fallbackPaletteBrightness;
}

void ImageColors::setFallbackPaletteBrightness(ColorUtils::Brightness brightness)
{
    if (brightness != ColorUtils::Dark && brightness != ColorUtils::Light) {
        qCWarning(QuilloraLog) << "Invalid value" << int(brightness) << "for ImageColors.fallbackPaletteBrightness ignored.";
        return;
    }
    if (d->fallbackPaletteBrightness == brightness) {
        return;
    }
    d->fallbackPaletteBrightness = brightness;
    Q_EMIT fallbackPaletteBrightnessChanged();
}

#define QUILLORA_FALLBACK_COLOR(getter, setter, member, signal) \
    QColor ImageColors::getter() const \
    { \
        return d->member; \
    } \
    void ImageColors::setter(const QColor &color) \
    { \
        if (d->member == color) { \
            return; \
        } \
        d->member = color; \
        Q_EMIT signal(); \
    }

QUILLORA_FALLBACK_COLOR(fallbackAverage, setFallbackAverage, fallbackAverage, fallbackAverageChanged)
QUILLORA_FALLBACK_COLOR(fallbackDominant, setFallbackDominant, fallbackDominant, fallbackDominantChanged)
QUILLORA_FALLBACK_COLOR(fallbackDominantContrasting, setFallbackDominantContrasting, fallbackDominantContrasting,
                        fallbackDominantContrastingChanged)
QUILLORA_FALLBACK_COLOR(fallbackHighlight, setFallbackHighlight, fallbackHighlight, fallbackHighlightChanged)
QUILLORA_FALLBACK_COLOR(fallbackForeground, setFallbackForeground, fallbackForeground, fallbackForegroundChanged)
QUILLORA_FALLBACK_COLOR(fallbackBackground, setFallbackBackground, fallbackBackground, fallbackBackgroundChanged)

#undef QUILLORA_FALLBACK_COLOR

/*!
    \qmltype ImageColors
    \instantiates ImageColors
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-icons
    \since org.vesk.quillora 2.13
    \brief The main colours of an image, and colours derived from them for theming.

    Give it an item, an image, an icon, an icon name or an image file as \l source, and it
    finds the image's palette on a worker thread: its colours by how much of the image they
    cover, its average and dominant colour, and colours for text, highlights and backgrounds
    that go with it. Until a result is there, and for a source it cannot read, each derived
    colour answers with its fallback, or else with a colour of the attached \l Theme.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Rectangle {
        color: colors.background
        Q.ImageColors {
            id: colors
            source: cover
        }
        Image {
            id: cover
            source: "album.jpg"
            onStatusChanged: if (status === Image.Ready) colors.update()
        }
        Text {
            text: qsTr("Now playing")
            color: colors.foreground
        }
    }
    \endqml
*/

/*!
    \qmlproperty var ImageColors::source
    What to analyse: an \l Item (grabbed as it is drawn), an image, an icon, an icon name or
    an image file name; other values are ignored. A new source is analysed at once; call
    update() when the same source has changed.
*/

/*!
    \qmlproperty list<var> ImageColors::palette
    \readonly
    The image's colours, most significant first, each an object with \c color, \c ratio (the
    share of the image it covers, from 0 to 1) and \c contrastColor (a colour that reads well
    on it). Empty until a result is there, then \l fallbackPalette while that is set.
*/

/*!
    \qmlproperty enumeration ImageColors::paletteBrightness
    \readonly
    Whether the image is on the whole \c ColorUtils.Light or \c ColorUtils.Dark.
*/

/*!
    \qmlproperty color ImageColors::average
    \readonly
    The average colour of the image, weighted by how much of it each colour covers. Until a
    result is there, \l fallbackAverage, else a colour of the theme.
*/

/*!
    \qmlproperty color ImageColors::dominant
    \readonly
    The colour that covers most of the image. Until a result is there, \l fallbackDominant,
    else a colour of the theme.
*/

/*!
    \qmlproperty color ImageColors::dominantContrast
    \readonly
    A colour that reads well on \l dominant. Until a result is there, \l
    fallbackDominantContrasting, else a colour of the theme.
*/

/*!
    \qmlproperty color ImageColors::highlight
    \readonly
    An accent colour taken from the image, suited to highlights over it. Until a result is
    there, \l fallbackHighlight, else a colour of the theme.
*/

/*!
    \qmlproperty color ImageColors::foreground
    \readonly
    A colour for text and icons over the image. Until a result is there, \l
    fallbackForeground, else a colour of the theme.
*/

/*!
    \qmlproperty color ImageColors::background
    \readonly
    A colour for a background that matches the image. Until a result is there, \l
    fallbackBackground, else a colour of the theme.
*/

/*!
    \qmlproperty color ImageColors::closestToWhite
    \readonly
    The palette's colour nearest to white.
*/

/*!
    \qmlproperty color ImageColors::closestToBlack
    \readonly
    The palette's colour nearest to black.
*/

/*!
    \qmlproperty list<var> ImageColors::fallbackPalette
    The palette to answer with until a result is there: empty by default.
*/

/*!
    \qmlproperty enumeration ImageColors::fallbackPaletteBrightness
    The brightness to answer with until a result is there: \c ColorUtils.Light by default.
*/

/*!
    \qmlproperty color ImageColors::fallbackAverage
    The colour \l average answers with until a result is there. Unset by default, when a
    colour of the attached theme stands in.
*/

/*!
    \qmlproperty color ImageColors::fallbackDominant
    The colour \l dominant answers with until a result is there. Unset by default, when a
    colour of the attached theme stands in.
*/

/*!
    \qmlproperty color ImageColors::fallbackDominantContrasting
    The colour \l dominantContrast answers with until a result is there. Unset by default,
    when a
    colour of the attached theme stands in.
*/

/*!
    \qmlproperty color ImageColors::fallbackHighlight
    The colour \l highlight answers with until a result is there. Unset by default, when a
    colour of the attached theme stands in.
*/

/*!
    \qmlproperty color ImageColors::fallbackForeground
    The colour \l foreground answers with until a result is there. Unset by default, when a
    colour of the attached theme stands in.
*/

/*!
    \qmlproperty color ImageColors::fallbackBackground
    The colour \l background answers with until a result is there. Unset by default, when a
    colour of the attached theme stands in.
*/

/*!
    \qmlmethod void ImageColors::update()
    Analyses the current \l source again, for a source whose content changed; a job still
    running is superseded.
*/
