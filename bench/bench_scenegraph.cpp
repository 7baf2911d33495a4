/*
 * Compares the cost of drawing many moving cards in four styles. The executable plays two parts:
 * started plainly, main starts it again as a child for each style, card count and round; started
 * with the child arguments, it builds the cards, animates them and prints its figures. measureIn
 * turns that text into a Figures, and main reduces the rounds to medians before comparing the
 * styles. The printed keys and the minimum of 200 frames are agreed between runChild and
 * measureIn, so both sides must change together.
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

// N cards of 120×80 with radius 12, every one moving every frame, drawn four ways:
//   rectangle  a plain rounded Rectangle, without shadow: the baseline;
//   shadowed   our ShadowedRectangle, with border and shadow;
//   dropshadow QtGraphicalEffects' DropShadow (cached) over a rounded Rectangle;
//   glow       QtGraphicalEffects' RectangularGlow under a rounded Rectangle.
// Each (way, N) runs in a child process of its own, so that the first frame and the resident
// memory of one do not depend on what ran before. A child reports the median frame time over
// QUILLORA_BENCH_FRAMES frames (default 240) after warm-up, the time to the first frame (from
// creating the cards to the first frame on screen) and the resident set after the frames.
// The four ways of one N run one after the other, QUILLORA_BENCH_ROUNDS times (default 3), and
// each figure is the median of its rounds: on a shared machine the load changes within minutes,
// and interleaving spreads it over all ways alike.
// Run with QSG_RENDER_LOOP=basic QT_QPA_UPDATE_IDLE_TIME=0 under Xvfb (tools/run bench does).
namespace
{
// These strings are at once the child's argument, the selector in cardQml, the hash key and the
// printed label. main looks up the same spellings for its comparisons, and QHash::value on a key
// that is not there gives a Figures of zeros instead of an error.
const char *const ways[] = {"rectangle", "shadowed", "dropshadow", "glow"};
const int counts[] = {100, 500, 1000};

// The cards overlap, since the steps are smaller than a card, and this keeps even 1000 of them
// inside the 1280×800 window. The last column starts at 10 + 39 * 29 = 1141 and ends at 1261, or
// 1270 with the largest shift; the 25th row starts at 10 + 24 * 28 = 682 and ends at 762.
constexpr int columns = 40;
constexpr int stepX = 29;
constexpr int stepY = 28;

QByteArray cardQml(const QByteArray &way)
{
    if (way == "rectangle") {
        return "import QtQuick 2.15\n"
               "Rectangle { width: 120; height: 80; radius: 12; color: 'white' }";
    }
    if (way == "shadowed") {
        return "import QtQuick 2.15\nimport org.vesk.quillora 2.12\n"
               "ShadowedRectangle { width: 120; height: 80; radius: 12; color: 'white'\n"
               "  border.width: 1; border.color: '#c0c0c0'\n"
               "  shadow.size: 8; shadow.yOffset: 2; shadow.color: '#60000000' }";
    }
    // The source rectangle is invisible because the effect paints the source together with its
    // shadow; left visible, it would be drawn twice. The 17 samples are 2 * 8 + 1 for the radius
    // of 8.
    if (way == "dropshadow") {
        return "import QtQuick 2.15\nimport QtGraphicalEffects 1.15\n"
               "Item { width: 120; height: 80\n"
               "  Rectangle { id: card; anchors.fill: parent; radius: 12; color: 'white'; visible: false }\n"
               "  DropShadow { anchors.fill: card; source: card; cached: true; transparentBorder: true\n"
               "    radius: 8; samples: 17; verticalOffset: 2; color: '#60000000' } }";
    }
    // Siblings paint in the order of declaration, so the glow has to come before the card to lie
    // under it. Its cornerRadius of 20 is the card's radius 12 plus the glowRadius 8.
    if (way == "glow") {
        return "import QtQuick 2.15\nimport QtGraphicalEffects 1.15\n"
               "Item { width: 120; height: 80\n"
               "  RectangularGlow { anchors.fill: card; glowRadius: 8; spread: 0.1; cornerRadius: 20\n"
               "    color: '#60000000' }\n"
               "  Rectangle { id: card; anchors.fill: parent; radius: 12; color: 'white' } }";
    }
    return {};
}

// Child: WAY N. Prints "key: value" lines.
int runChild(const QByteArray &way, int count)
{
    QTextStream out(stdout);
    // Locals are destroyed in reverse order, so on an early return the cards go first, then the
    // component, the window and the engine they depend on.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    QQuickWindow window;
    window.setColor(QColor(0xef, 0xf0, 0xf1));
    window.resize(1280, 800);

    QQmlComponent component(&engine);
    component.setData(cardQml(way), QUrl(QStringLiteral("qrc:/card.qml")));
    if (!component.isReady()) {
        QTextStream(stderr) << component.errorString();
        return 3;
    }

    std::vector<std::unique_ptr<QQuickItem>> cards;
    cards.reserve(count);
    bool shown = false;
    // The first callable has to run exactly once: a second run would append another set of cards,
    // and the size check below would end the child with code 4.
    const QuilloraBench::Timing first = QuilloraBench::measure(
        [&] {
            for (int i = 0; i < count; ++i) {
                auto card = std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())));
                if (!card) {
                    // Leaving early keeps shown false and the vector short, so this failure also
                    // ends in code 4.
                    return;
                }
                // Position and parent are set before completeCreate, so each card is already in
                // its place in the scene when its creation completes.
                card->setPosition(QPointF(10 + (i % columns) * stepX, 10 + (i / columns) * stepY));
                // This sets only the visual parent. The unique_ptr stays the owner, and the window
                // does not delete the card.
                card->setParentItem(window.contentItem());
                component.completeCreate();
                cards.push_back(std::move(card));
            }
            window.show();
            shown = QuilloraBench::waitForFrame(&window);
        },
        {0, 1});
    if (int(cards.size()) != count || !shown) {
        QTextStream(stderr) << "cannot show the cards\n";
        return 4;
    }
    // Only the direct OpenGL value counts: OpenGLRhi is a different enumerator and is reported as
    // "other", which makes measureIn reject the run.
    const bool opengl = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    out << "api: " << (opengl ? "opengl" : "other") << '\n';

    bool ok = false;
    // A value that is unset, not a number or below 200 falls back to 240: 100 becomes 240, while
    // 500 stays 500. The bound matches the one by which measureIn calls a run valid.
    int frames = qEnvironmentVariableIntValue("QUILLORA_BENCH_FRAMES", &ok);
    frames = ok && frames >= 200 ? frames : 240;
    const std::vector<double> times = QuilloraBench::frameTimes(
        &window, frames,
        [&](int frame) {
            // Every card moves every frame, by up to 10 pixels and back.
            const qreal shift = (frame + 100) % 10;
            // The shift steps through the whole values 0 to 9: frame 7 gives 107 % 10 = 7 and
            // frame 10 gives 0. It is added to the card's grid position, not to its current x, so
            // no drift builds up over the frames.
            for (int i = 0; i < count; ++i) {
                cards[i]->setX(10 + (i % columns) * stepX + shift);
            }
        },
        30);
    out << "frames: " << times.size() << '\n';
    out << "frame: " << QuilloraBench::median(times) << '\n';
    out << "first: " << first.median << '\n';
    out << "rss: " << QuilloraBench::residentKiB() << '\n';
    out.flush();
    // The cards are released after the memory reading, so that the reading includes them, and
    // while the window and the engine still exist.
    cards.clear();
    return 0;
}

struct Figures {
    bool valid = false;
    double frame = 0; // ms
    double first = 0; // ms
    double rss = 0; // MiB
    int frames = 0;
};

// Blocks until the child ends, so no two children ever compete for the machine. Each failure
// returns a Figures with valid still false and zeros in the other fields.
Figures measureIn(const QByteArray &way, int count)
{
    QProcess child;
    // The child's error text goes straight to this process's stderr, which leaves only the figures
    // on the captured stdout.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(way), QString::number(count)});
    Figures figures;
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s with %d cards: the child failed\n", way.constData(), count);
        return figures;
    }
    QHash<QString, QString> values;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // For "frame: 12.5" the colon is at 5, the key is "frame" and the value starts at 7. Lines
        // without the separator, or with nothing before it, are ignored.
        const int colon = line.indexOf(QLatin1String(": "));
        if (colon > 0) {
            values.insert(line.left(colon), line.mid(colon + 2));
        }
    }
    if (values.value(QStringLiteral("api")) != QLatin1String("opengl")) {
        std::fprintf(stderr, "%s with %d cards: no OpenGL scene graph\n", way.constData(), count);
        return figures;
    }
    figures.frames = values.value(QStringLiteral("frames")).toInt();
    figures.frame = values.value(QStringLiteral("frame")).toDouble();
    figures.first = values.value(QStringLiteral("first")).toDouble();
    figures.rss = values.value(QStringLiteral("rss")).toDouble() / 1024.0;
    figures.valid = figures.frames >= 200;
    return figures;
}
} // namespace

int main(int argc, char **argv)
{
    // Checked before an application object exists, because only the child draws and needs a
    // QGuiApplication. The parent manages with a QCoreApplication, which applicationFilePath
    // relies on.
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        QGuiApplication app(argc, argv);
        return runChild(QByteArray(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);

    bool ok = false;
    int rounds = qEnvironmentVariableIntValue("QUILLORA_BENCH_ROUNDS", &ok);
    rounds = ok && rounds > 0 ? rounds : 3;

    bool failed = false;
    for (const int count : counts) {
        QHash<QByteArray, std::vector<Figures>> samples;
        // The ways form the inner loop, which interleaves them. With the defaults this makes 3
        // counts * 3 rounds * 4 ways = 36 child processes.
        for (int round = 1; round <= rounds; ++round) {
            for (const char *way : ways) {
                const Figures f = measureIn(way, count);
                // One failed child does not stop the rest; it is remembered and turns the exit
                // code into 1.
                failed = failed || !f.valid;
                samples[way].push_back(f);
                std::printf("%-10s n=%4d round %d: %8.3f ms/frame (median of %d), first frame %8.1f ms, RSS %7.1f MiB\n", way, count, round,
                            f.frame, f.frames, f.first, f.rss);
                std::fflush(stdout);
            }
        }
        QHash<QByteArray, Figures> figures;
        for (const char *way : ways) {
            const std::vector<Figures> &runs = samples[way];
            // The pointer to member lets one lambda serve the three double fields; frames is an
            // int and cannot be passed.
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
            std::printf("%-10s n=%4d, median of %d rounds: %8.3f ms/frame, first frame %8.1f ms, RSS %7.1f MiB\n", way, count, rounds,
                        f.frame, f.first, f.rss);
            std::fflush(stdout);
        }
        // value() returns a copy, and binding it to a const reference keeps that temporary alive
        // until the end of the loop body.
        const Figures &ours = figures.value("shadowed");
        const Figures &plain = figures.value("rectangle");
        const QString n = QString::number(count);
        using QuilloraBench::Goal;
        QuilloraBench::result(QStringLiteral("frame time, %1 cards, vs plain rounded Rectangle").arg(n), ours.frame,
                              QStringLiteral("Rectangle"), plain.frame, QStringLiteral("ms"), Goal::AtMost, 0.8);
        QuilloraBench::result(QStringLiteral("frame time, %1 cards, vs cached DropShadow").arg(n), ours.frame, QStringLiteral("DropShadow"),
                              figures.value("dropshadow").frame, QStringLiteral("ms"), Goal::AtMost, 0.25);
        QuilloraBench::result(QStringLiteral("frame time, %1 cards, vs RectangularGlow").arg(n), ours.frame,
                              QStringLiteral("RectangularGlow"), figures.value("glow").frame, QStringLiteral("ms"), Goal::AtMost, 0.4);
        QuilloraBench::result(QStringLiteral("first frame, %1 cards, vs plain rounded Rectangle").arg(n), ours.first,
                              QStringLiteral("Rectangle"), plain.first, QStringLiteral("ms"), Goal::AtMost, 1.1);
        QuilloraBench::result(QStringLiteral("resident memory, %1 cards, vs plain rounded Rectangle").arg(n), ours.rss,
                              QStringLiteral("Rectangle"), plain.rss, QStringLiteral("MiB"), Goal::AtMost, 1.1);
    }
    QuilloraBench::printResults();
    return failed ? 1 : 0;
}
