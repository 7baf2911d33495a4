/*
 * Loads pages into a PagePool from C++, out of local files and from an HTTP server inside the
 * test, and checks who ends up owning them and what the pool keeps. A case makes its pool with
 * createPool(), calls the pool through load() and contains(), which go by method name, and reads
 * pages handed to a callback from the array behind collector(). The server answers from the test's
 * own event loop, so a remote page can arrive only while the case waits. Deletions the pool puts
 * off are carried out with flushDeletions() before components are counted.
 */
#include "quilloratest.h"

#include <QJSValue>
#include <QNetworkProxy>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace
{
const QByteArray pageSource = "import QtQuick 2.15\nItem { property int value: 0 }\n";

// Serves "/Page.qml" and answers 404 for anything else, one request per connection.
class PageServer : public QTcpServer
{
public:
    PageServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    const QByteArray request = socket->readAll();
                    ++requests;
                    const bool found = request.startsWith("GET /Page.qml ");
                    const QByteArray body = found ? pageSource : QByteArray("not here");
                    socket->write((found ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n")
                                  + QByteArray("Content-Type: text/plain\r\n") + "Content-Length: " + QByteArray::number(body.size())
                                  + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes the connection only after the queued reply has been written.
                    socket->disconnectFromHost();
                });
                // Without this a finished socket would stay until the server, its parent, is
                // destroyed.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one and url() asks serverPort() for it.
        listen(QHostAddress::LocalHost);
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }

    // Counts the 404 answers too, so a case can tell whether a load reached the network at all.
    int requests = 0;
};

void flushDeletions()
{
    // Objects given to deleteLater() normally wait for the event loop; asking for this event type
    // by name deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int componentChildren(QObject *pool)
{
    // Only direct children count: these are the compiled components the pool still holds.
    return pool->findChildren<QQmlComponent *>(QString(), Qt::FindDirectChildrenOnly).size();
}
} // namespace

