/*
 * Times two application shells against each other in two separate ways. main first loads one scene
 * holding both page stacks and measures push and pop in its own process, with settleFrame making
 * each operation last until its frame is shown. It then starts the same executable again through
 * runFirstFrame, where firstFrameChild loads a single window and prints three numbers that the
 * parent parses and reduces to medians. The page and drawer contents are repeated in the QML
 * documents, so a change to one side has to be made on the other for the comparison to hold.
 */
#include "benchutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

// The application shell against the Qt Quick Controls 2 windows an application would otherwise
// build itself.
//
// Push and pop: a Page with a title and three actions onto a PageRow (its header shows the title
// and the actions as buttons), against a QQC2.Page whose header is a ToolBar with a label and
// three ToolButtons pushed onto a StackView. Each operation is the call and the frame that
// shows its result; neither side animates.
//
// First frame: an ApplicationWindow with a drawer of ten actions and one page, against a
// QQC2.ApplicationWindow with a Drawer holding a ListView of ten ItemDelegates and a StackView
// with the same page; each in a child process of its own, from loading the document to the
// first swapped frame, with the resident memory then and the number of items.
namespace
{
// Both stacks live in one scene, and the root's state decides which is visible, so only the side
// being measured is drawn. main sets that state and calls the four functions by name, so their
// names and the state names must match the strings there. The functions take no arguments, which
// hides the different push and pop signatures of the two stacks from the C++ side. The zero
// scrollDuration and the Immediate operations keep animation time out of the figures.
const char stackDocument[] = R"QML(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

Item {
    id: root
    width: 1000
    height: 600
    property alias row: row
    property alias stack: stack

    Component {
        id: ourPage
        Q.Page {
            title: "A page"
            actions.main: Q.Action { text: "Add"; iconName: "list-add" }
            actions.left: Q.Action { text: "Edit"; iconName: "document-edit" }
            actions.right: Q.Action { text: "Delete"; iconName: "edit-delete" }
            Q.Label { text: "Content" }
        }
    }
    Component {
        id: peerPage
        QQC2.Page {
            header: QQC2.ToolBar {
                RowLayout {
                    anchors.fill: parent
                    QQC2.Label { text: "A page"; Layout.fillWidth: true }
                    QQC2.ToolButton { text: "Add"; icon.name: "list-add" }
                    QQC2.ToolButton { text: "Edit"; icon.name: "document-edit" }
                    QQC2.ToolButton { text: "Delete"; icon.name: "edit-delete" }
                }
            }
            QQC2.Label { text: "Content" }
        }
    }

    function pushOurs() { row.push(ourPage); }
    function popOurs() { row.pop(); }
    function pushPeer() { stack.push(peerPage, {}, QQC2.StackView.Immediate); }
    function popPeer() { stack.pop(QQC2.StackView.Immediate); }

    Q.PageRow {
        id: row
        anchors.fill: parent
        visible: root.state === "ours"
        columnView.scrollDuration: 0
    }
    QQC2.StackView {
        id: stack
        anchors.fill: parent
        visible: root.state === "peer"
    }
    state: "ours"
    states: [State { name: "ours" }, State { name: "peer" }]
}
)QML";

// Setting visible in the document means that creating the object also shows the window;
// firstFrameChild never calls show(). The drawer's height checks for a null parent, because the
// binding can be evaluated before the drawer has one.
const char ourWindow[] = R"QML(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

Q.ApplicationWindow {
    width: 1000
    height: 600
    visible: true
    globalDrawer: QQC2.Drawer {
        width: 250
        height: parent ? parent.height : 0
        ListView {
            anchors.fill: parent
            model: 10
            delegate: QQC2.ItemDelegate { width: ListView.view.width; text: "Action " + index }
        }
    }
    pageStack.initialPage: Q.Page {
        title: "A page"
        actions.main: Q.Action { text: "Add"; iconName: "list-add" }
        actions.left: Q.Action { text: "Edit"; iconName: "document-edit" }
        actions.right: Q.Action { text: "Delete"; iconName: "edit-delete" }
        Q.Label { text: "Content" }
    }
}
)QML";

// Has the same size, drawer, list and page content as ourWindow, so that the difference between
// the two children comes from the shell around them.
const char peerWindow[] = R"QML(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15

