/*
 * Measures rival QML scenes in child processes and compares their figures. Started normally,
 * main() chooses the pairs of ways and measureWays() runs them in turn; measureIn() starts this
 * same executable again with --child and the name of a way. The child builds the text from
 * sceneQml(), shows it, times it and writes its figures to standard output, which measureIn()
 * parses back. The two sides share nothing but that text format and the names of the ways, so a
 * key or name changed on one side must change on the other.
 */
#include "benchutil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

// Content components against what an application would build without them, each way in a child
// process of its own (first frame and resident memory must not depend on what ran before):
//   cards    500 Cards with banner photos, a title, a text and two actions in a CardsListView,
//            against Panes with the same content under a cached DropShadow in a ListView;
//            scrolled end to end: median frame time, time to the first frame, resident memory;
//   avatars  1000 Avatars with pictures against circles made of an Image and an OpacityMask:
//            time from creating them to the first frame that shows every picture.
// `bench_content cards` or `bench_content avatars` runs one part. QUILLORA_BENCH_ROUNDS rounds
// (default 3) alternate the ways; each figure is the median of its rounds.
// Needs OpenGL and the QtGraphicalEffects module: run with QSG_RENDER_LOOP=basic
// QT_QPA_UPDATE_IDLE_TIME=0 under Xvfb (tools/run bench does).
namespace
{
// Goes into the text of both list scenes and into the result labels, so the two ways are given the
// same number of delegates.
constexpr int cardCount = 500;
constexpr int avatarCount = 1000;

// Gives a QML string literal, quotes included, ready to be pasted into a scene. The index wraps
// over three files: 0 gives landscape1.jpg, 2 gives landscape3.jpg, 3 gives landscape1.jpg again.
QByteArray photo(int index)
{
    return QByteArray("'file://" QUILLORA_BENCH_IMAGES_DIR "/landscape") + QByteArray::number(index % 3 + 1) + ".jpg'";
}

// Builds the whole QML document for one way. Rival ways must keep the same texts, photos and
// decoded sizes, or the comparison measures the content instead of the components. An unknown name
// gives an empty document.
QByteArray sceneQml(const QByteArray &way)
{
    const QByteArray photos = "[" + photo(0) + ", " + photo(1) + ", " + photo(2) + "]";
    if (way == "cards") {
        return "import QtQuick 2.15\nimport org.vesk.quillora 2.20 as Q\n"
               "Q.CardsListView {\n"
               "  readonly property var photos: "
            + photos
            + "\n"
              "  anchors.fill: parent; model: "
            + QByteArray::number(cardCount)
            + "\n"
              "  delegate: Q.Card {\n"
              "    x: ListView.view.cellX; width: ListView.view.cellWidth\n"
              "    banner.source: ListView.view.photos[index % 3]; banner.sourceSize.width: 600\n"
              "    banner.title: 'Card ' + index\n"
              "    contentItem: Q.Label { text: 'The text of card ' + index + ', a line or two long.' }\n"
              "    actions: [ Q.Action { text: 'Share'; iconName: 'document-open' },\n"
              "               Q.Action { text: 'Edit'; iconName: 'document-edit' } ]\n"
              "  }\n"
              "}\n";
    }
    // The pane is invisible because the DropShadow draws it as its source; a visible pane would be
    // painted twice. The shadow is cached, so it is rendered again when its source changes and not
    // on every frame.
    if (way == "panes") {
        return "import QtQuick 2.15\nimport QtQuick.Controls 2.15 as QQC2\nimport QtGraphicalEffects 1.15\n"
               "ListView {\n"
               "  id: view\n"
               "  readonly property var photos: "
            + photos
            + "\n"
              "  anchors.fill: parent; spacing: 8; topMargin: 8; bottomMargin: 8; model: "
            + QByteArray::number(cardCount)
            + "\n"
              "  delegate: Item {\n"
              "    x: (view.width - width) / 2; width: Math.min(view.width - 16, 540); height: pane.implicitHeight\n"
              "    QQC2.Pane {\n"
              "      id: pane; width: parent.width; visible: false; padding: 0\n"
              "      background: Rectangle { radius: 4; color: 'white'; border.color: '#d0d0d0' }\n"
              "      Column {\n"
              "        width: parent.width\n"
              "        Image { width: parent.width; height: 180; fillMode: Image.PreserveAspectCrop\n"
              "          source: view.photos[index % 3]; sourceSize.width: 600\n"
              "          QQC2.Label { anchors.bottom: parent.bottom; x: 8; text: 'Card ' + index; color: 'white' } }\n"
              "        QQC2.Label { x: 8; width: parent.width - 16; text: 'The text of card ' + index + ', a line or two long.' }\n"
              "        Row { anchors.right: parent.right\n"
              "          QQC2.ToolButton { text: 'Share'; icon.name: 'document-open' }\n"
              "          QQC2.ToolButton { text: 'Edit'; icon.name: 'document-edit' } }\n"
              "      }\n"
              "    }\n"
              "    DropShadow { anchors.fill: pane; source: pane; cached: true; transparentBorder: true\n"
              "      radius: 8; samples: 17; verticalOffset: 1; color: '#50000000' }\n"
              "  }\n"
              "}\n";
    }
    if (way == "avatars") {
        return "import QtQuick 2.15\nimport org.vesk.quillora 2.20 as Q\n"
               "Flow {\n"
               "  readonly property var photos: "
            + photos
            + "\n"
              "  anchors.fill: parent\n"
              "  Repeater { model: "
            + QByteArray::number(avatarCount)
            + "\n"
              "    delegate: Q.Avatar { width: 32; height: 32; name: 'Person ' + index\n"
              "      source: parent.photos[index % 3] } }\n"
              "}\n";
    }
    // The Image and the circle are hidden since the OpacityMask draws the result from them.
    // shownContent exists for allPicturesShown(), which asks the delegates of both ways the same
    // question by that property name.
    if (way == "masks") {
        return "import QtQuick 2.15\nimport QtGraphicalEffects 1.15\n"
               "Flow {\n"
               "  readonly property var photos: "
            + photos
            + "\n"
              "  anchors.fill: parent\n"
              "  Repeater { model: "
            + QByteArray::number(avatarCount)
            + "\n"
              "    delegate: Item { width: 32; height: 32\n"
              "      readonly property string shownContent: picture.status === Image.Ready ? 'image' : ''\n"
              "      Image { id: picture; anchors.fill: parent; visible: false; asynchronous: true\n"
              "        fillMode: Image.PreserveAspectCrop; sourceSize.width: 32; sourceSize.height: 32\n"
              "        source: parent.parent.photos[index % 3] }\n"
              "      Rectangle { id: circle; anchors.fill: parent; radius: width / 2; visible: false }\n"
              "      OpacityMask { anchors.fill: parent; source: picture; maskSource: circle } } }\n"
              "}\n";
    }
    return {};
}

// Every avatar (ours or the peer's) says "image" in shownContent once its picture is there.
bool allPicturesShown(QQuickItem *root)
{
    // The children of the Flow include the Repeater itself, which has no shownContent and so adds
    // 0. That is why the total is compared with avatarCount and not with the number of children.
    int shown = 0;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        shown += child->property("shownContent").toString() == QLatin1String("image") ? 1 : 0;
    }
    return shown == avatarCount;
}

