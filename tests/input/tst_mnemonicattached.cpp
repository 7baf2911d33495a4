#include "quilloratest.h"

#include "input/mnemonicattached.h"
#include "input/mnemonicsequencetable.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
using Type = MnemonicAttached::ControlType;

// A control: an object with its mnemonic, set up the way QML does, control type first.
struct Control {
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    MnemonicAttached *mnemonic = new MnemonicAttached(owner.get());
};

std::unique_ptr<Control> makeControl(const QString &label, Type type)
{
    auto control = std::make_unique<Control>();
    control->mnemonic->setControlType(type);
    control->mnemonic->setLabel(label);
    return control;
}

QString text(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// Every live object's sequence is in the table under that object, and nothing else is.
void verifyTable(const std::vector<MnemonicAttached *> &live)
{
    const QHash<QKeySequence, MnemonicAttached *> entries = MnemonicSequenceTable::self().entries();
    int holders = 0;
    for (MnemonicAttached *mnemonic : live) {
        if (!mnemonic->sequence().isEmpty()) {
            ++holders;
            QCOMPARE(entries.value(mnemonic->sequence()), mnemonic);
        }
    }
    QCOMPARE(entries.size(), holders);
}
} // namespace

class TestMnemonicAttached : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        MnemonicSequenceTable::self().reset();
    }

    void cleanup()
    {
        // Every test destroys its objects; what they held must be gone with them.
        QCOMPARE(MnemonicSequenceTable::self().entries().size(), 0);
    }

    void singleLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("type"); // -1: never set
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("underlined");

        QTest::newRow("&File as menu item") << "&File" << int(MnemonicAttached::MenuItem) << "Alt+F" << 500 << "File"
                                            << "<u>F</u>ile";
        QTest::newRow("Open &File") << "Open &File" << int(MnemonicAttached::ActionElement) << "Alt+F" << 245 << "Open File"
                                    << "Open <u>F</u>ile";
        QTest::newRow("A & B") << "A & B" << int(MnemonicAttached::ActionElement) << "Alt+A" << 151 << "A & B"
                               << "<u>A</u> & B";
        // The marked O, not the first one, is underlined.
        QTest::newRow("Open (&O)") << "Open (&O)" << int(MnemonicAttached::MenuItem) << "Alt+O" << 444 << "Open"
                                   << "Open (<u>O</u>)";
        QTest::newRow("digit") << "42 items" << int(MnemonicAttached::FormLabel) << "Alt+4" << 121 << "42 items"
                               << "<u>4</u>2 items";
        // A new object is a secondary control of base weight 0 until its type changes.
        QTest::newRow("type never set") << "Save" << -1 << "Alt+S" << 101 << "Save"
                                        << "<u>S</u>ave";
        QTest::newRow("secondary control") << "Save" << int(MnemonicAttached::SecondaryControl) << "Alt+S" << 101 << "Save"
                                           << "<u>S</u>ave";
        QTest::newRow("form label") << "Save" << int(MnemonicAttached::FormLabel) << "Alt+S" << 121 << "Save"
                                    << "<u>S</u>ave";
    }

    void singleLabel()
    {
        QFETCH(QString, label);
        QFETCH(int, type);
        QFETCH(QString, sequence);
        QFETCH(int, weight);
        QFETCH(QString, plain);
        QFETCH(QString, underlined);

        QObject owner;
        auto mnemonic = new MnemonicAttached(&owner);
        if (type >= 0) {
            mnemonic->setControlType(Type(type));
        }
        QSignalSpy sequenceSpy(mnemonic, &MnemonicAttached::sequenceChanged);
        QSignalSpy labelSpy(mnemonic, &MnemonicAttached::labelChanged);
        mnemonic->setLabel(label);
        QCOMPARE(text(mnemonic->sequence()), sequence);
        QCOMPARE(mnemonic->weight(), weight);
        QCOMPARE(mnemonic->richTextLabel(), plain);
        QCOMPARE(mnemonic->mnemonicLabel(), plain);
        QCOMPARE(sequenceSpy.count(), 1);
        QCOMPARE(labelSpy.count(), 1);

        mnemonic->setActive(true);
        QCOMPARE(mnemonic->richTextLabel(), underlined);
        mnemonic->setActive(false);
        QCOMPARE(mnemonic->richTextLabel(), plain);

        mnemonic->setLabel(label);
        QCOMPARE(labelSpy.count(), 1);
    }

    // Nothing to type: no sequence and no signal, but the plain label is published.
    void punctuationOnly()
    {
        QObject owner;
        auto mnemonic = new MnemonicAttached(&owner);
        QSignalSpy sequenceSpy(mnemonic, &MnemonicAttached::sequenceChanged);
        QSignalSpy mnemonicLabelSpy(mnemonic, &MnemonicAttached::mnemonicLabelChanged);
        mnemonic->setLabel(QStringLiteral("... -> !"));
        QVERIFY(mnemonic->sequence().isEmpty());
        QCOMPARE(sequenceSpy.count(), 0);
        QCOMPARE(mnemonicLabelSpy.count(), 1);
        QCOMPARE(mnemonic->mnemonicLabel(), QStringLiteral("... -> !"));
        QCOMPARE(MnemonicSequenceTable::self().entries().size(), 0);
    }

    // Objects created in order; the sequences each holds at the end.
    void conflicts_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("sequences");

        const int action = MnemonicAttached::ActionElement;
        const int dialog = MnemonicAttached::DialogButton;
        const int menu = MnemonicAttached::MenuItem;
        const int form = MnemonicAttached::FormLabel;
        const int secondary = MnemonicAttached::SecondaryControl;

        // Equal weight: the earlier one keeps S, the later takes e (1 + 50 + 49).
        QTest::newRow("Save, Settings") << QStringList{"Save", "Settings"} << QList<int>{action, action} << QStringList{"Alt+S", "Alt+E"};
        // Heavier and later: takes C, and the action element moves on to its next letter.
        QTest::newRow("action, then dialog button")
            << QStringList{"Cancel", "Cancel"} << QList<int>{action, dialog} << QStringList{"Alt+A", "Alt+C"};
        QTest::newRow("dialog button, then action")
            << QStringList{"Cancel", "Cancel"} << QList<int>{dialog, action} << QStringList{"Alt+C", "Alt+A"};
        // Case does not matter: s and S are the same key.
        QTest::newRow("case-insensitive keys") << QStringList{"sun", "Sea"} << QList<int>{form, form} << QStringList{"Alt+S", "Alt+E"};
        // The last one takes X; each displaced object takes the next one's sequence: A takes Y
        // from B, B takes Z from D, and D moves to W.
        QTest::newRow("chain") << QStringList{"Xy", "Yz", "Zw", "X"} << QList<int>{action, form, -1, menu}
                               << QStringList{"Alt+Y", "Alt+Z", "Alt+W", "Alt+X"};
        // Lighter and later: gets nothing when every letter is taken by heavier objects.
        QTest::newRow("nothing left") << QStringList{"Ab", "Ba", "ab"} << QList<int>{dialog, dialog, secondary}
                                      << QStringList{"Alt+A", "Alt+B", ""};
        QTest::newRow("menu item beats form label")
            << QStringList{"Copy", "Cut", "Open", "Close"} << QList<int>{secondary, form, action, menu}
            << QStringList{"Alt+P", "Alt+U", "Alt+O", "Alt+C"};
    }

    void conflicts()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, sequences);

        std::vector<std::unique_ptr<Control>> controls;
        std::vector<MnemonicAttached *> live;
        for (int i = 0; i < labels.size(); ++i) {
            auto control = std::make_unique<Control>();
            if (types[i] >= 0) {
                control->mnemonic->setControlType(Type(types[i]));
            }
            control->mnemonic->setLabel(labels[i]);
            live.push_back(control->mnemonic);
            controls.push_back(std::move(control));
            verifyTable(live);
        }
        QStringList actual;
        for (const auto &control : controls) {
            actual << text(control->mnemonic->sequence());
        }
        QCOMPARE(actual, sequences);
    }

    // The displaced objects announce their new sequences last displaced first, each once,
    // and then the object that started the chain.
    void chainSignals()
    {
        auto a = makeControl(QStringLiteral("Xy"), MnemonicAttached::ActionElement);
        auto b = makeControl(QStringLiteral("Yz"), MnemonicAttached::FormLabel);
        auto c = makeControl(QStringLiteral("Zw"), MnemonicAttached::SecondaryControl);
        auto d = std::make_unique<Control>();
        d->mnemonic->setControlType(MnemonicAttached::MenuItem);

        QStringList order;
        const std::vector<std::pair<QString, MnemonicAttached *>> named
            = {{"a", a->mnemonic}, {"b", b->mnemonic}, {"c", c->mnemonic}, {"d", d->mnemonic}};
        for (const auto &[name, mnemonic] : named) {
            connect(mnemonic, &MnemonicAttached::sequenceChanged, this, [&order, name = name, mnemonic = mnemonic] {
                order << name + QLatin1Char('=') + text(mnemonic->sequence());
            });
        }
        d->mnemonic->setLabel(QStringLiteral("X"));
        QCOMPARE(order, (QStringList{"c=Alt+W", "b=Alt+Z", "a=Alt+Y", "d=Alt+X"}));
    }

    // A chain through fifty objects, each pushing the next one to its second letter.
    void longChain()
    {
        const int length = 49;
        std::vector<std::unique_ptr<Control>> controls;
        std::vector<MnemonicAttached *> live;
        // Object k has letter k at position k (weight 101 - k) and letter k + 1 after it.
        const auto letter = [](int k) {
            return QChar(0x4E00 + k);
        };
        for (int k = 1; k <= length; ++k) {
            const QString label = QString(k, QLatin1Char('-')) + letter(k) + letter(k + 1);
            controls.push_back(makeControl(label, MnemonicAttached::ActionElement));
            live.push_back(controls.back()->mnemonic);
            QCOMPARE(controls.back()->mnemonic->sequence(), QKeySequence(QStringLiteral("Alt+") + letter(k)));
        }
        controls.push_back(makeControl(QString(letter(1)), MnemonicAttached::ActionElement));
        live.push_back(controls.back()->mnemonic);
        QCOMPARE(controls.back()->mnemonic->sequence(), QKeySequence(QStringLiteral("Alt+") + letter(1)));
        for (int k = 1; k <= length; ++k) {
            QCOMPARE(controls[k - 1]->mnemonic->sequence(), QKeySequence(QStringLiteral("Alt+") + letter(k + 1)));
        }
        verifyTable(live);
    }

    // A disabled object gives its sequence up, and says so.
    void disableAndEnable()
    {
        auto control = makeControl(QStringLiteral("&File"), MnemonicAttached::MenuItem);
        MnemonicAttached *mnemonic = control->mnemonic;
        QSignalSpy sequenceSpy(mnemonic, &MnemonicAttached::sequenceChanged);
        QSignalSpy enabledSpy(mnemonic, &MnemonicAttached::enabledChanged);

        mnemonic->setEnabled(false);
        QVERIFY(mnemonic->sequence().isEmpty());
        QCOMPARE(sequenceSpy.count(), 1);
        QCOMPARE(enabledSpy.count(), 1);
        QCOMPARE(mnemonic->mnemonicLabel(), QStringLiteral("File"));
        QCOMPARE(MnemonicSequenceTable::self().holder(QKeySequence(QStringLiteral("Alt+F"))), nullptr);

        // Free for others meanwhile.
        auto other = makeControl(QStringLiteral("Find"), MnemonicAttached::ActionElement);
        QCOMPARE(text(other->mnemonic->sequence()), QStringLiteral("Alt+F"));

        mnemonic->setEnabled(true);
        QCOMPARE(text(mnemonic->sequence()), QStringLiteral("Alt+F"));
        QCOMPARE(text(other->mnemonic->sequence()), QStringLiteral("Alt+I"));
        QCOMPARE(sequenceSpy.count(), 2);
        QCOMPARE(enabledSpy.count(), 2);

        mnemonic->setEnabled(true);
        QCOMPARE(enabledSpy.count(), 2);
    }

    // An object pushed out with nothing left to take says that its sequence is gone.
    void displacedToNothing()
    {
        auto light = makeControl(QStringLiteral("X"), MnemonicAttached::ActionElement);
        QSignalSpy spy(light->mnemonic, &MnemonicAttached::sequenceChanged);
        auto heavy = makeControl(QStringLiteral("X"), MnemonicAttached::MenuItem);
        QCOMPARE(text(heavy->mnemonic->sequence()), QStringLiteral("Alt+X"));
        QVERIFY(light->mnemonic->sequence().isEmpty());
        QCOMPARE(spy.count(), 1);
    }

    // Who wins does not depend on whether QML sets the label or the control type first.
    void controlTypeOrder_data()
    {
        QTest::addColumn<bool>("labelFirst");
        QTest::newRow("control type first") << false;
        QTest::newRow("label first") << true;
    }

    void controlTypeOrder()
    {
        QFETCH(bool, labelFirst);
        auto action = makeControl(QStringLiteral("Cancel"), MnemonicAttached::ActionElement);
        QCOMPARE(text(action->mnemonic->sequence()), QStringLiteral("Alt+C"));

        Control dialog;
        QSignalSpy typeSpy(dialog.mnemonic, &MnemonicAttached::controlTypeChanged);
        if (labelFirst) {
            dialog.mnemonic->setLabel(QStringLiteral("Cancel"));
            QCOMPARE(text(dialog.mnemonic->sequence()), QStringLiteral("Alt+A"));
            dialog.mnemonic->setControlType(MnemonicAttached::DialogButton);
        } else {
            dialog.mnemonic->setControlType(MnemonicAttached::DialogButton);
            dialog.mnemonic->setLabel(QStringLiteral("Cancel"));
        }
        QCOMPARE(typeSpy.count(), 1);
        QCOMPARE(dialog.mnemonic->weight(), 401);
        QCOMPARE(text(dialog.mnemonic->sequence()), QStringLiteral("Alt+C"));
        QCOMPARE(text(action->mnemonic->sequence()), QStringLiteral("Alt+A"));
    }

    // Without a label a type change assigns nothing, and writing the same type changes nothing.
    void controlTypeWithoutLabel()
    {
        Control control;
        QSignalSpy typeSpy(control.mnemonic, &MnemonicAttached::controlTypeChanged);
        QSignalSpy sequenceSpy(control.mnemonic, &MnemonicAttached::sequenceChanged);
        control.mnemonic->setControlType(MnemonicAttached::SecondaryControl);
        QCOMPARE(typeSpy.count(), 0);
        QCOMPARE(control.mnemonic->weight(), 0);
        control.mnemonic->setControlType(MnemonicAttached::MenuItem);
        QCOMPARE(typeSpy.count(), 1);
        QCOMPARE(control.mnemonic->weight(), 250);
        QCOMPARE(sequenceSpy.count(), 0);
        QVERIFY(control.mnemonic->sequence().isEmpty());
    }

    // A destroyed object leaves the table at once; the next label can take its sequence.
    void destroyedObjectsLeave()
    {
        auto first = makeControl(QStringLiteral("Quit"), MnemonicAttached::MenuItem);
        QCOMPARE(text(first->mnemonic->sequence()), QStringLiteral("Alt+Q"));
        first.reset();
        QCOMPARE(MnemonicSequenceTable::self().entries().size(), 0);
        auto second = makeControl(QStringLiteral("Quiet"), MnemonicAttached::SecondaryControl);
        QCOMPARE(text(second->mnemonic->sequence()), QStringLiteral("Alt+Q"));
    }

    // Relabelling frees the old sequence before choosing a new one.
    void relabel()
    {
        auto control = makeControl(QStringLiteral("Open"), MnemonicAttached::ActionElement);
        auto other = makeControl(QStringLiteral("Open"), MnemonicAttached::ActionElement);
        QCOMPARE(text(other->mnemonic->sequence()), QStringLiteral("Alt+P"));
        control->mnemonic->setLabel(QStringLiteral("Print"));
        // P is held by an equal weight, so r; O stays free for the next one that asks.
        QCOMPARE(text(control->mnemonic->sequence()), QStringLiteral("Alt+R"));
        QCOMPARE(MnemonicSequenceTable::self().holder(QKeySequence(QStringLiteral("Alt+O"))), nullptr);
        verifyTable({control->mnemonic, other->mnemonic});
    }

    // Thousands of rows with few distinct letters: the table stays consistent.
    void manyLabels()
    {
        const QStringList words = {"Open", "Save", "Settings", "Search", "Send", "Share", "Select", "Sort", "Start", "Stop"};
        std::vector<std::unique_ptr<Control>> controls;
        std::vector<MnemonicAttached *> live;
        for (int i = 0; i < 3000; ++i) {
            controls.push_back(makeControl(words[i % words.size()] + QString::number(i % 7), Type(i % 5)));
            live.push_back(controls.back()->mnemonic);
        }
        verifyTable(live);
        for (int i = 0; i < 3000; i += 3) {
            controls[i]->mnemonic->setLabel(words[(i + 1) % words.size()]);
        }
        verifyTable(live);
        for (int i = 0; i < 3000; i += 2) {
            controls[i].reset();
        }
        live.clear();
        for (const auto &control : controls) {
            if (control) {
                live.push_back(control->mnemonic);
            }
        }
        verifyTable(live);
    }

    // Holding Alt in the window shows the underlined label, releasing it the plain one.
    void altInWindow()
    {
        QQuickWindow window;
        window.resize(100, 100);
        auto item = new QQuickItem(window.contentItem());
        auto mnemonic = new MnemonicAttached(item);
        mnemonic->setControlType(MnemonicAttached::MenuItem);
        mnemonic->setLabel(QStringLiteral("&File"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy richSpy(mnemonic, &MnemonicAttached::richTextLabelChanged);
        QSignalSpy activeSpy(mnemonic, &MnemonicAttached::activeChanged);
        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(mnemonic->active());
        QCOMPARE(mnemonic->richTextLabel(), QStringLiteral("<u>F</u>ile"));
        QCOMPARE(richSpy.count(), 1);
        QCOMPARE(activeSpy.count(), 1);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QVERIFY(!mnemonic->active());
        QCOMPARE(mnemonic->richTextLabel(), QStringLiteral("File"));
        QCOMPARE(richSpy.count(), 2);
        QCOMPARE(activeSpy.count(), 2);

        // Other keys leave it alone.
        QTest::keyClick(&window, Qt::Key_F);
        QCOMPARE(activeSpy.count(), 2);

        // Moved to another window, it follows that window's keys only.
        QQuickWindow other;
        other.resize(100, 100);
        item->setParentItem(other.contentItem());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(!mnemonic->active());
        QTest::keyPress(&other, Qt::Key_Alt);
        QVERIFY(mnemonic->active());
        QTest::keyRelease(&other, Qt::Key_Alt);
        QVERIFY(!mnemonic->active());
        QTest::keyRelease(&window, Qt::Key_Alt);
    }

    // A window rendered off-screen gets its keys through the window that shows it.
    void altInRenderedWindow()
    {
        class RedirectingControl : public QQuickRenderControl
        {
        public:
            QWindow *renderWindow(QPoint *) override
            {
                return shown;
            }
            QWindow *shown = nullptr;
        };

        QWindow shown;
        shown.resize(100, 100);
        RedirectingControl control;
        control.shown = &shown;
        QQuickWindow offscreen(&control);
        auto item = new QQuickItem(offscreen.contentItem());
        auto mnemonic = new MnemonicAttached(item);
        mnemonic->setLabel(QStringLiteral("Print"));
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));

        QTest::keyPress(&shown, Qt::Key_Alt);
        QVERIFY(mnemonic->active());
        QTest::keyRelease(&shown, Qt::Key_Alt);
        QVERIFY(!mnemonic->active());

        // Leaving goes by the same rule.
        delete item;
        QTest::keyPress(&shown, Qt::Key_Alt);
        QTest::keyRelease(&shown, Qt::Key_Alt);
    }

    // Many mnemonics share one window: those that left or were destroyed, also by a handler
    // of another one's signal while Alt goes round, are skipped; the others all follow.
    void altManyInWindow()
    {
        QQuickWindow window;
        window.resize(100, 100);
        std::vector<QPointer<QQuickItem>> items;
        for (int i = 0; i < 200; ++i) {
            auto item = new QQuickItem(window.contentItem());
            auto mnemonic = new MnemonicAttached(item);
            // A letter each, so that each gets a mnemonic to show.
            mnemonic->setLabel(QString(QChar(0x4E00 + i)));
            items.emplace_back(item);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 200; i += 2) {
            delete items[i];
        }
        const auto mnemonicOf = [&](int i) {
            return items[i] ? items[i]->findChild<MnemonicAttached *>() : nullptr;
        };
        // Taken out of the window: no longer follows it.
        QQuickItem outside;
        items[1]->setParentItem(&outside);
        // Whichever goes first destroys the other.
        connect(mnemonicOf(3), &MnemonicAttached::activeChanged, this, [&] {
            delete items[5];
        });
        connect(mnemonicOf(5), &MnemonicAttached::activeChanged, this, [&] {
            delete items[3];
        });

        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(!mnemonicOf(1)->active());
        QCOMPARE(int(!items[3]) + int(!items[5]), 1);
        int active = 0;
        for (int i = 7; i < 200; i += 2) {
            active += mnemonicOf(i)->active() ? 1 : 0;
        }
        QCOMPARE(active, 97);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QVERIFY(!mnemonicOf(199)->active());
        items[1]->setParentItem(window.contentItem());
        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(mnemonicOf(1)->active());
        QTest::keyRelease(&window, Qt::Key_Alt);
    }

    // Set from outside, active no longer follows the Alt key until it is cleared again.
    void activeByHand()
    {
        QQuickWindow window;
        window.resize(100, 100);
        auto item = new QQuickItem(window.contentItem());
        auto mnemonic = new MnemonicAttached(item);
        mnemonic->setLabel(QStringLiteral("Help"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy activeSpy(mnemonic, &MnemonicAttached::activeChanged);
        mnemonic->setActive(false);
        QCOMPARE(activeSpy.count(), 0);
        mnemonic->setActive(true);
        QCOMPARE(activeSpy.count(), 1);
        QCOMPARE(mnemonic->richTextLabel(), QStringLiteral("<u>H</u>elp"));
        QTest::keyPress(&window, Qt::Key_Alt);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QVERIFY(mnemonic->active());
        QCOMPARE(activeSpy.count(), 1);
        QCOMPARE(mnemonic->richTextLabel(), QStringLiteral("<u>H</u>elp"));

        mnemonic->setActive(false);
        QCOMPARE(activeSpy.count(), 2);
        QCOMPARE(mnemonic->richTextLabel(), QStringLiteral("Help"));
        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(mnemonic->active());
        QTest::keyRelease(&window, Qt::Key_Alt);
        QVERIFY(!mnemonic->active());
    }

    // Without an underlined label there is nothing to show: Alt changes nothing, while a
    // neighbour with a mnemonic in the same window does follow it.
    void altWithoutMnemonic()
    {
        QQuickWindow window;
        window.resize(100, 100);
        auto item = new QQuickItem(window.contentItem());
        auto mnemonic = new MnemonicAttached(item);
        mnemonic->setLabel(QStringLiteral("..."));
        auto neighbour = new MnemonicAttached(new QQuickItem(window.contentItem()));
        neighbour->setLabel(QStringLiteral("Edit"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy activeSpy(mnemonic, &MnemonicAttached::activeChanged);
        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(neighbour->active());
        QCOMPARE(activeSpy.count(), 0);
        QVERIFY(!mnemonic->active());
        QTest::keyRelease(&window, Qt::Key_Alt);
        QVERIFY(!neighbour->active());
    }
};

QUILLORA_TEST_MAIN(TestMnemonicAttached)

#include "tst_mnemonicattached.moc"
