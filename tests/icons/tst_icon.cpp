/*
 * Checks the Icon item by what it draws. Each case builds an icon from a snippet of QML in one
 * shared window, grabs the window and compares a pixel, and mostly the item's status, with the
 * expected values. Sources are theme icons, files, image providers that paint a named colour, a
 * provider whose answers the test holds back, and a local HTTP server. A grab polishes the item,
 * and most sources are resolved only then, so the order of pixel and status checks matters. The
 * window, the engine and the providers live through all cases, while cleanup() deletes the icons
 * after each one.
 */
#include "quilloratest.h"
#include "testhttpserver.h"

#include <Quillora/platformtheme.h>

#include <QBrush>
#include <QBuffer>
#include <QIcon>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QSignalSpy>

namespace
{
// The test style's theme.
const QColor textColor(16, 32, 64);
// Both text colours repeat what IconTestTheme sets in its constructor, so a change there has to be
// made here as well.
const QColor highlightedTextColor(250, 240, 10);
// The test icon theme: "unknown" (the fallback) is magenta, "image-png" (the placeholder) cyan.
const QColor fallbackColor(255, 0, 255);
const QColor placeholderColor(0, 255, 255);
// initTestCase() gives the view this colour, so reading it back means that the icon drew nothing
// at that place.
const QColor windowColor(Qt::white);

// The tests read the item's status property as an int, so the order counts: Null is 0, Ready 1,
// Loading 2 and Error 3.
enum Status { Null = 0, Ready, Loading, Error };

QImage filled(const QSize &size, const QColor &color)
{
    // A new QImage of a given size holds uninitialised pixels; the fill defines all of them.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Encodes the picture in memory, as a response body for TestHttpServer.
QByteArray png(const QColor &color)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(QSize(22, 22), color).save(&buffer, "PNG");
    return bytes;
}

// Colours are compared as text such as "16,32,64". That leaves out alpha and the way a QColor
// stores its parts, both of which its own comparison would include, and a failed check prints
// readable numbers.
QString rgb(const QColor &color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

class ColorProvider : public QQuickImageProvider
{
public:
    explicit ColorProvider(ImageType type)
        : QQuickImageProvider(type)
    {
    }

    static QColor colorFor(const QString &id)
    {
        // "none" becomes an invalid colour, which requestImage() turns into a null image. That is
        // how a case asks for a provider that has no picture.
        return id == QLatin1String("none") ? QColor() : QColor(id);
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        const QColor color = colorFor(id);
        *size = QSize(22, 22);
        return color.isValid() ? filled(*size, color) : QImage();
    }

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requested) override
    {
        // Goes through requestImage(), so that all kinds of provider paint the same colour for the
        // same id; a null image becomes a null pixmap.
        return QPixmap::fromImage(requestImage(id, size, requested));
    }

    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requested) override
    {
        const QImage image = requestImage(id, size, requested);
        // A null factory stands for "no picture" here, as a null image does for the other kinds.
        // The caller owns the factory it gets.
        return image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image);
    }
};

// Counts what it is asked for: an icon from a provider asks once per polish.
class CountingProvider : public ColorProvider
{
public:
    CountingProvider()
        : ColorProvider(QQmlImageProviderBase::Image)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
    {
        // Counted before the picture is made, so a request for an id without a picture counts as
        // well.
        ++m_requests;
        return ColorProvider::requestImage(id, size, requested);
    }

    int requests() const
    {
        return m_requests;
    }

    // The provider lives as long as the engine, so its count would carry over from one row to the
    // next without this.
    void reset()
    {
        m_requests = 0;
    }

private:
    int m_requests = 0;
};

// Answers when the test says so: "fail" with an error, anything else with an image of that colour.
class HeldResponse : public QQuickImageResponse
{
public:
    explicit HeldResponse(const QString &id)
        : m_id(id)
    {
    }

    void finish()
    {
        // The error has to be in place before finished() goes out, because receivers answer that
        // signal by reading errorString() and textureFactory().
        if (m_id == QLatin1String("fail")) {
            m_error = QStringLiteral("no such picture");
        }
        Q_EMIT finished();
    }

    QQuickTextureFactory *textureFactory() const override
    {
        // The id serves as the colour name, so "blue" gives a blue square. After an error there is
        // no picture to hand out.
        return m_error.isEmpty() ? QQuickTextureFactory::textureFactoryForImage(filled(QSize(22, 22), QColor(m_id))) : nullptr;
    }

    QString errorString() const override
    {
        return m_error;
    }

private:
    QString m_id;
    QString m_error;
};

