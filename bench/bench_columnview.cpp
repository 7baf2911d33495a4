#include "benchutil.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTouchDevice>

#include <cstdio>

// ColumnView against Qt Quick Controls 2's StackView, the page stack an application would
// otherwise use, both fed from JavaScript with the same page component: the cost of a push
// (create the page and add it) and of a pop (remove and destroy it) at stack depths 10, 100 and
// 1000, the memory each page retains, one layout pass of 10 columns (against a RowLayout of the
// same pages) and one frame while a finger drags 10 visible columns (against a ListView).
//
// Both sides add pages without a transition (StackView.Immediate, a scroll duration of 0), and
// each operation includes what it leaves for the next event-loop turn and frame: its posted
// events (queued calls and deferred deletions) and its pending layout pass.
namespace
{
const char document[] = R"QML(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.7 as Q

Item {
    id: root
    width: 1000
    height: 600

    property var pages: []
    property alias columnView: columnView
    property alias stackView: stackView

    Component {
        id: page
        Rectangle {
            color: "steelblue"
            implicitWidth: 100
            Text {
                anchors.centerIn: parent
                text: "Page"
            }
        }
    }

    function pushColumn() {
        var created = page.createObject(null);
        pages.push(created);
        columnView.addItem(created);
        columnView.currentIndex = columnView.count - 1;
    }
    function popColumn() {
        columnView.pop(null);
        pages.pop();
    }
    function pushStack() {
        stackView.push(page, {}, StackView.Immediate);
    }
    function popStack() {
        stackView.pop(StackView.Immediate);
    }

    Q.ColumnView {
        id: columnView
        anchors.fill: parent
        scrollDuration: 0
        visible: root.state === "column"
    }
    StackView {
        id: stackView
        anchors.fill: parent
        visible: root.state === "stack"
    }
    state: "column"
    states: [State { name: "column" }, State { name: "stack" }]
}
)QML";

// Ten columns 100 wide and a RowLayout of the same pages; twenty columns for dragging, and a
// ListView of the same twenty.
const char layoutDocument[] = R"QML(
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.7 as Q

Item {
    id: root
    width: 1000
    height: 600
    property string shown: "columns"
    property alias columns: columns
    property alias row: row
    property alias dragColumns: dragColumns
    property alias list: list
    property int rowWidth: 100

    Component {
        id: page
        Rectangle {
            color: Qt.hsla((index % 10) / 10, 0.5, 0.6, 1)
            implicitWidth: 100
            Text {
                anchors.centerIn: parent
                text: "Page " + index
            }
        }
    }

    Q.ColumnView {
        id: columns
        anchors.fill: parent
        columnWidth: 100
        scrollDuration: 0
        visible: root.shown === "columns"
        Repeater {
            model: 10
            delegate: page
        }
    }
    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
        visible: root.shown === "row"
        Repeater {
            model: 10
            delegate: Rectangle {
                color: Qt.hsla((index % 10) / 10, 0.5, 0.6, 1)
                Layout.preferredWidth: root.rowWidth
                Layout.fillWidth: index === 9
                Layout.fillHeight: true
                Text {
                    anchors.centerIn: parent
                    text: "Page " + index
                }
            }
        }
    }
    Q.ColumnView {
        id: dragColumns
        anchors.fill: parent
        columnWidth: 100
        scrollDuration: 0
        visible: root.shown === "drag"
        Repeater {
            model: 20
            delegate: page
        }
    }
    ListView {
        id: list
        anchors.fill: parent
        orientation: ListView.Horizontal
        visible: root.shown === "list"
        model: 20
        delegate: Rectangle {
            width: 100
            height: ListView.view.height
            color: Qt.hsla((index % 10) / 10, 0.5, 0.6, 1)
            Text {
                anchors.centerIn: parent
                text: "Page " + index
            }
        }
    }
}
)QML";

// Runs an item's pending layout pass now, as the next frame would.
struct PolishAccess : QQuickItem {
    using QQuickItem::updatePolish;
};

void runPolish(QQuickItem *item)
{
    void (QQuickItem::*polish)() = &PolishAccess::updatePolish;
    (item->*polish)();
}

// What an event-loop turn would do after an operation: queued calls, then deferred deletions.
// Delivering only the deletions would leave the other posted events queued, and every later
// delivery would walk past them (and past every event delivered before): a cost that grows
// with the length of the run, not with the stack.
void postedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Window {
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *root = nullptr;
};

