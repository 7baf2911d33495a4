/*
 * Checks how a tablet mode change reaches signal receivers and registered watcher objects, and how
 * the watcher list behaves when it holds duplicates, null or destroyed objects or is altered
 * during delivery. The tests share one process-wide TabletModeWatcher and drive it with
 * setTablet(). The mode starts as true, so each test switches to false, returns to true and
 * unregisters its recorders, leaving the next test the same starting point. Only the teardown
 * check needs a child process, since it has to observe program exit.
 */
#include "quilloratest.h"

#include "tabletmodewatcher_p.h"

#include <Quillora/tabletmodechangedevent.h>
#include <Quillora/tabletmodewatcher.h>

#include <QSignalSpy>

#include <cstdio>
#include <functional>

using namespace Quillora;

namespace
{
// Records every TabletModeChangedEvent it receives as "<name>:<0|1>" in a shared log.
class Recorder : public QObject
{
public:
    // The log is borrowed, not owned, and must outlive the recorder; the tests declare it first
    // for that reason. onEvent is optional and runs on every recorded change.
    Recorder(const QString &name, QStringList *log, std::function<void()> onEvent = {})
        : m_name(name)
        , m_log(log)
        , m_onEvent(onEvent)
    {
    }

protected:
    bool event(QEvent *event) override
    {
        // The type check is what makes the cast below valid. Other events go on to QObject.
        if (event->type() == TabletModeChangedEvent::type) {
            auto change = static_cast<TabletModeChangedEvent *>(event);
            m_log->append(m_name + QLatin1Char(':') + QString::number(change->tablet));
            // Runs after the entry is logged, so whatever the callback does to the watcher list
            // can't alter the order of this record.
            if (m_onEvent) {
                m_onEvent();
            }
            return true;
        }
        return QObject::event(event);
    }

private:
    QString m_name;
    QStringList *m_log;
    std::function<void()> m_onEvent;
};

// Goes through the private class to set the mode directly. Setting the state it already has sends
// nothing.
void setTablet(bool tablet)
{
    TabletModeWatcherPrivate::get(TabletModeWatcher::self())->setIsTablet(tablet);
}

// Child: prints whether the instance exists while the program runs and once more from a
// destructor that runs after static teardown has destroyed the instance.
int child(const QStringList &)
{
    struct Probe {
        ~Probe()
        {
            std::printf("after teardown: %s\n", TabletModeWatcher::self() ? "instance" : "null");
            std::fflush(stdout);
        }
    };
    // Constructed before the instance, so destroyed after it.
    static Probe probe;
    std::printf("running: %s\n", TabletModeWatcher::self() ? "instance" : "null");
    std::fflush(stdout);
    return 0;
}
} // namespace

