#include "benchutil.h"

#include <Quillora/platformtheme.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Quillora;

// The cost of themes on a realistic tree: 10,000 items, 10 levels deep (a root and 1,111
// chains of nine items below it), every item reading its theme's text colour. The peers are
// the same tree reading a constant colour, and reading Material.foreground: the attached
// object of Qt Quick Controls' Material style, which is inherited down the item tree in the
// same way. The environment variable QUILLORA_BENCH_CHAINS sets another number of chains, so
// that runs of different sizes show how each cost grows with the tree.
namespace
{
const int chains = [] {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("QUILLORA_BENCH_CHAINS", &ok);
    return ok && value > 0 ? value : 1111;
}();
constexpr int chainLength = 9;
// More turns than the deepest spread of a record change takes: a tree counts as built or torn
// down only once the queued work it caused is done.
constexpr int settleTurns = 12;

// One event-loop turn: the queued calls due now, not those they post in turn.
void turn()
{
    QCoreApplication::sendPostedEvents();
}

void settle()
{
    for (int i = 0; i < settleTurns; ++i) {
        turn();
    }
}

QString ms(const QuilloraBench::Timing &timing)
{
    return QStringLiteral("%1 ms (min %2, max %3, %4 runs)")
        .arg(timing.median, 0, 'f', 2)
        .arg(timing.min, 0, 'f', 2)
        .arg(timing.max, 0, 'f', 2)
        .arg(timing.runs);
}

// --- The tree in C++ -------------------------------------------------------------------------

struct Tree {
    std::unique_ptr<QQuickItem> root;
    std::vector<QQuickItem *> items; // root first, then each chain top-down
};

Tree buildTree(QQuickItem *top = nullptr)
{
    Tree tree;
    tree.root.reset(new QQuickItem(top));
    tree.items.reserve(1 + chains * chainLength);
    tree.items.push_back(tree.root.get());
    for (int c = 0; c < chains; ++c) {
        QQuickItem *parent = tree.root.get();
        for (int level = 0; level < chainLength; ++level) {
            parent = new QQuickItem(parent);
            tree.items.push_back(parent);
        }
    }
    return tree;
}

PlatformTheme *themeOf(QObject *object)
{
    return static_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

qreal themeAll(const Tree &tree)
{
    qreal sum = 0;
    for (QQuickItem *item : tree.items) {
        sum += themeOf(item)->textColor().redF();
    }
    return sum;
}

// Turns until every theme of the tree reports @p colorSet.
int turnsUntil(const Tree &tree, PlatformTheme::ColorSet colorSet)
{
    int turns = 0;
    const auto done = [&] {
        for (QQuickItem *item : tree.items) {
            if (themeOf(item)->colorSet() != colorSet) {
                return false;
            }
        }
        return true;
    };
    while (!done() && turns < 100) {
        turn();
        ++turns;
    }
    return turns;
}

// --- The tree in QML ---------------------------------------------------------------------------

// How every rectangle of a QML tree gets its colour.
struct Colouring {
    const char *name;
    const char *binding;
    const char *expected; // the colour every rectangle ends up with
    const char *attachedClass; // the class of the attached objects it reads, if any
};

const Colouring constantColour{"constant colour", "\"#31363b\"", "#31363b", nullptr};
const Colouring themeColour{"Theme.textColor", "Theme.textColor", "#31363b", "Quillora::BasicTheme"};
const Colouring materialColour{"Material.foreground", "Material.foreground", "#dd000000", "QQuickMaterialStyle"};

// Every document imports all three modules, so that only the binding differs.
QByteArray header()
{
    return "import QtQuick 2.15\n"
           "import QtQuick.Controls.Material 2.15\n"
           "import org.vesk.quillora 2.2\n";
}

// Tree shapes: QML declares the chains and a Repeater stamps them out, so that each chain
// is built bottom-up; or a script creates every rectangle with createObject(parent), top down.
enum class Shape { Declared, CreateObject };

QByteArray document(Shape shape, const Colouring &colouring)
{
    const QByteArray rectangle = QByteArray("Rectangle { color: ") + colouring.binding + "\n";
    if (shape == Shape::Declared) {
        QByteArray chain = rectangle + "}";
        for (int level = 1; level < chainLength; ++level) {
            chain = rectangle + chain + " }";
        }
        return header() + rectangle + "Repeater { model: " + QByteArray::number(chains) + "\n" + chain + " } }";
    }
    return header() + rectangle + "id: root\n" + "property Component link: Component { " + rectangle
        + "} }\n"
          "function build(chains, length) {\n"
          "    for (let c = 0; c < chains; ++c) {\n"
          "        let parent = root\n"
          "        for (let l = 0; l < length; ++l)\n"
          "            parent = link.createObject(parent)\n"
          "    }\n"
          "}\n"
          "}";
}

// One engine and component per shape and colouring, compiled before anything is timed.
class QmlTree
{
public:
    QmlTree(Shape shape, const Colouring &colouring)
        : m_shape(shape)
        , m_colouring(colouring)
        , m_component(&m_engine)
    {
        m_engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
        m_component.setData(document(shape, colouring), QUrl(QStringLiteral("qrc:/bench.qml")));
        if (!m_component.isReady()) {
            qFatal("%s", qPrintable(m_component.errorString()));
        }
    }

    void create()
    {
        m_root.reset(qobject_cast<QQuickItem *>(m_component.create()));
        if (m_shape == Shape::CreateObject) {
            QMetaObject::invokeMethod(m_root.get(), "build", Q_ARG(QVariant, chains), Q_ARG(QVariant, chainLength));
        }
        settle();
    }

    void destroy()
    {
        m_root.reset();
        settle();
    }

    // Untimed: the script wrappers of the last tree go before the next one is built.
    void collect()
    {
        m_engine.collectGarbage();
        settle();
    }

    QQuickItem *root() const
    {
        return m_root.get();
    }

    // Checks the tree that was just built: its size, every colour, and whose attached object
    // the rectangles read.
    bool verify(QString *error) const
    {
        std::vector<QQuickItem *> items{m_root.get()};
        int leaves = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const QList<QQuickItem *> children = items[i]->childItems();
            for (QQuickItem *child : children) {
                if (child->inherits("QQuickRectangle")) {
                    items.push_back(child);
                }
            }
            leaves += children.isEmpty();
            const QColor colour = items[i]->property("color").value<QColor>();
            if (colour != QColor(QLatin1String(m_colouring.expected))) {
                *error = QStringLiteral("%1: colour %2").arg(QLatin1String(m_colouring.name), colour.name(QColor::HexArgb));
                return false;
            }
        }
        if (int(items.size()) != 1 + chains * chainLength || leaves != chains) {
            *error = QStringLiteral("%1: %2 rectangles, %3 leaves").arg(QLatin1String(m_colouring.name)).arg(items.size()).arg(leaves);
            return false;
        }
        // Attached objects are children of the object they are attached to.
        if (m_colouring.attachedClass) {
            const QObjectList children = items.back()->children();
            const bool found = std::any_of(children.begin(), children.end(), [this](const QObject *child) {
                return qstrcmp(child->metaObject()->className(), m_colouring.attachedClass) == 0;
            });
            if (!found) {
                *error
                    = QStringLiteral("%1: no %2 attached").arg(QLatin1String(m_colouring.name), QLatin1String(m_colouring.attachedClass));
                return false;
            }
        }
        return true;
    }

private:
    Shape m_shape;
    Colouring m_colouring;
    QQmlEngine m_engine;
    QQmlComponent m_component;
    std::unique_ptr<QQuickItem> m_root;
};

// The three colourings of one shape, measured in turns, one run of each after the other, so
// that a slow spell of the shared machine does not fall on one colouring alone.
void reportQmlShape(const QString &shapeName, Shape shape)
{
    const std::vector<const Colouring *> colourings{&constantColour, &materialColour, &themeColour};
    std::vector<std::unique_ptr<QmlTree>> trees;
    for (const Colouring *colouring : colourings) {
        trees.push_back(std::make_unique<QmlTree>(shape, *colouring));
    }
    // Each tree once before the clock, checked: size, colours, and whose attached objects.
    for (const auto &tree : trees) {
        tree->create();
        QString error;
        if (!tree->verify(&error)) {
            qFatal("%s", qPrintable(error));
        }
        tree->destroy();
        tree->collect();
    }

    constexpr int runs = 9;
    const QuilloraBench::Repeat once{0, 1};
    std::vector<std::vector<double>> creation(trees.size());
    std::vector<std::vector<double>> teardown(trees.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < trees.size(); ++i) {
            QmlTree &tree = *trees[i];
            creation[i].push_back(QuilloraBench::measure(
                                      {},
                                      [&] {
                                          tree.create();
                                      },
                                      [&] {
                                          tree.destroy();
                                          tree.collect();
                                      },
                                      once)
                                      .median);
            teardown[i].push_back(QuilloraBench::measure(
                                      [&] {
                                          tree.create();
                                      },
                                      [&] {
                                          tree.destroy();
                                      },
                                      [&] {
                                          tree.collect();
                                      },
                                      once)
                                      .median);
        }
    }
    std::vector<double> creationMedian;
    std::vector<double> teardownMedian;
    for (size_t i = 0; i < trees.size(); ++i) {
        creationMedian.push_back(QuilloraBench::median(creation[i]));
        teardownMedian.push_back(QuilloraBench::median(teardown[i]));
        const auto [cMin, cMax] = std::minmax_element(creation[i].begin(), creation[i].end());
        const auto [tMin, tMax] = std::minmax_element(teardown[i].begin(), teardown[i].end());
        qInfo("%s, %s: creation %.2f ms (min %.2f, max %.2f), teardown %.2f ms (min %.2f, max %.2f), %d runs", qPrintable(shapeName),
              colourings[i]->name, creationMedian[i], *cMin, *cMax, teardownMedian[i], *tMin, *tMax, runs);
    }