QQC2.ApplicationWindow {
    width: 1000
    height: 600
    visible: true
    QQC2.Drawer {
        width: 250
        height: parent ? parent.height : 0
        ListView {
            anchors.fill: parent
            model: 10
            delegate: QQC2.ItemDelegate { width: ListView.view.width; text: "Action " + index }
        }
    }
    QQC2.StackView {
        anchors.fill: parent
        initialItem: QQC2.Page {
            header: QQC2.ToolBar {
                RowLayout {
                    anchors.fill: parent
                    QQC2.Label { text: "A page"; Layout.fillWidth: true }
                    QQC2.ToolButton { text: "Add"; icon.name: "list-add" }
                    QQC2.ToolButton { text: "Edit"; icon.name: "document-edit" }
                    QQC2.ToolButton { text: "Delete"; icon.name: "edit-delete" }
                }
            }
            QQC2.Label { text: "Content" }
        }
    }
}
)QML";

// Runs what an operation left for the event loop and waits for the frame that shows it.
void settleFrame(QQuickWindow *window)
{
    // processEvents does not by itself deliver deferred deletions posted at this loop level, so
    // they are sent explicitly. Otherwise a page released with deleteLater could linger and its
    // destruction would fall into a later measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    bool swapped = false;
    // Connected only after the pending events have run, so a frame swapped during them is not
    // taken for the one awaited. With the window as context the lambda runs in the window's
    // thread, even when a render thread emits the signal, so the plain bool needs no lock.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] {
        swapped = true;
    });
    // Requests a frame even if the operation changed nothing visible; without it the wait could
    // run to its limit.
    window->update();
    if (!QTest::qWaitFor(
            [&swapped] {
                return swapped;
            },
            1000)) {
        // A missing frame is only reported. The caller goes on, and the full wait of 1000 ms is
        // then part of whatever is being timed.
        std::fprintf(stderr, "no frame after an operation\n");
    }
    // The lambda refers to a local variable, so it must be disconnected before the function
    // returns, or the next frame would write to a dead stack slot.
    QObject::disconnect(connection);
}

// Counts the item itself and, by recursion, its whole visual subtree: a leaf gives 1, and a row
// with three leaves gives 4. The item must not be null.
int countItems(QQuickItem *item)
{
    int count = 1;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        count += countItems(child);
    }
    return count;
}