class tst_TabletModeWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QVERIFY(watcher);
        QCOMPARE(TabletModeWatcher::self(), watcher);
        QVERIFY(!watcher->parent());
        QVERIFY(watcher->isTabletModeAvailable());
        QVERIFY(watcher->isTabletMode());
        // Reads through the meta-object as well: an undeclared property would give an invalid
        // QVariant and fail the comparison.
        QCOMPARE(watcher->property("tabletModeAvailable"), QVariant(true));
        QCOMPARE(watcher->property("tabletMode"), QVariant(true));

        // A user event type of its own, registered once the watcher exists.
        QVERIFY(TabletModeChangedEvent::type >= QEvent::User);
        QVERIFY(TabletModeChangedEvent::type <= QEvent::MaxUser);
        TabletModeChangedEvent event(false);
        // The cast is needed because the static member type hides QEvent::type() in the derived
        // class.
        QCOMPARE(static_cast<QEvent &>(event).type(), TabletModeChangedEvent::type);
        QCOMPARE(event.tablet, false);
        QCOMPARE(TabletModeChangedEvent(true).tablet, true);
    }

    void change()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QStringList log;
        Recorder recorder(QStringLiteral("r"), &log);
        watcher->addWatcher(&recorder);
        QSignalSpy modeSpy(watcher, &TabletModeWatcher::tabletModeChanged);
        QSignalSpy availableSpy(watcher, &TabletModeWatcher::tabletModeAvailableChanged);

        // The signal goes out before the events, and the event carries the new state.
        connect(watcher, &TabletModeWatcher::tabletModeChanged, &recorder, [&log](bool tablet) {
            log.append(QStringLiteral("signal:") + QString::number(tablet));
        });
        setTablet(false);
        QCOMPARE(watcher->isTabletMode(), false);
        QCOMPARE(log, QStringList({"signal:0", "r:0"}));
        QCOMPARE(modeSpy.count(), 1);
        // First emission, first argument: the signal carries the new mode.
        QCOMPARE(modeSpy.at(0).at(0), QVariant(false));

        // The same state again is no change.
        setTablet(false);
        QCOMPARE(modeSpy.count(), 1);
        QCOMPARE(log.size(), 2);

        setTablet(true);
        QCOMPARE(watcher->isTabletMode(), true);
        QCOMPARE(log, QStringList({"signal:0", "r:0", "signal:1", "r:1"}));
        QCOMPARE(modeSpy.count(), 2);
        // Changing the mode must not announce a change of availability.
        QCOMPARE(availableSpy.count(), 0);
        QVERIFY(watcher->isTabletModeAvailable());

        watcher->removeWatcher(&recorder);
    }

    void watcherList_data()
    {
        // Operations: "+x" adds watcher x, "-x" removes it, "+null" adds a null pointer.
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("delivered");

        QTest::newRow("one") << QStringList{"+a"} << QStringList{"a:0"};
        QTest::newRow("added twice, delivered twice") << QStringList{"+a", "+a"} << QStringList{"a:0", "a:0"};
        // Removal takes out every entry of the object, not just one.
        QTest::newRow("one removal takes both") << QStringList{"+a", "+a", "-a"} << QStringList{};
        // Delivery follows the order of registration, and the duplicate keeps its own place: b, a,
        // then b again.
        QTest::newRow("list order") << QStringList{"+b", "+a", "+b"} << QStringList{"b:0", "a:0", "b:0"};
        QTest::newRow("remove one of two") << QStringList{"+a", "+b", "-a"} << QStringList{"b:0"};
        QTest::newRow("remove, add again") << QStringList{"+a", "-a", "+a"} << QStringList{"a:0"};
        QTest::newRow("remove unknown") << QStringList{"+a", "-b"} << QStringList{"a:0"};
        QTest::newRow("null ignored") << QStringList{"+null", "+a"} << QStringList{"a:0"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }

    void watcherList()
    {
        QFETCH(QStringList, operations);
        QFETCH(QStringList, delivered);

        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QStringList log;
        Recorder a(QStringLiteral("a"), &log);
        Recorder b(QStringLiteral("b"), &log);
        for (const QString &operation : qAsConst(operations)) {
            const QString name = operation.mid(1);
            // Any name other than a or b becomes a null pointer, which is how "+null" works.
            QObject *object = name == QLatin1String("a") ? &a : name == QLatin1String("b") ? static_cast<QObject *>(&b) : nullptr;
            if (operation.startsWith(QLatin1Char('+'))) {
                watcher->addWatcher(object);
            } else {
                watcher->removeWatcher(object);
            }
        }

        setTablet(false);
        // Copied before the mode is restored, because switching back to true would add entries
        // such as "a:1" to the log.
        const QStringList result = log;
        setTablet(true);
        // Clean-up comes before the comparison, since a failing QCOMPARE returns at once and would
        // leave these recorders registered for later tests. Removing one that isn't registered
        // does nothing.
        watcher->removeWatcher(&a);
        watcher->removeWatcher(&b);
        QCOMPARE(result, delivered);
    }

    // A watcher destroyed without unregistering is no longer reached.
    void destroyedWatcher()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QStringList log;
        Recorder kept(QStringLiteral("kept"), &log);
        auto gone = new Recorder(QStringLiteral("gone"), &log);
        // Registered ahead of kept, so delivery has to get past the destroyed entry to reach the
        // live one.
        watcher->addWatcher(gone);
        watcher->addWatcher(&kept);
        delete gone;

        setTablet(false);
        setTablet(true);
        watcher->removeWatcher(&kept);
        QCOMPARE(log, QStringList({"kept:0", "kept:1"}));
    }

    // Receivers may change the list while a change is delivered: whoever was registered when
    // the change happened hears about it, later changes follow the new list.
    void listChangedDuringDelivery()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QStringList log;
        Recorder second(QStringLiteral("second"), &log);
        Recorder third(QStringLiteral("third"), &log);
        // Declared last because its callback refers to the other two. It runs on both changes, so
        // third is added twice.
        Recorder first(QStringLiteral("first"), &log, [&]() {
            watcher->removeWatcher(&second);
            watcher->addWatcher(&third);
        });
        watcher->addWatcher(&first);
        watcher->addWatcher(&second);

        setTablet(false);
        setTablet(true);
        watcher->removeWatcher(&first);
        watcher->removeWatcher(&third);
        // On the first change second is removed by the callback but still hears it, while third
        // has to wait. On the second change the list is first, third; the callback adds third
        // again, but that entry comes too late for this delivery, so "third:1" appears once.
        QCOMPARE(log, QStringList({"first:0", "second:0", "first:1", "third:1"}));
    }

    void nullAfterTeardown()
    {
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({});
        QCOMPARE(result.exitCode, 0);
        // The second line is printed during static destruction, where self() must return null
        // instead of a pointer to the destroyed instance.
        QCOMPARE(result.output, QStringLiteral("running: instance\nafter teardown: null\n"));
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_TabletModeWatcher, child)

#include "tst_tabletmodewatcher.moc"
