#include "quilloratest.h"
#include "registeredcomponents.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

namespace
{
const QString bundleDir = QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2");

// The registered files not written yet: unwritten_components.txt, one a line.
QStringList unwrittenFiles()
{
    QFile list(QStringLiteral(QUILLORA_UNWRITTEN_COMPONENTS));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("cannot read %s", QUILLORA_UNWRITTEN_COMPONENTS);
    }
    QStringList files;
    const QList<QByteArray> lines = list.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray file = line.trimmed();
        if (!file.isEmpty() && !file.startsWith('#')) {
            files << QString::fromUtf8(file);
        }
    }
    return files;
}
} // namespace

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

    // Every component file the plug-in registers is in the bundle, except those still listed as
    // unwritten: those are expected to fail, and one that exists fails as an unexpected pass,
    // so the list shrinks as the files are written and cannot go stale.
    void registeredFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const auto &row : QuilloraTest::registeredComponents) {
            QTest::newRow(row.file) << QString::fromLatin1(row.file);
        }
    }

    void registeredFiles()
    {
        QFETCH(QString, file);
        const bool exists = QFile::exists(bundleDir + QLatin1Char('/') + file);
        if (unwrittenFiles().contains(file)) {
            QEXPECT_FAIL("", "not written yet (tests/components/unwritten_components.txt)", Continue);
        }
        QVERIFY2(exists,
                 qPrintable(exists ? file + QStringLiteral(" exists: remove it from tests/components/unwritten_components.txt")
                                   : file + QStringLiteral(" is registered but not in the bundle")));
    }

    // An entry for a file the plug-in does not register would never be checked.
    void unwrittenFilesAreRegistered()
    {
        QStringList registered;
        for (const auto &row : QuilloraTest::registeredComponents) {
            registered << QString::fromLatin1(row.file);
        }
        QStringList unwritten = unwrittenFiles();
        for (const QString &file : qAsConst(unwritten)) {
            QVERIFY2(registered.contains(file), qPrintable(file + QStringLiteral(" is listed as unwritten but not registered")));
        }
        QCOMPARE(unwritten.removeDuplicates(), 0);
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