// Child: WAY. Prints "key: value" lines.
int runChild(const QByteArray &way)
{
    // The return value becomes the exit code: 3 when the scene does not compile, 4 when it cannot
    // be created or shown, 0 on success. The parent treats anything but 0 as a failed run.
    QTextStream out(stdout);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    QQuickWindow window;
    window.resize(800, 800);

    QQmlComponent component(&engine);
    // The text is compiled from memory and the URL is just its base address. The photos are
    // absolute file URLs, so they do not resolve against it.
    component.setData(sceneQml(way), QUrl(QStringLiteral("qrc:/scene.qml")));
    if (!component.isReady()) {
        QTextStream(stderr) << component.errorString();
        return 3;
    }
    // Both picture ways take the same path: wait for the pictures, then skip the scrolling part. A
    // new way without a scrollable list has to be added here.
    const bool avatars = way == "avatars" || way == "masks";

    // Declared after the engine, the window and the component, so on an early return the scene is
    // destroyed before the objects it depends on.
    std::unique_ptr<QQuickItem> scene;
    bool shown = false;
    // A first frame happens once per process, so this is a single sample without warm-up; the
    // repetition comes from measureWays() starting new processes.
    const QuilloraBench::Timing first = QuilloraBench::measure(
        [&] {
            // Creation is split in two so that the item has its visual parent before its bindings
            // are evaluated. With a plain create(), anchors.fill: parent would first be evaluated
            // without a parent. A root that is not an item leaves scene null, which is reported
            // after the measurement.
            scene.reset(qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())));
            if (!scene) {
                return;
            }
            scene->setParentItem(window.contentItem());
            component.completeCreate();
            window.show();
            shown = QuilloraBench::waitForFrame(&window);
            // The pictures load on threads; the figure is the first frame that shows them all.
            while (shown && avatars && !allPicturesShown(scene.get())) {
                // Handles events for at most about 5 ms at a time, so that the pictures are
                // counted again soon after one arrives.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            // An Image can become ready between two frames. One more frame is awaited so that the
            // time ends with the pictures on screen and not merely loaded.
            shown = shown && (!avatars || QuilloraBench::waitForFrame(&window));
        },
        {0, 1});
    if (!scene || !shown) {
        QTextStream(stderr) << "cannot show the scene\n";
        return 4;
    }
    // The backend is known once the window has been shown, hence the check here. The parent
    // discards the run unless this says opengl.
    const bool opengl = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    out << "api: " << (opengl ? "opengl" : "other") << '\n';
    out << "first: " << first.median << '\n';

    if (!avatars) {
        // Scroll the list from top to bottom at a steady pace, delegates created on the way.
        bool ok = false;
        int frames = qEnvironmentVariableIntValue("QUILLORA_BENCH_FRAMES", &ok);
        // Fewer than 200 frames falls back to the default instead of being raised to 200: 300
        // stays 300, but 150, an unset variable or text that is no number gives 400.
        frames = ok && frames >= 200 ? frames : 400;
        QQuickItem *view = scene.get();
        // The greatest contentY that still fills the view. ListView estimates contentHeight from
        // the delegates it has created so far, so this is an estimate, read once to keep the pace
        // even.
        const qreal end = view->property("contentHeight").toReal() - view->height();
        const std::vector<double> times = QuilloraBench::frameTimes(
            &window, frames,
            [&](int frame) {
                // Position follows from the frame number, not from elapsed time, so a slow way
                // scrolls through the same positions as a fast one. With an end of 40000 and 400
                // frames, frame 100 is at 10000. A list shorter than its view stays at 0.
                view->setProperty("contentY", qMax<qreal>(0, end) * frame / frames);
            },
            20);
        out << "frames: " << times.size() << '\n';
        out << "frame: " << QuilloraBench::median(times) << '\n';
    }
    // Read while the scene is still alive and, for the lists, after scrolling, so it covers the
    // delegates and textures held at that point.
    out << "rss: " << QuilloraBench::residentKiB() << '\n';
    out.flush();
    scene.reset();
    return 0;
}

