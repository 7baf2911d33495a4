#include "quilloratest.h"

#include <Quillora/platformtheme.h>
#include <Quillora/platformthemedata.h>
#include <Quillora/platformthemeevents.h>

#include <QHash>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <utility>

using namespace Quillora;
using namespace Quillora::PlatformThemeEvents;

namespace
{
// Remembers, for every theme, the record it last took; themes announce that to themselves.
class RecordProbe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == DataChangedEvent::type) {
            auto changed = static_cast<DataChangedEvent *>(event);
            if (changed->origin == watched) {
                records[watched] = changed->after;
            }
        }
        return false;
    }

    QHash<QObject *, std::weak_ptr<PlatformThemeData>> records;
};

RecordProbe *probe = nullptr;

std::shared_ptr<PlatformThemeData> recordOf(PlatformTheme *theme)
{
    return probe->records.value(theme).lock();
}

PlatformTheme *themeOf(QObject *object, bool create = true)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, create));
}

// One event-loop turn: the posted calls that are due now, not the ones they post in turn.
void turn()
{
    QCoreApplication::sendPostedEvents();
}

void settle()
{
    for (int i = 0; i < 12; ++i) {
        turn();
    }
}

QString hex(const QColor &color)
{
    return color.isValid() ? color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : QStringLiteral("invalid");
}

// A tree of named items and plain objects; everything is deleted with the fixture.
class Tree
{
public:
    ~Tree()
    {
        qDeleteAll(roots);
    }

    QQuickItem *item(const QString &name, const QString &parent = QString())
    {
        QQuickItem *parentItem = parent.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(nodes.value(parent));
        auto item = new QQuickItem(parentItem);
        add(item, name, parentItem);
        return item;
    }

    // A plain QObject child: found by the descendant refresh, but not by parentItem().
    QObject *object(const QString &name, const QString &parent)
    {
        auto object = new QObject(nodes.value(parent));
        add(object, name, object->parent());
        return object;
    }

    // root -> a, both themed and settled: the smallest owner and a theme sharing its record.
    void ownerAndSharer()
    {
        item(QStringLiteral("root"));
        item(QStringLiteral("a"), QStringLiteral("root"));
        theme(QStringLiteral("root"));
        theme(QStringLiteral("a"));
        settle();
    }

    PlatformTheme *theme(const QString &name)
    {
        return themeOf(nodes.value(name));
    }

    // Name of the object whose theme owns the record that @p name's theme uses.
    QString owner(const QString &name)
    {
        PlatformTheme *theme = themeOf(nodes.value(name), false);
        if (!theme) {
            return QStringLiteral("no theme");
        }
        const std::shared_ptr<PlatformThemeData> record = recordOf(theme);
        if (!record) {
            return QStringLiteral("no record");
        }
        return record->ownerTheme() ? record->ownerTheme()->parent()->objectName() : QStringLiteral("gone");
    }

    QHash<QString, QObject *> nodes;
    QList<QObject *> roots;

private:
    void add(QObject *object, const QString &name, QObject *parent)
    {
        object->setObjectName(name);
        nodes.insert(name, object);
        if (!parent) {
            roots.append(object);
        }
    }
};

// Counts every signal of a theme and keeps their order.
class SignalLog : public QObject
{
public:
    explicit SignalLog(PlatformTheme *theme)
    {
        connect(theme, &PlatformTheme::colorsChanged, this, [this] {
            names << QStringLiteral("colorsChanged");
        });
        connect(theme, &PlatformTheme::defaultFontChanged, this, [this] {
            names << QStringLiteral("defaultFontChanged");
        });
        connect(theme, &PlatformTheme::smallFontChanged, this, [this] {
            names << QStringLiteral("smallFontChanged");
        });
        connect(theme, &PlatformTheme::colorSetChanged, this, [this] {
            names << QStringLiteral("colorSetChanged");
        });
        connect(theme, &PlatformTheme::colorGroupChanged, this, [this] {
            names << QStringLiteral("colorGroupChanged");
        });
        connect(theme, &PlatformTheme::paletteChanged, this, [this] {
            names << QStringLiteral("paletteChanged");
        });
        connect(theme, &PlatformTheme::inheritChanged, this, [this] {
            names << QStringLiteral("inheritChanged");
        });
    }

    QStringList names;
};

// The signals of several themes in one sequence, each as "<item name> <signal>": the queued
// colorsChanged, and colorSetChanged for the synchronous ones of a record change.
class SequenceLog : public QObject
{
public:
    void watch(PlatformTheme *theme)
    {
        const QString name = theme->parent()->objectName();
        connect(theme, &PlatformTheme::colorsChanged, this, [this, name] {
            entries << name + QStringLiteral(" colorsChanged");
        });
        connect(theme, &PlatformTheme::colorSetChanged, this, [this, name] {
            entries << name + QStringLiteral(" colorSetChanged");
        });
    }

