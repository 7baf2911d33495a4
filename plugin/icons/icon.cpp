#include "icons/icon.h"

#include "icons/iconrules_p.h"
#include "icons/networkimagefetch.h"
#include "icons/sharediconimages.h"
#include "scenegraph/imagetexturescache.h"
#include "scenegraph/managedtexturenode.h"

#include <Quillora/platformtheme.h>

#include <QBitmap>
#include <QBrush>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtMath>

#include <cmath>

using Quillora::PlatformTheme;

class Icon::Private
{
public:
    explicit Private(Icon *q)
        : q(q)
    {
        QObject::connect(&networkFetch, &NetworkImageFetch::finished, q, [this](const QImage &image) {
            fetchedImage = image;
            if (fetchedImage.isNull()) {
                failFetch();
            }
            this->q->polish();
        });
    }

    // Polishing sets the status again on each run, so the signal is sent only for a real change.
    void setStatus(Status newStatus)
    {
        if (status == newStatus) {
            return;
        }
        status = newStatus;
        Q_EMIT q->statusChanged();
    }

    // An empty string or URL is not null here; it goes on to resolveSourceImage, which sets the
    // status Null.
    bool isNullSource() const
    {
        return !source.isValid() || source.userType() == QMetaType::Nullptr;
    }

    // Disabled wins over selected, and selected over active.
    QIcon::Mode pixmapMode() const
    {
        if (!q->isEnabled()) {
            return QIcon::Disabled;
        }
        if (selected) {
            return QIcon::Selected;
        }
        return active ? QIcon::Active : QIcon::Normal;
    }

    qreal devicePixelRatio() const
    {
        QQuickWindow *window = q->window();
        return window ? window->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    }

    // The size is asked for Normal and Off whatever the item's state, so the mode affects the
    // picture but not the size requested.
    QImage iconImage(const QIcon &icon, const QSize &size) const
    {
        QWindow *window = q->window();
        const QSize actual = icon.actualSize(window, size, QIcon::Normal, QIcon::Off);
        return icon.pixmap(window, actual, pixmapMode(), QIcon::On).toImage();
    }

    // Without a theme object the colour has no effect on the lookup.
    QIcon themeIcon(const QString &name) const
    {
        return theme ? theme->iconFromTheme(name, color) : QIcon::fromTheme(name);
    }

    QImage themeIconImage(const QString &name, const QSize &size) const
    {
        const QIcon icon = themeIcon(name);
        const QSize actual = icon.actualSize(q->window(), size, QIcon::Normal, QIcon::Off);
        return icon.pixmap(q->window(), actual, pixmapMode()).toImage();
    }

    // Truncates: 22.8 becomes 22, and a width of 0.9 becomes 0, which updatePolish treats as
    // nothing to render.
    QSize itemSize() const
    {
        return QSize(int(q->width()), int(q->height()));
    }

