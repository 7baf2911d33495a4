#include "platformthemefixture.h"
#include "quilloratest.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>

#include <memory>

using namespace ThemeTesting;

// When the themes' signals come: the queued updates, their order against other queued work,
// the spreading of record changes down the tree, and what creation and teardown send.
class tst_ThemeUpdates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setUpThemeTests(this);
    }

    // root -> a, root -> b. Two colour changes in one turn: the queued pair once per theme
    // that saw a change, none before the loop runs.
    void colourSignalsAreCompressed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("custom"); // custom setters, else theme-side ones
        QTest::addColumn<QList<int>>("counts"); // colorsChanged on root, a, b

        QTest::newRow("custom colours on the owner") << "root" << true << QList<int>{1, 1, 1};
        QTest::newRow("theme-side colours on the owner") << "root" << false << QList<int>{1, 1, 1};
        QTest::newRow("custom colours on an inheriting theme") << "a" << true << QList<int>{0, 1, 0};
        QTest::newRow("theme-side colours on an inheriting theme") << "a" << false << QList<int>{0, 0, 0};
    }

    void colourSignalsAreCompressed()
    {
        QFETCH(QString, target);
        QFETCH(bool, custom);
        QFETCH(QList<int>, counts);

        Tree t;
        t.item("root");
        t.item("a", "root");
        t.item("b", "root");
        QList<PlatformTheme *> themes{t.theme("root"), t.theme("a"), t.theme("b")};
        settle();

        std::vector<std::unique_ptr<QSignalSpy>> colours;
        std::vector<std::unique_ptr<QSignalSpy>> palettes;
        for (PlatformTheme *theme : themes) {
            colours.push_back(std::make_unique<QSignalSpy>(theme, &PlatformTheme::colorsChanged));
            palettes.push_back(std::make_unique<QSignalSpy>(theme, &PlatformTheme::paletteChanged));
        }
        SignalLog log(themes.at(counts.at(0) ? 0 : 1));

        PlatformTheme *theme = t.theme(target);
        if (custom) {
            theme->setCustomTextColor(QColor("#ff0000"));
            theme->setCustomBackgroundColor(QColor("#0000ff"));
        } else {
            theme->setTextColor(QColor("#ff0000"));
            theme->setBackgroundColor(QColor("#0000ff"));
        }
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(colours.at(i)->count(), 0);
            QCOMPARE(palettes.at(i)->count(), 0);
        }

        turn();
        turn();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(colours.at(i)->count(), counts.at(i));
            QCOMPARE(palettes.at(i)->count(), counts.at(i));
        }
        if (counts.at(0) || counts.at(1)) {
            QCOMPARE(log.names, (QStringList{"paletteChanged", "colorsChanged"}));
        }
        if (counts.at(0)) {
            // The record's palette, written from the new colours.
            const QPalette palette = palettes.at(2)->first().first().value<QPalette>();
            QCOMPARE(hex(palette.color(QPalette::WindowText)), QStringLiteral("#ff0000"));
            QCOMPARE(hex(palette.color(QPalette::Base)), QStringLiteral("#0000ff"));
        }
    }

    // A handler of colorsChanged that changes a colour again is told about that change too.
    void colourChangedByHandlerIsAnnounced()
    {
        Tree t;
        t.item("root");
        PlatformTheme *theme = t.theme("root");
        settle();

        QSignalSpy colours(theme, &PlatformTheme::colorsChanged);
        QStringList seen;
        connect(theme, &PlatformTheme::colorsChanged, this, [&]() {
            seen << hex(theme->textColor());
            if (seen.size() == 1) {
                theme->setCustomTextColor(QColor("#00ff00"));
            }
        });
        theme->setCustomTextColor(QColor("#ff0000"));
        settle();
        QCOMPARE(seen, (QStringList{"#ff0000", "#00ff00"}));
        QCOMPARE(colours.count(), 2);
    }

    // root -> a. The owner's change reaches every sharing theme before the setter returns.
    void synchronousSignals_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("expectedSignals");

        QTest::newRow("colour set") << 0 << QStringList{"colorSetChanged"};
        QTest::newRow("colour group") << 1 << QStringList{"colorGroupChanged"};
        QTest::newRow("default font") << 2 << QStringList{"defaultFontChanged", "smallFontChanged"};
        QTest::newRow("small font") << 3 << QStringList{"defaultFontChanged", "smallFontChanged"};
        QTest::newRow("colour") << 4 << QStringList{};
    }

    void synchronousSignals()
    {
        QFETCH(int, change);
        QFETCH(QStringList, expectedSignals);

        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        SignalLog rootLog(root);
        SignalLog aLog(a);

        const QFont font(QStringLiteral("Serif"), 31);
        switch (change) {
        case 0:
            root->setColorSet(PlatformTheme::Tooltip);
            QCOMPARE(a->colorSet(), PlatformTheme::Tooltip);
            break;
        case 1:
            root->setColorGroup(PlatformTheme::Inactive);
            QCOMPARE(a->colorGroup(), PlatformTheme::Inactive);
            QCOMPARE(a->palette().currentColorGroup(), QPalette::Inactive);
            break;
        case 2:
            root->setDefaultFont(font);
            QCOMPARE(a->defaultFont(), font);
            break;
        case 3:
            root->setSmallFont(font);
            QCOMPARE(a->smallFont(), font);
            break;
        case 4:
            root->setCustomLinkColor(QColor("#123456"));
            break;
        }
        QCOMPARE(rootLog.names, expectedSignals);
        QCOMPARE(aLog.names, expectedSignals);
    }

    void inheritSpreadsOneLevelPerTurn()
    {
        Tree t;
        t.item("root");
        t.item("l1", "root");
        t.item("l2", "l1");
        t.item("l3", "l2");
        t.item("l4", "l3");
        for (const char *name : {"root", "l1", "l2", "l3", "l4"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        const auto owners = [&t] {
            return QStringList{t.owner("l1"), t.owner("l2"), t.owner("l3"), t.owner("l4")};
        };
        QCOMPARE(owners(), (QStringList{"root", "root", "root", "root"}));

        PlatformTheme *l1 = t.theme("l1");
        SignalLog log(l1);
        l1->setInherit(false);
        QCOMPARE(l1->inherit(), false);
        QCOMPARE(log.names,
                 (QStringList{"colorSetChanged", "colorGroupChanged", "defaultFontChanged", "smallFontChanged", "inheritChanged"}));

        const QList<QStringList> steps{
            {"l1", "root", "root", "root"},
            {"l1", "l1", "root", "root"},
            {"l1", "l1", "l1", "root"},
            {"l1", "l1", "l1", "l1"},
        };
        for (const QStringList &expected : steps) {
            QCOMPARE(owners(), expected);
            turn();
        }
        QCOMPARE(owners(), steps.last());

        // And back: the old owner's record is given up at once, the subtree follows turn by turn.
        l1->setInherit(true);
        QCOMPARE(owners(), (QStringList{"root", "l1", "l1", "l1"}));
        turn();
        QCOMPARE(owners(), (QStringList{"root", "root", "l1", "l1"}));
        settle();
        QCOMPARE(owners(), (QStringList{"root", "root", "root", "root"}));
    }

    // r1 -> x; r2 -> w -> w1. Queued work of both kinds runs in the order it was asked for:
    // the colours of r1's subtree, then the refresh of w's subtree (w1 moves to w's new
    // record), then the colours of w.
    void queuedWorkKeepsItsOrder()
    {
        Tree t;
        t.item("r1");
        t.item("x", "r1");
        t.item("r2");
        t.item("w", "r2");
        t.item("w1", "w");
        for (const char *name : {"r1", "x", "r2", "w", "w1"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        SequenceLog log;
        for (const char *name : {"r1", "x", "w", "w1"}) {
            log.watch(t.theme(QString::fromLatin1(name)));
        }

        t.theme("r1")->setCustomTextColor(QColor("#ff0000"));
        t.theme("w")->setInherit(false);
        QCOMPARE(log.take(), QStringList{"w colorSetChanged"});
        turn();
        QCOMPARE(log.take(), (QStringList{"r1 colorsChanged", "x colorsChanged", "w1 colorSetChanged", "w colorsChanged"}));
        turn();
        QCOMPARE(log.take(), QStringList{"w1 colorsChanged"});
    }

    // r1 -> x; r2 -> w -> w1. Two theme changes with work of other code queued between
    // them: the work runs between their queued updates, as it would between two queued
    // calls, whether the second change asks for colours or for a descendant refresh.
    void unrelatedQueuedWorkRunsBetween_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("refresh"); // the second change is w's inherit, else r2's colour
        QTest::addColumn<QStringList>("expected"); // the next turn

        const QStringList colours{"r1 colorsChanged", "x colorsChanged", "queued work",
                                  "r2 colorsChanged", "w colorsChanged", "w1 colorsChanged"};
        const QStringList refresh{"r1 colorsChanged", "x colorsChanged", "queued work", "w1 colorSetChanged", "w colorsChanged"};
        QTest::newRow("invokeMethod, colours") << int(QueuedWork::InvokeMethod) << false << colours;
        QTest::newRow("queued signal, colours") << int(QueuedWork::QueuedSignal) << false << colours;
        QTest::newRow("posted event, colours") << int(QueuedWork::PostedEvent) << false << colours;
        QTest::newRow("invokeMethod, refresh") << int(QueuedWork::InvokeMethod) << true << refresh;
        QTest::newRow("queued signal, refresh") << int(QueuedWork::QueuedSignal) << true << refresh;
    }

    void unrelatedQueuedWorkRunsBetween()
    {
        QFETCH(int, kind);
        QFETCH(bool, refresh);
        QFETCH(QStringList, expected);

        Tree t;
        t.item("r1");
        t.item("x", "r1");
        t.item("r2");
        t.item("w", "r2");
        t.item("w1", "w");
        for (const char *name : {"r1", "x", "r2", "w", "w1"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        SequenceLog log;
        for (const char *name : {"r1", "x", "r2", "w", "w1"}) {
            log.watch(t.theme(QString::fromLatin1(name)));
        }
        QueuedWork work(&log.entries);

        t.theme("r1")->setCustomTextColor(QColor("#ff0000"));
        work.queue(QueuedWork::Kind(kind));
        if (refresh) {
            t.theme("w")->setInherit(false);
            QCOMPARE(log.take(), QStringList{"w colorSetChanged"});
        } else {
            t.theme("r2")->setCustomTextColor(QColor("#0000ff"));
        }
        QCOMPARE(log.take(), QStringList{});
        turn();
        QCOMPARE(log.take(), expected);
    }

    // root -> l1 -> l2, and y. Work asked for while a turn runs waits for the next turn, also
    // when it is asked for by another queued call that was waiting before the themes' work.
    void workAskedForDuringATurnWaitsForTheNext()
    {
        Tree t;
        t.item("root");
        t.item("l1", "root");
        t.item("l2", "l1");
        t.item("y");
        for (const char *name : {"root", "l1", "l2", "y"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        SequenceLog log;
        log.watch(t.theme("l1"));
        log.watch(t.theme("y"));

        QMetaObject::invokeMethod(
            this,
            [&t] {
                t.theme("l1")->setInherit(false);
            },
            Qt::QueuedConnection);
        t.theme("y")->setCustomTextColor(QColor("#ff0000"));

        turn();
        QCOMPARE(log.take(), (QStringList{"l1 colorSetChanged", "y colorsChanged"}));
        QCOMPARE((QStringList{t.owner("l1"), t.owner("l2")}), (QStringList{"l1", "root"}));
        turn();
        QCOMPARE(log.take(), QStringList{"l1 colorsChanged"});
        QCOMPARE(t.owner("l2"), QStringLiteral("l1"));
    }

    // r -> a, b, c, all sharing r's record. A theme destroyed before its queued work comes
    // up misses it; the themes after it still get theirs.
    void destroyedThemeMissesItsTurn_data()
    {
        QTest::addColumn<bool>("byHandler");
        QTest::newRow("destroyed before the turn") << false;
        QTest::newRow("destroyed by a handler earlier in the turn") << true;
    }

    void destroyedThemeMissesItsTurn()
    {
        QFETCH(bool, byHandler);
        Tree t;
        t.item("r");
        for (const char *name : {"a", "b", "c"}) {
            t.item(QString::fromLatin1(name), "r");
        }
        for (const char *name : {"r", "a", "b", "c"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        SequenceLog log;
        for (const char *name : {"r", "a", "b", "c"}) {
            log.watch(t.theme(QString::fromLatin1(name)));
        }
        const auto destroyB = [&t] {
            delete t.nodes.take("b");
        };
        if (byHandler) {
            connect(t.theme("r"), &PlatformTheme::colorsChanged, this, destroyB);
        }

        t.theme("r")->setCustomTextColor(QColor("#ff0000"));
        if (!byHandler) {
            destroyB();
        }
        turn();
        QCOMPARE(log.take(), (QStringList{"r colorsChanged", "a colorsChanged", "c colorsChanged"}));
    }

    // r -> a, b. A handler that runs an event loop of its own, as a modal dialog does: the
    // rest of the turn's queued work happens inside that loop, and only once.
    void nestedLoopRunsTheRestOfTheTurn()
    {
        Tree t;
        t.build("r(a b)");
        t.themes({"r", "a", "b"});
        settle();
        SequenceLog log;
        for (const char *name : {"r", "a", "b"}) {
            log.watch(t.theme(QString::fromLatin1(name)));
        }
        bool nested = false;
        QStringList seenInside;
        connect(t.theme("r"), &PlatformTheme::colorsChanged, this, [&] {
            if (!nested) {
                nested = true;
                QCoreApplication::sendPostedEvents();
                seenInside = log.entries;
            }
        });

        t.theme("r")->setCustomTextColor(QColor("#ff0000"));
        turn();
        QCOMPARE(seenInside, (QStringList{"r colorsChanged", "a colorsChanged", "b colorsChanged"}));
        settle();
        QCOMPARE(log.take(), seenInside);
    }

    // r -> a, b. The three notifications are asked for one after the other and other code's
    // work after them; a nested loop started by the first runs the other two before that work.
    void nestedLoopRunsLaterUpdatesBeforeLaterWork_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("invokeMethod") << int(QueuedWork::InvokeMethod);
        QTest::newRow("queued signal") << int(QueuedWork::QueuedSignal);
        QTest::newRow("posted event") << int(QueuedWork::PostedEvent);
    }

    void nestedLoopRunsLaterUpdatesBeforeLaterWork()
    {
        QFETCH(int, kind);

        Tree t;
        t.build("r(a b)");
        t.themes({"r", "a", "b"});
        settle();
        SequenceLog log;
        for (const char *name : {"r", "a", "b"}) {
            log.watch(t.theme(QString::fromLatin1(name)));
        }
        QueuedWork work(&log.entries);
        bool nested = false;
        QStringList seenInside;
        connect(t.theme("r"), &PlatformTheme::colorsChanged, this, [&] {
            if (!nested) {
                nested = true;
                QCoreApplication::sendPostedEvents();
                seenInside = log.entries;
            }
        });

        t.theme("r")->setCustomTextColor(QColor("#ff0000"));
        work.queue(QueuedWork::Kind(kind));
        turn();
        QCOMPARE(seenInside, (QStringList{"r colorsChanged", "a colorsChanged", "b colorsChanged", "queued work"}));
        settle();
        QCOMPARE(log.take(), seenInside);
    }

    // top -> r -> a, b, u -> c, d, with u unthemed and the others sharing top's record. r starts
    // owning a record, and its refresh moves a, b, c and d to it; a handler of one of them
    // deletes something the refresh has yet to reach, or has passed. The refresh goes on with
    // what is left, and stops once the refreshing theme is gone.
    void refreshSurvivesDeletionsByHandlers_data()
    {
        QTest::addColumn<QString>("handlerOn");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("owners"); // of a, b, c and d, those left

        QTest::newRow("an earlier sibling") << "b"
                                            << "a" << QStringList{"r", "r", "r"};
        QTest::newRow("a later item without theme, and the themes below it") << "b"
                                                                             << "u" << QStringList{"r", "r"};
        QTest::newRow("a later item further down") << "c"
                                                   << "d" << QStringList{"r", "r", "r"};
        QTest::newRow("the refreshing theme") << "a"
                                              << "r's theme" << QStringList{"gone", "top", "top", "top"};
    }

    void refreshSurvivesDeletionsByHandlers()
    {
        QFETCH(QString, handlerOn);
        QFETCH(QString, deleted);
        QFETCH(QStringList, owners);

        Tree t;
        t.item("top");
        t.item("r", "top");
        t.item("a", "r");
        t.item("b", "r");
        t.item("u", "r");
        t.item("c", "u");
        t.item("d", "u");
        for (const char *name : {"top", "r", "a", "b", "c", "d"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        bool done = false;
        connect(t.theme(handlerOn), &PlatformTheme::colorSetChanged, this, [&] {
            if (!done) {
                done = true;
                if (deleted == QLatin1String("r's theme")) {
                    delete t.theme("r");
                } else {
                    delete t.nodes.take(deleted);
                    if (deleted == QLatin1String("u")) {
                        // Gone with u.
                        t.nodes.remove(QStringLiteral("c"));
                        t.nodes.remove(QStringLiteral("d"));
                    }
                }
            }
        });

        t.theme("r")->setInherit(false);
        settle();
        QVERIFY(done);
        QStringList left;
        for (const char *name : {"a", "b", "c", "d"}) {
            if (t.nodes.contains(QString::fromLatin1(name))) {
                left << t.owner(QString::fromLatin1(name));
            }
        }
        QCOMPARE(left, owners);
    }

    // r1 -> u -> c with u unthemed, r2 and top apart. Moving u under r2 is seen by no theme:
    // c keeps r1's record until a descendant refresh reaches it. Refreshes walk QObject
    // children, and moving an item changes its parent item only, so the refresh that finds
    // c is that of the theme u is still a QObject child of.
    void staleDescendantsAfterUnthemedReparent_data()
    {
        QTest::addColumn<bool>("moveQObjectParent"); // u's QObject parent moves to r2 as well
        QTest::addColumn<QString>("reResolve"); // whose theme re-resolves afterwards, if any
        QTest::addColumn<QString>("owner"); // of c's record once that has settled

        QTest::newRow("stays stale while nothing refreshes") << false << QString() << "r1";
        QTest::newRow("the old parent's refresh reaches it") << false << "r1"
                                                             << "r2";
        QTest::newRow("the new parent's refresh does not") << false << "r2"
                                                           << "r1";
        QTest::newRow("moved in both trees: the new parent's refresh reaches it") << true << "r2"
                                                                                  << "r2";
        QTest::newRow("moved in both trees: the old parent's refresh does not") << true << "r1"
                                                                                << "r1";
    }

    void staleDescendantsAfterUnthemedReparent()
    {
        QFETCH(bool, moveQObjectParent);
        QFETCH(QString, reResolve);
        QFETCH(QString, owner);

        Tree t;
        t.item("r1");
        t.item("u", "r1");
        t.item("c", "u");
        t.item("r2");
        t.item("top");
        for (const char *name : {"r1", "c", "r2"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        QCOMPARE(t.owner("c"), QStringLiteral("r1"));

        auto u = qobject_cast<QQuickItem *>(t.nodes.value("u"));
        u->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("r2")));
        if (moveQObjectParent) {
            u->setParent(t.nodes.value("r2"));
        }
        settle();
        QCOMPARE(t.owner("c"), QStringLiteral("r1"));
        // c's own search already finds r2: taking its record is a real change.
        QCOMPARE(hex(t.theme("c")->textColor()), QStringLiteral("#31363b"));

        if (!reResolve.isEmpty()) {
            // An owner at the top that moves keeps its record, and refreshes its subtree.
            qobject_cast<QQuickItem *>(t.nodes.value(reResolve))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("top")));
        }
        settle();
        QCOMPARE(t.owner("c"), owner);
    }

    // r1 -> a -> w, with a sharing r1's record and w unthemed; r2 -> u -> c with u unthemed.
    // u moves under w (in both trees) while a descendant refresh of a is due: that refresh
    // finds c, which then takes r1's record.
    void pendingRefreshReachesAMovedSubtree_data()
    {
        QTest::addColumn<bool>("passedDown"); // a's refresh comes from r1's, else from a's own move
        QTest::addColumn<int>("turnsBeforeMove");

        QTest::newRow("a re-resolved itself") << false << 0;
        QTest::newRow("r1's refresh re-resolved a") << true << 1;
    }

    void pendingRefreshReachesAMovedSubtree()
    {
        QFETCH(bool, passedDown);
        QFETCH(int, turnsBeforeMove);

        Tree t;
        t.item("r1");
        t.item("a", "r1");
        t.item("b", "r1");
        t.item("w", "a");
        t.item("r2");
        t.item("u", "r2");
        t.item("c", "u");
        t.item("top");
        for (const char *name : {"r1", "a", "r2", "c"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        QCOMPARE((QStringList{t.owner("a"), t.owner("c")}), (QStringList{"r1", "r2"}));

        const auto item = [&t](const char *name) {
            return qobject_cast<QQuickItem *>(t.nodes.value(QString::fromLatin1(name)));
        };
        if (passedDown) {
            // r1 keeps its record; its refresh re-resolves a, which keeps r1's record and
            // asks for a refresh of its own.
            item("r1")->setParentItem(item("top"));
        } else {
            // Under another item without a theme: a keeps r1's record.
            item("a")->setParentItem(item("b"));
        }
        for (int i = 0; i < turnsBeforeMove; ++i) {
            turn();
        }
        QCOMPARE(t.owner("a"), QStringLiteral("r1"));

        item("u")->setParentItem(item("w"));
        item("u")->setParent(item("w"));
        QCOMPARE(t.owner("c"), QStringLiteral("r2"));
        turn();
        QCOMPARE(t.owner("c"), QStringLiteral("r1"));
        settle();
        QCOMPARE(t.owner("c"), QStringLiteral("r1"));
    }

    // root -> s -> o -> o1: s shares root's record, o owns one (inherit false), o1 shares o's.
    // A re-resolve at the top reaches the owner below level by level, and the owner confirms
    // its record again; the theme sharing it stays silent.
    void reconfirmationReachesOwnersBelow()
    {
        Tree t;
        t.item("root");
        t.item("s", "root");
        t.item("o", "s");
        t.item("o1", "o");
        t.item("top");
        for (const char *name : {"root", "s", "o", "o1"}) {
            t.theme(QString::fromLatin1(name));
        }
        t.theme("o")->setInherit(false);
        settle();
        QCOMPARE((QStringList{t.owner("s"), t.owner("o"), t.owner("o1")}), (QStringList{"root", "o", "o"}));
        SequenceLog log;
        for (const char *name : {"s", "o", "o1"}) {
            log.watch(t.theme(QString::fromLatin1(name)));
        }

        qobject_cast<QQuickItem *>(t.nodes.value("root"))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("top")));
        const QList<QStringList> turns{
            {}, {}, {"o colorSetChanged"}, {"o colorsChanged"}, {},
        };
        for (const QStringList &expected : turns) {
            QCOMPARE(log.take(), expected);
            turn();
        }
        settle();
        QCOMPARE(log.take(), QStringList{});
    }

    // root -> l1 -> ... -> l5 with l3 and l5 owning records, themes created leaf first, as
    // QML creates the attached objects of a declared tree: the records settle top-down, one
    // level per turn, and each owner confirms its record each time a refresh reaches it.
    void bottomUpCreation()
    {
        Tree t;
        t.item("root");
        t.item("l1", "root");
        for (int i = 2; i <= 5; ++i) {
            t.item(QStringLiteral("l%1").arg(i), QStringLiteral("l%1").arg(i - 1));
        }
        SequenceLog log;
        for (const char *name : {"l5", "l4", "l3", "l2", "l1", "root"}) {
            PlatformTheme *theme = t.theme(QString::fromLatin1(name));
            if (qstrcmp(name, "l5") == 0 || qstrcmp(name, "l3") == 0) {
                theme->setInherit(false);
            }
            log.watch(theme);
        }
        const auto owners = [&t] {
            return QStringList{t.owner("l1"), t.owner("l2"), t.owner("l3"), t.owner("l4"), t.owner("l5")};
        };
        QCOMPARE(owners(), (QStringList{"l1", "l2", "l3", "l4", "l5"}));
        log.take();

        QList<QStringList> seen;
        QList<QStringList> records;
        for (int i = 0; i < 6; ++i) {
            turn();
            seen << log.take();
            records << owners();
        }
        QCOMPARE(records,
                 (QList<QStringList>{
                     {"root", "l1", "l3", "l3", "l5"},
                     {"root", "root", "l3", "l3", "l5"},
                     {"root", "root", "l3", "l3", "l5"},
                     {"root", "root", "l3", "l3", "l5"},
                     {"root", "root", "l3", "l3", "l5"},
                     {"root", "root", "l3", "l3", "l5"},
                 }));
        // An owner's confirmations are its colorSetChanged here; l5 is reached on every turn
        // while refreshes pass down through l4.
        QCOMPARE(seen,
                 (QList<QStringList>{
                     {"l5 colorsChanged", "l5 colorSetChanged", "l4 colorsChanged", "l4 colorSetChanged", "l3 colorsChanged",
                      "l3 colorSetChanged", "l2 colorsChanged", "l2 colorSetChanged", "l1 colorsChanged", "l1 colorSetChanged",
                      "root colorsChanged"},
                     {"l5 colorsChanged", "l5 colorSetChanged", "l4 colorsChanged", "l3 colorsChanged", "l3 colorSetChanged",
                      "l2 colorsChanged", "l2 colorSetChanged", "l1 colorsChanged"},
                     {"l5 colorsChanged", "l5 colorSetChanged", "l3 colorsChanged", "l3 colorSetChanged", "l2 colorsChanged"},
                     {"l5 colorsChanged", "l5 colorSetChanged", "l3 colorsChanged"},
                     {"l5 colorsChanged", "l5 colorSetChanged"},
                     {"l5 colorsChanged"},
                 }));
        settle();
        QCOMPARE(log.take(), QStringList{});
    }

    // Themes outside the GUI thread queue their updates on their own thread: the colours
    // notification of a new theme comes from a turn of that thread. A second thread after the
    // first one has finished gets a queue of its own.
    void updatesRunOnTheThemesThread()
    {
        for (int round = 0; round < 2; ++round) {
            QThread *notifiedOn = nullptr;
            std::unique_ptr<QThread> worker(QThread::create([&notifiedOn] {
                QObject object;
                auto theme = new PlatformTheme(&object);
                // Direct: the handler runs on the thread that emits.
                connect(
                    theme, &PlatformTheme::colorsChanged, theme,
                    [&notifiedOn] {
                        notifiedOn = QThread::currentThread();
                    },
                    Qt::DirectConnection);
                QCoreApplication::sendPostedEvents();
            }));
            worker->start();
            QVERIFY(worker->wait(5000));
            QCOMPARE(notifiedOn, worker.get());
        }
    }

    void rootReconfirmsItsRecord()
    {
        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        SignalLog rootLog(root);
        SignalLog aLog(a);

        // Entering a window changes both parent and window: two re-resolves. The root keeps its
        // record and says so each time, the queued pair comes once; a theme that already shares
        // the nearest owner's record stays silent.
        QQuickWindow window;
        qobject_cast<QQuickItem *>(t.nodes.value("root"))->setParentItem(window.contentItem());
        QCOMPARE(t.owner("root"), QStringLiteral("root"));
        settle();
        const QStringList resolved{"colorSetChanged", "colorGroupChanged", "defaultFontChanged", "smallFontChanged"};
        QCOMPARE(rootLog.names, resolved + resolved + QStringList({"paletteChanged", "colorsChanged"}));
        QCOMPARE(aLog.names, QStringList{});
        qobject_cast<QQuickItem *>(t.nodes.value("root"))->setParentItem(nullptr);
    }

    // A theme that does not inherit has nothing to take from a new window: entering one, it
    // confirms its record once, for the parent change, and the themes below it stay silent.
    void nonInheritingThemeIgnoresWindowChanges()
    {
        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        root->setInherit(false);
        settle();
        SignalLog rootLog(root);
        SignalLog aLog(a);

        QQuickWindow window;
        auto rootItem = qobject_cast<QQuickItem *>(t.nodes.value("root"));
        rootItem->setParentItem(window.contentItem());
        QCOMPARE(rootItem->window(), &window);
        settle();
        const QStringList resolved{"colorSetChanged", "colorGroupChanged", "defaultFontChanged", "smallFontChanged"};
        QCOMPARE(rootLog.names, resolved + QStringList({"paletteChanged", "colorsChanged"}));
        QCOMPARE(aLog.names, QStringList{});
        QCOMPARE(t.owner("root"), QStringLiteral("root"));
        QCOMPARE(t.owner("a"), QStringLiteral("root"));
        rootItem->setParentItem(nullptr);
    }

    // root -> a -> b -> c, b not inheriting, and a kept item shown in b but owned by nothing
    // of the tree. Deleting root at once takes every record of the tree with it; the kept
    // item's theme, which outlives it, keeps b's record and moves on when it is shown again.
    void subtreeDestroyedAtOnce_data()
    {
        QTest::addColumn<bool>("inWindow");
        QTest::newRow("no window") << false;
        QTest::newRow("in a window") << true;
    }

    void subtreeDestroyedAtOnce()
    {
        QFETCH(bool, inWindow);

        QQuickWindow window;
        Tree t;
        t.item("other");
        t.build("root(a(b(c(.d))))");
        auto root = qobject_cast<QQuickItem *>(t.nodes.value("root"));
        QQuickItem *kept = t.item("kept");
        kept->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("b")));
        if (inWindow) {
            root->setParentItem(window.contentItem());
        }
        t.theme("other");
        t.theme("root");
        t.theme("a");
        // Before the kept item's theme: the refresh that moves descendants to b's new record
        // follows QObject children, and the kept item is none of b's.
        t.theme("b")->setInherit(false);
        for (const char *name : {"c", "d", "kept"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        QCOMPARE(t.owner("c"), QStringLiteral("b"));
        QCOMPARE(t.owner("d"), QStringLiteral("b"));
        QCOMPARE(t.owner("kept"), QStringLiteral("b"));
        const std::weak_ptr<PlatformThemeData> rootRecord = recordOf(t.theme("root"));
        const std::weak_ptr<PlatformThemeData> bRecord = recordOf(t.theme("b"));

        t.roots.removeOne(root);
        delete root;
        for (const char *name : {"root", "a", "b", "c", "d"}) {
            t.nodes.remove(QString::fromLatin1(name));
        }
        settle();
        QVERIFY(rootRecord.expired());
        QCOMPARE(kept->parentItem(), nullptr);
        QCOMPARE(t.owner("kept"), QStringLiteral("gone"));
        QCOMPARE(bRecord.lock()->sharingThemes(), QVector<PlatformTheme *>{t.theme("kept")});

        kept->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("other")));
        settle();
        QCOMPARE(t.owner("kept"), QStringLiteral("other"));
        QVERIFY(bRecord.expired());
    }

    // A new theme whose colours are those its first reader sees anyway sends no colours
    // notification; one whose colours differ from that, or change right away, does.
    void creationNotifiesOnlyChangedColours_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("expectedSignals");

        const QStringList notified{"paletteChanged", "colorsChanged"};
        QTest::newRow("under an owner") << "root" << 0 << QStringList{};
        QTest::newRow("under an unthemed item below an owner") << "plain" << 0 << QStringList{};
        QTest::newRow("without a themed ancestor") << "" << 0 << notified;
        QTest::newRow("under an owner, custom colour at once") << "root" << 1 << notified;
        QTest::newRow("under an owner that changes a colour at once") << "root" << 2 << notified;
        QTest::newRow("under an owner, not inheriting at once") << "root" << 3 << notified;
    }

    void creationNotifiesOnlyChangedColours()
    {
        QFETCH(QString, parent);
        QFETCH(int, change);
        QFETCH(QStringList, expectedSignals);

        Tree t;
        t.build("root(plain)");
        PlatformTheme *root = t.theme("root");
        settle();
        t.item("new", parent);
        PlatformTheme *theme = t.theme("new");
        SignalLog log(theme);
        switch (change) {
        case 1:
            theme->setCustomTextColor(QColor("#123456"));
            break;
        case 2:
            root->setCustomTextColor(QColor("#123456"));
            break;
        case 3:
            theme->setInherit(false);
            log.names.clear();
            break;
        }
        settle();
        QCOMPARE(log.names, expectedSignals);
        if (!parent.isEmpty() && change == 0) {
            QCOMPARE(t.owner("new"), QStringLiteral("root"));
            QCOMPARE(hex(theme->textColor()), hex(root->textColor()));
            QVERIFY(theme->textColor().isValid());
        }
    }
};

QUILLORA_TEST_MAIN(tst_ThemeUpdates)

#include "tst_themeupdates.moc"