// The figures of one run, or the medians of several. The avatar ways print no frame time, so their
// frame stays 0.
struct Figures {
    bool valid = false;
    double frame = 0; // ms
    double first = 0; // ms
    double rss = 0; // MiB
};

Figures measureIn(const QByteArray &way)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same executable, so both sides agree on the output format.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(way)});
    Figures figures;
    // Waits up to ten minutes. The exit status is checked as well because the exit code of a
    // crashed process means nothing. If the wait times out, the QProcess destructor kills the
    // child on return.
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s: the child failed\n", way.constData());
        return figures;
    }
    QHash<QString, QString> values;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // Splits at the first colon and space: "first: 812.5" becomes the key first and the value
        // 812.5. Lines without a key are skipped, so other output on the stream does no harm.
        const int colon = line.indexOf(QLatin1String(": "));
        if (colon > 0) {
            values.insert(line.left(colon), line.mid(colon + 2));
        }
    }
    if (values.value(QStringLiteral("api")) != QLatin1String("opengl")) {
        std::fprintf(stderr, "%s: no OpenGL scene graph\n", way.constData());
        return figures;
    }
    figures.frame = values.value(QStringLiteral("frame")).toDouble();
    figures.first = values.value(QStringLiteral("first")).toDouble();
    // The child reports KiB, the results are in MiB: 204800 becomes 200.
    figures.rss = values.value(QStringLiteral("rss")).toDouble() / 1024.0;
    figures.valid = true;
    return figures;
}