    // Keeps the proportions, so the result can be smaller than asked: a 200 x 100 image scaled to
    // 32 x 32 comes out as 32 x 16.
    QImage scaledFetched(const QSize &size) const
    {
        return fetchedImage.scaled(size, Qt::KeepAspectRatio, q->smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
    }

    // The fetched image stands for the source from now on: as it is, or as the fallback.
    QImage fetchedResult(const QSize &size)
    {
        setStatus(fetchFailed ? Error : Ready);
        return scaledFetched(size);
    }

    // Cutting the connections to the icon leaves the response's own connection to deleteLater in
    // place, so a cancelled response still frees itself when it finishes.
    void dropPendingResponse()
    {
        if (imageResponse) {
            imageResponse->disconnect(q);
            imageResponse->cancel();
        }
        imageResponse = nullptr;
        responseRequested = false;
    }

    // Stores the fallback where a fetched image would be. The next polish then finds a non-null
    // image, shows it with status Error through fetchedResult, and does not ask for the source
    // again.
    void failFetch()
    {
        fetchedImage = themeIconImage(fallback, QSize(qRound(q->width()), qRound(q->height())));
        fetchFailed = true;
    }

    // Runs before the response's deleteLater, which was connected second. The comparison drops a
    // response that no longer belongs to the current source.
    void handleResponseFinished(QQuickImageResponse *response)
    {
        if (response != imageResponse) {
            return;
        }
        imageResponse = nullptr;
        if (!response->errorString().isEmpty()) {
            return;
        }
        if (QQuickTextureFactory *factory = response->textureFactory()) {
            fetchedImage = factory->image();
            delete factory;
        }
        if (fetchedImage.isNull()) {
            failFetch();
            setStatus(Error);
        } else {
            setStatus(Ready);
        }
        q->polish();
    }

    QImage fromProvider(const QString &text, const QSize &size)
    {
        // The provider must get device pixels, and updatePolish has already applied the ratio
        // unless AA_UseHighDpiPixmaps is set. For a 32 pixel item at ratio 2, size is 64 and the
        // ratio here 1 without the attribute, and size is 32 and the ratio here 2 with it: 64 both
        // ways.
        const qreal ratio = qApp->testAttribute(Qt::AA_UseHighDpiPixmaps) ? devicePixelRatio() : 1.0;
        const QSize providerSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
        const QUrl url(text);
        const QString providerId = url.host();
        // The host names the provider and the path, less its leading slash, names the image: path
        // "/a/b" asks for "a/b". A query is not part of the path and is not passed on.
        const QString imageId = url.path().mid(1);
        QQmlEngine *engine = qmlEngine(q);
        auto provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(providerId)) : nullptr;
        if (!provider) {
            // An unknown provider: nothing shows, and nothing more is tried.
            return QImage();
        }

        QImage image;
        QSize realSize;
        // Image, Pixmap and Texture providers answer within this call and so block the polish; an
        // ImageResponse provider answers later through handleResponseFinished.
        switch (provider->imageType()) {
        case QQmlImageProviderBase::Image:
            image = provider->requestImage(imageId, &realSize, providerSize);
            if (!image.isNull()) {
                setStatus(Ready);
            }
            break;
        case QQmlImageProviderBase::Pixmap:
            image = provider->requestPixmap(imageId, &realSize, providerSize).toImage();
            if (!image.isNull()) {
                setStatus(Ready);
            }
            break;
        case QQmlImageProviderBase::Texture: {
            QQuickTextureFactory *factory = provider->requestTexture(imageId, &realSize, providerSize);
            if (factory) {
                image = factory->image();
                delete factory;
            }
            if (image.isNull()) {
                image = themeIconImage(fallback, itemSize());
                setStatus(Error);
            } else {
                setStatus(Ready);
            }
            break;
        }
        case QQmlImageProviderBase::ImageResponse: {
            // Set by handleResponseFinished, whose polish leads back here.
            if (!fetchedImage.isNull()) {
                return fetchedResult(size);
            }
            // One request per source: an answer with an error is not asked for again.
            if (!responseRequested) {
                // The cast is unchecked and relies on ImageResponse being the type that
                // QQuickAsyncImageProvider reports.
                auto asyncProvider = static_cast<QQuickAsyncImageProvider *>(provider);
                QQuickImageResponse *response = asyncProvider->requestImageResponse(imageId, providerSize);
                if (!response) {
                    // No response object counts as a failure: the fallback is shown below with
                    // status Error. responseRequested stays false, so the next polish asks again.
                    break;
                }
                imageResponse = response;
                responseRequested = true;
                QObject::connect(response, &QQuickImageResponse::finished, q, [this, response] {
                    handleResponseFinished(response);
                });
                // The response goes once it is done, whether or not the icon still wants it.
                QObject::connect(response, &QQuickImageResponse::finished, response, &QObject::deleteLater);
            }
            // The status is left alone, so it stays at the Loading that setSource gave it.
            return themeIconImage(placeholder, size);
        }
        case QQmlImageProviderBase::Invalid:
            break;
        }
        if (image.isNull()) {
            setStatus(Error);
            return themeIconImage(fallback, size);
        }
        return image;
    }

    QImage fromNetwork(const QUrl &url, const QSize &size)
    {
        if (!fetchedImage.isNull()) {
            return fetchedResult(size);
        }
        QQmlEngine *engine = qmlEngine(q);
        QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
        if (manager && !(networkFetch.isRunning() && networkFetch.url() == url)) {
            networkFetch.start(manager, url);
        }
        return themeIconImage(placeholder, size);
    }