    using QuilloraBench::result;
    const QString unit = QStringLiteral("ms");
    result(shapeName + QStringLiteral(" creation, Theme vs Material"), creationMedian[2], QStringLiteral("Material.foreground"),
           creationMedian[1], unit, 1.0);
    result(shapeName + QStringLiteral(" creation, Theme vs constant"), creationMedian[2], QStringLiteral("constant colour"),
           creationMedian[0], unit, 1.3);
    result(shapeName + QStringLiteral(" teardown, Theme vs constant"), teardownMedian[2], QStringLiteral("constant colour"),
           teardownMedian[0], unit, 1.3);
    result(shapeName + QStringLiteral(" teardown, Theme vs Material"), teardownMedian[2], QStringLiteral("Material.foreground"),
           teardownMedian[1], unit, 1.0);
    qInfo("%s teardown with Material.foreground: %.2fx the constant colour", qPrintable(shapeName), teardownMedian[1] / teardownMedian[0]);
}

} // namespace

class BenchPlatformTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qInfo("tree of %d items, %d levels deep", 1 + chains * chainLength, 1 + chainLength);
        // The Material peer is measured in the Material style, as an application using it runs.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.bench", 1, 0, "Theme", QStringLiteral("attached only"));
    }

    // Items and their themes, and the queued work that creation causes, against the same
    // items without themes.
    void itemsWithThemes()
    {
        Tree tree;
        qreal sum = 0;
        const auto drop = [&] {
            tree.root.reset();
            tree.items.clear();
            settle();
        };
        const QuilloraBench::Timing plain = QuilloraBench::measure(
            {},
            [&] {
                tree = buildTree();
                settle();
            },
            drop);
        const QuilloraBench::Timing themed = QuilloraBench::measure(
            {},
            [&] {
                tree = buildTree();
                sum += themeAll(tree);
                settle();
            },
            drop);
        QVERIFY(sum > 0);
        QuilloraBench::result(QStringLiteral("C++ tree creation, themes vs plain items"), themed.median, QStringLiteral("plain items"),
                              plain.median, QStringLiteral("ms"), 3.0);
    }

    // Deleting a tree: every child item loses its parent item first, before it is deleted
    // with its parent.
    void destroyThemedTree()
    {
        Tree tree;
        const QuilloraBench::Timing plain = QuilloraBench::measure(
            [&] {
                tree = buildTree();
                settle();
            },
            [&] {
                tree.root.reset();
                settle();
            },
            [&] {
                tree.items.clear();
            });
        const QuilloraBench::Timing themed = QuilloraBench::measure(
            [&] {
                tree = buildTree();
                themeAll(tree);
                settle();
            },
            [&] {
                tree.root.reset();
                settle();
            },
            [&] {
                tree.items.clear();
            });
        QuilloraBench::result(QStringLiteral("C++ tree teardown, themes vs plain items"), themed.median, QStringLiteral("plain items"),
                              plain.median, QStringLiteral("ms"), 3.0);
    }

    void readTextColor()
    {
        Tree tree = buildTree();
        std::vector<PlatformTheme *> themes;
        for (QQuickItem *item : tree.items) {
            themes.push_back(themeOf(item));
        }
        settle();
        qreal sum = 0;
        const QuilloraBench::Timing timing = QuilloraBench::measurePerCall(
            [&] {
                for (PlatformTheme *theme : themes) {
                    sum += theme->textColor().redF();
                }
            },
            20);
        QVERIFY(sum > 0);
        qInfo("textColor read: %.1f ns", timing.median * 1e6 / themes.size());
    }

    // The root owns the one record: a colour set change reaches every theme synchronously,
    // the colours notification one turn later.
    void colorSetChangeAtRoot()
    {
        Tree tree = buildTree();
        themeAll(tree);
        settle();
        int notified = 0;
        for (QQuickItem *item : tree.items) {
            connect(themeOf(item), &PlatformTheme::colorsChanged, this, [&notified] {
                ++notified;
            });
        }
        PlatformTheme *root = themeOf(tree.root.get());
        bool view = false;
        int maxTurns = 0;
        const QuilloraBench::Timing timing = QuilloraBench::measure([&] {
            view = !view;
            notified = 0;
            root->setColorSet(view ? PlatformTheme::View : PlatformTheme::Window);
            int turns = 0;
            while (notified < int(tree.items.size()) && turns < 100) {
                turn();
                ++turns;
            }
            maxTurns = qMax(maxTurns, turns);
        });
        QCOMPARE(notified, int(tree.items.size()));
        qInfo("colour set change at the root: %s, %.2f us per theme; at most %d event-loop turn(s) until every theme was notified",
              qPrintable(ms(timing)), timing.median * 1e3 / tree.items.size(), maxTurns);
        QCOMPARE(maxTurns, 1);
    }

    // A record change: the root stops inheriting from a theme above it, and the whole tree
    // moves to the root's new record, one level per turn.
    void inheritToggleBelowTop()
    {
        std::unique_ptr<QQuickItem> top(new QQuickItem);
        Tree tree = buildTree(top.get());
        themeOf(top.get());
        themeAll(tree);
        PlatformTheme *root = themeOf(tree.root.get());
        root->setColorSet(PlatformTheme::View);
        settle();
        bool own = false;
        int turns = 0;
        const QuilloraBench::Timing timing = QuilloraBench::measure([&] {
            own = !own;
            root->setInherit(!own);
            turns = turnsUntil(tree, own ? PlatformTheme::View : PlatformTheme::Window);
        });
        qInfo("inherit toggled at the root of 10 levels: %s; %d event-loop turn(s) until every theme moved", qPrintable(ms(timing)), turns);
    }

    void qmlTreeDeclared()
    {
        reportQmlShape(QStringLiteral("declared QML tree"), Shape::Declared);
    }

    void qmlTreeCreateObject()
    {
        reportQmlShape(QStringLiteral("createObject chains"), Shape::CreateObject);
    }
};

QTEST_MAIN(BenchPlatformTheme)

#include "bench_platformtheme.moc"
