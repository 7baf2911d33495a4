/*
 * Checks, by looking at rendered pixels, how an environment variable and a render type decide
 * whether shadows are drawn. Each data row starts this executable again as a child with its own
 * environment; the child renders one rectangle and one texture item, samples a pixel beside each
 * and prints "yes" or "no" lines. The parent parses those lines and compares them with the row.
 * The labels printed by the child and looked up by the parent must therefore stay the same.
 */
#include "quilloratest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTextStream>

namespace
{
// Child: shows a ShadowedRectangle of render type TYPE and a ShadowedTexture, both with a
// shadow, and prints whether each one's shadow was drawn (the low-power shaders draw none).
int child(const QStringList &args)
{
    QQuickView view;
    view.engine()->addImportPath(QuilloraTest::qmlImportDir());
    view.setColor(Qt::white);
    const QByteArray type = args.value(0).toUtf8();
    QQmlComponent component(view.engine());
    // The type is pasted into the QML source as an enum name, so a misspelt one shows up in the
    // child's result rather than at compile time.
    component.setData("import QtQuick 2.15\nimport org.vesk.quillora 2.12\n"
                      "Item { width: 300; height: 150\n"
                      "  ShadowedRectangle { x: 25; y: 25; width: 100; height: 100; color: 'blue'\n"
                      "    shadow.size: 10; shadow.color: 'black'; renderType: ShadowedRectangle."
                          + type
                          + " }\n"
                            "  ShadowedTexture { x: 175; y: 25; width: 100; height: 100; color: 'blue'\n"
                            "    shadow.size: 10; shadow.color: 'black' }\n"
                            "}",
                      QUrl());
    auto root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        // The parent prints the child's stderr when the exit code is not 0, so the QML error ends
        // up in the test log.
        QTextStream(stderr) << component.errorString();
        return 3;
    }
    // An item made by a component has no visual parent, and without one it would not be rendered
    // in the view.
    root->setParentItem(view.contentItem());
    view.resize(300, 150);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        return 4;
    }
    const QImage image = view.grabWindow();
    QTextStream out(stdout);
    out << "api: " << (view.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? "opengl" : "other") << '\n';
    // 3 px right of each item, where a shadow of size 10 darkens the white background.
    const auto shadowed = [&image](int x) {
        // Red is 255 on the white background and drops under a black shadow. The rectangle spans x
        // 25 to 125 and the texture 175 to 275, so 128 and 278 lie just outside them; y 75 is
        // their vertical middle.
        return qRed(image.pixel(x, 75)) < 230 ? "yes" : "no";
    };
    out << "rectangle shadow: " << shadowed(128) << '\n';
    out << "texture shadow: " << shadowed(278) << '\n';
    // Setting the parent item does not pass on ownership, so the root is deleted here, before the
    // view goes.
    delete root;
    return 0;
}
} // namespace

// QUILLORA_LOWPOWER_HARDWARE is read once per process, so each case runs in a child.
class TestLowPower : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void environment_data()
    {
        QTest::addColumn<QString>("value"); // null: not set
        QTest::addColumn<QString>("renderType");
        QTest::addColumn<QString>("rectangleShadow");
        QTest::addColumn<QString>("textureShadow");
        QTest::newRow("not set") << QString() << "Auto"
                                 << "yes"
                                 << "yes";
        QTest::newRow("TRUE") << "TRUE"
                              << "Auto"
                              << "no"
                              << "no";
        QTest::newRow("1") << "1"
                           << "Auto"
                           << "no"
                           << "no";
        // Textures take any value at all as a request.
        QTest::newRow("0") << "0"
                           << "Auto"
                           << "yes"
                           << "no";
        QTest::newRow("yes") << "yes"
                             << "Auto"
                             << "yes"
                             << "no";
        // An explicit render type outranks the variable for the rectangle; the texture item sets
        // none and still follows the variable.
        QTest::newRow("true, but high quality asked for") << "true"
                                                          << "HighQuality"
                                                          << "yes"
                                                          << "no";
        QTest::newRow("not set, low quality asked for") << QString() << "LowQuality"
                                                        << "no"
                                                        << "yes";
    }
    void environment()
    {
        QFETCH(QString, value);
        QFETCH(QString, renderType);
        QFETCH(QString, rectangleShadow);
        QFETCH(QString, textureShadow);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Drops a value inherited from the caller's shell, which would otherwise leak into the
        // "not set" rows.
        environment.remove(QStringLiteral("QUILLORA_LOWPOWER_HARDWARE"));
        if (!value.isNull()) {
            environment.insert(QStringLiteral("QUILLORA_LOWPOWER_HARDWARE"), value);
        }
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({renderType}, environment);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        // Checked before the shadows, since the expected values hold for OpenGL only.
        if (QuilloraTest::lineValue(lines, QStringLiteral("api")) != QLatin1String("opengl")) {
            QSKIP("The distance-field shaders need OpenGL");
        }
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("rectangle shadow")), rectangleShadow);
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("texture shadow")), textureShadow);
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(TestLowPower, child)

#include "tst_lowpower.moc"