    // Picks the loader by the text's prefix: provider, network, then local. What is left is a path
    // if it holds a slash and an icon-theme name if not.
    QImage resolveSourceImage(const QSize &size)
    {
        QString text = source.userType() == QMetaType::QUrl ? source.toUrl().toString() : source.toString();
        if (text.isEmpty()) {
            // Nothing to load.
            setStatus(Null);
            return QImage();
        }
        if (text.startsWith(QLatin1String("image://"))) {
            return fromProvider(text, size);
        }
        if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) {
            return fromNetwork(QUrl(text), size);
        }

        if (text.startsWith(QLatin1String("qrc:/"))) {
            // Dropping three characters turns "qrc:/a.svg" into ":/a.svg", the form in which QIcon
            // reads resources.
            text = text.mid(3);
        } else if (text.startsWith(QLatin1String("file:/"))) {
            // Percent escapes are decoded, since QIcon needs the real file name: "a%20b.png"
            // becomes "a b.png".
            text = QUrl(text).path(QUrl::FullyDecoded);
        }
        QImage image;
        QIcon icon;
        if (text.contains(QLatin1Char('/'))) {
            icon = QIcon(text);
        } else {
            icon = themeIcon(text);
            // The theme may answer with an icon of another name, which need not be a mask.
            if (nameSuggestsMask && icon.name() != text) {
                // This can only withdraw the guess made from the name, not make one; a mask set
                // through setIsMask(true) is still tinted because isMask is untouched.
                nameSuggestsMask = IconRules::nameSuggestsMask(icon.name());
                if (!nameSuggestsMask) {
                    Q_EMIT q->isMaskChanged();
                }
            }
        }
        if (!icon.isNull()) {
            image = iconImage(icon, size);
        }
        if (image.isNull()) {
            setStatus(Error);
            return themeIconImage(fallback, size);
        }
        setStatus(Ready);
        return image;
    }

    // Images 256 pixels wide or more are not examined, nor any image when the theme colours icons
    // itself. Other verdicts are kept per size class until the source changes, which saves the
    // pixel test on later polishes.
    bool looksMonochrome(const QImage &image)
    {
        if (image.width() >= 256 || (theme && theme->supportsIconColoring())) {
            return false;
        }
        const int sizeClass = IconRules::monochromeSizeClass(image.width());
        const auto known = monochromeVerdicts.constFind(sizeClass);
        if (known != monochromeVerdicts.constEnd()) {
            return *known;
        }
        const bool verdict = SharedIconImages::looksMonochrome(image);
        monochromeVerdicts.insert(sizeClass, verdict);
        return verdict;
    }

    void recomputePaintedSize()
    {
        const QSizeF painted = IconRules::paintedSize(renderedImage.size(), q->width(), q->widthValid(), q->height(), q->heightValid());
        // qFuzzyCompare is relative and useless against 0, hence the + 1 on both sides: an
        // unchanged 0 compares as 1 with 1.
        if (qFuzzyCompare(painted.width() + 1, paintedWidth + 1) && qFuzzyCompare(painted.height() + 1, paintedHeight + 1)) {
            return;
        }
        paintedWidth = painted.width();
        paintedHeight = painted.height();
        Q_EMIT q->paintedAreaChanged();
    }

    // The theme is first needed when the icon is rendered, by which time the item sits in its
    // tree: a theme made then shares its ancestors' colours instead of filling its own.
    void ensureTheme()
    {
        if (theme) {
            return;
        }
        theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(q, true));
        if (theme) {
            QObject::connect(theme, &PlatformTheme::colorsChanged, q, [this] {
                if (colorsMayChangeDrawing()) {
                    this->q->polish();
                }
            });
        }
    }

    // The tint a mask takes: its own colour, or the theme's text colour for its state.
    QColor tint() const
    {
        if (color.isValid() && color.rgba() != 0) {
            return color;
        }
        if (theme) {
            return selected ? theme->highlightedTextColor() : theme->textColor();
        }
        return QColor();
    }

    // A theme announces its colours also when none of them changed (one that comes to own
    // its colour record does so a turn after it was made), and re-rendering every icon for
    // that is a large part of showing a page. Only the tint reaches the pixels, unless the
    // style's own icon lookup draws in the theme's colours.
    bool colorsMayChangeDrawing() const
    {
        if (drawnColors == DrawnColors::Unknown || (theme && theme->supportsIconColoring())) {
            return true;
        }
        if (drawnColors == DrawnColors::None) {
            return false;
        }
        const QColor now = tint();
        return now.isValid() != drawnTint.isValid() || (now.isValid() && now.rgba() != drawnTint.rgba());
    }

    Icon *const q;
    QVariant source;
    QString fallback = QStringLiteral("unknown");
    QString placeholder = QStringLiteral("image-png");
    bool active = false;
    bool selected = false;
    bool isMask = false;
    bool nameSuggestsMask = false;
    QColor color = Qt::transparent;
    Status status = Null;
    qreal paintedWidth = 0;
    qreal paintedHeight = 0;
    QPointer<PlatformTheme> theme;
    NetworkImageFetch networkFetch;
    QPointer<QQuickImageResponse> imageResponse;
    bool responseRequested = false;
    QHash<int, bool> monochromeVerdicts;
    QImage fetchedImage;
    // The fetched image is the fallback: the source could not be had.
    bool fetchFailed = false;
    QImage renderedImage;
    bool imageDirty = false;
    // Which colours the image last rendered depends on: Tint means drawnTint.
    enum class DrawnColors { Unknown, None, Tint };
    DrawnColors drawnColors = DrawnColors::Unknown;
    QColor drawnTint;
};

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<Private>(this))
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents, true);
    setImplicitSize(32, 32);
    connect(qGuiApp, &QGuiApplication::paletteChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::enabledChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::polish);
}

