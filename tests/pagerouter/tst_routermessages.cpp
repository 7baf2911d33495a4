/*
 * Drives a page router through the QML scene in Routes.qml and checks what is left after requests
 * that fail, and after pages or the router are destroyed from C++. init() builds the engine,
 * window and scene, run() evaluates scripts inside that scene, and small helpers read back the
 * route stack, the view and counters kept on the root item. Expected messages are announced before
 * the script that causes them. Deferred deletions are delivered by hand before pointers and
 * counters are judged. One case uses a local HTTP server to keep a component loading while its
 * router is deleted.
 */
#include "quilloratest.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace
{
// deleteLater() merely posts an event, which a test function that does not return to an event loop
// would not see delivered. Delivering those events here, for whatever object they are addressed
// to, lets a QPointer checked afterwards tell a page that was let go from one that was kept.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Serves "/Page.qml" over HTTP, but holds its replies until release(): a component loaded from
// it stays loading for as long as a test needs.
class HeldPageServer : public QTcpServer
{
public:
    HeldPageServer()
    {
        // The handler is connected before listen() is called, so no connection can arrive
        // unnoticed.
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    // The trailing space closes the path in the request line, so a longer path
                    // that merely begins with /Page.qml gets the 404 as well.
                    if (!socket->readAll().startsWith("GET /Page.qml ")) {
                        // The engine also asks for the directory's qmldir.
                        socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        socket->disconnectFromHost();
                        return;
                    }
                    m_waiting.append(socket);
                    // The request may arrive after release() was called, because it needs the
                    // event loop to run. It is then answered at once, so the order of the two does
                    // not matter.
                    if (m_released) {
                        release();
                    }
                });
                // The socket must not be deleted directly inside its own signal. Because it goes
                // away by itself, m_waiting holds QPointers rather than plain pointers.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one and url() reads it back through
        // serverPort(). Parallel test runs therefore do not compete for a fixed port.
        listen(QHostAddress::LocalHost);
    }

    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/Page.qml").arg(serverPort());
    }

    // Answers the requests held so far and switches the server to answering later ones
    // immediately. Calling it again is harmless, since the list is emptied at the end.
    void release()
    {
        m_released = true;
        const QByteArray body = "import QtQuick 2.15\nItem {}\n";
        for (const QPointer<QTcpSocket> &socket : qAsConst(m_waiting)) {
            // A client that hung up meanwhile has had its socket deleted, which leaves a null
            // entry here.
            if (socket) {
                // Content-Length is taken from the body, here 20 bytes for the import line and 8
                // for the item, 28 in total. disconnectFromHost() waits for the written data to be
                // sent before it closes the connection.
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
                              + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            }
        }
        m_waiting.clear();
    }

private:
    QList<QPointer<QTcpSocket>> m_waiting;
    bool m_released = false;
};

const QString notItem = QStringLiteral(" is not an item! This is undefined behaviour and will likely crash your application.");
} // namespace