// The pool as an application uses it, with what QML cannot see: remote components, who owns
// a page, and what happens to pages when they or the pool go.
class tst_PagePoolLoading : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QJSValue m_received;

    QObject *createPool(bool cachePages)
    {
        QQmlComponent component(m_engine.get());
        // The base URL places the pool in the test data directory, where the relative name
        // "SimplePage.qml" is found.
        component.setData("import org.vesk.quillora 2.11\nPagePool {}\n",
                          QUrl::fromLocalFile(QFINDTESTDATA("data/tst_pagepool/SimplePage.qml")));
        QObject *pool = component.create();
        if (pool) {
            pool->setProperty("cachePages", cachePages);
        }
        return pool;
    }

    QJSValue collector()
    {
        // A new array for each collector, so receivedCount() starts at 0. The returned function
        // pushes into this same array, since a QJSValue refers to the object rather than copying
        // it.
        m_received = m_engine->newArray();
        return m_engine->evaluate(QStringLiteral("(function(store) { return function(page) { store.push(page); }; })")).call({m_received});
    }

    int receivedCount() const
    {
        return m_received.property(QStringLiteral("length")).toInt();
    }

    QQuickItem *received(int index) const
    {
        return qobject_cast<QQuickItem *>(m_received.property(quint32(index)).toQObject());
    }

    static QQuickItem *load(QObject *pool, const QString &url, const QJSValue &callback = QJSValue())
    {
        QQuickItem *item = nullptr;
        const bool invoked
            = QMetaObject::invokeMethod(pool, "loadPage", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(QString, url), Q_ARG(QJSValue, callback));
        // When the method cannot be invoked the result is the address 1, which points at no item:
        // a case that expects null then fails instead of passing by accident.
        return invoked ? item : reinterpret_cast<QQuickItem *>(quintptr(1));
    }

    static bool contains(QObject *pool, const QVariant &page)
    {
        bool result = false;
        QMetaObject::invokeMethod(pool, "contains", Q_RETURN_ARG(bool, result), Q_ARG(QVariant, page));
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    void init()
    {
        m_engine.reset(new QQmlEngine);
        QuilloraTest::prepareEngine(m_engine.get());
    }

    void cleanup()
    {
        // The array lives in the engine, so the handle is dropped first; deletions that the
        // engine's end brings about are flushed last.
        m_received = QJSValue();
        m_engine.reset();
        flushDeletions();
    }

    void ownership_data()
    {
        QTest::addColumn<bool>("cachePages");
        QTest::addColumn<int>("ownership");
        QTest::newRow("cached") << true << int(QQmlEngine::CppOwnership);
        QTest::newRow("not cached") << false << int(QQmlEngine::JavaScriptOwnership);
    }

    // Cached pages are the pool's; others are left to the collector. Without caching the
    // compiled component is kept and reused; with caching it is let go.
    void ownership()
    {
        QFETCH(bool, cachePages);
        QFETCH(int, ownership);
        QScopedPointer<QObject> pool(createPool(cachePages));
        QVERIFY(pool);
        QPointer<QQuickItem> first = load(pool.data(), QStringLiteral("SimplePage.qml"));
        QPointer<QQuickItem> second = load(pool.data(), QStringLiteral("SimplePage.qml"));
        QVERIFY(first && second);
        // Two loads of one URL give the same page with caching and two pages without.
        QCOMPARE(first == second, cachePages);
        QCOMPARE(int(QQmlEngine::objectOwnership(first)), ownership);
        flushDeletions();
        // Without caching it is 1 after two loads, not 2, so the second load reused the first
        // component.
        QCOMPARE(componentChildren(pool.data()), cachePages ? 0 : 1);
        if (!cachePages) {
            delete first;
            delete second;
        }
    }

    void remoteWithCallback_data()
    {
        QTest::addColumn<bool>("cachePages");
        QTest::newRow("cached") << true;
        QTest::newRow("not cached") << false;
    }

    // A remote page is handed to the callback once loaded; the pool does not record it.
    void remoteWithCallback()
    {
        QFETCH(bool, cachePages);
        PageServer server;
        QVERIFY(server.isListening());
        QScopedPointer<QObject> pool(createPool(cachePages));
        QSignalSpy itemsChanged(pool.data(), SIGNAL(itemsChanged()));
        QSignalSpy lastLoaded(pool.data(), SIGNAL(lastLoadedUrlChanged()));

        // Null means not loaded yet; the callback cannot have run before the event loop does.
        QCOMPARE(load(pool.data(), server.url(QStringLiteral("Page.qml")), collector()), nullptr);
        QCOMPARE(receivedCount(), 0);
        QTRY_COMPARE(receivedCount(), 1);
        QPointer<QQuickItem> page = received(0);
        QVERIFY(page);
        QVERIFY(!contains(pool.data(), QVariant::fromValue<QObject *>(page)));
        QVERIFY(!contains(pool.data(), server.url(QStringLiteral("Page.qml"))));
        QCOMPARE(itemsChanged.count(), 0);
        QCOMPARE(lastLoaded.count(), 0);
        QCOMPARE(pool->property("lastLoadedUrl").toUrl(), QUrl());
        // Unlike a cached local page in ownership(), a remote page is left to the collector in
        // both rows.
        QCOMPARE(int(QQmlEngine::objectOwnership(page)), int(QQmlEngine::JavaScriptOwnership));
        flushDeletions();
        QCOMPARE(componentChildren(pool.data()), cachePages ? 0 : 1);

        // Without caching, the kept component now makes pages at once.
        if (!cachePages) {
            const int requests = server.requests;
            QPointer<QQuickItem> next = load(pool.data(), server.url(QStringLiteral("Page.qml")));
            QVERIFY(next);
            QCOMPARE(server.requests, requests);
            delete next;
        }
        delete page;
    }

    void remoteWithoutCallback()
    {
        PageServer server;
        QScopedPointer<QObject> pool(createPool(true));
        // With nobody to give the page to, the pool lets its component go at once, even while the
        // download is running.
        QCOMPARE(load(pool.data(), server.url(QStringLiteral("Page.qml"))), nullptr);
        flushDeletions();
        QCOMPARE(componentChildren(pool.data()), 0);
        QVERIFY(!contains(pool.data(), server.url(QStringLiteral("Page.qml"))));

        // The download goes on in the engine's loader; once it is done the pool still has
        // recorded nothing. Waiting also keeps the load from being in flight when the engine
        // goes, which Qt never releases.
        QQmlComponent watcher(m_engine.get(), QUrl(server.url(QStringLiteral("Page.qml"))));
        // The watcher asks the same engine for the same URL and so waits for the same download.
        QTRY_VERIFY(!watcher.isLoading());
        QCOMPARE(watcher.status(), QQmlComponent::Ready);
        QCOMPARE(componentChildren(pool.data()), 0);
        QVERIFY(!contains(pool.data(), server.url(QStringLiteral("Page.qml"))));
        QVERIFY(pool->property("items").value<QList<QObject *>>().isEmpty());
    }

    void remoteFailure()
    {
        PageServer server;
        QScopedPointer<QObject> pool(createPool(false));
        QuilloraTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Missing\\.qml: File not found")));
        QCOMPARE(load(pool.data(), server.url(QStringLiteral("Missing.qml")), collector()), nullptr);
        QTRY_COMPARE(server.requests, 1);
        // Caching is off, where a component that loaded would be kept; one that failed is let go,
        // and the callback is not called.
        QTRY_COMPARE(componentChildren(pool.data()), 0);
        QCOMPARE(receivedCount(), 0);
    }

    // A cached page that someone else deletes leaves the pool instead of dangling in it.
    void deletedPageLeaves()
    {
        QScopedPointer<QObject> pool(createPool(true));
        QQuickItem *page = load(pool.data(), QStringLiteral("SimplePage.qml"));
        QVERIFY(page);
        QSignalSpy itemsChanged(pool.data(), SIGNAL(itemsChanged()));
        QSignalSpy urlsChanged(pool.data(), SIGNAL(urlsChanged()));
        delete page;
        QCOMPARE(itemsChanged.count(), 1);
        QCOMPARE(urlsChanged.count(), 1);
        QVERIFY(pool->property("items").value<QList<QObject *>>().isEmpty());
        QVERIFY(!contains(pool.data(), QStringLiteral("SimplePage.qml")));
        QCOMPARE(pool->property("lastLoadedItem").value<QQuickItem *>(), nullptr);
        // Loading again makes a new page.
        QVERIFY(load(pool.data(), QStringLiteral("SimplePage.qml")));
    }

    // The pool's pages go with it, unless they are shown somewhere.
    void poolDestruction()
    {
        // Declared before the pool so that it outlives it and can go on showing a page.
        QQuickItem view;
        QScopedPointer<QObject> pool(createPool(true));
        QPointer<QQuickItem> hidden = load(pool.data(), QStringLiteral("SimplePage.qml"));
        // The query makes this a different URL for the same file, so the caching pool builds a
        // second page.
        QPointer<QQuickItem> shown = load(pool.data(), QStringLiteral("SimplePage.qml?shown"));
        QVERIFY(hidden && shown && hidden != shown);
        shown->setParentItem(&view);
        pool.reset();
        flushDeletions();
        QVERIFY(!hidden);
        QVERIFY(shown);
        // The pool gives a shown page away as it goes, from its own ownership to the collector's.
        QCOMPARE(int(QQmlEngine::objectOwnership(shown)), int(QQmlEngine::JavaScriptOwnership));
        delete shown;
    }
};

QUILLORA_TEST_MAIN(tst_PagePoolLoading)

#include "tst_pagepoolloading.moc"