Icon::~Icon()
{
    d->networkFetch.cancel();
    d->dropPendingResponse();
}

QVariant Icon::source() const
{
    return d->source;
}

void Icon::setSource(const QVariant &source)
{
    if (d->source == source) {
        return;
    }
    d->source = source;
    d->monochromeVerdicts.clear();

    if (source.userType() == QMetaType::QString) {
        d->nameSuggestsMask = IconRules::nameSuggestsMask(source.toString());
        Q_EMIT isMaskChanged();
    }

    d->networkFetch.cancel();
    d->dropPendingResponse();
    d->fetchedImage = QImage();
    d->fetchFailed = false;
    d->setStatus(Loading);
    polish();
    Q_EMIT sourceChanged();
    Q_EMIT validChanged();
}

QString Icon::fallback() const
{
    return d->fallback;
}

void Icon::setFallback(const QString &fallback)
{
    if (d->fallback == fallback) {
        return;
    }
    d->fallback = fallback;
    Q_EMIT fallbackChanged(fallback);
}

QString Icon::placeholder() const
{
    return d->placeholder;
}

void Icon::setPlaceholder(const QString &placeholder)
{
    if (d->placeholder == placeholder) {
        return;
    }
    d->placeholder = placeholder;
    Q_EMIT placeholderChanged(placeholder);
}

bool Icon::active() const
{
    return d->active;
}

void Icon::setActive(bool active)
{
    if (d->active == active) {
        return;
    }
    d->active = active;
    polish();
    Q_EMIT activeChanged();
}

// A string converts to a URL, so an empty string is invalid too. Sources that do not convert, such
// as images, only have to be non-null.
bool Icon::valid() const
{
    if (d->source.canConvert<QUrl>() && d->source.toUrl().isEmpty()) {
        return false;
    }
    return !d->isNullSource();
}

bool Icon::selected() const
{
    return d->selected;
}

void Icon::setSelected(bool selected)
{
    if (d->selected == selected) {
        return;
    }
    d->selected = selected;
    polish();
    Q_EMIT selectedChanged();
}

bool Icon::isMask() const
{
    return d->isMask || d->nameSuggestsMask;
}

void Icon::setIsMask(bool mask)
{
    if (d->isMask == mask) {
        return;
    }
    d->isMask = mask;
    // The explicit choice replaces the guess from the name: after true and then false, a
    // "-symbolic" icon no longer counts as a mask, until another string source is set.
    d->nameSuggestsMask = mask;
    polish();
    Q_EMIT isMaskChanged();
}

QColor Icon::color() const
{
    return d->color;
}

