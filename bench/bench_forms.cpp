/*
 * Times three pairs of QML scenes, all within one process. The form scenes come first and run in a
 * Stage, where layout is polished on request; the dialogs and the swiped pages then share a second
 * engine and are shown in real windows, because their figures end at a presented frame. Each
 * measuring function compiles a scene from the embedded text, takes a median, prints it and tears
 * the scene down, and main() passes the pairs on as results. Deferred deletions are delivered by
 * hand after a scene goes, so that one measurement does not pay for the one before.
 */
#include "benchutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

// A SwipeNavigator of five pages against a QQC2.SwipeView of the same pages under a TabBar:
// the frame time while a mouse drags the pages along, one step per frame, letting go and
// grabbing again after each page's width so that the drags also snap.
//
// Opening a Dialog whose content is a column of ten fields, to its first frame, against a
// QQC2.Dialog with the same content, in a window shown on the display.
//
// A FormLayout of 50 labelled rows against a hand-written GridLayout of the same labels and
// fields, two columns wide: creation with its first polish step, and one relayout per width
// step as the form is made narrower and wider again (the FormLayout switching to labels above
// their fields below its threshold, the GridLayout staying two columns). Each step is the
// property change plus the polish step, run through a QQuickRenderControl, so nothing is
// rendered.
namespace
{
// Used for the printed line alone. The scenes below carry their own literal 50, so the numbers
// have to be changed together.
constexpr int rows = 50;
// One full sweep of widthAt(), from wide to narrow and back.
constexpr int widthSteps = 200;

const QByteArray formScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

Q.FormLayout {
    width: 800
    Repeater {
        model: 50
        QQC2.TextField { Q.FormData.label: "Field number " + (index + 1) + ":" }
    }
}
)";

// With 50 rows and a top-to-bottom flow, the 50 labels fill the first column and the 50 fields
// then fill the second. Another row count would pair labels with the wrong fields.
const QByteArray gridScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15

GridLayout {
    width: 800
    rows: 50
    flow: GridLayout.TopToBottom
    Repeater {
        model: 50
        QQC2.Label { Layout.alignment: Qt.AlignRight | Qt.AlignBaseline; text: "Field number " + (index + 1) + ":" }
    }
    Repeater {
        model: 50
        QQC2.TextField { Layout.alignment: Qt.AlignBaseline }
    }
}
)";

// An offscreen window whose polish step runs on request, without rendering.
struct Stage {
    // The order of these members matters: the window is constructed on the control, so the control
    // has to come first, and it is destroyed after the window.
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QQmlEngine engine;

    Stage()
    {
        engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
        window.resize(1000, 4000);
    }

    // The caller owns the returned item; setParentItem() sets the visual parent and transfers no
    // ownership. The form scenes set their own width and do not refer to a parent, so a plain
    // create() is enough here. A scene that fails to load ends the program.
    std::unique_ptr<QQuickItem> create(QQmlComponent &component)
    {
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qFatal("cannot create the scene: %s", qPrintable(component.errorString()));
        }
        root->setParentItem(window.contentItem());
        settle();
        return root;
    }

    void settle()
    {
        // Handling events can schedule a polish, and a polish can post events or make another item
        // need polishing. The rounds alternate the two so that nested layouts come to rest before
        // anything is measured.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            control.polishItems();
        }
    }

    void flush()
    {
        // The form part runs no event loop that would deliver these, so objects given to
        // deleteLater() would pile up from one run to the next without this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Width for a step, falling from 800 to 150 over the first half of the sweep and rising again over
// the second, 6.5 a step. Step 0 gives 800, step 50 gives 475, step 100 gives 150, step 150 gives
// 475, and step 200 starts over at 800.
double widthAt(int step)
{
    const int half = widthSteps / 2;
    const int position = step % widthSteps;
    const double fraction = position < half ? 1.0 - double(position) / half : double(position - half) / half;
    return 150 + fraction * 650;
}

struct Figures {
    double createMs = 0;
    double stepMs = 0;
};

Figures measureScene(Stage &stage, const QByteArray &source, const char *name)
{
    QQmlComponent component(&stage.engine);
    component.setData(source, QUrl(QStringLiteral("bench_%1.qml").arg(QString::fromLatin1(name))));
    std::unique_ptr<QQuickItem> root;
    Figures figures;
    // The three functions are preparation, the timed part and clean-up. Destroying the scene
    // belongs to the last, so it is not counted; the rounds of settle() inside create() are.
    figures.createMs = QuilloraBench::measure([] {},
                                              [&] {
                                                  root = stage.create(component);
                                              },
                                              [&] {
                                                  root.reset();
                                                  stage.flush();
                                              },
                                              {2, 9})
                           .median;

    root = stage.create(component);
    // Keeps counting across samples; widthAt() wraps it, so it needs no reset.
    int step = 0;
    figures.stepMs = QuilloraBench::measurePerCall(
                         [&] {
                             root->setWidth(widthAt(step++));
                             // Changing the width merely marks the layout as needing a polish.
                             // Without this call the step would time the property change and leave
                             // out the layout work.
                             stage.control.polishItems();
                         },
                         widthSteps, {1, 5})
                         .median;
    std::printf("%s: %d rows, %.2f ms to create, %.3f ms per width step\n", name, rows, figures.createMs, figures.stepMs);
    // The stage is reused, so this scene has to be gone before the next one is created in the same
    // window.
    root.reset();
    stage.flush();
    return figures;
}
const QByteArray dialogScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

Q.Dialog {
    title: "Ten fields"
    standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
    ColumnLayout {
        Repeater {
            model: 10
            QQC2.TextField { Layout.fillWidth: true; placeholderText: "Field " + (index + 1) }
        }
    }
}
)";

