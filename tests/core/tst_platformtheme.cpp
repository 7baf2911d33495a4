/*
 * Builds small trees of items, attaches themes to some nodes and checks which shared record each
 * theme uses, what it reads from it and which signals it emits. Most tests create the tree and
 * themes, call settle() so that pending refreshes have run, make one change through a setter, a
 * move, an event or a deletion, and compare again. Owners must not be compared before settle(),
 * because themes move to another record only during those refreshes. Data functions supply the
 * rows, and Qt Test runs the matching test once for each. Expected colours come back to a few
 * defaults: text #31363b, background #eff0f1, link and highlight #2196f3.
 */
#include "platformthemefixture.h"
#include "quilloratest.h"

#include <QQuickWindow>

#include <algorithm>
#include <map>
#include <memory>

using namespace ThemeTesting;

// The record each theme uses and what it reads from it: inheritance, custom colours, the
// palette and the change events.
class tst_PlatformTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other test functions, so the setup is in place before a
    // tree or theme is made.
    void initTestCase()
    {
        setUpThemeTests(this);
    }

    // The list is in the expected order of registration, so each id must lie below the one before
    // it. The comparison is strict but does not ask for neighbouring numbers, since other code may
    // register types in between.
    void eventTypesInLoadOrder()
    {
        const int types[] = {DataChangedEvent::type, ColorSetChangedEvent::type, ColorGroupChangedEvent::type, ColorChangedEvent::type,
                             FontChangedEvent::type};
        // Qt hands out registered types from the top down.
        for (int i = 0; i < 5; ++i) {
            // QEvent::registerEventType() returns -1 when no id is left, which this range check
            // would catch.
            QVERIFY(types[i] >= QEvent::User && types[i] <= QEvent::MaxUser);
            if (i > 0) {
                QVERIFY2(types[i] < types[i - 1], qPrintable(QString::number(i)));
            }
        }
    }

    void freshThemeOwnsEmptyRecord()
    {
        // Locals are destroyed in reverse order, so the theme goes before the item it was built
        // on.
        QQuickItem item;
        // The base class fills nothing: every colour stays invalid.
        PlatformTheme theme(&item);
        const std::shared_ptr<PlatformThemeData> record = recordOf(&theme);
        QVERIFY(record);
        QCOMPARE(record->ownerTheme(), &theme);
        // A theme that owns its record is also listed among those sharing it, so the list holds
        // one entry here and not zero.
        QCOMPARE(record->sharingThemes(), QVector<PlatformTheme *>{&theme});
        QCOMPARE(theme.colorSet(), PlatformTheme::Window);
        QCOMPARE(theme.colorGroup(), PlatformTheme::Normal);
        QCOMPARE(theme.inherit(), true);
        const QMetaObject *mo = theme.metaObject();
        // Property indexes follow the order of declaration, so the loop covers textColor,
        // hoverColor and what is declared between them. A new colour property has to stand inside
        // that span to be checked here.
        for (int i = mo->indexOfProperty("textColor"); i <= mo->indexOfProperty("hoverColor"); ++i) {
            QVERIFY2(!mo->property(i).read(&theme).value<QColor>().isValid(), mo->property(i).name());
        }
    }

    // Every themed node of one fixed tree, its themes created in different orders: the
    // owners come out the same once the refreshes have run.
    void inheritance_data()
    {
        QTest::addColumn<QStringList>("order");
        // Top down, each theme can find its owner when it is made. Bottom up, the deeper themes
        // exist first and have to give up their early records once an ancestor gets a theme. The
        // mixed order has both cases in one tree.
        QTest::newRow("top down") << QStringList{"root", "a1", "b", "b1", "b1x", "obj", "objChild"};
        QTest::newRow("bottom up") << QStringList{"objChild", "obj", "b1x", "b1", "b", "a1", "root"};
        QTest::newRow("mixed") << QStringList{"b1x", "root", "objChild", "a1", "b1", "obj", "b"};
    }

    void inheritance()
    {
        QFETCH(QStringList, order);
        Tree t;
        // Brackets hold the children of a node. The names with a leading dot, obj and objChild,
        // are the plain objects among the items. Node a never gets a theme, so a1 has to look past
        // it to reach root.
        t.build("root(a(a1) b(b1(b1x)) .obj(.objChild))");
        for (const QString &name : order) {
            PlatformTheme *theme = t.theme(name);
            // Inheritance is switched off as soon as the theme of b exists, not after the loop. In
            // the top-down order b1 and b1x are then made below a finished owner; in the bottom-up
            // order they already exist and have to move to b afterwards.
            if (name == QLatin1String("b")) {
                theme->setInherit(false);
            }
        }
        settle();

        const QStringList themed{"root", "a1", "b", "b1", "b1x", "obj", "objChild"};
        QStringList owners;
        for (const QString &name : themed) {
            owners << name + QLatin1Char('=') + t.owner(name);
        }
        // Owners are the themes that hold the record, not the nearest theme above: b1x reports b
        // although b1 lies between them.
        QCOMPARE(owners, (QStringList{"root=root", "a1=root", "b=b", "b1=b", "b1x=b", "obj=root", "objChild=root"}));
        // The record is really shared: the owner's custom colour shows through the plain objects too.
        t.theme("root")->setCustomTextColor(QColor("#ff0000"));
        QCOMPARE(hex(t.theme("objChild")->textColor()), QStringLiteral("#ff0000"));
        // b has a record of its own, so the red written to the record of root stops there and b1x
        // keeps the default text colour.
        QCOMPARE(hex(t.theme("b1x")->textColor()), QStringLiteral("#31363b"));
    }

    void reparenting_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("newParent"); // empty: no parent item
        QTest::addColumn<QStringList>("owners"); // of x, x1, r2, z once settled

        // Before each move x and x1 use the record of r1, and r2 and z that of r2. Here x takes x1
        // along, although x1 itself was not moved.
        QTest::newRow("to another owner") << "x"
                                          << "r2" << QStringList{"r2", "r2", "r2", "r2"};
        // z only shares the record of r2, so x ends up with r2 as owner and not z.
        QTest::newRow("under a sharing theme") << "x"
                                               << "z" << QStringList{"r2", "r2", "r2", "r2"};
        // y has no theme and is passed over; the search goes on to r1, so nothing changes.
        QTest::newRow("under an item without theme") << "x"
                                                     << "y" << QStringList{"r1", "r1", "r2", "r2"};
        // w lies below r1 but does not inherit, so it owns a record and the search from x ends
        // there.
        QTest::newRow("under a theme that does not inherit") << "x"
                                                             << "w" << QStringList{"w", "w", "r2", "r2"};
        // No theme is found above x in the new place. It then stays with the record of r1 instead
        // of starting a new one, and x1 stays with it.
        QTest::newRow("into a tree without themes keeps the record") << "x"
                                                                     << "lone" << QStringList{"r1", "r1", "r2", "r2"};
        QTest::newRow("out of every tree keeps the record") << "x"
                                                            << "" << QStringList{"r1", "r1", "r2", "r2"};
        // Only the moved theme changes its owner; its former parent x stays with r1.
        QTest::newRow("child alone") << "x1"
                                     << "r2" << QStringList{"r1", "r2", "r2", "r2"};
        // r2 owned a record only because no theme was above it. Below x1 it finds the record of
        // r1, gives up its own and takes z along. A theme with inheritance off, such as w, would
        // have kept its record.
        QTest::newRow("an owner moves into a tree") << "r2"
                                                    << "x1" << QStringList{"r1", "r1", "r1", "r1"};
    }

    void reparenting()
    {
        QFETCH(QString, item);
        QFETCH(QString, newParent);
        QFETCH(QStringList, owners);

        Tree t;
        t.item("r1");
        t.item("x", "r1");
        t.item("x1", "x");
        t.item("y", "r1");
        t.item("w", "r1");
        t.item("r2");
        t.item("z", "r2");
        t.item("lone");
        // y and lone are left out on purpose: the rows that move x there need items without a
        // theme.
        for (const char *name : {"r1", "x", "x1", "w", "r2", "z"}) {
            t.theme(QString::fromLatin1(name));
        }
        t.theme("w")->setInherit(false);
        settle();
        // The start is checked first, because several rows expect some owners to stay as they are
        // and would mean nothing if the tree began in another state.
        QCOMPARE((QStringList{t.owner("x"), t.owner("x1"), t.owner("r2"), t.owner("z")}), (QStringList{"r1", "r1", "r2", "r2"}));

        // setParentItem() changes the visual parent only and leaves the QObject parent alone, so
        // the new owners show that the search follows parent items. A null parent item takes x out
        // of the item tree.
        qobject_cast<QQuickItem *>(t.nodes.value(item))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value(newParent)));
        settle();
        QCOMPARE((QStringList{t.owner("x"), t.owner("x1"), t.owner("r2"), t.owner("z")}), owners);
    }

    void themeOutlivesItsOwner()
    {
        // p and q get no themes, so when c is moved below them the search finds no owner to
        // replace the deleted one.
        Tree t;
        t.item("root");
        t.item("c", "root");
        t.item("p");
        t.item("q");
        t.theme("root");
        PlatformTheme *c = t.theme("c");
        settle();
        // This shared pointer keeps the record alive for the checks below, even after the themes
        // have let go of it.
        const std::shared_ptr<PlatformThemeData> record = recordOf(c);
        QCOMPARE(t.owner("c"), QStringLiteral("root"));

        // Out of the owner's item tree and out of its QObject tree, so it survives the owner.
        qobject_cast<QQuickItem *>(t.nodes.value("c"))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("p")));
        t.nodes.value("c")->setParent(t.nodes.value("p"));
        // The node is taken out of both containers of the tree before it is deleted, so that
        // neither keeps a dangling pointer.
        t.roots.removeOne(t.nodes.value("root"));
        delete t.nodes.take("root");
        settle();

        // The owner's destruction clears the owner pointer and removes it from the sharing list,
        // but the record and its colours stay usable for c.
        QCOMPARE(recordOf(c), record);
        QVERIFY(!record->ownerTheme());
        QCOMPARE(record->sharingThemes(), QVector<PlatformTheme *>{c});
        QCOMPARE(hex(c->textColor()), QStringLiteral("#31363b"));

        // Searching again finds no owner and keeps the orphaned record.
        qobject_cast<QQuickItem *>(t.nodes.value("c"))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("q")));
        settle();
        QCOMPARE(recordOf(c), record);

        // Nobody can change it any more: requests stay requests, custom colours stay local.
        c->setColorSet(PlatformTheme::View);
        c->setCustomBackgroundColor(QColor("#ff0000"));
        QCOMPARE(c->colorSet(), PlatformTheme::Window);
        QCOMPARE(hex(c->backgroundColor()), QStringLiteral("#ff0000"));
        QCOMPARE(hex(record->color(PlatformThemeData::BackgroundColor)), QStringLiteral("#eff0f1"));

        // Until the theme stops inheriting and takes a record of its own, requests and all.
        c->setInherit(false);
        // The View request and the red background made above now go into the new record. The
        // custom colour wins over the set: without it the background would be the View colour
        // #fcfcfc, as in colourRequests.
        QCOMPARE(recordOf(c)->ownerTheme(), c);
        QCOMPARE(c->colorSet(), PlatformTheme::View);
        QCOMPARE(hex(recordOf(c)->color(PlatformThemeData::BackgroundColor)), QStringLiteral("#ff0000"));
        QCOMPARE(hex(c->textColor()), QStringLiteral("#31363b"));
        // On taking its own record, c has left the list of the old one, which now has neither an
        // owner nor a sharer.
        QVERIFY(record->sharingThemes().isEmpty());
    }

    // root -> child -> grandchild, root -> sibling; one custom text colour on one theme.
    void customColours_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("childOwns");
        QTest::addColumn<QStringList>("seen"); // textColor of root, child, grandchild, sibling
        QTest::addColumn<QString>("rootRecord");

        const QString red = QStringLiteral("#ff0000");
        const QString base = QStringLiteral("#31363b");
        // The owner writes into the shared record, so all four themes see the colour at once.
        QTest::newRow("on the owner") << "root" << false << QStringList{red, red, red, red} << red;
        // An inheriting theme keeps the colour to itself. The grandchild reads the record of root
        // and not its parent theme, so it stays at the default.
        QTest::newRow("on an inheriting theme") << "child" << false << QStringList{base, red, base, base} << base;
        QTest::newRow("on a leaf") << "grandchild" << false << QStringList{base, base, red, base} << base;
        // Here child owns a record and grandchild shares it, so both turn red while root and
        // sibling stay as they were.
        QTest::newRow("on an owner inside the tree") << "child" << true << QStringList{base, red, red, base} << base;
    }

    void customColours()
    {
        QFETCH(QString, target);
        QFETCH(bool, childOwns);
        QFETCH(QStringList, seen);
        QFETCH(QString, rootRecord);

        Tree t;
        t.item("root");
        t.item("child", "root");
        t.item("grandchild", "child");
        t.item("sibling", "root");
        for (const char *name : {"root", "child", "grandchild", "sibling"}) {
            t.theme(QString::fromLatin1(name));
        }
        // Turning inheritance off gives child its own record, and settle() then lets grandchild
        // move to it. Without that wait the colour could be set while grandchild still reads from
        // root. For the other rows the call passes true, the value a new theme already has.
        t.theme("child")->setInherit(!childOwns);
        settle();

        t.theme(target)->setCustomTextColor(QColor("#ff0000"));
        QCOMPARE((QStringList{hex(t.theme("root")->textColor()), hex(t.theme("child")->textColor()),
                              hex(t.theme("grandchild")->textColor()), hex(t.theme("sibling")->textColor())}),
                 seen);
        // Reading the record directly tells a colour stored in it from one held by a single theme,
        // which the getters alone do not show.
        QCOMPARE(hex(recordOf(t.theme("root"))->color(PlatformThemeData::TextColor)), rootRecord);
        // Other slots are untouched.
        QCOMPARE(hex(t.theme(target)->backgroundColor()), QStringLiteral("#eff0f1"));
    }

    // A colour slot can be set from two sides: setCustomTextColor() for the user and
    // setTextColor() for the theme implementation. The custom one wins in either case while it is
    // set, and both act on the record only when called on its owner.
    void customColourBeatsThemeSide()
    {
        Tree t;
        t.item("root");
        t.item("child", "root");
        PlatformTheme *root = t.theme("root");
        PlatformTheme *child = t.theme("child");
        settle();

        root->setCustomTextColor(QColor("#ff0000"));
        // The call is made on the owner but finds the slot taken by a custom colour, so the blue
        // is dropped and red stays.
        root->setTextColor(QColor("#0000ff"));
        QCOMPARE(hex(root->textColor()), QStringLiteral("#ff0000"));
        QCOMPARE(hex(child->textColor()), QStringLiteral("#ff0000"));

        // A reset on the owner leaves the shared slot transparent, not the theme's colour.
        root->setCustomTextColor(QColor());
        // An invalid QColor means reset. The child shows the same transparent value because it
        // reads the slot and holds no colour of its own.
        QCOMPARE(hex(root->textColor()), QStringLiteral("#00000000"));
        QCOMPARE(hex(child->textColor()), QStringLiteral("#00000000"));

        // Until the theme implementation sets it again.
        root->setTextColor(QColor("#0000ff"));
        QCOMPARE(hex(child->textColor()), QStringLiteral("#0000ff"));

        // An inheriting theme's theme-side setter changes nothing.
        child->setBackgroundColor(QColor("#00ff00"));
        QCOMPARE(hex(child->backgroundColor()), QStringLiteral("#eff0f1"));
    }

    // root -> child -> leaf. A request on the owner applies at once; on an inheriting theme it
    // waits until that theme owns a record, and the leaf follows it there.
    void colourRequests_data()
    {
        // reportedBefore is what the target reports right after the request: the requested value
        // on an owner, the value of the shared record on an inheriting theme.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("reportedBefore");
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after"); // once the target stops inheriting
        QTest::addColumn<QString>("leaf"); // once that has settled

        // root already owns its record, so the request shows at once and the later
        // setInherit(false) changes nothing: the background is #fcfcfc in all three columns.
        QTest::newRow("set on the owner") << "root" << QByteArray("colorSet") << int(PlatformTheme::View) << int(PlatformTheme::View)
                                          << QByteArray("backgroundColor") << "#fcfcfc"
                                          << "#fcfcfc"
                                          << "#fcfcfc";
        // child goes on reporting Window and #eff0f1 while it shares the record of root. Once it
        // has its own, the View request is applied and the background becomes #fcfcfc.
        QTest::newRow("set on an inheriting theme") << "child" << QByteArray("colorSet") << int(PlatformTheme::View)
                                                    << int(PlatformTheme::Window) << QByteArray("backgroundColor") << "#eff0f1"
                                                    << "#fcfcfc"
                                                    << "#fcfcfc";
        QTest::newRow("complementary set on an inheriting theme") << "child" << QByteArray("colorSet") << int(PlatformTheme::Complementary)
                                                                  << int(PlatformTheme::Window) << QByteArray("textColor") << "#31363b"
                                                                  << "#eff0f1"
                                                                  << "#eff0f1";
        QTest::newRow("group on the owner") << "root" << QByteArray("colorGroup") << int(PlatformTheme::Disabled)
                                            << int(PlatformTheme::Disabled) << QByteArray("textColor") << "#2b2d2f"
                                            << "#2b2d2f"
                                            << "#2b2d2f";
        // The group changes the colour within the same set. The inactive highlight #8ac5f3 has
        // half the HSV saturation of #2196f3: 105/243 against 210/243.
        QTest::newRow("group on an inheriting theme") << "child" << QByteArray("colorGroup") << int(PlatformTheme::Inactive)
                                                      << int(PlatformTheme::Normal) << QByteArray("highlightColor") << "#2196f3"
                                                      << "#8ac5f3"
                                                      << "#8ac5f3";
    }

    void colourRequests()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(int, reportedBefore);
        QFETCH(QByteArray, colour);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, leaf);

        Tree t;
        t.item("root");
        t.item("child", "root");
        t.item("leaf", "child");
        for (const char *name : {"root", "child", "leaf"}) {
            t.theme(QString::fromLatin1(name));
        }
        settle();
        PlatformTheme *theme = t.theme(target);

        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // row fails here.
        QVERIFY(theme->setProperty(property.constData(), value));
        QCOMPARE(theme->property(property.constData()).toInt(), reportedBefore);
        QCOMPARE(hex(theme->property(colour.constData()).value<QColor>()), before);

        // The target takes its own record inside this call, so its value and colour are checked
        // without settle(). The leaf only follows during the refresh, which is why its checks come
        // after the next settle().
        theme->setInherit(false);
        QCOMPARE(theme->property(property.constData()).toInt(), value);
        QCOMPARE(hex(theme->property(colour.constData()).value<QColor>()), after);

        settle();
        QCOMPARE(t.theme("leaf")->property(property.constData()).toInt(), value);
        QCOMPARE(hex(t.theme("leaf")->property(colour.constData()).value<QColor>()), leaf);
    }

    // Events sent by hand to an inheriting theme: which ones it takes, and what it emits.
    void eventHandling_data()
    {
        // The numbers in kind select the event in the switch of eventHandling(), so rows and cases
        // have to be changed together.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("expectedSignals");

        // A theme takes a data change only from the theme it names as origin. An event from root
        // is refused, and the record it carries is not adopted.
        QTest::newRow("data changed, other origin") << 0 << false << QStringList{};
        QTest::newRow("data changed, own origin")
            << 1 << true << QStringList{"colorSetChanged", "colorGroupChanged", "defaultFontChanged", "smallFontChanged"};
        QTest::newRow("colour set changed") << 2 << true << QStringList{"colorSetChanged"};
        QTest::newRow("colour group changed") << 3 << true << QStringList{"colorGroupChanged"};
        // The event counts as handled, yet no signal is emitted during the call. The test compares
        // without settle(), so it sees only what is emitted while the event is being delivered.
        QTest::newRow("colour changed") << 4 << true << QStringList{};
        QTest::newRow("font changed") << 5 << true << QStringList{"defaultFontChanged", "smallFontChanged"};
        // QObject::event() passes types from QEvent::User upwards to customEvent() and returns
        // true; for a type such as Hide it returns false. Both rows show that unknown events still
        // reach the base class.
        QTest::newRow("custom event, to QObject") << 6 << true << QStringList{};
        QTest::newRow("other event, to QObject") << 7 << false << QStringList{};
    }

    void eventHandling()
    {
        QFETCH(int, kind);
        QFETCH(bool, handled);
        QFETCH(QStringList, expectedSignals);

        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        const std::shared_ptr<PlatformThemeData> record = recordOf(a);
        // A copy taken before the event, to compare with afterwards. The log is attached after the
        // setup, so signals from creating the themes do not count.
        const QVector<PlatformTheme *> sharing = record->sharingThemes();
        SignalLog log(a);

        // sendEvent() does not take ownership of the event, so the unique_ptr deletes it after the
        // call.
        std::unique_ptr<QEvent> event;
        switch (kind) {
        case 0:
            event = std::make_unique<DataChangedEvent>(root, nullptr, std::make_shared<PlatformThemeData>(root));
            break;
        case 1:
            // Old and new record are the same here, so the theme leaves the sharing list and joins
            // it again at the end without changing its record.
            event = std::make_unique<DataChangedEvent>(a, record, record);
            break;
        case 2:
            // The event claims a change to Tooltip while the record still holds Window. The checks
            // below expect Window, as the event is only a notice to read the record again.
            event = std::make_unique<ColorSetChangedEvent>(root, PlatformTheme::Window, PlatformTheme::Tooltip);
            break;
        case 3:
            event = std::make_unique<ColorGroupChangedEvent>(root, PlatformTheme::Normal, PlatformTheme::Disabled);
            break;
        case 4:
            event = std::make_unique<ColorChangedEvent>(root, QColor("#000000"), QColor("#ffffff"));
            break;
        case 5:
            event = std::make_unique<FontChangedEvent>(root, QFont(), QFont(QStringLiteral("Serif"), 31));
            break;
        case 6:
            event = std::make_unique<QEvent>(QEvent::User);
            break;
        default:
            event = std::make_unique<QEvent>(QEvent::Hide);
            break;
        }
        QCOMPARE(QCoreApplication::sendEvent(a, event.get()), handled);
        QCOMPARE(log.names, expectedSignals);
        // The values come from the record, never from the event.
        QCOMPARE(a->colorSet(), PlatformTheme::Window);
        QCOMPARE(a->colorGroup(), PlatformTheme::Normal);
        QCOMPARE(recordOf(a), record);
        if (kind == 1) {
            // Taken out and put back: the theme is now the last one to share the record.
            QCOMPARE(record->sharingThemes(), (QVector<PlatformTheme *>{root, a}));
        } else {
            QCOMPARE(record->sharingThemes(), sharing);
        }
    }

    void resetOfUnsetCustomColourIsSilent_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("owner") << "root";
        QTest::newRow("inheriting") << "a";
    }

    void resetOfUnsetCustomColourIsSilent()
    {
        QFETCH(QString, target);
        Tree t;
        t.ownerAndSharer();
        SignalLog log(t.theme(target));
        t.theme(target)->setCustomTextColor(QColor());
        // Both ways of clearing a colour are tried: the setter with an invalid colour for the
        // text, and the property's RESET function for the link. QMetaProperty::reset() returns
        // false if a property has none.
        QVERIFY(
            t.theme(target)->metaObject()->property(t.theme(target)->metaObject()->indexOfProperty("linkColor")).reset(t.theme(target)));
        // Signals that are put off until the refresh would show up in the log only after this.
        settle();
        QCOMPARE(log.names, QStringList{});
        // The record keeps the theme's colour; only a reset of a set colour clears the slot.
        QCOMPARE(hex(t.theme("root")->textColor()), QStringLiteral("#31363b"));
        QCOMPARE(hex(t.theme("root")->linkColor()), QStringLiteral("#2196f3"));
    }

    void visitedLinkColour_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("afterReset");
        // On the owner the reset clears the slot in the record and leaves it transparent. An
        // inheriting theme only drops its own colour and reads the untouched slot again, whose
        // default is #2196f3.
        QTest::newRow("owner") << "root"
                               << "#00000000";
        QTest::newRow("inheriting") << "a"
                                    << "#2196f3";
    }

    void visitedLinkColour()
    {
        QFETCH(QString, target);
        QFETCH(QString, afterReset);
        Tree t;
        t.item("root");
        t.item("a", "root");
        t.theme("root");
        PlatformTheme *theme = t.theme(target);
        // In the row for root this creates the second theme, so both rows run on the same pair. In
        // the row for a it already exists.
        t.theme("a");
        settle();

        // The colour is written through the property and read through both property and getter, so
        // a property wired to another slot would be noticed. The link and text checks below would
        // catch a write that spilled over.
        const QMetaProperty property = theme->metaObject()->property(theme->metaObject()->indexOfProperty("visitedLinkColor"));
        QVERIFY(property.write(theme, QColor("#123456")));
        QCOMPARE(hex(property.read(theme).value<QColor>()), QStringLiteral("#123456"));
        QCOMPARE(hex(theme->visitedLinkColor()), QStringLiteral("#123456"));
        QCOMPARE(hex(theme->linkColor()), QStringLiteral("#2196f3"));
        QCOMPARE(hex(theme->textColor()), QStringLiteral("#31363b"));
        QCOMPARE(hex(theme->palette().color(QPalette::LinkVisited)), QStringLiteral("#123456"));

        QVERIFY(property.reset(theme));
        QCOMPARE(hex(theme->visitedLinkColor()), afterReset);
    }

    // Each slot writes its palette roles, in every colour group, and no others.
    void paletteRoles_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QList<int>>("roles");

        // An empty list is an expectation too: setting that colour must leave all the compared
        // palette roles alone.
        const QList<QPair<const char *, QList<int>>> rows{
            {"textColor", {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}},
            {"disabledTextColor", {}},
            {"highlightedTextColor", {QPalette::HighlightedText}},
            {"activeTextColor", {}},
            {"linkColor", {QPalette::Link}},
            {"visitedLinkColor", {QPalette::LinkVisited}},
            {"negativeTextColor", {}},
            {"neutralTextColor", {}},
            {"positiveTextColor", {}},
            {"backgroundColor", {QPalette::Window, QPalette::Base, QPalette::Button}},
            {"alternateBackgroundColor", {QPalette::AlternateBase}},
            {"highlightColor", {QPalette::Highlight}},
            {"activeBackgroundColor", {}},
            {"linkBackgroundColor", {}},
            {"visitedLinkBackgroundColor", {}},
            {"negativeBackgroundColor", {}},
            {"neutralBackgroundColor", {}},
            {"positiveBackgroundColor", {}},
            {"focusColor", {}},
            {"hoverColor", {}},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.first) << QByteArray(row.first) << row.second;
        }
    }

    void paletteRoles()
    {
        QFETCH(QByteArray, property);
        QFETCH(QList<int>, roles);

        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        // a shares the record of root, so this palette is also the starting point for a. It serves
        // as the expected value for the roles that the slot does not write.
        const QPalette before = root->palette();

        // On an inheriting theme: its own palette only.
        QVERIFY(a->setProperty(property.constData(), QColor("#123456")));
        const QPalette palette = a->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::PlaceholderText) {
                continue; // Qt derives it from Text
            }
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                // For linkColor, the role Link must be #123456 in all three groups, while Text and
                // the others must equal the earlier palette.
                const QString expected
                    = roles.contains(role) ? QStringLiteral("#123456") : hex(before.color(group, QPalette::ColorRole(role)));
                QCOMPARE(hex(palette.color(group, QPalette::ColorRole(role))), expected);
            }
        }
        QCOMPARE(root->palette(), before);

        // On the owner: written into the record's palette.
        QVERIFY(root->setProperty(property.constData(), QColor("#654321")));
        for (int role : roles) {
            // Reading the Disabled group would reveal a write that reached the active colours
            // only. For a slot without roles the loop does nothing.
            QCOMPARE(hex(recordOf(root)->palette().color(QPalette::Disabled, QPalette::ColorRole(role))), QStringLiteral("#654321"));
        }
    }

    // setPalette() must have no effect: the text role stays #31363b after a red palette is passed
    // in. The icon colouring flag is stored, but without any signal. settle() runs before the log
    // is read, so late signals would be seen as well.
    void setPaletteAndIconColoringAreQuiet()
    {
        Tree t;
        t.item("root");
        PlatformTheme *theme = t.theme("root");
        settle();
        SignalLog log(theme);

        QPalette red;
        red.setColor(QPalette::Text, QColor("#ff0000"));
        theme->setPalette(red);
        QVERIFY(!theme->supportsIconColoring());
        theme->setSupportsIconColoring(true);
        settle();
        QCOMPARE(log.names, QStringList{});
        QVERIFY(theme->supportsIconColoring());
        QCOMPARE(hex(theme->palette().color(QPalette::Text)), QStringLiteral("#31363b"));
    }

    // root -> a. A data-changed event made by other code moves a into the list of a record it
    // does not use; destroyed, a leaves that list too, so that the record's later changes are
    // not sent to it.
    // Themes without an owner above them each own a record that starts with nothing but the
    // defaults, read alike by all; a write to one reaches that theme and those that inherit
    // from it, and no other, palettes included.
    void defaultsUnderUnthemedRoot_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<bool>("bottomUp");

        // The text in change picks the branch in the test, and a value that no branch names takes
        // the last one, as "own set" does. The list names the themes that must show the new
        // values; the others must still show the defaults.
        QTest::newRow("custom colour of an owner") << "a"
                                                   << "text" << QStringList{"a", "a1", "a11"} << false;
        QTest::newRow("custom colour of an owner, made bottom up") << "a"
                                                                   << "text" << QStringList{"a", "a1", "a11"} << true;
        // a1 shares the record of a, so its custom colour stays local and a11 below it does not
        // change.
        QTest::newRow("custom colour of an inheriting theme") << "a1"
                                                              << "text" << QStringList{"a1"} << false;
        QTest::newRow("custom background of a lone owner") << "c"
                                                           << "background" << QStringList{"c"} << false;
        QTest::newRow("colour set of an owner") << "b"
                                                << "colorSet" << QStringList{"b", "b1"} << false;
        QTest::newRow("colour group of an owner") << "a"
                                                  << "colorGroup" << QStringList{"a", "a1", "a11"} << true;
        // a1 stops sharing with a and becomes an owner, so a11, the nearest inheriting theme below
        // it, goes along while a keeps the defaults.
        QTest::newRow("an inheriting theme takes its own set") << "a1"
                                                               << "own set" << QStringList{"a1", "a11"} << false;
    }

    void defaultsUnderUnthemedRoot()
    {
        QFETCH(QString, target);
        QFETCH(QString, change);
        QFETCH(QStringList, changed);
        QFETCH(bool, bottomUp);

        Tree t;
        t.build("root(a(a1(a11)) b(b1) c)");
        QStringList themed{"a", "a1", "a11", "b", "b1", "c"};
        if (bottomUp) {
            std::reverse(themed.begin(), themed.end());
        }
        t.themes(themed);
        settle();
        // The whole test rests on this: with a theme on root, a, b and c would share one record
        // instead of owning three.
        QVERIFY(!themeOf(t.nodes.value("root"), false));

        // Colours are read both through the getters and from the palette, so a change that reached
        // one but not the other would make two values unequal.
        struct Seen {
            QString text, background, highlight, paletteText, paletteWindow, paletteHighlight;
            bool operator==(const Seen &other) const
            {
                return text == other.text && background == other.background && highlight == other.highlight
                    && paletteText == other.paletteText && paletteWindow == other.paletteWindow
                    && paletteHighlight == other.paletteHighlight;
            }
        };
        const auto seen = [&t](const QString &name) {
            PlatformTheme *theme = t.theme(name);
            const QPalette palette = theme->palette();
            return Seen{hex(theme->textColor()),
                        hex(theme->backgroundColor()),
                        hex(theme->highlightColor()),
                        hex(palette.color(QPalette::Text)),
                        hex(palette.color(QPalette::Window)),
                        hex(palette.color(QPalette::Highlight))};
        };
        const Seen defaults{"#31363b", "#eff0f1", "#2196f3", "#31363b", "#eff0f1", "#2196f3"};
        QStringList owners;
        for (const QString &name : {"a", "a1", "a11", "b", "b1", "c"}) {
            QVERIFY2(seen(name) == defaults, qPrintable(name));
            // Fonts are compared with those of a because the test assumes no fixed default font.
            QCOMPARE(t.theme(name)->defaultFont(), t.theme("a")->defaultFont());
            QCOMPARE(t.theme(name)->smallFont(), t.theme("a")->smallFont());
            owners << t.owner(name);
        }
        // Each subtree still has a record of its own.
        QCOMPARE(owners, (QStringList{"a", "a", "a", "b", "b", "c"}));
        // The records are compared as pointers as well, since equal colours alone would not show
        // whether they are separate.
        QVERIFY(recordOf(t.theme("a")) != recordOf(t.theme("b")));

        // The logs start after the first settle(), so they hold only signals caused by the change
        // below. A std::map is used because QMap needs values that can be copied, which a
        // unique_ptr cannot.
        std::map<QString, std::unique_ptr<SignalLog>> logs;
        for (const QString &name : {"a", "a1", "a11", "b", "b1", "c"}) {
            logs[name] = std::make_unique<SignalLog>(t.theme(name));
        }
        PlatformTheme *theme = t.theme(target);
        if (change == QLatin1String("text")) {
            theme->setCustomTextColor(QColor("#ff0000"));
        } else if (change == QLatin1String("background")) {
            theme->setCustomBackgroundColor(QColor("#00ff00"));
        } else if (change == QLatin1String("colorSet")) {
            theme->setColorSet(PlatformTheme::Complementary);
        } else if (change == QLatin1String("colorGroup")) {
            theme->setColorGroup(PlatformTheme::Disabled);
        } else {
            // With inheritance off first, a1 already owns a record when the set arrives, so the
            // change applies at once and does not wait as a request.
            theme->setInherit(false);
            theme->setColorSet(PlatformTheme::Complementary);
        }
        settle();

        // What the target shows now is the yardstick for the themes that follow it. It must differ
        // from the defaults, or the two branches in the loop below could not be told apart.
        const Seen written = seen(target);
        QVERIFY(!(written == defaults));
        for (const QString &name : {"a", "a1", "a11", "b", "b1", "c"}) {
            const bool follows = changed.contains(name);
            const Seen now = seen(name);
            if (follows) {
                QVERIFY2(now == written, qPrintable(name));
                QVERIFY2(logs[name]->names.contains(QStringLiteral("colorsChanged")), qPrintable(name));
            } else {
                QVERIFY2(now == defaults, qPrintable(name));
                // A theme outside the change must not be notified either; equal colours would not
                // reveal a needless signal.
                QVERIFY2(!logs[name]->names.contains(QStringLiteral("colorsChanged")), qPrintable(name));
            }
        }
        // The record of an untouched subtree still reads the defaults directly.
        const std::shared_ptr<PlatformThemeData> untouched = recordOf(t.theme(changed.contains("b") ? "c" : "b"));
        QCOMPARE(hex(untouched->color(PlatformThemeData::TextColor)), defaults.text);
        QCOMPARE(hex(untouched->palette().color(QPalette::Text)), defaults.paletteText);

        // New themes made after the change still start from the defaults.
        t.item("d", "root");
        t.theme("d");
        settle();
        QVERIFY(seen("d") == defaults);
    }

    void themeMovedByAHandMadeEventLeavesWhenDestroyed()
    {
        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        const std::shared_ptr<PlatformThemeData> record = recordOf(a);
        // root is passed in as owner of the second record but does not join its sharing list,
        // which holds only a after the event.
        const auto other = std::make_shared<PlatformThemeData>(root);

        // The event names a as its own origin, so a accepts it: it leaves the list of the old
        // record and joins that of the new one.
        DataChangedEvent moved(a, record, other);
        QVERIFY(QCoreApplication::sendEvent(a, &moved));
        QCOMPARE(record->sharingThemes(), QVector<PlatformTheme *>{root});
        QCOMPARE(other->sharingThemes(), QVector<PlatformTheme *>{a});

        // Deleting the item destroys its theme too. take() removes the node from the tree first,
        // so no pointer to it is left there.
        delete t.nodes.take("a");
        QCOMPARE(other->sharingThemes(), QVector<PlatformTheme *>{});
        // The owner is passed along with the new colour. The change is sent to the themes in the
        // list, so an entry left behind by a would be a dangling pointer at this point.
        other->setColor(root, PlatformThemeData::TextColor, QColor("#ff0000"));
        QCOMPARE(hex(other->color(PlatformThemeData::TextColor)), QStringLiteral("#ff0000"));
        // Lets work still queued from the colour change run while the tree exists, so a delivery
        // to the destroyed theme would surface inside this test.
        settle();
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included at the end, after the
// full class definition that it needs.
QUILLORA_TEST_MAIN(tst_PlatformTheme)

#include "tst_platformtheme.moc"
