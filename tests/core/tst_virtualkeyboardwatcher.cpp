/*
 * Tests VirtualKeyboardWatcher without a keyboard back-end: its default values, which properties
 * can be written and when they signal, and the end of the shared instance. The property tests go
 * through the meta-object, the same way QML does. The lifetime check needs a process that exits,
 * so it compares the output of a child started from this program.
 */
#include "quilloratest.h"

#include <Quillora/virtualkeyboardwatcher.h>

#include <QSignalSpy>

#include <cstdio>

using namespace Quillora;

namespace
{
// Child: like the tablet-mode watcher, the instance must be gone after static teardown.
int child(const QStringList &)
{
    struct Probe {
        ~Probe()
        {
            std::printf("after teardown: %s\n", VirtualKeyboardWatcher::self() ? "instance" : "null");
            std::fflush(stdout);
        }
    };
    // Statics are destroyed in reverse order of construction. The probe has to exist before the
    // first call of self(), so that its destructor runs after that of any static the call creates;
    // swapping these lines would ask too early.
    static Probe probe;
    std::printf("running: %s\n", VirtualKeyboardWatcher::self() ? "instance" : "null");
    std::fflush(stdout);
    return 0;
}
} // namespace

class tst_VirtualKeyboardWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
        QVERIFY(watcher);
        QCOMPARE(VirtualKeyboardWatcher::self(), watcher);
        QVERIFY(!watcher->parent());
        // No keyboard back-end: nothing is available, enabled, active or shown.
        for (const char *name : {"available", "enabled", "active", "visible", "willShowOnActive"}) {
            // An unknown property name gives an invalid QVariant, which does not equal false, so a
            // misspelt name fails too.
            QCOMPARE(watcher->property(name), QVariant(false));
        }
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("otherProperty");

        QTest::newRow("enabled") << QByteArray("enabled") << QByteArray("active");
        QTest::newRow("active") << QByteArray("active") << QByteArray("enabled");
    }

    void write()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, otherProperty);

        // A watcher of its own keeps these writes away from the shared instance, whose defaults
        // another test checks.
        VirtualKeyboardWatcher watcher(nullptr);
        const QMetaObject *meta = watcher.metaObject();
        const QMetaProperty written = meta->property(meta->indexOfProperty(property.constData()));
        const QMetaProperty other = meta->property(meta->indexOfProperty(otherProperty.constData()));
        QSignalSpy spy(&watcher, written.notifySignal());
        QSignalSpy otherSpy(&watcher, other.notifySignal());

        QVERIFY(written.write(&watcher, true));
        QCOMPARE(written.read(&watcher), QVariant(true));
        QCOMPARE(spy.count(), 1);
        // Writing true again is accepted but must not signal, so the total stays at 1 until the
        // change back to false makes it 2.
        QVERIFY(written.write(&watcher, true));
        QCOMPARE(spy.count(), 1);
        QVERIFY(written.write(&watcher, false));
        QCOMPARE(written.read(&watcher), QVariant(false));
        QCOMPARE(spy.count(), 2);

        // Enabled and active are independent: writing one neither changes nor announces the other.
        QCOMPARE(otherSpy.count(), 0);
        QCOMPARE(other.read(&watcher), QVariant(false));
    }

    void readOnly_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("available") << QByteArray("available");
        QTest::newRow("visible") << QByteArray("visible");
        QTest::newRow("willShowOnActive") << QByteArray("willShowOnActive");
    }

    // Only a back-end reports these; QML must not be able to fake them.
    void readOnly()
    {
        QFETCH(QByteArray, property);
        VirtualKeyboardWatcher watcher(nullptr);
        const QMetaObject *meta = watcher.metaObject();
        const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property.constData()));
        // An unknown name would give an invalid property, which is not writable either, so this
        // check has to come first.
        QVERIFY(metaProperty.isValid());
        QVERIFY(metaProperty.hasNotifySignal());
        QVERIFY(!metaProperty.isWritable());
    }

    void nullAfterTeardown()
    {
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, QStringLiteral("running: instance\nafter teardown: null\n"));
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_VirtualKeyboardWatcher, child)

#include "tst_virtualkeyboardwatcher.moc"