void Icon::setColor(const QColor &color)
{
    if (d->color == color) {
        return;
    }
    d->color = color;
    // The colour is used both for the theme lookup and for the tint, so the image has to be
    // rendered anew.
    polish();
    Q_EMIT colorChanged();
}

Icon::Status Icon::status() const
{
    return d->status;
}

qreal Icon::paintedWidth() const
{
    return d->paintedWidth;
}

qreal Icon::paintedHeight() const
{
    return d->paintedHeight;
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged) {
        // The image is rendered in device pixels, so another ratio calls for another size.
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void Icon::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Only the size matters to the image; moving the item does not render it again.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()) || !qFuzzyCompare(newGeometry.height(), oldGeometry.height())) {
        polish();
    }
}

void Icon::updatePolish()
{
    QQuickItem::updatePolish();

    if (!d->isNullSource()) {
        d->ensureTheme();
    }
    if (d->isNullSource()) {
        d->setStatus(Ready);
        d->renderedImage = QImage();
        d->drawnColors = Private::DrawnColors::None;
    } else if (const QSize itemSize = d->itemSize(); itemSize.width() > 0 && itemSize.height() > 0) {
        const qreal ratio = qApp->testAttribute(Qt::AA_UseHighDpiPixmaps) ? 1.0 : d->devicePixelRatio();
        const QSize size(qRound(itemSize.width() * ratio), qRound(itemSize.height() * ratio));

        // A value that makes its image is shown at once: Ready, or Null when it holds none.
        const auto shown = [this](const QImage &image) {
            d->setStatus(image.isNull() ? Null : Ready);
            return image;
        };
        const int type = d->source.userType();
        if (type == QMetaType::QString || type == QMetaType::QUrl) {
            d->renderedImage = d->resolveSourceImage(size);
        } else if (type == QMetaType::QPixmap || type == QMetaType::QBitmap) {
            d->renderedImage = shown(d->source.value<QPixmap>().toImage());
        } else if (type == QMetaType::QImage) {
            d->renderedImage = shown(d->source.value<QImage>());
        } else if (type == QMetaType::QIcon) {
            const QIcon icon = d->source.value<QIcon>();
            d->renderedImage = shown(icon.isNull() ? QImage() : d->iconImage(icon, itemSize));
        } else if (type == QMetaType::QColor || type == QMetaType::QBrush) {
            QImage filled(size, QImage::Format_ARGB32_Premultiplied);
            filled.fill(type == QMetaType::QColor ? d->source.value<QColor>() : d->source.value<QBrush>().color());
            d->renderedImage = shown(filled);
        } else {
            // Nothing this item can show.
            d->setStatus(Error);
        }
        if (d->renderedImage.isNull()) {
            d->renderedImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
            d->renderedImage.fill(Qt::transparent);
        }

        const QColor tint = d->tint();
        const bool tintable = tint.isValid() && tint.alpha() > 0;
        // A colour source is that colour, whatever the monochrome test would make of it.
        const bool colorSource = type == QMetaType::QColor || type == QMetaType::QBrush;
        // Without a tint to apply the image is not examined, so the tint is taken to matter.
        const bool takesTint = !tintable || d->isMask || d->nameSuggestsMask || (!colorSource && d->looksMonochrome(d->renderedImage));
        if (tintable && takesTint) {
            d->renderedImage = SharedIconImages::tinted(d->renderedImage, tint);
        }
        d->drawnColors = takesTint ? Private::DrawnColors::Tint : Private::DrawnColors::None;
        d->drawnTint = tint;
        d->imageDirty = true;
    }

    d->recomputePaintedSize();
    update();
}

