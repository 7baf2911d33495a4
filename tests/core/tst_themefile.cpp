/*
 * Checks themeFileSource() on in-memory bytes, without touching any file on disk. Each data row
 * pairs the bytes of a file with the source expected back, and the single test compares the two
 * exactly, so line endings and missing final breaks count.
 */
#include "quilloratest.h"

#include "themefile_p.h"

using namespace Quillora;

// What the basic theme compiles from the bytes of a style's Theme.qml.
class tst_ThemeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void source_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("source");

        QTest::newRow("pragma between two lines")
            << QByteArray("import QtQml 2.15\npragma Singleton\nQtObject {}\n") << QByteArray("import QtQml 2.15\nQtObject {}\n");
        QTest::newRow("two pragma lines apart") << QByteArray("a\npragma Singleton\nb\npragma Singleton\nc") << QByteArray("a\nb\nc");
        QTest::newRow("no pragma") << QByteArray("import QtQml 2.15\nQtObject {}\n") << QByteArray("import QtQml 2.15\nQtObject {}\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // Only the exact line between two line breaks goes.
        QTest::newRow("first line stays") << QByteArray("pragma Singleton\nQtObject {}\n") << QByteArray("pragma Singleton\nQtObject {}\n");
        QTest::newRow("last line without break stays")
            << QByteArray("QtObject {}\npragma Singleton") << QByteArray("QtObject {}\npragma Singleton");
        QTest::newRow("CRLF line stays") << QByteArray("a\r\npragma Singleton\r\nb") << QByteArray("a\r\npragma Singleton\r\nb");
        QTest::newRow("indented line stays") << QByteArray("a\n    pragma Singleton\nb") << QByteArray("a\n    pragma Singleton\nb");
    }

    void source()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, source);
        QCOMPARE(themeFileSource(file), source);
    }
};

QUILLORA_TEST_MAIN(tst_ThemeFile)

#include "tst_themefile.moc"