// The overlay parent, the modality and the centring are written out here; the other dialog scene
// leaves them to its component. Title, buttons and fields must stay the same in both.
const QByteArray plainDialogScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15

QQC2.Dialog {
    title: "Ten fields"
    parent: QQC2.Overlay.overlay
    modal: true
    anchors.centerIn: parent
    standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
    ColumnLayout {
        anchors.fill: parent
        Repeater {
            model: 10
            QQC2.TextField { Layout.fillWidth: true; placeholderText: "Field " + (index + 1) }
        }
    }
}
)";

// Milliseconds from creating the dialog to the first frame that shows it open.
double openToFirstFrame(QQmlEngine &engine, QQuickWindow &window, const QByteArray &source, const char *name)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("bench_%1.qml").arg(QString::fromLatin1(name))));
    // Held as a QObject because a Qt Quick Controls popup is not an item. It is also a child of
    // the window's content item, and deleting it here first takes it out of that parent.
    std::unique_ptr<QObject> dialog;
    // Requests a frame and blocks until it is presented. Without update() an idle window may draw
    // nothing and the loop would not end. With a threaded render loop the signal comes from
    // another thread, and the automatic connection then queues quit() to this one.
    const auto frame = [&] {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    };
    const double ms = QuilloraBench::measure([] {},
                                             [&] {
                                                 // Owned by the engine, so the context outlives the
                                                 // dialog created in it.
                                                 QQmlContext *context = new QQmlContext(&engine, &engine);
                                                 QObject *object = component.beginCreate(context);
                                                 if (!object) {
                                                     qFatal("cannot create the dialog: %s", qPrintable(component.errorString()));
                                                 }
                                                 // A popup looks at its QObject parent on completion
                                                 // to find the item, and so the window, it belongs
                                                 // to. The parent therefore has to be set before
                                                 // completeCreate().
                                                 object->setParent(window.contentItem());
                                                 component.completeCreate();
                                                 dialog.reset(object);
                                                 // Called by name, as the two dialogs are known here
                                                 // just as QObject.
                                                 QMetaObject::invokeMethod(object, "open");
                                                 frame();
                                             },
                                             [&] {
                                                 // Removes the dialog and then draws a frame without
                                                 // it, so that the next run starts from an empty
                                                 // window and does not pay for this clean-up.
                                                 dialog.reset();
                                                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                                 frame();
                                             },
                                             {2, 15})
                          .median;
    std::printf("%s: %.2f ms to its first frame\n", name, ms);
    return ms;
}
// Five pages, written out: the navigator takes its pages as declared children.
QByteArray fivePages(const char *type)
{
    // The type is written with its import alias, such as Q.Page, and the labels use QQC2, so a
    // scene that takes in this text must import both under those names.
    QByteArray pages;
    for (int i = 1; i <= 5; ++i) {
        pages += QByteArray(type) + " { title: \"Page " + QByteArray::number(i)
            + "\"; QQC2.Label { anchors.centerIn: parent; text: \"Content of page " + QByteArray::number(i) + "\" } }\n";
    }
    return pages;
}

// The first literal stops inside the open navigator; the pages are inserted there and the last
// literal closes the navigator and the root. The root's current property is what swipeFrameTime()
// reads, under the same name in both scenes.
const QByteArray navigatorScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