// Keeps track of the responses it has handed out without owning them: they belong to whoever
// asked, and a QPointer turns null when its response is deleted.
class HeldProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &) override
    {
        auto response = new HeldResponse(id);
        m_pending.append(response);
        return response;
    }

    // Counts the requests since the last finishAll(), including those whose response has been
    // deleted meanwhile, because entries leave the list only there.
    int pending() const
    {
        return m_pending.size();
    }

    void finishAll()
    {
        // Works on a copy with the list already emptied: finish() emits a signal, and a request
        // made in answer to it would otherwise change the list during the loop or be wiped out
        // after it.
        const auto responses = m_pending;
        m_pending.clear();
        for (const QPointer<HeldResponse> &response : responses) {
            if (response) {
                response->finish();
            }
        }
    }

private:
    QList<QPointer<HeldResponse>> m_pending;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, once per row where a function of
// the same name with "_data" exists, and calls cleanup() after each row.
class IconTest : public QObject
{
    Q_OBJECT

    QScopedPointer<QQuickView> m_view;
    // The engine owns both providers once they are added to it, so these pointers hold as long as
    // m_view does and must not be deleted here.
    HeldProvider *m_heldProvider = nullptr;
    CountingProvider *m_countingProvider = nullptr;
    // Filled in by initTestCase(), which runs before the sources_data() that needs it.
    QString m_greenFile;

    // The properties are pasted into QML source, so a string value needs its own quotes, as in
    // source: "mono". Returns null, after a warning with the QML error, when the snippet does not
    // compile or does not make an item.
    QQuickItem *createIcon(const QString &properties, const QPointF &position = QPointF(10, 10))
    {
        QQmlComponent component(m_view->engine());
        component.setData(("import QtQuick 2.15\nimport org.vesk.quillora 2.0\nIcon { " + properties + " }").toUtf8(), QUrl());
        auto icon = qobject_cast<QQuickItem *>(component.create());
        if (!icon) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // The visual parent puts the item into the window's scene, where it is polished and drawn,
        // and lets cleanup() find it among the child items. No QObject parent is set.
        icon->setParentItem(m_view->contentItem());
        icon->setPosition(position);
        return icon;
    }

    QImage grab()
    {
        // grabWindow() polishes and renders the scene before it returns the picture. Several tests
        // call this and drop the image, just to have the icon take up its source.
        return m_view->grabWindow();
    }

    // The colour drawn at (x, y) of @p icon.
    QColor pixel(QQuickItem *icon, int x, int y)
    {
        // An icon sits at (10, 10) unless told otherwise, so its point (5, 5) is read at (15, 15)
        // of the grabbed window.
        const QPointF at = icon->mapToScene(QPointF(x, y));
        return grab().pixelColor(int(at.x()), int(at.y()));
    }

    // sources() and nativeSources() fetch a local variable called status, which hides this
    // function; there it has to be called as IconTest::status().
    static int status(QQuickItem *icon)
    {
        return icon->property("status").toInt();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The style's plug-in supplies the theme of every item.
        QCoreApplication::addLibraryPath(QStringLiteral(QUILLORA_TEST_STYLEPLUGINS_DIR));
        // Qt Quick Controls takes its style when QML that imports it is first loaded, so this has
        // to come before the engine is used.
        QQuickStyle::setStyle(QStringLiteral("icontest"));

        m_view.reset(new QQuickView);
        QuilloraTest::prepareEngine(m_view->engine());
        // Loading the module set up its own icon theme; these tests use theirs.
        QIcon::setThemeSearchPaths({QStringLiteral(":/tst_icon/icons")});
        QIcon::setThemeName(QStringLiteral("quillora-icon-test"));

        m_view->engine()->addImageProvider(QStringLiteral("images"), new ColorProvider(QQmlImageProviderBase::Image));
        m_view->engine()->addImageProvider(QStringLiteral("pixmaps"), new ColorProvider(QQmlImageProviderBase::Pixmap));
        m_view->engine()->addImageProvider(QStringLiteral("textures"), new ColorProvider(QQmlImageProviderBase::Texture));
        m_heldProvider = new HeldProvider;
        m_view->engine()->addImageProvider(QStringLiteral("held"), m_heldProvider);
        m_countingProvider = new CountingProvider;
        m_view->engine()->addImageProvider(QStringLiteral("counted"), m_countingProvider);

        m_view->setColor(windowColor);
        m_view->resize(200, 120);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
        // These tests read the drawn pixels back.
        if (grab().size() != m_view->size() * m_view->devicePixelRatio()) {
            // Grabs are measured in device pixels, so the window's 200 x 120 is multiplied by the
            // pixel ratio, and a failed grab is a null image of size 0 x 0. Skipping in
            // initTestCase() skips all the tests.
            QSKIP("This platform cannot read window contents back; run the test under Xvfb.");
        }
        m_greenFile = QFINDTESTDATA("data/tst_icon/files/green.png");
        QVERIFY(!m_greenFile.isEmpty());
    }

