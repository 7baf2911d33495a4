#include "benchutil.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>
#include <vector>

// Navigating back and forth between two stacks of five routes, with the router caching the
// pages it leaves (revived when the stack comes back) and without (built anew each time),
// against the same navigation done by hand on a bare ColumnView: the pages built from the
// same component, added, made current, cleared and deleted. Memory is read over a thousand
// navigations that each carry new route data, as an application opening item after item does.
namespace
{
constexpr int stackDepth = 5;
constexpr int navigations = 1000;

const QByteArray scene = R"(
import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Item {
    id: root
    width: 800
    height: 600
    property bool caching: true
    property alias router: router
    property alias view: view
    property alias handView: handView
    property alias page: page

    // A modest page: a background, a title and a few rows.
    Component {
        id: page
        Rectangle {
            property int value: 0
            color: "#eff0f1"
            Column {
                Text { text: "Page " + value; font.bold: true }
                Repeater {
                    model: 4
                    Row {
                        spacing: 4
                        Rectangle { width: 16; height: 16; color: "#3daee9" }
                        Text { text: "Row " + index }
                    }
                }
            }
        }
    }
    Component { id: route; Q.PageRoute {} }

    Q.ColumnView { id: view; anchors.fill: parent }
    Q.ColumnView { id: handView; anchors.fill: parent }
    Q.PageRouter {
        id: router
        pageStack: view
        initialRoute: "a1"
        cacheCapacity: 10
        routes: ["a1", "a2", "a3", "a4", "a5", "b1", "b2", "b3", "b4", "b5"].map(
            name => route.createObject(router, { name: name, cache: root.caching, component: page }))
    }
}
)";