    QStringList take()
    {
        return std::exchange(entries, QStringList());
    }

    QStringList entries;
};

// Work of other code, queued in each of Qt's ways; it enters a log when it runs.
class QueuedWork : public QObject
{
    Q_OBJECT

public:
    enum Kind { InvokeMethod, QueuedSignal, PostedEvent };

    explicit QueuedWork(QStringList *log)
        : m_log(log)
    {
        connect(this, &QueuedWork::poked, this, &QueuedWork::run, Qt::QueuedConnection);
    }

    void queue(Kind kind)
    {
        switch (kind) {
        case InvokeMethod:
            QMetaObject::invokeMethod(this, &QueuedWork::run, Qt::QueuedConnection);
            break;
        case QueuedSignal:
            Q_EMIT poked();
            break;
        case PostedEvent:
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            break;
        }
    }

Q_SIGNALS:
    void poked();

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            run();
            return true;
        }
        return QObject::event(event);
    }

private:
    void run()
    {
        *m_log << QStringLiteral("queued work");
    }

    QStringList *m_log;
};
} // namespace

class tst_PlatformTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The attached type must be known before the first lookup through the template.
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.test", 1, 0, "Theme", QStringLiteral("attached only"));
        probe = new RecordProbe;
        probe->setParent(this);
        QCoreApplication::instance()->installEventFilter(probe);
    }

    void eventTypesInLoadOrder()
    {
        const int types[] = {DataChangedEvent::type, ColorSetChangedEvent::type, ColorGroupChangedEvent::type, ColorChangedEvent::type,
                             FontChangedEvent::type};
        // Qt hands out registered types from the top down.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(types[i] >= QEvent::User && types[i] <= QEvent::MaxUser);
            if (i > 0) {
                QVERIFY2(types[i] < types[i - 1], qPrintable(QString::number(i)));
            }
        }
    }

    void freshThemeOwnsEmptyRecord()
    {
        QQuickItem item;
        // The base class fills nothing: every colour stays invalid.
        PlatformTheme theme(&item);
        const std::shared_ptr<PlatformThemeData> record = recordOf(&theme);
        QVERIFY(record);
        QCOMPARE(record->ownerTheme(), &theme);
        QCOMPARE(record->sharingThemes(), QVector<PlatformTheme *>{&theme});
        QCOMPARE(theme.colorSet(), PlatformTheme::Window);
        QCOMPARE(theme.colorGroup(), PlatformTheme::Normal);
        QCOMPARE(theme.inherit(), true);
        const QMetaObject *mo = theme.metaObject();
        for (int i = mo->indexOfProperty("textColor"); i <= mo->indexOfProperty("hoverColor"); ++i) {
            QVERIFY2(!mo->property(i).read(&theme).value<QColor>().isValid(), mo->property(i).name());
        }
    }

    // Every themed node of one fixed tree, its themes created in different orders: the
    // owners come out the same once the refreshes have run.
    void inheritance_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::newRow("top down") << QStringList{"root", "a1", "b", "b1", "b1x", "obj", "objChild"};
        QTest::newRow("bottom up") << QStringList{"objChild", "obj", "b1x", "b1", "b", "a1", "root"};
        QTest::newRow("mixed") << QStringList{"b1x", "root", "objChild", "a1", "b1", "obj", "b"};
    }

    void inheritance()
    {
        QFETCH(QStringList, order);
        Tree t;
        t.item("root");
        t.item("a", "root");
        t.item("a1", "a");
        t.item("b", "root");
        t.item("b1", "b");
        t.item("b1x", "b1");
        t.object("obj", "root");
        t.object("objChild", "obj");
        for (const QString &name : order) {
            PlatformTheme *theme = t.theme(name);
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
        QCOMPARE(owners, (QStringList{"root=root", "a1=root", "b=b", "b1=b", "b1x=b", "obj=root", "objChild=root"}));
        // The record is really shared: the owner's custom colour shows through the plain objects too.
        t.theme("root")->setCustomTextColor(QColor("#ff0000"));
        QCOMPARE(hex(t.theme("objChild")->textColor()), QStringLiteral("#ff0000"));
        QCOMPARE(hex(t.theme("b1x")->textColor()), QStringLiteral("#31363b"));
    }

    void reparenting_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("newParent"); // empty: no parent item
        QTest::addColumn<QStringList>("owners"); // of x, x1, r2, z once settled

        QTest::newRow("to another owner") << "x"
                                          << "r2" << QStringList{"r2", "r2", "r2", "r2"};
        QTest::newRow("under a sharing theme") << "x"
                                               << "z" << QStringList{"r2", "r2", "r2", "r2"};
        QTest::newRow("under an item without theme") << "x"
                                                     << "y" << QStringList{"r1", "r1", "r2", "r2"};
        QTest::newRow("under a theme that does not inherit") << "x"
                                                             << "w" << QStringList{"w", "w", "r2", "r2"};
        QTest::newRow("into a tree without themes keeps the record") << "x"
                                                                     << "lone" << QStringList{"r1", "r1", "r2", "r2"};
        QTest::newRow("out of every tree keeps the record") << "x"
                                                            << "" << QStringList{"r1", "r1", "r2", "r2"};
        QTest::newRow("child alone") << "x1"
                                     << "r2" << QStringList{"r1", "r2", "r2", "r2"};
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
        for (const char *name : {"r1", "x", "x1", "w", "r2", "z"}) {
            t.theme(QString::fromLatin1(name));
        }
        t.theme("w")->setInherit(false);
        settle();
        QCOMPARE((QStringList{t.owner("x"), t.owner("x1"), t.owner("r2"), t.owner("z")}), (QStringList{"r1", "r1", "r2", "r2"}));

        qobject_cast<QQuickItem *>(t.nodes.value(item))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value(newParent)));
        settle();
        QCOMPARE((QStringList{t.owner("x"), t.owner("x1"), t.owner("r2"), t.owner("z")}), owners);
    }

    void themeOutlivesItsOwner()
    {
        Tree t;
        t.item("root");
        t.item("c", "root");
        t.item("p");
        t.item("q");
        t.theme("root");
        PlatformTheme *c = t.theme("c");
        settle();
        const std::shared_ptr<PlatformThemeData> record = recordOf(c);
        QCOMPARE(t.owner("c"), QStringLiteral("root"));

        // Out of the owner's item tree and out of its QObject tree, so it survives the owner.
        qobject_cast<QQuickItem *>(t.nodes.value("c"))->setParentItem(qobject_cast<QQuickItem *>(t.nodes.value("p")));
        t.nodes.value("c")->setParent(t.nodes.value("p"));
        t.roots.removeOne(t.nodes.value("root"));
        delete t.nodes.take("root");
        settle();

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
        QCOMPARE(recordOf(c)->ownerTheme(), c);
        QCOMPARE(c->colorSet(), PlatformTheme::View);
        QCOMPARE(hex(recordOf(c)->color(PlatformThemeData::BackgroundColor)), QStringLiteral("#ff0000"));
        QCOMPARE(hex(c->textColor()), QStringLiteral("#31363b"));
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
        QTest::newRow("on the owner") << "root" << false << QStringList{red, red, red, red} << red;
        QTest::newRow("on an inheriting theme") << "child" << false << QStringList{base, red, base, base} << base;
        QTest::newRow("on a leaf") << "grandchild" << false << QStringList{base, base, red, base} << base;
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
        t.theme("child")->setInherit(!childOwns);
        settle();

        t.theme(target)->setCustomTextColor(QColor("#ff0000"));
        QCOMPARE((QStringList{hex(t.theme("root")->textColor()), hex(t.theme("child")->textColor()),
                              hex(t.theme("grandchild")->textColor()), hex(t.theme("sibling")->textColor())}),
                 seen);
        QCOMPARE(hex(recordOf(t.theme("root"))->color(PlatformThemeData::TextColor)), rootRecord);
        // Other slots are untouched.
        QCOMPARE(hex(t.theme(target)->backgroundColor()), QStringLiteral("#eff0f1"));
    }

    void customColourBeatsThemeSide()
    {
        Tree t;
        t.item("root");
        t.item("child", "root");
        PlatformTheme *root = t.theme("root");
        PlatformTheme *child = t.theme("child");
        settle();

        root->setCustomTextColor(QColor("#ff0000"));
        root->setTextColor(QColor("#0000ff"));
        QCOMPARE(hex(root->textColor()), QStringLiteral("#ff0000"));
        QCOMPARE(hex(child->textColor()), QStringLiteral("#ff0000"));

        // A reset on the owner leaves the shared slot transparent, not the theme's colour.
        root->setCustomTextColor(QColor());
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
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("reportedBefore");
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after"); // once the target stops inheriting
        QTest::addColumn<QString>("leaf"); // once that has settled

        QTest::newRow("set on the owner") << "root" << QByteArray("colorSet") << int(PlatformTheme::View) << int(PlatformTheme::View)
                                          << QByteArray("backgroundColor") << "#fcfcfc"
                                          << "#fcfcfc"
                                          << "#fcfcfc";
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

        QVERIFY(theme->setProperty(property.constData(), value));
        QCOMPARE(theme->property(property.constData()).toInt(), reportedBefore);
        QCOMPARE(hex(theme->property(colour.constData()).value<QColor>()), before);

        theme->setInherit(false);
        QCOMPARE(theme->property(property.constData()).toInt(), value);
        QCOMPARE(hex(theme->property(colour.constData()).value<QColor>()), after);

        settle();
        QCOMPARE(t.theme("leaf")->property(property.constData()).toInt(), value);
        QCOMPARE(hex(t.theme("leaf")->property(colour.constData()).value<QColor>()), leaf);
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

    // Events sent by hand to an inheriting theme: which ones it takes, and what it emits.
    void eventHandling_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("expectedSignals");

        QTest::newRow("data changed, other origin") << 0 << false << QStringList{};
        QTest::newRow("data changed, own origin")
            << 1 << true << QStringList{"colorSetChanged", "colorGroupChanged", "defaultFontChanged", "smallFontChanged"};
        QTest::newRow("colour set changed") << 2 << true << QStringList{"colorSetChanged"};
        QTest::newRow("colour group changed") << 3 << true << QStringList{"colorGroupChanged"};
        QTest::newRow("colour changed") << 4 << true << QStringList{};
        QTest::newRow("font changed") << 5 << true << QStringList{"defaultFontChanged", "smallFontChanged"};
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
        const QVector<PlatformTheme *> sharing = record->sharingThemes();
        SignalLog log(a);

        std::unique_ptr<QEvent> event;
        switch (kind) {
        case 0:
            event = std::make_unique<DataChangedEvent>(root, nullptr, std::make_shared<PlatformThemeData>(root));
            break;
        case 1:
            event = std::make_unique<DataChangedEvent>(a, record, record);
            break;
        case 2:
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
        QVERIFY(
            t.theme(target)->metaObject()->property(t.theme(target)->metaObject()->indexOfProperty("linkColor")).reset(t.theme(target)));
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
        t.theme("a");
        settle();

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
        const QPalette before = root->palette();

        // On an inheriting theme: its own palette only.
        QVERIFY(a->setProperty(property.constData(), QColor("#123456")));
        const QPalette palette = a->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::PlaceholderText) {
                continue; // Qt derives it from Text
            }
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const QString expected
                    = roles.contains(role) ? QStringLiteral("#123456") : hex(before.color(group, QPalette::ColorRole(role)));
                QCOMPARE(hex(palette.color(group, QPalette::ColorRole(role))), expected);
            }
        }
        QCOMPARE(root->palette(), before);

        // On the owner: written into the record's palette.
        QVERIFY(root->setProperty(property.constData(), QColor("#654321")));
        for (int role : roles) {
            QCOMPARE(hex(recordOf(root)->palette().color(QPalette::Disabled, QPalette::ColorRole(role))), QStringLiteral("#654321"));
        }
    }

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
        t.item("r");
        t.item("a", "r");
        t.item("b", "r");
        for (const char *name : {"r", "a", "b"}) {
            t.theme(QString::fromLatin1(name));
        }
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
        t.item("r");
        t.item("a", "r");
        t.item("b", "r");
        for (const char *name : {"r", "a", "b"}) {
            t.theme(QString::fromLatin1(name));
        }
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

    // root -> a. A data-changed event made by other code moves a into the list of a record it
    // does not use; destroyed, a leaves that list too, so that the record's later changes are
    // not sent to it.
    void themeMovedByAHandMadeEventLeavesWhenDestroyed()
    {
        Tree t;
        t.ownerAndSharer();
        PlatformTheme *root = t.theme("root");
        PlatformTheme *a = t.theme("a");
        const std::shared_ptr<PlatformThemeData> record = recordOf(a);
        const auto other = std::make_shared<PlatformThemeData>(root);

        DataChangedEvent moved(a, record, other);
        QVERIFY(QCoreApplication::sendEvent(a, &moved));
        QCOMPARE(record->sharingThemes(), QVector<PlatformTheme *>{root});
        QCOMPARE(other->sharingThemes(), QVector<PlatformTheme *>{a});

        delete t.nodes.take("a");
        QCOMPARE(other->sharingThemes(), QVector<PlatformTheme *>{});
        other->setColor(root, PlatformThemeData::TextColor, QColor("#ff0000"));
        QCOMPARE(hex(other->color(PlatformThemeData::TextColor)), QStringLiteral("#ff0000"));
        settle();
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
        QQuickItem *root = t.item("root");
        t.item("a", "root");
        t.item("b", "a");
        t.item("c", "b");
        t.object("d", "c");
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
        t.item("root");
        t.item("plain", "root");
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

QUILLORA_TEST_MAIN(tst_PlatformTheme)

#include "tst_platformtheme.moc"
