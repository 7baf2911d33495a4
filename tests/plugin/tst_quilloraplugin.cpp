#include "quilloratest.h"
#include "registeredcomponents.h"

#include <QDir>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QTranslator>

namespace
{
const QString bundleUrl = QStringLiteral("qrc:/android_rcc_bundle/qml/org/vesk/quillora.2/");
const QString bundlePath = QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2/");

QObject *create(QQmlEngine *engine, const QByteArray &qml, QList<QQmlError> *errors = nullptr, const QUrl &url = QUrl())
{
    QQmlComponent component(engine);
    component.setData(qml, url);
    QObject *object = component.isReady() ? component.create() : nullptr;
    if (errors) {
        *errors = component.errors();
    }
    return object;
}

// Child: optionally sets an icon theme first ("theme NAME"), loads the module and prints the
// icon theme state as "key: value" lines.
int child(const QStringList &args)
{
    if (args.value(0) == QLatin1String("theme")) {
        QIcon::setThemeName(args.value(1));
    }
    QQmlEngine engine;
    engine.addImportPath(QuilloraTest::qmlImportDir());
    QScopedPointer<QObject> object(create(&engine, "import QtQml 2.15\nimport org.vesk.quillora 2.0\nQtObject {}"));
    if (!object) {
        return 3;
    }
    QTextStream out(stdout);
    out << "theme: " << QIcon::themeName() << '\n';
    out << "search: " << QIcon::themeSearchPaths().join(QLatin1Char('|')) << '\n';
    out << "fallback: " << QIcon::fallbackSearchPaths().join(QLatin1Char('|')) << '\n';
    out << "go-next: " << (QIcon::fromTheme(QStringLiteral("go-next")).isNull() ? "missing" : "found") << '\n';
    return 0;
}

QString errorText(const QList<QQmlError> &errors)
{
    QStringList texts;
    for (const QQmlError &error : errors) {
        texts << error.toString();
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class tst_QuilloraPlugin : public QObject
{
    Q_OBJECT

private:
    QQmlEngine *m_engine = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        // Component files size themselves with Units: its factory's warning about the missing
        // style plug-in is printed here, once, rather than in the first component that uses it.
        QuilloraTest::prepareEngine(m_engine);
    }

    void iconTheme_data()
    {
        QTest::addColumn<QString>("desktop"); // null: XDG_CURRENT_DESKTOP unset
        QTest::addColumn<QString>("presetTheme");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("internalSearchPaths");

        QTest::newRow("no theme, no desktop") << QString() << QString() << "cindral-internal" << true;
        QTest::newRow("desktop set") << "Veskop" << QString() << QString() << false;
        QTest::newRow("empty desktop is set") << "" << QString() << QString() << false;
        QTest::newRow("theme set") << QString() << "apptheme"
                                   << "apptheme" << false;
    }

    void iconTheme()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, presetTheme);
        QFETCH(QString, theme);
        QFETCH(bool, internalSearchPaths);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        if (!desktop.isNull()) {
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        }
        // Without a desktop the platform theme must not pick an icon theme of its own.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QStringList args;
        if (!presetTheme.isNull()) {
            args << QStringLiteral("theme") << presetTheme;
        }
        const QuilloraTest::ChildResult result = QuilloraTest::runChild(args, env);
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.output.split(QLatin1Char('\n'));

        const QString icons = bundlePath + QStringLiteral("icons");
        const QString fallback = QuilloraTest::lineValue(lines, QStringLiteral("fallback"));
        if (internalSearchPaths) {
            QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("theme")), theme);
            QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("search")), bundlePath + QStringLiteral(".|:/icons"));
            QVERIFY2(!fallback.split(QLatin1Char('|')).contains(icons), qPrintable(fallback));
        } else {
            if (!theme.isNull()) {
                QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("theme")), theme);
            }
            QVERIFY(QuilloraTest::lineValue(lines, QStringLiteral("theme")) != QLatin1String("cindral-internal"));
            QVERIFY2(!QuilloraTest::lineValue(lines, QStringLiteral("search")).contains(bundlePath), qPrintable(result.output));
            QCOMPARE(fallback.split(QLatin1Char('|')).last(), icons);
        }
        // With any icon theme in use the module's own icons are reachable by name.
        if (!theme.isEmpty()) {
            QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("go-next")), QStringLiteral("found"));
        }
    }

    void componentFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("file");

        for (const auto &row : QuilloraTest::registeredComponents) {
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.minor << QString::fromLatin1(row.file);
        }
    }

    // Every file row is a type from its version on, backed by the file under the bundle prefix.
    void componentFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, minor);
        QFETCH(QString, file);

        const QString expectedUrl = bundleUrl + file;
        const QByteArray qml = "import org.vesk.quillora 2." + QByteArray::number(minor) + '\n' + name.toUtf8() + " {}";
        QList<QQmlError> errors;
        QScopedPointer<QObject> object(create(m_engine, qml, &errors));
        if (object) {
            // The type loader compiles a file once: the registered type and the file loaded
            // by URL share one meta-object exactly when the registration points at that file.
            QQmlComponent direct(m_engine, QUrl(expectedUrl));
            QScopedPointer<QObject> fromFile(direct.create());
            QVERIFY2(fromFile, qPrintable(errorText(direct.errors())));
            QCOMPARE(QString::fromLatin1(object->metaObject()->className()), QString::fromLatin1(fromFile->metaObject()->className()));
        } else {
            // A file not written yet: the engine still resolved the type to its URL.
            QVERIFY2(!errors.isEmpty(), "no object and no error");
            const QString text = errorText(errors);
            QVERIFY2(text.contains(expectedUrl), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("is not a type")), qPrintable(text));
        }

        if (minor > 0) {
            const QByteArray older = "import org.vesk.quillora 2." + QByteArray::number(minor - 1) + '\n' + name.toUtf8() + " {}";
            QScopedPointer<QObject> none(create(m_engine, older, &errors));
            QVERIFY(!none);
            QVERIFY2(errorText(errors).contains(QLatin1String("is not a type")), qPrintable(errorText(errors)));
        }
    }

    void moduleIsProtected()
    {
        QuilloraTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("protected module 'org.vesk.quillora'")));
        QCOMPARE(qmlRegisterType<QObject>("org.vesk.quillora", 2, 21, "Intruder"), -1);
        QList<QQmlError> errors;
        QScopedPointer<QObject> object(create(m_engine, "import org.vesk.quillora 2.21\nIntruder {}", &errors));
        QVERIFY(!object);
    }

    // A language change of the application reaches every engine that imported the module; a
    // plain QQmlEngine would not retranslate by itself.
    void languageChangeRetranslates()
    {
        QQmlEngine second;
        second.addImportPath(QuilloraTest::qmlImportDir());
        const QByteArray qml
            = "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
              "QtObject { property string text: qsTr(\"Hello\") }";
        // qsTr takes its context from the file name.
        const QUrl url = QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("tst.qml")));
        QScopedPointer<QObject> first(create(m_engine, qml, nullptr, url));
        QScopedPointer<QObject> other(create(&second, qml, nullptr, url));
        QVERIFY(first && other);
        QCOMPARE(first->property("text").toString(), QStringLiteral("Hello"));

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QUILLORA_TEST_CATALOGUE)));
        // Installing a translator sends QEvent::LanguageChange to the application.
        // The plug-in object lives in the QML loader thread, so the request travels through it
        // and back: the bindings update a few event-loop turns later.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE(first->property("text").toString(), QStringLiteral("Hallo"));
        QTRY_COMPARE(other->property("text").toString(), QStringLiteral("Hallo"));

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(first->property("text").toString(), QStringLiteral("Hello"));
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_QuilloraPlugin, child)

#include "tst_quilloraplugin.moc"