    void cleanup()
    {
        // Deleting an item takes it out of its parent's list, so the loop needs this separate
        // list. Without the clean-up, the icon of an earlier row would stay at the position where
        // the next one is read.
        const auto children = m_view->contentItem()->childItems();
        qDeleteAll(children);
    }

    void sources_data()
    {
        // This column is a QML expression and not a plain value. Strings carry their quotes
        // inside, while null, 42 and the Qt.rgba() calls stand bare.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        // Valid says whether a source was given, not whether it can be shown: rows that end in
        // Error still expect true, and only the empty string and null expect false.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("color");

        QTest::newRow("theme name") << "\"colourful\"" << int(Ready) << true << QColor(255, 0, 0);
        QTest::newRow("missing name") << "\"no-such-icon\"" << int(Error) << true << fallbackColor;
        QTest::newRow("file path") << "\"" + m_greenFile + "\"" << int(Ready) << true << QColor(0, 200, 0);
        QTest::newRow("file URL") << "\"" + QUrl::fromLocalFile(m_greenFile).toString() + "\"" << int(Ready) << true << QColor(0, 200, 0);
        QTest::newRow("url value") << "Qt.resolvedUrl(\"" + QUrl::fromLocalFile(m_greenFile).toString() + "\")" << int(Ready) << true
                                   << QColor(0, 200, 0);
        QTest::newRow("qrc URL") << "\"qrc:/tst_icon/green.png\"" << int(Ready) << true << QColor(0, 200, 0);
        QTest::newRow("resource path") << "\":/tst_icon/green.png\"" << int(Ready) << true << QColor(0, 200, 0);
        QTest::newRow("missing file") << "\"/no/such/file.png\"" << int(Error) << true << fallbackColor;
        // Each part is multiplied by 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153. The 0.5
        // of the gray row gives 127.5, which is read back as 128.
        QTest::newRow("colour") << "Qt.rgba(0.2, 0.4, 0.6, 1)" << int(Ready) << true << QColor(51, 102, 153);
        // A colour is that colour: a gray one is not taken for a monochrome icon and tinted.
        QTest::newRow("gray colour") << "Qt.rgba(0.5, 0.5, 0.5, 1)" << int(Ready) << true << QColor(128, 128, 128);
        QTest::newRow("empty string") << "\"\"" << int(Null) << false << windowColor;
        // Draws nothing, like the empty string, but the status to expect is a different one.
        QTest::newRow("null") << "null" << int(Ready) << false << windowColor;
        QTest::newRow("image provider") << "\"image://images/red\"" << int(Ready) << true << QColor(255, 0, 0);
        QTest::newRow("image provider without image") << "\"image://images/none\"" << int(Error) << true << fallbackColor;
        // The colour name "green" is the darker 0,128,0 and not 0,255,0.
        QTest::newRow("pixmap provider") << "\"image://pixmaps/green\"" << int(Ready) << true << QColor(0, 128, 0);
        QTest::newRow("texture provider") << "\"image://textures/blue\"" << int(Ready) << true << QColor(0, 0, 255);
        QTest::newRow("texture provider without image") << "\"image://textures/none\"" << int(Error) << true << fallbackColor;
        // An unknown provider shows nothing and leaves the status alone.
        QTest::newRow("unknown provider") << "\"image://nosuch/red\"" << int(Loading) << true << windowColor;
        // A value of a type that is no source ends in Error without the fallback picture, unlike a
        // name or file that cannot be found.
        QTest::newRow("unsupported value") << "42" << int(Error) << true << windowColor;
    }

    void sources()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(bool, valid);
        QFETCH(QColor, color);

