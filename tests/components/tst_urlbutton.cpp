/*
 * Clicks and types on buttons in a real window and checks which URLs reach the desktop's URL
 * handler. A catcher is installed for the https scheme for the whole run and logs each URL it is
 * given, so nothing goes to a browser. Each test starts with an empty log and a new window from
 * init().
 */
#include "quilloratest.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

namespace
{
// Stands in for the system's URL handler: records what it is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Called by name through the meta-object system, so it must stay a slot called open that takes
    // a QUrl.
    void open(const QUrl &url)
    {
        opened << url;
    }
};
} // namespace

// UrlButton hands its URL to the system with Qt.openUrlExternally, which only a handler
// installed through QDesktopServices can catch.
class TestUrlButton : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickView> m_window;
    UrlCatcher m_catcher;

    // Finds an item by objectName below the root object; null if there is none.
    QQuickItem *item(const char *name) const
    {
        return m_window->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }

    // Mouse events take window coordinates, which are the scene coordinates of the item's middle.
    QPoint centreOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QuilloraTest::prepareEngine(&m_engine);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    }

    // QDesktopServices keeps a pointer to m_catcher, so the handler is removed while the catcher
    // still exists.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void init()
    {
        // The catcher outlives the single tests, so URLs from the previous one must go.
        m_catcher.opened.clear();
        m_window.reset(new QQuickView(&m_engine, nullptr));
        m_window->setSource(QUrl::fromLocalFile(QFINDTESTDATA("data/tst_urlbutton/urlbutton.qml")));
        QVERIFY2(m_window->rootObject(), qPrintable(m_window->errors().isEmpty() ? QString() : m_window->errors().constFirst().toString()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
    }

    void clickOpens()
    {
        QQuickItem *button = item("button");
        QVERIFY(button);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(button));
        // Comparing the whole list also catches a click that opens the URL twice.
        QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/help?topic=links"))});
    }

    void keyboardOpens_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void keyboardOpens()
    {
        QFETCH(int, key);
        QQuickItem *button = item("button");
        // Key events go to the item with active focus, so the button must have it before the key
        // is sent.
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(button->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key(key));
        QCOMPARE(m_catcher.opened.size(), 1);
        QCOMPARE(m_catcher.opened.constFirst().toString(), QStringLiteral("https://example.org/help?topic=links"));
    }

    // The right button opens the menu, never the URL; a button without a URL opens nothing.
    void nothingElseOpens()
    {
        QTest::mouseClick(m_window.get(), Qt::RightButton, Qt::NoModifier, centreOf(item("button")));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(item("empty")));
        // Gives an URL opened late, from the event loop, time to arrive before the log is checked.
        QTest::qWait(50);
        QVERIFY(m_catcher.opened.isEmpty());
    }
};

QUILLORA_TEST_MAIN(TestUrlButton)

#include "tst_urlbutton.moc"