// Runs the ways in turn for the given rounds; the median figures per way.
QHash<QByteArray, Figures> measureWays(const std::vector<QByteArray> &ways, int rounds, bool *failed)
{
    QHash<QByteArray, std::vector<Figures>> samples;
    for (int round = 1; round <= rounds; ++round) {
        for (const QByteArray &way : ways) {
            // The flag is never cleared here, so one bad run in either call from main() is
            // remembered. A failed run still adds its zeros to the samples, so the medians mean
            // something only while the flag is false.
            const Figures f = measureIn(way);
            *failed = *failed || !f.valid;
            samples[way].push_back(f);
            std::printf("%-8s round %d: %8.3f ms/frame, first frame %8.1f ms, RSS %7.1f MiB\n", way.constData(), round, f.frame, f.first,
                        f.rss);
            // Standard output is buffered in blocks when it goes to a pipe or file; flushing shows
            // progress after each run, which can take minutes.
            std::fflush(stdout);
        }
    }
    QHash<QByteArray, Figures> figures;
    for (const QByteArray &way : ways) {
        const std::vector<Figures> &runs = samples[way];
        // Takes the median of one field at a time, so the figures of a way can come from different
        // rounds. Frame times 5, 6, 7 with first frames 900, 700, 800 give 6 from the second round
        // and 800 from the third.
        const auto medianOf = [&runs](double Figures::*field) {
            std::vector<double> values;
            for (const Figures &run : runs) {
                values.push_back(run.*field);
            }
            return QuilloraBench::median(values);
        };
        Figures f;
        f.frame = medianOf(&Figures::frame);
        f.first = medianOf(&Figures::first);
        f.rss = medianOf(&Figures::rss);
        figures.insert(way, f);
    }
    return figures;
}
} // namespace

int main(int argc, char **argv)
{
    // Decided before an application object exists, since the child needs a QGuiApplication for its
    // window while the parent opens none and makes do with a QCoreApplication.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        QGuiApplication app(argc, argv);
        return runChild(QByteArray(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const QByteArray part = argc > 1 ? QByteArray(argv[1]) : QByteArray();

    bool ok = false;
    int rounds = qEnvironmentVariableIntValue("QUILLORA_BENCH_ROUNDS", &ok);
    rounds = ok && rounds > 0 ? rounds : 3;

    bool failed = false;
    using QuilloraBench::Goal;
    if (part.isEmpty() || part == "cards") {
        const QHash<QByteArray, Figures> f = measureWays({"cards", "panes"}, rounds, &failed);
        const Figures ours = f.value("cards");
        const Figures peer = f.value("panes");
        // The last argument is the allowed ratio to the peer: at 0.8, a peer frame of 10 ms allows
        // 8 ms here.
        QuilloraBench::result(QStringLiteral("scrolling frame time, %1 cards").arg(cardCount), ours.frame,
                              QStringLiteral("Pane+DropShadow"), peer.frame, QStringLiteral("ms"), Goal::AtMost, 0.8);
        QuilloraBench::result(QStringLiteral("first frame, %1 cards").arg(cardCount), ours.first, QStringLiteral("Pane+DropShadow"),
                              peer.first, QStringLiteral("ms"), Goal::AtMost, 1.0);
        QuilloraBench::result(QStringLiteral("resident memory, %1 cards").arg(cardCount), ours.rss, QStringLiteral("Pane+DropShadow"),
                              peer.rss, QStringLiteral("MiB"), Goal::AtMost, 1.0);
    }
    if (part.isEmpty() || part == "avatars") {
        const QHash<QByteArray, Figures> f = measureWays({"avatars", "masks"}, rounds, &failed);
        QuilloraBench::result(QStringLiteral("first frame, %1 avatars with pictures").arg(avatarCount), f.value("avatars").first,
                              QStringLiteral("Image+OpacityMask"), f.value("masks").first, QStringLiteral("ms"), Goal::AtMost, 1.0);
    }
    QuilloraBench::printResults();
    // The exit code tells whether a child failed; a missed goal does not change it.
    return failed ? 1 : 0;
}