        QQuickItem *icon = createIcon("width: 22; height: 22; source: " + source);
        QVERIFY(icon);
        QCOMPARE(icon->property("valid").toBool(), valid);
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(color));
        // Comes after the pixel on purpose: the grab inside pixel() polishes the icon, and only
        // then has its status settled.
        QCOMPARE(IconTest::status(icon), status);
    }

    // Images, pixmaps, icons and brushes cannot be written as QML text, so these rows carry the
    // value itself and the test sets it as a property.
    void nativeSources_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("status");

        QPixmap pixmap(22, 22);
        pixmap.fill(QColor(200, 100, 0));
        QTest::newRow("image") << QVariant::fromValue(filled(QSize(22, 22), QColor(0, 100, 200))) << QColor(0, 100, 200) << int(Ready);
        QTest::newRow("pixmap") << QVariant::fromValue(pixmap) << QColor(200, 100, 0) << int(Ready);
        QTest::newRow("icon") << QVariant::fromValue(QIcon(pixmap)) << QColor(200, 100, 0) << int(Ready);
        QTest::newRow("brush") << QVariant::fromValue(QBrush(QColor(10, 150, 90))) << QColor(10, 150, 90) << int(Ready);
        // Nothing to show, so nothing is loading either.
        QTest::newRow("null image") << QVariant::fromValue(QImage()) << windowColor << int(Null);
        QTest::newRow("null icon") << QVariant::fromValue(QIcon()) << windowColor << int(Null);
    }

    void nativeSources()
    {
        QFETCH(QVariant, source);
        QFETCH(QColor, color);
        QFETCH(int, status);

        QQuickItem *icon = createIcon(QStringLiteral("width: 22; height: 22"));
        QSignalSpy statusChanged(icon, SIGNAL(statusChanged()));
        icon->setProperty("source", source);
        // Setting a source only marks the icon as loading; the final status comes with the polish
        // that the next line causes.
        QCOMPARE(IconTest::status(icon), int(Loading));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(color));
        QCOMPARE(IconTest::status(icon), status);
        // One change to Loading when the source was set and one to the row's status at the grab.
        QCOMPARE(statusChanged.count(), 2);
    }

    void maskFromName_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("maskAfterPolish");
        QTest::addColumn<int>("maskSignals");
        QTest::addColumn<QColor>("color");

        // The name marks a mask, and the theme has an icon of that name: tinted.
        QTest::newRow("symbolic icon") << "mono-symbolic" << true << 1 << textColor;
        // The theme answers with "colourful" instead, which is no mask.
        QTest::newRow("fallen back to a plain icon") << "colourful-symbolic" << false << 2 << QColor(255, 0, 0);
        // One signal although isMask stays false throughout: setting the source is expected to
        // announce it in any case.
        QTest::newRow("plain name") << "colourful" << false << 1 << QColor(255, 0, 0);
    }

    void maskFromName()
    {
        QFETCH(QString, source);
        QFETCH(bool, maskAfterPolish);
        QFETCH(int, maskSignals);
        QFETCH(QColor, color);

        QQuickItem *icon = createIcon(QStringLiteral("width: 22; height: 22"));
        QSignalSpy maskChanged(icon, SIGNAL(isMaskChanged()));
        icon->setProperty("source", source);
        // Before the polish only the name is known, so the suffix decides. "colourful-symbolic"
        // counts as a mask here and stops being one at the grab, once IconTestTheme has cut the
        // suffix and answered with "colourful". Those are the two signals of that row.
        QCOMPARE(icon->property("isMask").toBool(), source.endsWith(QLatin1String("-symbolic")));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(color));
        QCOMPARE(icon->property("isMask").toBool(), maskAfterPolish);
        QCOMPARE(maskChanged.count(), maskSignals);
    }

    void tint_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<QColor>("color");

        QTest::newRow("monochrome: theme text colour") << "source: \"mono\"" << textColor;
        QTest::newRow("monochrome, selected") << "source: \"mono\"; selected: true" << highlightedTextColor;
        QTest::newRow("monochrome, own colour") << "source: \"mono\"; color: \"red\"" << QColor(255, 0, 0);
        // "transparent" is black with zero alpha and counts as no colour set. The next row differs
        // from it only in its red part.
        QTest::newRow("fully transparent colour: theme's") << "source: \"mono\"; color: \"transparent\"" << textColor;
        // Red with no alpha is not "fully transparent": it is the tint, and it draws nothing.
        QTest::newRow("zero-alpha colour: no tint") << "source: \"mono\"; color: Qt.rgba(1, 0, 0, 0)" << QColor(0, 0, 0);
        QTest::newRow("colourful keeps its colours") << "source: \"colourful\"" << QColor(255, 0, 0);
        QTest::newRow("colourful with a colour") << "source: \"colourful\"; color: \"blue\"" << QColor(255, 0, 0);
        // A colour alone leaves a colourful picture as it is, as the row before shows; isMask is
        // what makes the tint apply to it.
        QTest::newRow("colourful as a mask") << "source: \"colourful\"; isMask: true" << textColor;
        QTest::newRow("mask with own colour") << "source: \"colourful\"; isMask: true; color: \"blue\"" << QColor(0, 0, 255);
    }

    void tint()
    {
        QFETCH(QString, properties);
        QFETCH(QColor, color);
        QQuickItem *icon = createIcon("width: 22; height: 22; " + properties);
        QVERIFY(icon);
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(color));
        QCOMPARE(status(icon), int(Ready));
    }

    // Nothing but the selection changes between the grabs, so the item has to repaint for that
    // alone, in both directions.
    void tintFollowsThemeAndSelection()
    {
        QQuickItem *icon = createIcon(QStringLiteral("width: 22; height: 22; source: \"mono\""));
        QCOMPARE(rgb(pixel(icon, 11, 11)), rgb(textColor));
        icon->setProperty("selected", true);
        QCOMPARE(rgb(pixel(icon, 11, 11)), rgb(highlightedTextColor));
        icon->setProperty("selected", false);
        QCOMPARE(rgb(pixel(icon, 11, 11)), rgb(textColor));
        // A mask bit is set explicitly and then cleared: isMask follows the name again.
        icon->setProperty("isMask", true);
        QCOMPARE(icon->property("isMask").toBool(), true);
        icon->setProperty("isMask", false);
        QCOMPARE(icon->property("isMask").toBool(), false);
    }

    // A change of the theme's colours repaints the icon when it draws with a colour that
    // changed, and only then: the provider is asked once per polish.
    void themeColorChanges_data()
    {
        QTest::addColumn<QString>("properties");
        // The name of a property of the theme, which the test sets through setProperty().
        QTest::addColumn<QByteArray>("themeColor");
        QTest::addColumn<QColor>("before");
        QTest::addColumn<QColor>("after");

        // themeColorChanges() sets this same colour on the theme, written out again there; the two
        // have to stay equal.
        const QColor changed(200, 100, 30);
        QTest::newRow("mask, text colour") << "source: \"image://counted/black\"; isMask: true" << QByteArray("textColor") << textColor
                                           << changed;
        QTest::newRow("active mask, text colour")
            << "source: \"image://counted/black\"; isMask: true; active: true" << QByteArray("textColor") << textColor << changed;
        QTest::newRow("disabled mask, text colour")
            << "source: \"image://counted/black\"; isMask: true; enabled: false" << QByteArray("textColor") << textColor << changed;
        QTest::newRow("selected mask, highlighted text colour") << "source: \"image://counted/black\"; isMask: true; selected: true"
                                                                << QByteArray("highlightedTextColor") << highlightedTextColor << changed;
        QTest::newRow("monochrome image, text colour")
            << "source: \"image://counted/black\"" << QByteArray("textColor") << textColor << changed;
        // Colours the icon does not draw with.
        QTest::newRow("mask, highlighted text colour")
            << "source: \"image://counted/black\"; isMask: true" << QByteArray("highlightedTextColor") << textColor << textColor;
        QTest::newRow("selected mask, text colour") << "source: \"image://counted/black\"; isMask: true; selected: true"
                                                    << QByteArray("textColor") << highlightedTextColor << highlightedTextColor;
        QTest::newRow("mask, background colour")
            << "source: \"image://counted/black\"; isMask: true" << QByteArray("backgroundColor") << textColor << textColor;
        QTest::newRow("mask with own colour, text colour") << "source: \"image://counted/black\"; isMask: true; color: \"blue\""
                                                           << QByteArray("textColor") << QColor(0, 0, 255) << QColor(0, 0, 255);
        QTest::newRow("colourful image, text colour")
            << "source: \"image://counted/red\"" << QByteArray("textColor") << QColor(255, 0, 0) << QColor(255, 0, 0);
    }

    void themeColorChanges()
    {
        QFETCH(QString, properties);
        QFETCH(QByteArray, themeColor);
        QFETCH(QColor, before);
        QFETCH(QColor, after);

        m_countingProvider->reset();
        QQuickItem *icon = createIcon("width: 22; height: 22; " + properties);
        QVERIFY(icon);
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(before));
        // The first drawing asks the provider once. Later counts are compared with this one.
        QCOMPARE(m_countingProvider->requests(), 1);
        // The icon's theme, made when it was first drawn, owns its colours and announces them
        // once more a turn later: nothing the icon draws changed.
        QCoreApplication::processEvents();
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(before));
        QCOMPARE(m_countingProvider->requests(), 1);

        // With false, only a theme that already exists is returned and none is created. The
        // drawing above must have made it.
        auto theme = qobject_cast<Quillora::PlatformTheme *>(qmlAttachedPropertiesObject<Quillora::PlatformTheme>(icon, false));
        QVERIFY(theme);
        QSignalSpy colorsChanged(theme, &Quillora::PlatformTheme::colorsChanged);
        // setProperty() returns false for a name the theme does not declare, so a misspelt name in
        // a row fails here instead of passing as "nothing changed".
        QVERIFY(theme->setProperty(themeColor.constData(), QColor(200, 100, 30)));
        QCoreApplication::processEvents();
        QCOMPARE(colorsChanged.count(), 1);
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(after));
        // A new text colour on a plain mask changes the pixel, so a second polish asks again,
        // which makes 2. On a selected mask it changes nothing drawn, and the count has to stay at
        // 1.
        QCOMPARE(m_countingProvider->requests(), after == before ? 1 : 2);
    }

    void modes_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<QColor>("color");

        QTest::newRow("normal") << "" << QColor(255, 0, 0);
        QTest::newRow("active") << "active: true" << QColor(0, 160, 0);
        QTest::newRow("selected") << "selected: true" << QColor(0, 0, 255);
        QTest::newRow("selected wins over active") << "selected: true; active: true" << QColor(0, 0, 255);
        QTest::newRow("disabled wins over all") << "selected: true; active: true; enabled: false" << QColor(128, 64, 0);
    }

    void modes()
    {
        QFETCH(QString, properties);
        QFETCH(QColor, color);

        // An icon with a picture per mode, in the On state that the item asks for.
        QIcon icon;
        // Four distinct colours, so that the pixel tells which mode the item asked the icon for.
        const QPair<QIcon::Mode, QColor> pictures[] = {{QIcon::Normal, QColor(255, 0, 0)},
                                                       {QIcon::Active, QColor(0, 160, 0)},
                                                       {QIcon::Selected, QColor(0, 0, 255)},
                                                       {QIcon::Disabled, QColor(128, 64, 0)}};
        for (const auto &picture : pictures) {
            icon.addPixmap(QPixmap::fromImage(filled(QSize(22, 22), picture.second)), picture.first, QIcon::On);
        }
        QQuickItem *item = createIcon("width: 22; height: 22; " + properties);
        item->setProperty("source", QVariant::fromValue(icon));
        QCOMPARE(rgb(pixel(item, 5, 5)), rgb(color));
    }

    void paintedSizeAndCentring()
    {
        // 48 x 16 showing a 64 x 64 image: a 16 x 16 square at left 16 (47 / 2 - 15 / 2), top 0.
        QQuickItem *icon = createIcon(QStringLiteral("width: 48; height: 16"), QPointF(20, 20));
        QSignalSpy paintedChanged(icon, SIGNAL(paintedAreaChanged()));
        icon->setProperty("source", QVariant::fromValue(filled(QSize(64, 64), QColor(0, 0, 255))));
        const QImage frame = grab();
        // The square covers columns 16 to 31 of the item, which lies at (20, 20). The probes sit
        // on both sides of each edge: 35 and 52 show the window, 36 and 51 are blue. Rows 20 and
        // 35 are the square's first and last.
        QCOMPARE(rgb(frame.pixelColor(20 + 15, 28)), rgb(windowColor));
        QCOMPARE(rgb(frame.pixelColor(20 + 16, 20)), rgb(QColor(0, 0, 255)));
        QCOMPARE(rgb(frame.pixelColor(20 + 31, 35)), rgb(QColor(0, 0, 255)));
        QCOMPARE(rgb(frame.pixelColor(20 + 32, 28)), rgb(windowColor));
        QCOMPARE(icon->property("paintedWidth").toReal(), 16.0);
        QCOMPARE(icon->property("paintedHeight").toReal(), 16.0);
        // Width and height change together, with a single signal for both.
        QCOMPARE(paintedChanged.count(), 1);

        // Without an explicit size the image's own size counts.
        QQuickItem *implicit = createIcon(QStringLiteral(""), QPointF(100, 20));
        implicit->setProperty("source", QVariant::fromValue(filled(QSize(64, 64), QColor(0, 0, 255))));
        grab();
        QCOMPARE(implicit->property("paintedWidth").toReal(), 64.0);
        QCOMPARE(implicit->property("paintedHeight").toReal(), 64.0);
        // The item itself keeps its default width of 32; only the painted area follows the 64 x 64
        // image.
        QCOMPARE(implicit->width(), 32.0);
    }

    void asynchronousProvider()
    {
        QQuickItem *icon = createIcon(QStringLiteral("width: 22; height: 22; source: \"image://held/yellow\""));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(placeholderColor));
        QCOMPARE(status(icon), int(Loading));
        // Further polishes do not ask again.
        icon->setWidth(21);
        icon->setWidth(22);
        grab();
        // Still one request after three grabs and two changes of width.
        QCOMPARE(m_heldProvider->pending(), 1);
        m_heldProvider->finishAll();
        QTRY_COMPARE(status(icon), int(Ready));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(QColor(255, 255, 0)));

        // An answer with an error leaves the placeholder, still loading.
        icon->setProperty("source", QStringLiteral("image://held/fail"));
        grab();
        m_heldProvider->finishAll();
        // The status is expected to remain Loading, so there is no change to wait for; one turn of
        // the event loop lets anything pending take effect.
        QCoreApplication::processEvents();
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(placeholderColor));
        QCOMPARE(status(icon), int(Loading));
        // The grab above polished the icon again, so zero also shows that a failed request is not
        // repeated.
        QCOMPARE(m_heldProvider->pending(), 0);

        // A superseded answer does not reach the icon.
        icon->setProperty("source", QStringLiteral("image://held/red"));
        grab();
        icon->setProperty("source", QStringLiteral("image://held/blue"));
        grab();
        // Both requests are counted, whether or not the response for red still exists; finishAll()
        // passes over deleted ones.
        QCOMPARE(m_heldProvider->pending(), 2);
        m_heldProvider->finishAll();
        QTRY_COMPARE(status(icon), int(Ready));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(QColor(0, 0, 255)));
    }

    void network()
    {
        TestHttpServer server;
        QVERIFY(server.isListening());
        // The fields are status, body, location and held; the last one keeps the answer back until
        // release().
        server.setResponse(QStringLiteral("/good.png"), {200, png(QColor(255, 128, 0)), {}, true});
        QQuickItem *icon = createIcon("width: 22; height: 22; source: \"" + server.url(QStringLiteral("/good.png")).toString() + "\"");

        // While it downloads: the placeholder, still loading.
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(placeholderColor));
        QCOMPARE(status(icon), int(Loading));
        // The wait runs the event loop, which the server needs to take the request. It must have
        // arrived before release(), which answers only clients that are already waiting.
        QTRY_COMPARE(server.requestCount(QStringLiteral("/good.png")), 1);
        server.release(QStringLiteral("/good.png"));
        QTRY_COMPARE(status(icon), int(Ready));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(QColor(255, 128, 0)));
        QCOMPARE(server.requestCount(QStringLiteral("/good.png")), 1);
    }

    void networkFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("requests");
        // Tells whether the "received broken image" warning is expected. The redirect rows end in
        // Error without it.
        QTest::addColumn<bool>("broken");

        QTest::newRow("broken bytes") << "/broken.png" << 1 << true;
        QTest::newRow("redirect to itself") << "/self" << 1 << false;
        // One request and twenty redirects, then the icon gives up.
        QTest::newRow("two-URL loop") << "/a" << 21 << false;
        // No response is set for this path in the test.
        QTest::newRow("not found") << "/missing.png" << 1 << true;
    }

    void networkFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, requests);
        QFETCH(bool, broken);

        TestHttpServer server;
        server.setResponse(QStringLiteral("/broken.png"), {200, QByteArrayLiteral("\x89PNG but not really"), {}, false});
        server.setResponse(QStringLiteral("/self"), {302, {}, QByteArrayLiteral("/self"), false});
        // One hop of the loop names its target with a full URL and the other with a bare path, so
        // both forms are resolved on the way.
        server.setResponse(QStringLiteral("/a"), {302, {}, server.url(QStringLiteral("/b")).toEncoded(), false});
        server.setResponse(QStringLiteral("/b"), {302, {}, QByteArrayLiteral("/a"), false});
        if (broken) {
            // Registered before the icon exists, so that it is in place when the reply arrives.
            // The pattern accepts any port, and the path is escaped because its dot would match
            // any character.
            QuilloraTest::ignoreMessage(QtWarningMsg,
                                        QRegularExpression(QStringLiteral("^received broken image QUrl\\(\"http://127\\.0\\.0\\.1:\\d+")
                                                           + QRegularExpression::escape(path) + QStringLiteral("\"\\)$")));
        }
        QQuickItem *icon = createIcon("width: 22; height: 22; source: \"" + server.url(path).toString() + "\"");
        // The picture is not needed; the polish starts the download.
        grab();
        QTRY_COMPARE(status(icon), int(Error));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(fallbackColor));
        // For the loop, the first request and twenty redirects make 21: eleven for "/a" and ten
        // for "/b".
        QCOMPARE(server.totalRequests(), requests);
    }

    void networkRedirectFollowed()
    {
        TestHttpServer server;
        server.setResponse(QStringLiteral("/first"), {302, {}, QByteArrayLiteral("/second"), false});
        // A relative target is resolved against the URL that sent it, so "picture.png" from
        // "/second" means "/picture.png".
        server.setResponse(QStringLiteral("/second"), {302, {}, QByteArrayLiteral("picture.png"), false});
        server.setResponse(QStringLiteral("/picture.png"), {200, png(QColor(0, 160, 80)), {}, false});
        QQuickItem *icon = createIcon("width: 22; height: 22; source: \"" + server.url(QStringLiteral("/first")).toString() + "\"");
        grab();
        QTRY_COMPARE(status(icon), int(Ready));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(QColor(0, 160, 80)));
        // One request each for "/first", "/second" and "/picture.png".
        QCOMPARE(server.totalRequests(), 3);
    }

    // A server that takes the request and never answers: the download gives up after the
    // transfer timeout (shortened here from its 30 s) and the icon shows its fallback.
    void networkTimeout()
    {
        qputenv("QUILLORA_ICON_TRANSFER_TIMEOUT_MS", "300");
        // A failed check returns from the function at once; the guard removes the variable in that
        // case too, so that later tests do not run with the short timeout.
        const auto restore = qScopeGuard([] {
            qunsetenv("QUILLORA_ICON_TRANSFER_TIMEOUT_MS");
        });
        TestHttpServer server;
        // Held and never released, so the client is left waiting.
        server.setResponse(QStringLiteral("/silent.png"), {200, png(QColor(255, 128, 0)), {}, true});
        QuilloraTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^received broken image QUrl\\(\"http://127\\.0\\.0\\.1:\\d+/silent\\.png\"\\)$")));
        QQuickItem *icon = createIcon("width: 22; height: 22; source: \"" + server.url(QStringLiteral("/silent.png")).toString() + "\"");
        grab();
        QTRY_COMPARE(server.requestCount(QStringLiteral("/silent.png")), 1);
        QCOMPARE(status(icon), int(Loading));
        // Ten seconds are plenty for a timeout of 300 ms but less than the usual 30 s, so the test
        // fails if the shortened value is not used.
        QTRY_COMPARE_WITH_TIMEOUT(status(icon), int(Error), 10000);
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(fallbackColor));
        // The icon does not try again after the timeout.
        QCOMPARE(server.requestCount(QStringLiteral("/silent.png")), 1);
    }

    void slowReplyCancelledBySourceChange()
    {
        TestHttpServer server;
        server.setResponse(QStringLiteral("/slow.png"), {200, png(QColor(255, 128, 0)), {}, true});
        QQuickItem *icon = createIcon("width: 22; height: 22; source: \"" + server.url(QStringLiteral("/slow.png")).toString() + "\"");
        grab();
        // The request has to be under way before the source changes, or there would be no download
        // to give up.
        QTRY_COMPARE(server.requestCount(QStringLiteral("/slow.png")), 1);

        icon->setProperty("source", QStringLiteral("colourful"));
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(QColor(255, 0, 0)));
        QCOMPARE(status(icon), int(Ready));
        // The download was given up, so the late answer has nowhere to go.
        QTRY_COMPARE(server.abandoned(QStringLiteral("/slow.png")), 1);
        server.release(QStringLiteral("/slow.png"));
        // Gives a late answer the chance to arrive, so that the two checks after it mean
        // something.
        QCoreApplication::processEvents();
        QCOMPARE(rgb(pixel(icon, 5, 5)), rgb(QColor(255, 0, 0)));
        QCOMPARE(status(icon), int(Ready));
    }

    void statusSignals()
    {
        QQuickItem *icon = createIcon(QStringLiteral("width: 22; height: 22"));
        QSignalSpy statusChanged(icon, SIGNAL(statusChanged()));
        QSignalSpy sourceChanged(icon, SIGNAL(sourceChanged()));
        QSignalSpy validChanged(icon, SIGNAL(validChanged()));
        icon->setProperty("source", QStringLiteral("colourful"));
        // Setting the same source again must change nothing, which the counts of 1 below confirm.
        icon->setProperty("source", QStringLiteral("colourful"));
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(validChanged.count(), 1);
        grab();
        // Loading when the source was set, then Ready at the grab. The missing name adds Loading
        // and Error, which makes 4.
        QCOMPARE(statusChanged.count(), 2);
        icon->setProperty("source", QStringLiteral("no-such-icon"));
        grab();
        QCOMPARE(statusChanged.count(), 4);
        QCOMPARE(status(icon), int(Error));

        QSignalSpy fallbackChanged(icon, SIGNAL(fallbackChanged(QString)));
        icon->setProperty("fallback", QStringLiteral("mono"));
        icon->setProperty("fallback", QStringLiteral("mono"));
        QCOMPARE(fallbackChanged.count(), 1);
        QCOMPARE(fallbackChanged.constFirst().constFirst().toString(), QStringLiteral("mono"));
        // A new fallback shows at the next polish, which it does not ask for itself.
        icon->setProperty("source", QStringLiteral("still-missing"));
        // The new source causes the polish. "mono" is a monochrome icon, so as a fallback it is
        // tinted with the text colour like any other.
        QCOMPARE(rgb(pixel(icon, 11, 11)), rgb(textColor));
    }
};

// IconTest is declared with Q_OBJECT in a source file, so its generated code has to be included
// below, after the class.
QUILLORA_TEST_MAIN(IconTest)
#include "tst_icon.moc"