// What the router reports when it cannot do what it is asked, and page lifetimes that only
// native code can provoke. Any critical message a case does not announce fails it.
class tst_RouterMessages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned by the test and deleted in cleanup(). Setting a parent item gives it a place in the
    // window but no owner.
    QPointer<QQuickItem> m_root;

    // Evaluates a script in the root item's QML context, so ids such as router, view and root
    // resolve. The scope object decides whose attached properties a name like Q.PageRouter refers
    // to; without one it is the root item. A script error is logged as a warning and yields an
    // invalid result.
    QVariant run(const QString &script, QObject *scope = nullptr)
    {
        QQmlExpression expression(qmlContext(m_root), scope ? scope : m_root.data(), script);
        const QVariant result = expression.evaluate();
        if (expression.hasError()) {
            qWarning() << "script failed:" << script << expression.error().toString();
        }
        return result;
    }

    // Reduces the current routes to their names, bottom of the stack first, for example home,
    // plain after plain was pushed onto home.
    QStringList stack()
    {
        return run(QStringLiteral("router.currentRoutes().map(r => r.route)")).toStringList();
    }

    QQuickItem *view()
    {
        return m_root->property("view").value<QQuickItem *>();
    }

    QObject *router()
    {
        return m_root->property("router").value<QObject *>();
    }

    QQuickItem *currentPage()
    {
        return view()->property("currentItem").value<QQuickItem *>();
    }

    // Builds an item from QML text. The text is given the URL of Routes.qml so that relative names
    // in it resolve against that directory; the file itself is not read. The caller owns the
    // returned item, and gets null when the text does not compile or its root is not an item.
    QQuickItem *load(const QByteArray &source)
    {
        QQmlComponent component(m_engine.get());
        component.setData(source, QUrl::fromLocalFile(QFINDTESTDATA("data/tst_routermessages/Routes.qml")));
        auto item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning() << component.errors();
            return nullptr;
        }
        item->setParentItem(m_window->contentItem());
        return item;
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so counters such as made and objects start
    // afresh and no cached page carries over. It ends by checking that the initial route home is
    // on the stack, which the cases take for granted.
    void init()
    {
        m_engine.reset(new QQmlEngine);
        QuilloraTest::prepareEngine(m_engine.get());
        m_window.reset(new QQuickWindow);
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QFINDTESTDATA("data/tst_routermessages/Routes.qml")));
        m_root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_root->setParentItem(m_window->contentItem());
        QCOMPARE(stack(), QStringList{QStringLiteral("home")});
    }

    void cleanup()
    {
        // The scene goes first because it still uses the window and the engine. The last flush
        // removes what was scheduled on the way, so that it does not linger into the next case.
        delete m_root;
        m_window.reset();
        m_engine.reset();
        flushDeletions();
    }

    // The messages are regular expressions. Those without a closing $ match just the beginning,
    // leaving the rest of the wording free.
    void failedPushes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");

        QTest::newRow("undefined route") << "router.pushRoute('nope')"
                                         << R"(^Route "nope" not defined$)";
        // The first entry is valid, so this row shows that one bad entry makes the whole list
        // fail.
        QTest::newRow("undefined route in a list") << "router.navigateToRoute(['home', 'nope'])"
                                                   << R"(^Route "nope" not defined$)";
        QTest::newRow("not an item") << "router.pushRoute('object')"
                                     << R"(^Route "object" is not an item! )";
        QTest::newRow("component in error") << "router.pushRoute('broken')"
                                            << R"(^Failed to push route: \(.*Broken\.qml:4:5: Cannot assign to non-existent property)";
    }

    // A failing push adds nothing to the stack or the view, and leaves no object behind.
    void failedPushes()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        // Remembered so that the check below compares identity: a home page that was quietly
        // rebuilt would have the same route name but be another object.
        QPointer<QQuickItem> home = currentPage();
        // Must come before the script, since a critical message that was not announced fails the
        // case.
        QuilloraTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
        run(script);
        QCOMPARE(stack(), QStringList{QStringLiteral("home")});
        QCOMPARE(view()->property("count").toInt(), 1);
        QCOMPARE(currentPage(), home.data());
        // An object given up through deleteLater() still exists at this point, so the count of
        // leftover objects is read after the flush.
        flushDeletions();
        QCOMPARE(m_root->property("objects").toInt(), 0);
    }

    void failedNavigations_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");

        // The message type travels as an int column, which needs no metatype registration, and is
        // cast back to QtMsgType where it is used.
        const int critical = QtCriticalMsg;
        const int warning = QtWarningMsg;
        QTest::newRow("undefined route on top") << "['home', 'nope']" << critical << R"(^Route "nope" not defined$)";
        QTest::newRow("undefined route at the bottom") << "['nope', 'plain']" << critical << R"(^Route "nope" not defined$)";
        QTest::newRow("one undefined route") << "'nope'" << critical << R"(^Route "nope" not defined$)";
        // A missing name is treated as an empty one, so this row and the next fail by looking up
        // the route "".
        QTest::newRow("undefined") << "undefined" << critical << R"(^Route "" not defined$)";
        QTest::newRow("entry without a name") << "[{data: 1}]" << critical << R"(^Route "" not defined$)";
        QTest::newRow("component in error") << "['home', 'broken']" << critical << R"(^Failed to push route: )";
        // Entries that are no route at all are refused with a warning that gives their index,
        // counted from 0. The parser on its own would skip a null inside a list, so the refusal
        // has to come from the router.
        QTest::newRow("nested list") << "[['home']]" << warning << R"(^Not navigating: entry 0 is not a route: QVariant\(QVariantList, )";
        QTest::newRow("null entry") << "['home', null]" << warning << R"(^Not navigating: entry 1 is not a route: QVariant\()";
    }

    // A navigation with an entry that cannot be shown changes nothing: the stack, the view
    // and the cache stay as they were.
    void failedNavigations()
    {
        QFETCH(QString, route);
        QFETCH(int, type);
        QFETCH(QString, message);
        // Sets up three kinds of page: a is pushed and popped so that it rests in the cache, home
        // lies at the bottom of the stack, and plain is on top with a parameter to recognise it
        // by.
        run(QStringLiteral("router.pushRoute('a')"));
        QPointer<QQuickItem> cached = currentPage();
        run(QStringLiteral("router.popRoute()"));
        run(QStringLiteral("router.pushRoute({route: 'plain', value: 1})"));
        QPointer<QQuickItem> home = run(QStringLiteral("view.contentChildren[0]")).value<QQuickItem *>();
        QPointer<QQuickItem> plain = currentPage();
        QVERIFY(home && plain && cached);
        // One page was built for a and one for plain; home is not counted.
        QCOMPARE(m_root->property("made").toInt(), 2);

        QuilloraTest::ignoreMessage(QtMsgType(type), QRegularExpression(message));
        // The set-up navigated too, so the counter is reset in the same script, right before the
        // attempt under test.
        run(QStringLiteral("root.navigated = 0; router.navigateToRoute(%1)").arg(route));
        QCOMPARE(stack(), QStringList({QStringLiteral("home"), QStringLiteral("plain")}));
        QCOMPARE(run(QStringLiteral("router.params.value")).toInt(), 1);
        QCOMPARE(view()->property("count").toInt(), 2);
        QCOMPARE(view()->property("currentIndex").toInt(), 1);
        QCOMPARE(run(QStringLiteral("view.contentChildren[0]")).value<QQuickItem *>(), home.data());
        QCOMPARE(currentPage(), plain.data());
        QCOMPARE(m_root->property("navigated").toInt(), 0);
        // A page wrongly scheduled for deletion would still look alive above. After the flush the
        // three pointers would reveal it.
        flushDeletions();
        QVERIFY(home && plain && cached);
        QCOMPARE(m_root->property("objects").toInt(), 0);

        // The cached page is still there to be revived.
        run(QStringLiteral("router.pushRoute('a')"));
        // The same object and an unchanged counter show that the page was revived. Had it been
        // dropped from the cache, made would be 3.
        QCOMPARE(currentPage(), cached.data());
        QCOMPARE(m_root->property("made").toInt(), 2);
    }

    // The made column separates a page that was built and then dropped, 1 for plain, from requests
    // that built no counted page, 0 for the other two.
    void failedPreloads_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("made");

        QTest::newRow("not cached") << "plain"
                                    << R"(^Route "plain" is being preloaded despite it not having caching enabled\.$)" << 1;
        QTest::newRow("undefined route") << "nope"
                                         << R"(^Route "nope" not defined$)" << 0;
        QTest::newRow("not an item") << "cachedObject"
                                     << R"(^Route "cachedObject" is not an item! )" << 0;
    }

    // A preload that cannot be kept keeps nothing; a later push builds the page anew.
    void failedPreloads()
    {
        QFETCH(QString, route);
        QFETCH(QString, message);
        QFETCH(int, made);
        // The route is set first, while the group is still idle. Switching when to true starts the
        // preload, so the message is announced between the two steps.
        run(QStringLiteral("view.currentItem.group.route = '%1'").arg(route));
        QuilloraTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
        run(QStringLiteral("view.currentItem.group.when = true"));
        QCOMPARE(m_root->property("made").toInt(), made);
        flushDeletions();
        QCOMPARE(m_root->property("objects").toInt(), 0);
        // Just this row has a page that can be shown. The preloaded one must be gone, which leaves
        // lastMade null, and the push has to build a second, taking made from 1 to 2.
        if (route == QLatin1String("plain")) {
            QCOMPARE(m_root->property("lastMade").value<QQuickItem *>(), nullptr);
            run(QStringLiteral("router.pushRoute('plain')"));
            QCOMPARE(m_root->property("made").toInt(), 2);
        }
    }

    // A preload declared in a page works silently, as soon as the router builds the page.
    void preloadDeclaredInPage()
    {
        // No message is announced here, so a critical one during the preload would fail the case.
        run(QStringLiteral("router.pushRoute('preloader')"));
        QCOMPARE(m_root->property("made").toInt(), 1);
        QCOMPARE(stack(), QStringList({QStringLiteral("home"), QStringLiteral("preloader")}));
    }

    // An invalid result stands for calls that give nothing useful back; the script may then answer
    // undefined or null. The boolean rows must answer false, not merely something empty.
    void outsideRouter_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QVariant>("result");

        QTest::newRow("pushRoute") << "Q.PageRouter.pushRoute('a')" << QVariant();
        QTest::newRow("popRoute") << "Q.PageRouter.popRoute()" << QVariant();
        QTest::newRow("navigateToRoute") << "Q.PageRouter.navigateToRoute(['a'])" << QVariant();
        QTest::newRow("routeActive") << "Q.PageRouter.routeActive('home')" << QVariant(false);
        QTest::newRow("bringToView") << "Q.PageRouter.bringToView(0)" << QVariant();
        QTest::newRow("pushFromHere") << "Q.PageRouter.pushFromHere('a')" << QVariant();
        QTest::newRow("popFromHere") << "Q.PageRouter.popFromHere()" << QVariant();
        QTest::newRow("replaceFromHere") << "Q.PageRouter.replaceFromHere('a')" << QVariant();
        QTest::newRow("data") << "Q.PageRouter.data" << QVariant();
        QTest::newRow("isCurrent") << "Q.PageRouter.isCurrent" << QVariant(false);
        QTest::newRow("watchedRouteActive") << "Q.PageRouter.watchedRouteActive" << QVariant(false);
    }

    void outsideRouter()
    {
        QFETCH(QString, script);
        QFETCH(QVariant, result);
        QObject *outsider = m_root->property("outsider").value<QObject *>();
        // Reading the router property outside a router gives null without a message. That is why
        // it is checked before the message is announced.
        QCOMPARE(run(QStringLiteral("Q.PageRouter.router"), outsider).value<QObject *>(), nullptr);
        QuilloraTest::ignoreMessage(QtCriticalMsg, "PageRouterAttached does not have a parent PageRouter");
        const QVariant answer = run(script, outsider);
        if (result.isValid()) {
            QCOMPARE(answer, result);
        } else {
            QVERIFY(!answer.isValid() || answer.isNull());
        }
        // The scene's own router must be untouched, even though the scripts ask for pushes, pops
        // and a change of the current page.
        QCOMPARE(stack(), QStringList{QStringLiteral("home")});
        QCOMPARE(view()->property("currentIndex").toInt(), 0);
    }

    // Both property writes report on their own, so the message is announced afresh before each. No
    // page may be built even once the route and the condition are both set.
    void preloadOutsideRouter()
    {
        QObject *outsider = m_root->property("outsider").value<QObject *>();
        QuilloraTest::ignoreMessage(QtCriticalMsg, "PreloadRouteGroup does not have a parent PageRouter");
        run(QStringLiteral("Q.PageRouter.preload.route = 'a'"), outsider);
        QuilloraTest::ignoreMessage(QtCriticalMsg, "PreloadRouteGroup does not have a parent PageRouter");
        run(QStringLiteral("Q.PageRouter.preload.when = true"), outsider);
        QCOMPARE(m_root->property("made").toInt(), 0);
    }

    // Each row is a complete QML document with one thing left out: the first has no pageStack, the
    // second no initialRoute, which ends in a lookup of the route "".
    void completion_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("message");

        QTest::newRow("no column view")
            << QByteArray(
                   "import QtQuick 2.15\nimport org.vesk.quillora 2.20 as Q\n"
                   "Item { Q.PageRouter { initialRoute: 'a'; Q.PageRoute { name: 'a'; Item {} } } }\n")
            << "PageRouter should be created with a ColumnView. Not doing so is undefined behaviour, and is likely to result in a crash "
               "upon further interaction.";
        QTest::newRow("no initial route") << QByteArray(
            "import QtQuick 2.15\nimport org.vesk.quillora 2.20 as Q\n"
            "Item { Q.ColumnView { id: view } Q.PageRouter { pageStack: view; Q.PageRoute { name: 'a'; Item {} } } }\n")
                                          << R"(Route "" not defined)";
    }

    void completion()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, message);
        QuilloraTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        // Held by a scoped pointer so that the item is deleted at the end of this function, before
        // cleanup() takes the engine and window away.
        QScopedPointer<QQuickItem> item(load(source));
        QVERIFY(item);
        const QList<QQuickItem *> views = item->childItems();
        for (QQuickItem *child : views) {
            // The view is recognised by its count property; children without one are passed over.
            // It must have stayed empty.
            if (child->property("count").isValid()) {
                QCOMPARE(child->property("count").toInt(), 0);
            }
        }
    }

    // Pages deleted behind the router's back are not used again.
    void pageDeletedOnStack()
    {
        run(QStringLiteral("router.pushRoute('a')"));
        // Deletes the page directly while its route is still on the stack. The view notices and
        // falls back to one page, but the route remains until popRoute() removes it.
        delete currentPage();
        QCOMPARE(view()->property("count").toInt(), 1);
        run(QStringLiteral("router.popRoute()"));
        QCOMPARE(stack(), QStringList{QStringLiteral("home")});
        run(QStringLiteral("router.pushRoute('a')"));
        // The first push made one page and this one had to make another. A count of 1 would mean
        // the router had tried to reuse the deleted page.
        QCOMPARE(m_root->property("made").toInt(), 2);
        QVERIFY(currentPage());
        QCOMPARE(view()->property("currentIndex").toInt(), 1);
    }

    void navigationWhileCompleting_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("pops itself") << "selfPop";
        QTest::newRow("navigates away") << "selfReplace";
    }

    // A page that navigates away while it is completed is not shown afterwards.
    void navigationWhileCompleting()
    {
        QFETCH(QString, route);
        run(QStringLiteral("router.pushRoute('%1')").arg(route));
        QCOMPARE(stack(), QStringList{QStringLiteral("home")});
        // Checked before and after the flush, since a page could be added to the view late or
        // leave it when its deferred deletion is delivered.
        QCOMPARE(view()->property("count").toInt(), 1);
        flushDeletions();
        QCOMPARE(view()->property("count").toInt(), 1);
        QVERIFY(currentPage());
    }

    void pageDeletedInCache()
    {
        run(QStringLiteral("router.pushRoute('a')"));
        QPointer<QQuickItem> page = currentPage();
        run(QStringLiteral("router.popRoute()"));
        // Popping put the page into the cache, and this deletes it there. The next push must
        // notice the dead entry and build a second page instead of showing it.
        delete page;
        run(QStringLiteral("router.pushRoute('a')"));
        QCOMPARE(m_root->property("made").toInt(), 2);
        QVERIFY(currentPage());
        QCOMPARE(stack(), QStringList({QStringLiteral("home"), QStringLiteral("a")}));
    }

    void routerDeletedWithPages_data()
    {
        QTest::addColumn<bool>("viewFirst");
        QTest::newRow("router first") << false;
        QTest::newRow("view first") << true;
    }

    // On the stack, in the cache, in the preload pool and held by a preload group inside a
    // page: every page goes once, whichever goes first.
    void routerDeletedWithPages()
    {
        QFETCH(bool, viewFirst);
        // Leaves home, preloader and plain on the stack and moves a to the cache, so pages with
        // different holders exist when the router goes.
        run(QStringLiteral("router.pushRoute('preloader')"));
        run(QStringLiteral("router.pushRoute('plain')"));
        run(QStringLiteral("router.pushRoute('a')"));
        run(QStringLiteral("router.popRoute()"));
        QPointer<QObject> router = this->router();
        QList<QPointer<QObject>> pages;
        // Pages are children of the router. Limiting the search to direct children keeps items
        // nested inside the pages out of the list.
        for (QQuickItem *page : router->findChildren<QQuickItem *>(QString(), Qt::FindDirectChildrenOnly)) {
            pages.append(page);
        }
        // home, preloader and plain on the stack, a in the cache.
        QCOMPARE(pages.size(), 4);
        QPointer<QQuickItem> view = this->view();
        if (viewFirst) {
            delete view;
        }
        delete router;
        flushDeletions();
        QVERIFY(!router);
        // Counts the pages still alive. Deleting one twice would not show up in this number but
        // would crash in one of the deletions above.
        QCOMPARE(std::count_if(pages.cbegin(), pages.cend(),
                               [](const QPointer<QObject> &page) {
                                   return !page.isNull();
                               }),
                 0);
    }

    // A router that goes while a page is still loading lets go of the waiting push.
    void routerDeletedWhileLoading()
    {
        // Declared before the item so that it is destroyed after it, and the URL stays served for
        // as long as the component may ask for it.
        HeldPageServer server;
        QVERIFY(server.isListening());
        QScopedPointer<QQuickItem> item(
            load("import QtQuick 2.15\nimport org.vesk.quillora 2.20 as Q\n"
                 "Item { property alias router: router; property alias view: view\n"
                 "  property Component slow: Qt.createComponent('"
                 + server.url().toUtf8()
                 + "')\n"
                   "  Q.ColumnView { id: view }\n"
                   "  Q.PageRouter { id: router; pageStack: view; initialRoute: 'slow'\n"
                   "    Q.PageRoute { name: 'slow'; component: slow } } }\n"));
        QVERIFY(item);
        auto component = item->property("slow").value<QQmlComponent *>();
        QVERIFY(component);
        // The case depends on this: with a component that was already loaded, the router would
        // have no waiting push to let go of.
        QCOMPARE(component->status(), QQmlComponent::Loading);
        QPointer<QObject> router = item->property("router").value<QObject *>();
        QVERIFY(router);
        QVERIFY(router->findChildren<QQuickItem *>().isEmpty());
        delete router;
        // The component finishes loading with nobody waiting.
        server.release();
        // Runs the event loop until the status changes, which both the server and the engine need
        // to exchange the reply. The component does not belong to the router, so it can still
        // finish.
        QTRY_COMPARE(component->status(), QQmlComponent::Ready);
        flushDeletions();
        QCOMPARE(item->property("view").value<QQuickItem *>()->property("count").toInt(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_RouterMessages)

#include "tst_routermessages.moc"