Window makeWindow(QQmlEngine *engine, const char *text)
{
    QQmlComponent component(engine);
    component.setData(QByteArray(text), QUrl(QStringLiteral("bench_columnview.qml")));
    Window made;
    made.root = qobject_cast<QQuickItem *>(component.create());
    if (!made.root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return made;
    }
    made.window = std::make_unique<QQuickWindow>();
    made.root->setParent(made.window->contentItem());
    made.root->setParentItem(made.window->contentItem());
    made.window->resize(1000, 600);
    made.window->show();
    if (!QTest::qWaitForWindowExposed(made.window.get())) {
        std::fprintf(stderr, "the window was not exposed\n");
        made.root = nullptr;
    }
    return made;
}

struct Stack {
    QQuickItem *root;
    QQuickItem *view;
    const char *push;
    const char *pop;
    int depth = 0;

    void pushOne()
    {
        QMetaObject::invokeMethod(root, push);
        postedEvents();
        runPolish(view);
        ++depth;
    }
    void popOne()
    {
        QMetaObject::invokeMethod(root, pop);
        postedEvents();
        runPolish(view);
        --depth;
    }
    void fillTo(int target)
    {
        while (depth < target) {
            pushOne();
        }
        while (depth > target) {
            popOne();
        }
    }
};

struct StackCosts {
    double push = 0;
    double pop = 0;
};

StackCosts measureStack(Stack &stack, int depth)
{
    stack.fillTo(depth);
    const QuilloraBench::Repeat repeat{10, 101};
    StackCosts costs;
    costs.push = QuilloraBench::measure(
                     {},
                     [&] {
                         stack.pushOne();
                     },
                     [&] {
                         stack.popOne();
                     },
                     repeat)
                     .median;
    costs.pop = QuilloraBench::measure(
                    [&] {
                        stack.pushOne();
                    },
                    [&] {
                        stack.popOne();
                    },
                    {}, repeat)
                    .median;
    return costs;
}

// In a child process of its own: the memory that @p pages pages retain, in bytes per page.
int memoryChild(QQmlEngine *engine, const QString &side, int pages)
{
    Window window = makeWindow(engine, document);
    if (!window.root) {
        return 1;
    }
    QQuickItem *root = window.root;
    const bool columns = side == QLatin1String("columns");
    root->setProperty("state", columns ? QStringLiteral("column") : QStringLiteral("stack"));
    Stack stack{root, root->property(columns ? "columnView" : "stackView").value<QQuickItem *>(), columns ? "pushColumn" : "pushStack",
                columns ? "popColumn" : "popStack"};
    // Compiled, cached and allocated once before the count starts.
    stack.fillTo(20);
    stack.fillTo(0);
    const qint64 before = QuilloraBench::residentKiB();
    stack.fillTo(pages);
    const qint64 after = QuilloraBench::residentKiB();
    std::printf("%f\n", double(after - before) * 1024 / pages);
    return 0;
}

double retainedBytes(const QString &side)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), side});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the memory measurement of %s failed\n", qPrintable(side));
        return 0;
    }
    return child.readAllStandardOutput().trimmed().toDouble();
}

