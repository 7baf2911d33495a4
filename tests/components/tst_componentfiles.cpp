#include "quilloratest.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

namespace
{
const QString bundleDir = QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2");
}

// Every component file the module ships compiles and instantiates on its own, without a
// warning: a broken file would otherwise only show when an application first uses it.
class tst_ComponentFiles : public QObject
{
    Q_OBJECT

private:
    QQmlEngine *m_engine = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        // Loading the module registers the resource bundle.
        QuilloraTest::prepareEngine(m_engine);
        QVERIFY2(QFile::exists(bundleDir + QStringLiteral("/Label.qml")), "the bundle holds no component files");
    }

    void files_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(bundleDir, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(bundleDir.size() + 1);
            if (!relative.startsWith(QLatin1String("styles/"))) {
                QTest::newRow(qPrintable(relative)) << relative;
            }
        }
    }

    void files()
    {
        QFETCH(QString, file);
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc") + bundleDir + QLatin1Char('/') + file));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }
};

QUILLORA_TEST_MAIN(tst_ComponentFiles)

#include "tst_componentfiles.moc"
