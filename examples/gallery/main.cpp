#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// The gallery shows what the framework offers, one page per capability.
//   --screenshot FILE   render the first page to FILE (PNG) and exit; for headless runs
//   --page NAME         open that page first
//   --width PIXELS      the window's width (a narrow one shows the phone form)
//   --list-pages        print the name of every page, one a line, and exit; the tests read it
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quillora-gallery"));
    app.setOrganizationName(QStringLiteral("vesk"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the components of Quillora."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Render the first page to <file> and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Open page <name> first."), QStringLiteral("name"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Make the window <pixels> wide."), QStringLiteral("pixels"));
    const QCommandLineOption listPages(QStringLiteral("list-pages"), QStringLiteral("Print the name of every page, one a line, and exit."));
    parser.addOption(screenshot);
    parser.addOption(page);
    parser.addOption(width);
    parser.addOption(listPages);
    parser.process(app);

    QQmlApplicationEngine engine;
    // Run from the build tree or an install prefix: the module sits in ../qml or in the
    // installed QML directory, both beside the binary's own directory.
    const QStringList candidates = {QStringLiteral("/../qml"), QStringLiteral("/../lib/qt5/qml")};
    for (const QString &candidate : candidates) {
        const QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath() + candidate);
        if (QFileInfo::exists(dir + QStringLiteral("/org/vesk/quillora.2/qmldir"))) {
            engine.addImportPath(dir);
        }
    }
    QVariantMap initialProperties = {{QStringLiteral("initialPage"), parser.value(page)}};
    if (parser.isSet(width)) {
        initialProperties.insert(QStringLiteral("width"), parser.value(width).toInt());
    }
    engine.setInitialProperties(initialProperties);
    engine.load(QUrl(QStringLiteral("qrc:/gallery/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }

    if (parser.isSet(listPages)) {
        // The window's list of pages is the only one: the tests open each page it names.
        QVariant pages = engine.rootObjects().constFirst()->property("pages");
        if (pages.userType() == qMetaTypeId<QJSValue>()) {
            pages = pages.value<QJSValue>().toVariant();
        }
        const QVariantList list = pages.toList();
        for (const QVariant &entry : list) {
            std::printf("%s\n", qPrintable(entry.toMap().value(QStringLiteral("name")).toString()));
        }
        return list.isEmpty() ? 1 : 0;
    }

    if (parser.isSet(screenshot)) {
        auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!window) {
            return 1;
        }
        const QString file = parser.value(screenshot);
        int exitCode = 1;
        // Grab after a few frames so that asynchronous parts (images, layouts) have settled.
        auto frames = std::make_shared<int>(0);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [=, &exitCode]() {
                if (++*frames != 3) {
                    window->update();
                    return;
                }
                QTimer::singleShot(0, window, [=, &exitCode]() {
                    exitCode = window->grabWindow().save(file) ? 0 : 1;
                    QCoreApplication::quit();
                });
            },
            Qt::QueuedConnection);
        window->update();
        QTimer::singleShot(30000, &app, [] {
            QCoreApplication::exit(1);
        });
        app.exec();
        return exitCode;
    }
    return app.exec();
}