// What an event-loop turn would do between two navigations: queued calls and deferred
// deletions. Left to pile up, posted events make every later deletion slower.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Scene
{
public:
    Scene(QQmlEngine *engine, QQuickWindow *window, bool caching)
        : m_engine(engine)
    {
        QQmlComponent component(engine);
        component.setData(scene, QUrl(QStringLiteral("qrc:/bench_pagerouter.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("caching"), caching}})));
        if (!m_root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_root->setParentItem(window->contentItem());
        m_router = m_root->property("router").value<QObject *>();
        m_view = m_root->property("view").value<QQuickItem *>();
        m_handView = m_root->property("handView").value<QQuickItem *>();
        m_page = m_root->property("page").value<QQmlComponent *>();
        for (const char *prefix : {"a", "b"}) {
            QJSValue stack = engine->newArray(stackDepth);
            for (int i = 0; i < stackDepth; ++i) {
                stack.setProperty(quint32(i), QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1));
            }
            m_stacks.push_back(stack);
        }
    }

    ~Scene()
    {
        qDeleteAll(m_handPages);
        for (auto &stack : m_keptPages) {
            qDeleteAll(stack);
        }
        m_root.reset();
        flushDeletions();
    }

    // One navigation to the other stack, through the router.
    void navigate()
    {
        m_side = 1 - m_side;
        QMetaObject::invokeMethod(m_router, "navigateToRoute", Q_ARG(QJSValue, m_stacks[m_side]));
        flushDeletions();
    }

    // The same, with the bottom route carrying data no navigation had before.
    void navigateWithNewData()
    {
        m_side = 1 - m_side;
        QJSValue stack = m_engine->newArray(stackDepth);
        QJSValue bottom = m_engine->newObject();
        bottom.setProperty(QStringLiteral("route"), m_side ? QStringLiteral("b1") : QStringLiteral("a1"));
        QJSValue data = m_engine->newObject();
        data.setProperty(QStringLiteral("id"), ++m_serial);
        bottom.setProperty(QStringLiteral("data"), data);
        stack.setProperty(0, bottom);
        for (int i = 1; i < stackDepth; ++i) {
            stack.setProperty(quint32(i), m_stacks[m_side].property(quint32(i)));
        }
        QMetaObject::invokeMethod(m_router, "navigateToRoute", Q_ARG(QJSValue, stack));
        flushDeletions();
    }

    // The same navigation by hand: a new stack of pages built, shown and made current, the
    // old one cleared and deleted.
    void navigateByHand()
    {
        QMetaObject::invokeMethod(m_handView, "clear");
        for (QQuickItem *page : m_handPages) {
            page->deleteLater();
        }
        m_handPages.clear();
        QQmlContext *context = qmlContext(m_root.get());
        for (int i = 0; i < stackDepth; ++i) {
            QObject *object = m_page->beginCreate(context);
            m_page->completeCreate();
            auto page = qobject_cast<QQuickItem *>(object);
            m_handPages.push_back(page);
            QMetaObject::invokeMethod(m_handView, "addItem", Q_ARG(QQuickItem *, page));
            m_handView->setProperty("currentIndex", i);
        }
        flushDeletions();
    }

    // By hand with both stacks kept: clear the view and show the other stack's pages again.
    void navigateByHandKept()
    {
        if (m_keptPages[0].empty()) {
            QQmlContext *context = qmlContext(m_root.get());
            for (auto &stack : m_keptPages) {
                for (int i = 0; i < stackDepth; ++i) {
                    QObject *object = m_page->beginCreate(context);
                    m_page->completeCreate();
                    stack.push_back(qobject_cast<QQuickItem *>(object));
                }
            }
        }
        m_side = 1 - m_side;
        QMetaObject::invokeMethod(m_handView, "clear");
        for (int i = 0; i < stackDepth; ++i) {
            QMetaObject::invokeMethod(m_handView, "addItem", Q_ARG(QQuickItem *, m_keptPages[m_side][i]));
            m_handView->setProperty("currentIndex", i);
        }
        flushDeletions();
    }

    int viewCount() const
    {
        return m_view->property("count").toInt();
    }
    int handViewCount() const
    {
        return m_handView->property("count").toInt();
    }

private:
    QQmlEngine *m_engine;
    std::unique_ptr<QQuickItem> m_root;
    QObject *m_router = nullptr;
    QQuickItem *m_view = nullptr;
    QQuickItem *m_handView = nullptr;
    QQmlComponent *m_page = nullptr;
    std::vector<QJSValue> m_stacks;
    std::vector<QQuickItem *> m_handPages;
    std::vector<QQuickItem *> m_keptPages[2];
    int m_side = 0;
    int m_serial = 0;
};

// Milliseconds per navigation of each of @p bodies. They take turns, a thousand navigations
// each per round, so that all of them see the same state of the process (page creation
// may depend on what ran before); the median over the rounds is the result.
std::vector<double> perNavigationMs(const std::vector<std::function<void()>> &bodies, int rounds = 5)
{
    std::vector<std::vector<double>> samples(bodies.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            samples[i].push_back(QuilloraBench::measurePerCall(bodies[i], navigations, {round == 0 ? 1 : 0, 1}).median);
        }
    }
    std::vector<double> result;
    for (auto &values : samples) {
        result.push_back(QuilloraBench::median(values));
    }
    return result;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    QQuickWindow window;
    window.resize(800, 600);

    Scene cached(&engine, &window, true);
    Scene uncached(&engine, &window, false);

    const std::vector<double> ms = perNavigationMs({
        [&] {
            cached.navigate();
        },
        [&] {
            uncached.navigate();
        },
        [&] {
            uncached.navigateByHand();
        },
        [&] {
            cached.navigateByHandKept();
        },
    });
    const double cachedMs = ms[0];
    const double uncachedMs = ms[1];
    const double handMs = ms[2];
    const double handKeptMs = ms[3];
    if (cached.viewCount() != stackDepth || uncached.viewCount() != stackDepth || uncached.handViewCount() != stackDepth) {
        std::fprintf(stderr, "a navigation did not end with %d pages\n", stackDepth);
        return 1;
    }
    std::printf("per navigation of %d pages: router cached %.4f ms, router uncached %.4f ms, by hand %.4f ms, by hand kept %.4f ms\n",
                stackDepth, cachedMs, uncachedMs, handMs, handKeptMs);

    // Memory: new data on every navigation, so that each one leaves a key never seen before.
    // Resident memory after a warm-up, then after a thousand more navigations.
    const auto residentOver = [&engine](Scene &scene) {
        for (int i = 0; i < 100; ++i) {
            scene.navigateWithNewData();
        }
        engine.collectGarbage();
        flushDeletions();
        const qint64 before = QuilloraBench::residentKiB();
        for (int i = 0; i < navigations; ++i) {
            scene.navigateWithNewData();
        }
        engine.collectGarbage();
        flushDeletions();
        return std::make_pair(double(before), double(QuilloraBench::residentKiB()));
    };
    const auto cachedMemory = residentOver(cached);
    const auto uncachedMemory = residentOver(uncached);

    QuilloraBench::result(QStringLiteral("pagerouter_cached_vs_uncached"), cachedMs, QStringLiteral("uncached"), uncachedMs,
                          QStringLiteral("ms/navigation"), QuilloraBench::Goal::AtMost, 0.2);
    QuilloraBench::result(QStringLiteral("pagerouter_uncached_overhead"), uncachedMs, QStringLiteral("columnview_by_hand"), handMs,
                          QStringLiteral("ms/navigation"), QuilloraBench::Goal::AtMost, 1.3);
    QuilloraBench::result(QStringLiteral("pagerouter_cached_overhead"), cachedMs, QStringLiteral("columnview_by_hand_kept"), handKeptMs,
                          QStringLiteral("ms/navigation"), QuilloraBench::Goal::AtMost, 1.3);
    QuilloraBench::result(QStringLiteral("pagerouter_memory_cached"), cachedMemory.second, QStringLiteral("after_warmup"),
                          cachedMemory.first, QStringLiteral("KiB"), QuilloraBench::Goal::AtMost, 1.02);
    QuilloraBench::result(QStringLiteral("pagerouter_memory_uncached"), uncachedMemory.second, QStringLiteral("after_warmup"),
                          uncachedMemory.first, QStringLiteral("KiB"), QuilloraBench::Goal::AtMost, 1.02);
    return 0;
}
