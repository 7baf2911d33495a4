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

    void setStatus(Status newStatus)
    {
        if (status == newStatus) {
            return;
        }
        status = newStatus;
        Q_EMIT q->statusChanged();
    }

    bool isNullSource() const
    {
        return !source.isValid() || source.userType() == QMetaType::Nullptr;
    }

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

    QImage iconImage(const QIcon &icon, const QSize &size) const
    {
        QWindow *window = q->window();
        const QSize actual = icon.actualSize(window, size, QIcon::Normal, QIcon::Off);
        return icon.pixmap(window, actual, pixmapMode(), QIcon::On).toImage();
    }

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

    QSize itemSize() const
    {
        return QSize(int(q->width()), int(q->height()));
    }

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

    void dropPendingResponse()
    {
        if (imageResponse) {
            imageResponse->disconnect(q);
            imageResponse->cancel();
        }
        imageResponse = nullptr;
        responseRequested = false;
    }

    void failFetch()
    {
        fetchedImage = themeIconImage(fallback, QSize(qRound(q->width()), qRound(q->height())));
        fetchFailed = true;
    }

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
        const qreal ratio = qApp->testAttribute(Qt::AA_UseHighDpiPixmaps) ? devicePixelRatio() : 1.0;
        const QSize providerSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
        const QUrl url(text);
        const QString providerId = url.host();
        const QString imageId = url.path().mid(1);
        QQmlEngine *engine = qmlEngine(q);
        auto provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(providerId)) : nullptr;
        if (!provider) {
            // An unknown provider: nothing shows, and nothing more is tried.
            return QImage();
        }

        QImage image;
        QSize realSize;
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
            if (!fetchedImage.isNull()) {
                return fetchedResult(size);
            }
            // One request per source: an answer with an error is not asked for again.
            if (!responseRequested) {
                auto asyncProvider = static_cast<QQuickAsyncImageProvider *>(provider);
                QQuickImageResponse *response = asyncProvider->requestImageResponse(imageId, providerSize);
                if (!response) {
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
            text = text.mid(3);
        } else if (text.startsWith(QLatin1String("file:/"))) {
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
            QObject::connect(theme, &PlatformTheme::colorsChanged, q, &QQuickItem::polish);
        }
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
};

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<Private>(this))
{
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
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void Icon::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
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

        const bool customColor = d->color.isValid() && d->color.rgba() != 0;
        const QColor tint = customColor ? d->color
            : d->theme                  ? (d->selected ? d->theme->highlightedTextColor() : d->theme->textColor())
                                        : QColor();
        // A colour source is that colour, whatever the monochrome test would make of it.
        const bool colorSource = type == QMetaType::QColor || type == QMetaType::QBrush;
        if (tint.isValid() && tint.alpha() > 0
            && (d->isMask || d->nameSuggestsMask || (!colorSource && d->looksMonochrome(d->renderedImage)))) {
            d->renderedImage = SharedIconImages::tinted(d->renderedImage, tint);
        }
        d->imageDirty = true;
    }

    d->recomputePaintedSize();
    update();
}

QSGNode *Icon::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    const auto noNode = [node]() -> QSGNode * {
        delete node;
        return nullptr;
    };
    if (d->isNullSource() || std::abs(width()) <= 1e-12 || std::abs(height()) <= 1e-12) {
        return noNode();
    }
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
    if (itemSize.width() > 0 && itemSize.height() > 0) {
        if (ImageTexturesCache *cache = ImageTexturesCache::instance()) {
            textureNode->setTexture(cache->loadTexture(window(), d->renderedImage, QQuickWindow::TextureCanUseAtlas));
        }
        target = IconRules::targetRect(itemSize, d->renderedImage.size());
    }
    // A node without a texture cannot be drawn.
    if (!textureNode->texture()) {
        delete textureNode;
        return nullptr;
    }
    textureNode->setRect(target);
    textureNode->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    d->imageDirty = false;
    return textureNode;
}