// The returned node replaces the one passed in, so a node that is not returned has to be deleted
// here.
QSGNode *Icon::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    const auto noNode = [node]() -> QSGNode * {
        delete node;
        return nullptr;
    };
    if (d->isNullSource() || std::abs(width()) <= 1e-12 || std::abs(height()) <= 1e-12) {
        return noNode();
    }
    // Changes of size and smoothness go through a polish, which marks the image dirty, so a clean
    // node already has the right rectangle and filtering.
    if (node && !d->imageDirty) {
        return node;
    }

    const QSize itemSize = d->itemSize();
    auto textureNode = dynamic_cast<ManagedTextureNode *>(node);
    if (!textureNode) {
        delete node;
        textureNode = new ManagedTextureNode;
    }

    QRect target(QPoint(0, 0), itemSize);
    // A width of 0.5 passes the zero test above but truncates to 0. No texture is loaded then, and
    // a newly made node is dropped below.
    if (itemSize.width() > 0 && itemSize.height() > 0) {
        if (ImageTexturesCache *cache = ImageTexturesCache::instance()) {
            textureNode->setTexture(cache->loadTexture(window(), d->renderedImage, QQuickWindow::TextureCanUseAtlas));
        }
        target = IconRules::targetRect(itemSize, d->renderedImage.size());
    }
    // A node without a texture cannot be drawn.
    if (!textureNode->texture()) {
        // imageDirty stays set on this path, so the next paint tries to load the texture again.
        delete textureNode;
        return nullptr;
    }
    textureNode->setRect(target);
    textureNode->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    d->imageDirty = false;
    return textureNode;
}

/*!
    \qmltype Icon
    \instantiates Icon
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-icons
    \since org.vesk.quillora 2.0
    \inherits Item
    \brief Shows an icon given by name, URL or image, sharp at any size and tinted to the theme.

    The \l source may be a name of the icon theme (\c "document-open"), a file, resource or
    network URL, an image-provider URL, or an icon, image, pixmap, colour or brush from C++.
    The icon is rendered at the device's resolution for the item's size, and every icon
    showing the same image at the same size shares one texture. A monochrome icon (a \e mask,
    such as a theme name ending in \c -symbolic) is tinted with \l color, which follows the
    theme's text colour by default, so that it stays readable on any background.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Row {
        spacing: Q.Units.smallSpacing
        Q.Icon {
            width: Q.Units.iconSizes.medium
            height: width
            source: "mail-unread-symbolic"
            color: Q.Theme.highlightColor
        }
        Q.Icon {
            width: Q.Units.iconSizes.medium
            height: width
            source: "https://example.org/avatar.png"
            placeholder: "user-identity"
            fallback: "user-identity"
        }
    }
    \endqml
*/

/*!
    \qmlproperty var Icon::source
    The icon to show: a theme name, a URL, or an icon, image, pixmap, colour or brush. Empty
    by default, which shows nothing.
*/

/*!
    \qmlproperty string Icon::fallback
    The theme icon shown when \l source cannot be loaded: \c "unknown" by default.
*/

/*!
    \qmlproperty string Icon::placeholder
    The theme icon shown while a network or asynchronous \l source loads: \c "image-png" by
    default.
*/

/*!
    \qmlproperty bool Icon::active
    Whether the icon shows in its active look, as under the pointer: \c false by default.
*/

/*!
    \qmlproperty bool Icon::valid
    \readonly
    Whether \l source names something to show: \c false for a null source or an empty URL.
*/

/*!
    \qmlproperty bool Icon::selected
    Whether the icon shows in its selected look, tinted with the theme's highlighted text
    colour when it is a mask: \c false by default.
*/

/*!
    \qmlproperty bool Icon::isMask
    Whether the icon is tinted as a monochrome mask with \l color: \c false by default, and
    taken as \c true for theme names ending in \c -symbolic.
*/

/*!
    \qmlproperty color Icon::color
    The tint of a mask: fully transparent by default, which means the theme's text colour
    (\l {Theme::textColor}{Theme.textColor}).
*/

/*!
    \qmlproperty enumeration Icon::status
    \readonly
    Where loading the \l source stands:
    \value Icon.Null    there is no source
    \value Icon.Ready   the icon is shown
    \value Icon.Loading a network or asynchronous source is loading
    \value Icon.Error   the source could not be loaded; \l fallback shows
*/

/*!
    \qmlproperty real Icon::paintedWidth
    \readonly
    The width of the icon as drawn, which keeps the image's aspect ratio inside the item.
*/

/*!
    \qmlproperty real Icon::paintedHeight
    \readonly
    The height of the icon as drawn, which keeps the image's aspect ratio inside the item.
*/

/*!
    \qmlsignal Icon::paintedAreaChanged()
    Emitted when \l paintedWidth or \l paintedHeight changes.
*/