// The median frame time while a finger drags what @p window shows to the left, 4 pixels a frame.
double dragFrame(QQuickWindow *window, QTouchDevice *touch)
{
    const int frames = 200;
    const int warmup = 20;
    QTest::touchEvent(window, touch).press(0, QPoint(950, 300), window);
    int x = 950;
    const std::vector<double> times = QuilloraBench::frameTimes(
        window, frames,
        [&](int) {
            x -= 4;
            QTest::touchEvent(window, touch).move(0, QPoint(x, 300), window);
        },
        warmup);
    QTest::touchEvent(window, touch).release(0, QPoint(x, 300), window);
    return QuilloraBench::median(times);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    const QStringList arguments = app.arguments();
    if (arguments.size() > 2 && arguments[1] == QLatin1String("--memory")) {
        return memoryChild(&engine, arguments[2], 1000);
    }

    Window window = makeWindow(&engine, document);
    if (!window.root) {
        return 1;
    }
    QQuickItem *root = window.root;
    Stack columns{root, root->property("columnView").value<QQuickItem *>(), "pushColumn", "popColumn"};
    Stack stack{root, root->property("stackView").value<QQuickItem *>(), "pushStack", "popStack"};

    const int depths[] = {10, 100, 1000};
    StackCosts ours[3];
    StackCosts peer[3];
    for (int i = 0; i < 3; ++i) {
        root->setProperty("state", QStringLiteral("column"));
        ours[i] = measureStack(columns, depths[i]);
        root->setProperty("state", QStringLiteral("stack"));
        peer[i] = measureStack(stack, depths[i]);
        qInfo("depth %d: push %.4f ms (StackView %.4f ms), pop %.4f ms (StackView %.4f ms)", depths[i], ours[i].push, peer[i].push,
              ours[i].pop, peer[i].pop);
    }
    columns.fillTo(0);
    stack.fillTo(0);
    window.window.reset();

    const double oursBytes = retainedBytes(QStringLiteral("columns"));
    const double peerBytes = retainedBytes(QStringLiteral("stack"));

    // One layout pass of ten columns, each pass with a new column width.
    Window layoutWindow = makeWindow(&engine, layoutDocument);
    if (!layoutWindow.root) {
        return 1;
    }
    QQuickItem *layoutRoot = layoutWindow.root;
    auto columnView = layoutRoot->property("columns").value<QQuickItem *>();
    auto row = layoutRoot->property("row").value<QQuickItem *>();
    int flip = 0;
    const double oursLayout = QuilloraBench::measurePerCall(
                                  [&] {
                                      columnView->setProperty("columnWidth", 100 - (++flip % 2));
                                      runPolish(columnView);
                                  },
                                  200)
                                  .median;
    layoutRoot->setProperty("shown", QStringLiteral("row"));
    const double peerLayout = QuilloraBench::measurePerCall(
                                  [&] {
                                      layoutRoot->setProperty("rowWidth", 100 - (++flip % 2));
                                      runPolish(row);
                                  },
                                  200)
                                  .median;

    // A frame while dragging: ten of twenty columns in view.
    QTouchDevice *touch = QTest::createTouchDevice();
    layoutRoot->setProperty("shown", QStringLiteral("drag"));
    const double oursFrame = dragFrame(layoutWindow.window.get(), touch);
    const bool dragged = layoutRoot->property("dragColumns").value<QQuickItem *>()->property("contentX").toReal() > 0;
    layoutRoot->setProperty("shown", QStringLiteral("list"));
    const double peerFrame = dragFrame(layoutWindow.window.get(), touch);
    const bool flicked = layoutRoot->property("list").value<QQuickItem *>()->property("contentX").toReal() > 0;
    if (!dragged || !flicked) {
        std::fprintf(stderr, "a drag did not scroll (column view %d, list view %d)\n", dragged, flicked);
    }

    using QuilloraBench::Goal;
    const QString peerName = QStringLiteral("StackView");
    for (int i = 0; i < 3; ++i) {
        // Up to depth 100 the goal is StackView's cost; at 1000 the goal is our own cost at depth
        // 10 (below), this line says how far StackView is.
        const double bound = depths[i] <= 100 ? 1.0 : 2.0;
        QuilloraBench::result(QStringLiteral("push at depth %1").arg(depths[i]), ours[i].push, peerName, peer[i].push, QStringLiteral("ms"),
                              Goal::AtMost, bound);
        QuilloraBench::result(QStringLiteral("pop at depth %1").arg(depths[i]), ours[i].pop, peerName, peer[i].pop, QStringLiteral("ms"),
                              Goal::AtMost, bound);
    }
    QuilloraBench::result(QStringLiteral("push at depth 1000 against depth 10"), ours[2].push, QStringLiteral("ours at depth 10"),
                          ours[0].push, QStringLiteral("ms"), Goal::AtMost, 1.5);
    QuilloraBench::result(QStringLiteral("pop at depth 1000 against depth 10"), ours[2].pop, QStringLiteral("ours at depth 10"),
                          ours[0].pop, QStringLiteral("ms"), Goal::AtMost, 1.5);
    QuilloraBench::result(QStringLiteral("retained bytes per page"), oursBytes, peerName, peerBytes, QStringLiteral("B"), Goal::AtMost,
                          1.0);
    QuilloraBench::result(QStringLiteral("layout pass, 10 columns"), oursLayout, QStringLiteral("RowLayout"), peerLayout,
                          QStringLiteral("ms"), Goal::AtMost, 1.0);
    QuilloraBench::result(QStringLiteral("frame while dragging, 10 visible columns"), oursFrame, QStringLiteral("ListView"), peerFrame,
                          QStringLiteral("ms"), Goal::AtMost, 1.0);
    return 0;
}