// Child process: creates one window, prints "<ms to first frame> <resident KiB> <items>".
int firstFrameChild(QQmlEngine *engine, const QString &which)
{
    // Started before the component exists, so parsing, compiling and creating the document all
    // count. The engine was built earlier in main and does not.
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(engine);
    component.setData(which == QLatin1String("ours") ? QByteArray(ourWindow) : QByteArray(peerWindow),
                      QUrl(QStringLiteral("bench_shell.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Stays null both when creation failed and when the root object is not a window. It is only a
    // view of the object, which the unique_ptr owns.
    auto window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] {
        swapped = true;
    });
    if (!QTest::qWaitFor(
            [&swapped] {
                return swapped;
            },
            10000)) {
        std::fprintf(stderr, "no frame\n");
        return 1;
    }
    // Taken before the memory reading and the item count, so that neither adds to the time.
    const double ms = timer.nsecsElapsed() / 1e6;
    // Starting one level above the content item, where there is one, brings the content item's
    // siblings into the count too.
    QQuickItem *top = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    // runFirstFrame accepts exactly three fields separated by single spaces, so nothing else may
    // be printed to stdout in this mode.
    std::printf("%f %lld %d\n", ms, static_cast<long long>(QuilloraBench::residentKiB()), countItems(top));
    return 0;
}

struct FirstFrame {
    double ms = 0;
    double kib = 0;
    int items = 0;
};

// Runs five children one after the other and takes the medians of time and memory. The item count
// is that of the last good round, as it is not averaged.
FirstFrame runFirstFrame(const QString &which)
{
    std::vector<double> times;
    std::vector<double> memory;
    FirstFrame frame;
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-frame"), which});
        child.waitForFinished(60000);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        // The number of fields decides whether a round counts, not the exit code. Empty output
        // splits into one empty field, so a child that printed nothing is reported and left out,
        // and the medians come from the remaining rounds.
        if (fields.size() != 3) {
            std::fprintf(stderr, "the %s child failed: %s\n", qPrintable(which), child.readAllStandardError().constData());
            continue;
        }
        times.push_back(fields[0].toDouble());
        memory.push_back(fields[1].toDouble());
        frame.items = fields[2].toInt();
    }
    frame.ms = QuilloraBench::median(times);
    frame.kib = QuilloraBench::median(memory);
    return frame;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    const QStringList arguments = app.arguments();
    // The child takes this branch with the application and engine set up exactly as in the parent,
    // before any of the push and pop scene is loaded.
    if (arguments.size() > 2 && arguments[1] == QLatin1String("--first-frame")) {
        return firstFrameChild(&engine, arguments[2]);
    }

    QQmlComponent component(&engine);
    component.setData(QByteArray(stackDocument), QUrl(QStringLiteral("bench_shell.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    // Gives the root a visual parent only; the unique_ptr still owns it. As the window is declared
    // later, it is destroyed first and the root outlives it.
    root->setParentItem(window.contentItem());
    window.resize(1000, 600);
    window.show();
    // A window that is not exposed does not render, so without this check each settleFrame would
    // run into its limit.
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }

    // One page stays at the bottom of each stack, so that every push and pop is one above it.
    const auto call = [&root](const char *function) {
        // Caller and object share a thread, so the QML function has finished when this returns,
        // and settleFrame then waits for its result.
        QMetaObject::invokeMethod(root.get(), function);
    };
    const auto measureSide = [&](const char *push, const char *pop, double *pushMs, double *popMs) {
        // This first push is not timed. It puts the lasting page in place, so the measured push
        // goes from depth 1 to 2 and the measured pop from 2 back to 1.
        call(push);
        settleFrame(&window);
        *pushMs = QuilloraBench::measure([] {},
                                         [&] {
                                             call(push);
                                             settleFrame(&window);
                                         },
                                         [&] {
                                             // Takes back the push just timed, so the stack does
                                             // not grow from one repetition to the next. Settling
                                             // here keeps the removal of the page out of the next
                                             // timing.
                                             call(pop);
                                             settleFrame(&window);
                                         })
                      .median;
        *popMs = QuilloraBench::measure(
                     [&] {
                         // The roles are swapped for the pop: the push prepares the second page,
                         // and nothing needs restoring afterwards, because the pop itself returns
                         // to depth 1.
                         call(push);
                         settleFrame(&window);
                     },
                     [&] {
                         call(pop);
                         settleFrame(&window);
                     },
                     [] {})
                     .median;
    };
    double oursPush = 0;
    double oursPop = 0;
    double peerPush = 0;
    double peerPop = 0;
    // The state has to be set before each measureSide call, so that the frames it waits for show
    // the stack it works on.
    root->setProperty("state", QStringLiteral("ours"));
    measureSide("pushOurs", "popOurs", &oursPush, &oursPop);
    root->setProperty("state", QStringLiteral("peer"));
    measureSide("pushPeer", "popPeer", &peerPush, &peerPop);

    // Runs only after the push and pop measurements, and each call blocks until its children are
    // done, so the two kinds of measurement do not disturb each other.
    const FirstFrame ours = runFirstFrame(QStringLiteral("ours"));
    const FirstFrame peer = runFirstFrame(QStringLiteral("peer"));
    qInfo("first frame: ApplicationWindow %d items, QQC2.ApplicationWindow %d items", ours.items, peer.items);

    const QString stackView = QStringLiteral("StackView");
    QuilloraBench::result(QStringLiteral("push of a page with a title and three actions"), oursPush, stackView, peerPush,
                          QStringLiteral("ms"), 1.0);
    QuilloraBench::result(QStringLiteral("pop of a page with a title and three actions"), oursPop, stackView, peerPop, QStringLiteral("ms"),
                          1.0);
    const QString peerWindowName = QStringLiteral("QQC2.ApplicationWindow");
    QuilloraBench::result(QStringLiteral("first frame of a window with a drawer and a page"), ours.ms, peerWindowName, peer.ms,
                          QStringLiteral("ms"), 1.2);
    QuilloraBench::result(QStringLiteral("resident memory at the first frame"), ours.kib, peerWindowName, peer.kib, QStringLiteral("KiB"),
                          1.1);
    return 0;
}