Item {
    anchors.fill: parent
    readonly property int current: navigator.currentIndex
    Q.SwipeNavigator {
        id: navigator
        anchors.fill: parent
)" + fivePages("Q.Page")
    + "    }\n}\n";

// The tab bar and the view follow each other's currentIndex, so a swipe also moves the current
// tab. That work is part of the frame time, as the navigator is compared with both together.
const QByteArray swipeViewScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15

ColumnLayout {
    anchors.fill: parent
    spacing: 0
    readonly property int current: view.currentIndex
    QQC2.TabBar {
        id: bar
        Layout.fillWidth: true
        currentIndex: view.currentIndex
        Repeater {
            model: 5
            QQC2.TabButton { text: "Page " + (index + 1) }
        }
    }
    QQC2.SwipeView {
        id: view
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        currentIndex: bar.currentIndex
)" + fivePages("QQC2.Page")
    + "    }\n}\n";

// Median frame time, in milliseconds, of a window showing the scene while it is dragged.
double swipeFrameTime(QQmlEngine &engine, const QByteArray &source, const char *name)
{
    constexpr int frames = 600;
    // A drag takes 40 frames, so the 600 measured frames hold 15 whole drags.
    constexpr int stepsPerDrag = 40;
    constexpr int width = 800;
    QQuickWindow window;
    window.resize(width, 600);
    window.show();
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("bench_%1.qml").arg(QString::fromLatin1(name))));
    // Creation is split so that the root has its visual parent before anchors.fill: parent is
    // evaluated. The object stays owned here, not by the window.
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    auto *root = qobject_cast<QQuickItem *>(object.get());
    if (!root) {
        qFatal("cannot create the scene: %s", qPrintable(component.errorString()));
    }
    root->setParentItem(window.contentItem());
    component.completeCreate();

    QElapsedTimer clock;
    clock.start();
    const auto send = [&](QEvent::Type type, qreal x, Qt::MouseButtons buttons) {
        const QPointF position(x, 300);
        QMouseEvent event(type, position, position, window.mapToGlobal(position.toPoint()), Qt::LeftButton, buttons, Qt::NoModifier);
        // An event built by hand has the timestamp 0. Flickable works out its drag speed from the
        // timestamps, and that speed affects how the pages snap on release.
        event.setTimestamp(ulong(clock.elapsed()));
        QCoreApplication::sendEvent(&window, &event);
    };
    // Each drag goes from 90% to 10% of the width, leftwards until the last page, then back.
    int direction = -1;
    // The page the drags should have reached, counted and not read from the scene. It rises to 4
    // after four leftward drags, the direction turns, and four rightward drags bring it back to 0.
    int page = 0;
    // Counted so that a run in which the drags move no page shows it.
    int pageChanges = 0;
    int lastCurrent = 0;
    const auto beforeFrame = [&](int frame) {
        const int current = root->property("current").toInt();
        pageChanges += current != lastCurrent ? 1 : 0;
        lastCurrent = current;
        // The frame number can be negative during warm-up, and % would then give a negative step.
        // The added 40000 is a multiple of 40 and shifts nothing: frame -40 gives step 0, frame -1
        // gives step 39, frame 41 gives step 1.
        const int step = (frame + 1000 * stepsPerDrag) % stepsPerDrag;
        const qreal start = direction < 0 ? width * 0.9 : width * 0.1;
        // Moves 16 pixels a step. A leftward drag is pressed at 720 and released at step 39, at
        // 96; a rightward one goes from 80 to 704.
        const qreal x = start + direction * step * (width * 0.8 / stepsPerDrag);
        if (step == 0) {
            send(QEvent::MouseButtonPress, x, Qt::LeftButton);
        } else if (step == stepsPerDrag - 1) {
            send(QEvent::MouseButtonRelease, x, Qt::NoButton);
            // Direction is -1 for a leftward drag, which leads to the next page, hence the
            // subtraction.
            page -= direction;
            if (page <= 0 || page >= 4) {
                direction = -direction;
            }
        } else {
            send(QEvent::MouseMove, x, Qt::LeftButton);
        }
    };
    // The warm-up is exactly one drag, so the measured frames begin with a press and not in the
    // middle of a gesture.
    std::vector<double> times = QuilloraBench::frameTimes(&window, frames, beforeFrame, stepsPerDrag);
    const double ms = QuilloraBench::median(times);
    std::printf("%s: %.3f ms median frame time over %d frames of swiping, %d page changes\n", name, ms, int(times.size()), pageChanges);
    // The scene and its deferred deletions go while the window still exists, before the next scene
    // is measured with the same engine.
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Stage stage;
    const Figures form = measureScene(stage, formScene, "FormLayout");
    const Figures grid = measureScene(stage, gridScene, "GridLayout");
    QuilloraBench::result(QStringLiteral("formlayout_create_50_rows"), form.createMs, QStringLiteral("GridLayout"), grid.createMs,
                          QStringLiteral("ms"), 1.2);

    // Separate from the engine inside the stage, and shared by the dialog and swipe scenes. It is
    // declared before the window, so it is destroyed after it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    QQuickWindow window;
    window.resize(900, 700);
    window.show();
    const double ours = openToFirstFrame(engine, window, dialogScene, "Dialog");
    const double plain = openToFirstFrame(engine, window, plainDialogScene, "QQC2.Dialog");
    QuilloraBench::result(QStringLiteral("dialog_open_to_first_frame"), ours, QStringLiteral("QQC2.Dialog"), plain, QStringLiteral("ms"),
                          1.2);

    const double navigator = swipeFrameTime(engine, navigatorScene, "SwipeNavigator");
    const double swipeView = swipeFrameTime(engine, swipeViewScene, "QQC2.SwipeView");
    QuilloraBench::result(QStringLiteral("swipenavigator_frame_while_swiping"), navigator, QStringLiteral("QQC2.SwipeView+TabBar"),
                          swipeView, QStringLiteral("ms"), 1.1);

    // A relayout step is short, so it is reported in microseconds: 0.25 ms becomes 250.
    QuilloraBench::result(QStringLiteral("formlayout_relayout_per_width_step"), form.stepMs * 1000, QStringLiteral("GridLayout"),
                          grid.stepMs * 1000, QStringLiteral("us"), 1.0);
    return 0;
}
