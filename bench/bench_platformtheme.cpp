#include <Quillora/platformtheme.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <vector>

using namespace Quillora;

// The cost of themes on a realistic tree: 10,000 items, 10 levels deep (a root and 1,111
// chains of nine items below it), every item reading its Theme.textColor. The environment
// variable QUILLORA_BENCH_CHAINS sets another number of chains, so that runs of different
// sizes show how each cost grows with the tree.
namespace
{
const int chains = [] {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("QUILLORA_BENCH_CHAINS", &ok);
    return ok && value > 0 ? value : 1111;
}();
constexpr int chainLength = 9;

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

// One event-loop turn: the queued calls due now, not those they post in turn.
void turn()
{
    QCoreApplication::sendPostedEvents();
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

} // namespace

class BenchPlatformTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qInfo("tree of %d items, %d levels deep", 1 + chains * chainLength, 1 + chainLength);
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.bench", 1, 0, "Theme", QStringLiteral("attached only"));
    }

    // Baseline: the same tree without themes.
    void itemsOnly()
    {
        QBENCHMARK {
            Tree tree = buildTree();
            Q_UNUSED(tree)
        }
    }

    // Creation of the items and their themes, and the refreshes that creation queues. Once,
    // on a fresh tree, so that teardown and the themes of earlier trees stay out of it.
    void itemsWithThemes()
    {
        qreal sum = 0;
        Tree tree;
        QBENCHMARK_ONCE {
            tree = buildTree();
            for (QQuickItem *item : tree.items) {
                sum += themeOf(item)->textColor().redF();
            }
            for (int i = 0; i < 12; ++i) {
                turn();
            }
        }
        QVERIFY(sum > 0);
    }

    // Deleting a themed tree: every child item loses its parent item first, and its theme
    // searches again before it goes. Measured once, on a tree built outside the clock.
    void destroyThemedTree()
    {
        Tree tree = buildTree();
        for (QQuickItem *item : tree.items) {
            themeOf(item);
        }
        for (int i = 0; i < 12; ++i) {
            turn();
        }
        QBENCHMARK_ONCE {
            tree.root.reset();
            for (int i = 0; i < 12; ++i) {
                turn();
            }
        }
    }

    void readTextColor()
    {
        Tree tree = buildTree();
        std::vector<PlatformTheme *> themes;
        for (QQuickItem *item : tree.items) {
            themes.push_back(themeOf(item));
        }
        for (int i = 0; i < 12; ++i) {
            turn();
        }
        qreal sum = 0;
        QBENCHMARK {
            for (PlatformTheme *theme : themes) {
                sum += theme->textColor().redF();
            }
        }
        QVERIFY(sum > 0);
    }

    // The root owns the one record: a colour set change reaches every theme synchronously,
    // the colours notification one turn later.
    void colorSetChangeAtRoot()
    {
        Tree tree = buildTree();
        for (QQuickItem *item : tree.items) {
            themeOf(item);
        }
        for (int i = 0; i < 12; ++i) {
            turn();
        }
        int notified = 0;
        for (QQuickItem *item : tree.items) {
            connect(themeOf(item), &PlatformTheme::colorsChanged, this, [&notified] {
                ++notified;
            });
        }
        PlatformTheme *root = themeOf(tree.root.get());
        bool view = false;
        int turns = 0;
        QBENCHMARK {
            view = !view;
            notified = 0;
            root->setColorSet(view ? PlatformTheme::View : PlatformTheme::Window);
            turns = 0;
            while (notified < int(tree.items.size()) && turns < 100) {
                turn();
                ++turns;
            }
        }
        QCOMPARE(notified, int(tree.items.size()));
        qInfo("colour set change at the root: %d event-loop turn(s) until every theme was notified", turns);
    }

    // A record change: the root stops inheriting from a theme above it, and the whole tree
    // moves to the root's new record, one level per turn.
    void inheritToggleBelowTop()
    {
        std::unique_ptr<QQuickItem> top(new QQuickItem);
        Tree tree = buildTree(top.get());
        themeOf(top.get());
        for (QQuickItem *item : tree.items) {
            themeOf(item);
        }
        PlatformTheme *root = themeOf(tree.root.get());
        root->setColorSet(PlatformTheme::View);
        for (int i = 0; i < 12; ++i) {
            turn();
        }
        bool own = false;
        int turns = 0;
        QBENCHMARK {
            own = !own;
            root->setInherit(!own);
            turns = turnsUntil(tree, own ? PlatformTheme::View : PlatformTheme::Window);
        }
        qInfo("inherit toggled at the root of 10 levels: %d event-loop turn(s) until every theme moved", turns);
    }

    // The same tree written in QML, every item binding Theme.textColor, against the same
    // tree binding a constant colour.
    void qmlTree_data()
    {
        QTest::addColumn<QByteArray>("binding");
        QTest::newRow("constant colour") << QByteArray("\"#31363b\"");
        QTest::newRow("Theme.textColor") << QByteArray("Theme.textColor");
    }

    void qmlTree()
    {
        QFETCH(QByteArray, binding);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
        const QByteArray property = "property color c: " + binding + '\n';
        QByteArray chain = "Item { " + property + "}";
        for (int level = 1; level < chainLength; ++level) {
            chain = "Item { " + property + chain + " }";
        }
        const QByteArray qml
            = "import QtQuick 2.15\nimport org.vesk.quillora 2.2\n"
              "Item { "
            + property + "Repeater { model: " + QByteArray::number(chains) + "\n" + chain + " } }";
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> root;
        QBENCHMARK_ONCE {
            root.reset(component.create());
            for (int i = 0; i < 12; ++i) {
                turn();
            }
        }
        QVERIFY(root);
        QElapsedTimer teardown;
        teardown.start();
        root.reset();
        for (int i = 0; i < 12; ++i) {
            turn();
        }
        qInfo("teardown: %lld ms", teardown.elapsed());
    }
};

QTEST_MAIN(BenchPlatformTheme)

#include "bench_platformtheme.moc"
