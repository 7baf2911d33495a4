/*
 * Drives DelegateRecycler and RecyclePool through small QML scenes and compares what the hosted
 * items report with what the pool counts. load() builds an engine and a root object into a Scene;
 * the tests then change a model or a component and use recyclersIn(), hostedBy() and
 * hostedValues() to get from the recyclers to their items. The instance counters of CountedItem
 * and the pool are shared by the whole run, so cleanup() empties the pool after each test and
 * requires that no item is left. Deletion is deferred, so a test that empties a model calls
 * flushDeletes() before it counts parked items.
 */
#include "layouts/delegaterecycler.h"
#include "layouts/recyclepool.h"
#include "quilloratest.h"

#include <QMap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

namespace
{
// Counts its instances, so that tests see every item the recyclers create and delete.
class CountedItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit CountedItem(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
        // Grows for the whole run and is not set back between tests, so a test notes its value
        // first and compares the difference.
        ++created;
        ++alive;
    }
    ~CountedItem() override
    {
        --alive;
    }

    static int created;
    // Back at zero after each test, which cleanup() checks; tests can therefore compare it with
    // absolute numbers.
    static int alive;
};
int CountedItem::created = 0;
int CountedItem::alive = 0;

// The QML texts inside the tests import this module by the same literal name, so a change here has
// to be made there too.
const char moduleUri[] = "org.vesk.quillora.layoutstest";

// Deleting a delegate goes through the event loop, and so do the contexts of deleted items.
void flushDeletes()
{
    // Deleting one object can post the deletion of another, which needs a further round. Deferred
    // deletions are sent explicitly because processEvents() alone does not deliver them.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The engine is declared first so that it is destroyed last: members go in reverse order, and the
// QML objects under root must be gone before their engine.
struct Scene {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    // Gives null when the root has no such property or it holds another type, so a misspelt name
    // shows up as a null pointer and not as an error here.
    QQmlComponent *component(const char *property) const
    {
        return qvariant_cast<QQmlComponent *>(root->property(property));
    }
    QQuickItem *item(const char *property) const
    {
        return qvariant_cast<QQuickItem *>(root->property(property));
    }
};

// The prepare callback runs after the engine exists but before anything is loaded, so context
// properties set there are visible to the first evaluation of the bindings. On failure the scene
// comes back with a null root and the errors are printed; callers check root before they go on.
Scene load(const QString &file, const std::function<void(QQmlEngine *)> &prepare = {})
{
    Scene scene;
    scene.engine = std::make_unique<QQmlEngine>();
    if (prepare) {
        prepare(scene.engine.get());
    }
    QQmlComponent component(scene.engine.get(), QUrl::fromLocalFile(file));
    // create() passes ownership to its caller, so the object outlives the local component, and the
    // scene deletes it.
    scene.root.reset(component.create());
    if (!scene.root) {
        qWarning() << component.errorString();
    }
    return scene;
}

// The recyclers among the children of @p column, in order.
QList<DelegateRecycler *> recyclersIn(QQuickItem *column)
{
    QList<DelegateRecycler *> recyclers;
    for (QQuickItem *child : column->childItems()) {
        // The cast skips children of other types, such as the Repeater that creates the recyclers.
        if (auto recycler = qobject_cast<DelegateRecycler *>(child)) {
            recyclers.append(recycler);
        }
    }
    return recyclers;
}

// Takes the first child as the hosted item and gives null for a recycler that has none. Tests that
// replace an item also check that there is exactly one child, since a second one would go
// unnoticed here.
QQuickItem *hostedBy(QQuickItem *recycler)
{
    const QList<QQuickItem *> children = recycler->childItems();
    return children.isEmpty() ? nullptr : children.constFirst();
}

// Keeps one entry per recycler, in child order. A recycler without an item adds a default value,
// so with the second of three empty, rowIndex gives 0, 0, 2 and not a shorter list.
template<typename T>
QList<T> hostedValues(QQuickItem *column, const char *property)
{
    QList<T> values;
    for (DelegateRecycler *recycler : recyclersIn(column)) {
        QQuickItem *item = hostedBy(recycler);
        values.append(item ? item->property(property).value<T>() : T());
    }
    return values;
}

// Runs @p javaScript with @p object as its scope, in the object's own context.
bool evaluate(QObject *object, const QString &javaScript)
{
    // The object must have been created by QML, because its context is what lets the script see
    // the ids and properties around it.
    QQmlExpression expression(qmlContext(object), object, javaScript);
    expression.evaluate();
    if (expression.hasError()) {
        qWarning() << expression.error().toString();
        return false;
    }
    // True means that the script ran without an error; the value it produced is dropped.
    return true;
}

// Asks for the instance on each call and keeps no pointer, so nothing here can go stale when
// cleanup() resets the pool. Scenes with different engines share this one pool.
RecyclePool *pool()
{
    return RecyclePool::instance();
}
} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the test of the same name, which then runs once per row, with cleanup() after each row.
class TestDelegateRecycler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The types must be registered before any scene is loaded, or
    // the import of the module would fail.
    void initTestCase()
    {
        qmlRegisterType<DelegateRecycler>(moduleUri, 1, 0, "DelegateRecycler");
        qmlRegisterType<CountedItem>(moduleUri, 1, 0, "CountedItem");
    }

    // Runs when the test's local scenes are already destroyed. The first flush lets waiting
    // delegates go, which may still park items; then the pool is emptied, and the second flush
    // finishes deletions that are still deferred.
    void cleanup()
    {
        flushDeletes();
        RecyclePool::resetForTests();
        flushDeletes();
        // An item that the pool or a recycler failed to delete is reported in the test that caused
        // it and does not upset the counts of the next one.
        QCOMPARE(CountedItem::alive, 0);
    }

    // Items come from the pool when it has some, with the new row's index and data, and are
    // told so; new items are not.
    void reuse_data()
    {
        QTest::addColumn<bool>("listModels");
        QTest::addColumn<QStringList>("firstRoles");
        QTest::addColumn<QStringList>("secondRoles");
        QTest::addColumn<QVariantList>("secondData");

        QTest::newRow("array") << false << QStringList{"", "", ""} << QStringList{"", ""} << QVariantList{"x", "y"};
        // The last column is a filler in this row: reuse() compares the data for the array row
        // alone.
        QTest::newRow("list model") << true << QStringList{"n0", "n1", "n2"} << QStringList{"m0", "m1"}
                                    << QVariantList{QVariant(), QVariant()};
    }

    // Shows three rows, then none, then two. The second filling must take two of the three parked
    // items and leave one idle, without creating any.
    void reuse()
    {
        QFETCH(bool, listModels);
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/reuse.qml"));
        QVERIFY(scene.root);
        QQuickItem *column = scene.item("column");
        QQmlComponent *row = scene.component("rowComponent");
        const QVariantList models = scene.root->property("listModels").toList();
        const QVariant firstModel = listModels ? models.at(0) : QVariant(QStringList{"a", "b", "c"});
        const QVariant secondModel = listModels ? models.at(1) : QVariant(QStringList{"x", "y"});

        // Taken after loading, because the scene creates one item of its own outside the view.
        const int createdBefore = CountedItem::created;
        scene.root->setProperty("model", firstModel);
        QCOMPARE(CountedItem::created - createdBefore, 3);
        QCOMPARE(scene.root->property("reusedCount").toInt(), 0);
        QCOMPARE(hostedValues<int>(column, "rowIndex"), (QList<int>{0, 1, 2}));
        QTEST(QStringList(hostedValues<QString>(column, "role")), "firstRoles");
        // Three rows and the scene's own recycler. That fourth user matters: without it, emptying
        // the model would remove the component's last user and the pool would drop the idle items.
        QCOMPARE(pool()->userCount(row), 4);

        QList<QQuickItem *> firstItems;
        for (DelegateRecycler *recycler : recyclersIn(column)) {
            firstItems.append(hostedBy(recycler));
        }
        scene.root->setProperty("model", 0);
        // The view deletes its delegates through the event loop, so the items are counted as
        // parked after the flush.
        flushDeletes();
        QCOMPARE(scene.root->property("pooledCount").toInt(), 3);
        QCOMPARE(pool()->idleCount(row), 3);
        QCOMPARE(pool()->userCount(row), 1);
        // A parked item has no visual parent, so it is neither drawn nor laid out while it waits.
        for (QQuickItem *item : firstItems) {
            QCOMPARE(item->parentItem(), nullptr);
        }

        scene.root->setProperty("model", secondModel);
        // Still three in total, so both new rows were served from the pool.
        QCOMPARE(CountedItem::created - createdBefore, 3);
        QCOMPARE(scene.root->property("reusedCount").toInt(), 2);
        for (DelegateRecycler *recycler : recyclersIn(column)) {
            QVERIFY(firstItems.contains(hostedBy(recycler)));
        }
        QCOMPARE(pool()->idleCount(row), 1);
        QCOMPARE(hostedValues<int>(column, "rowIndex"), (QList<int>{0, 1}));
        QTEST(QStringList(hostedValues<QString>(column, "role")), "secondRoles");
        QFETCH(QVariantList, secondData);
        if (!listModels) {
            QCOMPARE(hostedValues<QVariant>(column, "rowData"), secondData);
        }
        // The item knows its new recycler.
        QQuickItem *first = hostedBy(recyclersIn(column).at(0));
        // The item's own context is a child of the one its recycler made for it, hence the step to
        // the parent context. Its delegateRecycler entry has to name the recycler that hosts the
        // item now, not the one that created it.
        QCOMPARE(qmlContext(first)->parentContext()->contextProperty(QStringLiteral("delegateRecycler")).value<QObject *>(),
                 recyclersIn(column).at(0));
    }

    // What a delegate sees as modelData, from a new item and from a reused one: the value and
    // type that the view offers, and for JavaScript objects the array's own element.
    void modelDataValues_data()
    {
        QTest::addColumn<QString>("rows"); // JavaScript
        // One text per row as the item describes its modelData: the type, the value, and whether
        // it matches the element of the array.
        QTest::addColumn<QStringList>("shapes");

        QTest::newRow("integers") << "[1, 2]" << QStringList{"number 1 same", "number 2 same"};
        QTest::newRow("fractions") << "[1.5, -0.25]" << QStringList{"number 1.5 same", "number -0.25 same"};
        QTest::newRow("strings") << "[\"a\", \"\"]" << QStringList{"string \"a\" same", "string \"\" same"};
        QTest::newRow("booleans") << "[true, false]" << QStringList{"boolean true same", "boolean false same"};
        QTest::newRow("objects") << "[{a: 1}, {b: [2]}]" << QStringList{"object {\"a\":1} other", "object {\"b\":[2]} other"};
        QTest::newRow("arrays") << "[[1, 2], []]" << QStringList{"object [1,2] other", "object [] other"};
        // An undefined element reaches the item as null. Both texts therefore begin with null, but
        // the second no longer matches its element.
        QTest::newRow("null and undefined") << "[null, undefined]" << QStringList{"null same", "null other"};
        QTest::newRow("date") << "[new Date(86400000)]" << QStringList{"date 86400000 other"};
    }

    void modelDataValues()
    {
        QFETCH(QString, rows);
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/modeldata.qml"));
        QVERIFY(scene.root);
        QQuickItem *column = scene.item("column");
        // The array is stored in rows before it becomes the model, because setting the model
        // creates the items and they compare their modelData with rows.
        const QString show = QStringLiteral("rows = %1; model = rows").arg(rows);

        const int createdBefore = CountedItem::created;
        QVERIFY(evaluate(scene.root.get(), show));
        QTEST(QStringList(hostedValues<QString>(column, "shape")), "shapes");
        // What the first showing needed. The same difference after the second showing proves that
        // it created nothing, so its values were seen by reused items.
        const int created = CountedItem::created - createdBefore;

        // Again, now from the pool.
        scene.root->setProperty("model", 0);
        flushDeletes();
        QVERIFY(evaluate(scene.root.get(), show));
        QCOMPARE(CountedItem::created - createdBefore, created);
        QTEST(QStringList(hostedValues<QString>(column, "shape")), "shapes");
    }

    // A row whose modelData is written while it is shown, with values of several types in turn.
    void modelDataWritten()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/modeldata.qml"));
        QVERIFY(scene.root);
        QVERIFY(evaluate(scene.root.get(), QStringLiteral("rows = [\"a\", \"b\"]; model = rows")));
        QQuickItem *column = scene.item("column");
        QQuickItem *first = hostedBy(recyclersIn(column).at(0));
        // The row object is published as model in the context above the item's own; writing to it
        // changes the row without touching the array.
        auto row = qmlContext(first)->parentContext()->contextProperty(QStringLiteral("model")).value<QObject *>();
        QVERIFY(row);

        // Neighbouring values differ in type, except where an empty string follows a number, so
        // each write makes the item take a string, number or list in place of something else. The
        // array still holds a and b, hence the word other throughout.
        const QVariantList values{QStringLiteral("c"), 7, QString(), QVariantList{1, 2}, QStringLiteral("d")};
        const QStringList expected{"string \"c\" other", "number 7 other", "string \"\" other", "object [1,2] other", "string \"d\" other"};
        for (int i = 0; i < values.size(); ++i) {
            // setProperty() returns false for a property the object does not declare, so this also
            // checks that the row really has a modelData.
            QVERIFY(row->setProperty("modelData", values.at(i)));
            QCOMPARE(first->property("shape").toString(), expected.at(i));
        }
    }

    // An object given as modelData that goes away while its row is shown: the item sees null.
    void modelDataObjectDestroyed()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/modeldata.qml"));
        QVERIFY(scene.root);
        // On the heap, so that it can be deleted in the middle of the test while the second object
        // lives on.
        auto first = std::make_unique<QObject>();
        first->setObjectName(QStringLiteral("first"));
        QObject second;
        second.setObjectName(QStringLiteral("second"));
        scene.root->setProperty("rows", QVariantList{QVariant::fromValue(first.get()), QVariant::fromValue(&second)});
        QVERIFY(evaluate(scene.root.get(), QStringLiteral("model = rows")));
        QQuickItem *column = scene.item("column");
        QCOMPARE(QStringList(hostedValues<QString>(column, "shape")),
                 (QStringList{"object {\"objectName\":\"first\"} same", "object {\"objectName\":\"second\"} same"}));

        // The model is not told, so both rows stay. The item of the first row has to notice by
        // itself that its object is gone, and its neighbour must not change.
        first.reset();
        QCOMPARE(QStringList(hostedValues<QString>(column, "shape")),
                 (QStringList{"null other", "object {\"objectName\":\"second\"} same"}));
    }

    // Rows that move or change while they are shown: the items follow their new index, their
    // roles, and the modelData of a model with a single role; a model with several roles
    // offers no modelData.
    void liveRows_data()
    {
        // Names the property of the scene's root that holds the list model.
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QStringList>("rowData");
        QTest::addColumn<QStringList>("changedRowData");

        QTest::newRow("one role") << QByteArray("single") << QStringList{"a", "b"} << QStringList{"z", "a", "c"};
        // An item whose row offers no modelData reports the text null.
        QTest::newRow("two roles") << QByteArray("several") << QStringList{"null", "null"} << QStringList{"null", "null", "null"};
    }

    void liveRows()
    {
        QFETCH(QByteArray, model);
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/livemodel.qml"));
        QVERIFY(scene.root);
        QObject *listModel = scene.root->property(model.constData()).value<QObject *>();
        QVERIFY(listModel);
        scene.root->setProperty("model", QVariant::fromValue(listModel));
        QQuickItem *contentItem = scene.item("contentItem");
        // The children of the content item need not be in row order, so the values are keyed by
        // the index that each item reports. Items with indexes 1, 2 and 0 and the roles a, c and z
        // give z, a, c. Two items with the same index would fall into one entry and make the list
        // too short.
        const auto sorted = [&](const char *property) {
            QMap<int, QString> byIndex;
            for (DelegateRecycler *recycler : recyclersIn(contentItem)) {
                QQuickItem *item = hostedBy(recycler);
                byIndex.insert(item->property("rowIndex").toInt(), item->property(property).toString());
            }
            return QStringList(byIndex.values());
        };
        QCOMPARE(sorted("role"), (QStringList{"a", "b"}));
        QTEST(sorted("rowData"), "rowData");
        QCOMPARE(sorted("rowIndex"), (QStringList{"0", "1"}));
        // Remembered so that the end of the test can tell a moved item from a newly made one.
        QQuickItem *second = nullptr;
        for (DelegateRecycler *recycler : recyclersIn(contentItem)) {
            if (hostedBy(recycler)->property("rowIndex").toInt() == 1) {
                second = hostedBy(recycler);
            }
        }
        QVERIFY(second);

        // After the insertion the old rows a and b stand at 1 and 2, so writing to row 2 renames b
        // to c and the model reads z, a, c.
        QVERIFY(evaluate(listModel, QStringLiteral("insert(0, {name: \"z\"}); setProperty(2, \"name\", \"c\")")));
        // The view creates items for inserted rows at its next layout, which is forced here so
        // that the third item exists when it is compared.
        QVERIFY(QMetaObject::invokeMethod(scene.root.get(), "forceLayout"));
        QCOMPARE(sorted("rowIndex"), (QStringList{"0", "1", "2"}));
        QCOMPARE(sorted("role"), (QStringList{"z", "a", "c"}));
        QTEST(sorted("rowData"), "changedRowData");
        // The row that was second is third now, and still the same item.
        QCOMPARE(second->property("rowIndex").toInt(), 2);
        QCOMPARE(second->property("role").toString(), QStringLiteral("c"));
    }

    // A row that the view removes: its item learns that it has no index any more and keeps its
    // data until it is parked; the remaining row moves up.
    void removedRow()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/livemodel.qml"));
        QVERIFY(scene.root);
        QObject *listModel = scene.root->property("single").value<QObject *>();
        scene.root->setProperty("model", QVariant::fromValue(listModel));
        QVERIFY(QMetaObject::invokeMethod(scene.root.get(), "forceLayout"));
        QList<QQuickItem *> items;
        for (DelegateRecycler *recycler : recyclersIn(scene.item("contentItem"))) {
            items.append(hostedBy(recycler));
        }
        QCOMPARE(items.size(), 2);
        // Chosen by index, since the order of the children is not the order of the rows. The
        // guarded pointer turns null if the item is deleted, which the checks below rely on.
        QPointer<QQuickItem> removed = items.at(0)->property("rowIndex").toInt() == 0 ? items.at(0) : items.at(1);
        QQuickItem *remaining = removed == items.at(0) ? items.at(1) : items.at(0);

        QVERIFY(evaluate(listModel, QStringLiteral("remove(0)")));
        // The view has let go of the row, but its recycler still waits for deferred deletion, so
        // the item can be seen between removal and parking.
        QVERIFY(QMetaObject::invokeMethod(scene.root.get(), "forceLayout"));
        QCOMPARE(remaining->property("rowIndex").toInt(), 0);
        QCOMPARE(remaining->property("rowData").toString(), QStringLiteral("b"));
        QVERIFY(removed);
        // Minus one marks an item without a row, while role and rowData keep their last values so
        // that nothing shown goes blank.
        QCOMPARE(removed->property("rowIndex").toInt(), -1);
        QCOMPARE(removed->property("role").toString(), QStringLiteral("a"));
        QCOMPARE(removed->property("rowData").toString(), QStringLiteral("a"));

        flushDeletes();
        // The recycler is deleted now, but its item was parked and not deleted with it, as the
        // remaining row still uses the component.
        QVERIFY(removed);
        QCOMPARE(removed->parentItem(), nullptr);
        QCOMPARE(removed->property("rowIndex").toInt(), -1);
        QCOMPARE(removed->property("rowData").toString(), QStringLiteral("a"));
    }

    // A role whose type changes while its row is shown: the item gets each new value.
    void modelDataChangesType()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/livemodel.qml"));
        QVERIFY(scene.root);
        // A ListModel normally fixes the type of a role at its first value; the changes below need
        // a model with dynamic roles.
        QObject *listModel = scene.root->property("dynamic").value<QObject *>();
        QVERIFY(listModel);
        // The model starts without rows, so this one row is what the view shows and the single
        // recycler below belongs to it.
        QVERIFY(evaluate(listModel, QStringLiteral("append({name: \"a\"})")));
        scene.root->setProperty("model", QVariant::fromValue(listModel));
        QVERIFY(QMetaObject::invokeMethod(scene.root.get(), "forceLayout"));
        const QList<DelegateRecycler *> recyclers = recyclersIn(scene.item("contentItem"));
        QCOMPARE(recyclers.size(), 1);
        QQuickItem *item = hostedBy(recyclers.first());
        // Reads the type along with the text, because the text alone cannot tell the number 5 from
        // the string 5.
        const auto seen = [&] {
            return QStringList{item->property("dataType").toString(), item->property("rowData").toString()};
        };
        QCOMPARE(seen(), (QStringList{"string", "a"}));

        // JavaScript literals that are pasted into the script, so the strings carry their own
        // quotes. The array reads as 1,2 because converting it to text joins its elements.
        const QStringList values{"5", "2.5", "true", "\"\"", "[1, 2]", "\"b\""};
        const QList<QStringList> expected{{"number", "5"}, {"number", "2.5"}, {"boolean", "true"},
                                          {"string", ""},  {"object", "1,2"}, {"string", "b"}};
        for (int i = 0; i < values.size(); ++i) {
            QVERIFY(evaluate(listModel, QStringLiteral("setProperty(0, \"name\", %1)").arg(values.at(i))));
            // Compared straight after the write, with no layout or event handling between, so the
            // new value has to arrive through the bindings at once.
            QCOMPARE(seen(), expected.at(i));
        }
    }

    // A delegate finds index, model and modelData the way a binding in the recycler would: its
    // own members and ids come first, the view's row next, then the enclosing file.
    void contextLookup_data()
    {
        // QML text that is placed into the file as the Repeater's delegate. The two changed
        // columns hold what is expected after a row is inserted and the file's own modelData is
        // changed.
        QTest::addColumn<QByteArray>("delegate");
        QTest::addColumn<QStringList>("indexes");
        QTest::addColumn<QStringList>("rowData");
        QTest::addColumn<QStringList>("changedIndexes");
        QTest::addColumn<QStringList>("changedRowData");

        QTest::newRow("view's row") << QByteArray("DelegateRecycler { sourceComponent: row }") << QStringList{"0", "1"}
                                    << QStringList{"file", "file"} << QStringList{"0", "1", "2"}
                                    << QStringList{"changed", "changed", "changed"};
        // The recycler's own index hides the view's, while model.index still reaches the row: rows
        // 0 and 1 give 40 and 41, and with a third row 40 to 42.
        QTest::newRow("recycler's property") << QByteArray(
            "DelegateRecycler { property int index: 40 + model.index; sourceComponent: row }")
                                             << QStringList{"40", "41"} << QStringList{"file", "file"} << QStringList{"40", "41", "42"}
                                             << QStringList{"changed", "changed", "changed"};
        // Here the name modelData is the id of the recycler itself, so it is found before the
        // file's property, and changing that property has no effect.
        QTest::newRow("recycler's id") << QByteArray("DelegateRecycler { id: modelData; sourceComponent: row }") << QStringList{"0", "1"}
                                       << QStringList{"recycler", "recycler"} << QStringList{"0", "1", "2"}
                                       << QStringList{"recycler", "recycler", "recycler"};
    }

    void contextLookup()
    {
        QFETCH(QByteArray, delegate);
        Scene scene;
        scene.engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(scene.engine.get());
        // The list model needs its two roles. With a single one the view would offer a modelData
        // of its own, and the lookup would stop there before it reached the property of the file.
        component.setData(
            QByteArray("import QtQuick 2.15\n"
                       "import org.vesk.quillora.layoutstest 1.0\n"
                       "Item {\n"
                       "    property string modelData: \"file\"\n"
                       "    property alias column: column\n"
                       "    property alias rows: rows\n"
                       "    ListModel { id: rows; ListElement { name: \"a\"; size: 1 } ListElement { name: \"b\"; size: 2 } }\n"
                       "    Component {\n"
                       "        id: row\n"
                       "        CountedItem {\n"
                       "            property int rowIndex: index\n"
                       "            property string rowData: modelData === delegateRecycler ? \"recycler\" : String(modelData)\n"
                       "        }\n"
                       "    }\n"
                       "    Column { id: column; Repeater { model: rows; delegate: ")
                + delegate + " } }\n}\n",
            QUrl(QStringLiteral("lookup.qml")));
        scene.root.reset(component.create());
        QVERIFY2(scene.root, qPrintable(component.errorString()));
        QQuickItem *column = scene.item("column");
        // Reads the items in order of the index they report, which may be the recycler's own one
        // starting at 40.
        const auto sorted = [&](const char *property) {
            QMap<int, QString> byIndex;
            for (DelegateRecycler *recycler : recyclersIn(column)) {
                QQuickItem *item = hostedBy(recycler);
                byIndex.insert(item->property("rowIndex").toInt(), item->property(property).toString());
            }
            return QStringList(byIndex.values());
        };
        QTEST(sorted("rowIndex"), "indexes");
        QTEST(sorted("rowData"), "rowData");

        QObject *rows = scene.root->property("rows").value<QObject *>();
        QVERIFY(evaluate(rows, QStringLiteral("insert(0, {name: \"z\", size: 0})")));
        // Items whose lookup ended at the file's property must follow this change, including the
        // one made for the inserted row.
        scene.root->setProperty("modelData", QStringLiteral("changed"));
        QTEST(sorted("rowIndex"), "changedIndexes");
        QTEST(sorted("rowData"), "changedRowData");
    }

    // An item that holds a recycler itself: the inner item finds index and modelData in the
    // context the outer recycler gave its item, and follows them when the outer item is reused.
    void nestedRecyclers()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/nested.qml"));
        QVERIFY(scene.root);
        QQuickItem *column = scene.item("column");
        // Goes from the outer recycler to its item, from there to the recycler inside it, and on
        // to the innermost item.
        const auto inner = [&](const char *property) {
            QStringList values;
            for (DelegateRecycler *recycler : recyclersIn(column)) {
                auto innerRecycler = hostedBy(recycler)->property("innerRecycler").value<QQuickItem *>();
                values.append(hostedBy(innerRecycler)->property(property).toString());
            }
            return values;
        };
        scene.root->setProperty("model", QStringList{"a", "b", "c"});
        QCOMPARE(inner("innerIndex"), (QStringList{"0", "1", "2"}));
        QCOMPARE(inner("innerData"), (QStringList{"a", "b", "c"}));

        scene.root->setProperty("model", 0);
        flushDeletes();
        // Taken once the three rows are parked, so an equal count afterwards shows that the two
        // new rows created no counted item.
        const int createdBefore = CountedItem::created;
        scene.root->setProperty("model", QStringList{"x", "y"});
        QCOMPARE(CountedItem::created, createdBefore);
        // The test sets nothing on the inner recyclers; their items see the new values through the
        // context of the reused outer item.
        QCOMPARE(inner("innerIndex"), (QStringList{"0", "1"}));
        QCOMPARE(inner("innerData"), (QStringList{"x", "y"}));
    }

    // A view scrolling many rows through keeps at most 40 idle items; the last user of the
    // component takes them all with it.
    void idleCapAndLastUser()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/reuse.qml"));
        QVERIFY(scene.root);
        QQmlComponent *row = scene.component("rowComponent");
        scene.root->setProperty("model", 100);
        // One hundred rows and the item that the scene holds outside the view.
        QCOMPARE(CountedItem::alive, 101);
        scene.root->setProperty("model", 0);
        flushDeletes();
        QCOMPARE(pool()->idleCount(row), RecyclePool::maxIdleItems);
        // Forty idle items and the scene's own one; the other sixty were deleted. The number is
        // written out here and in the next checks, so changing the pool's limit means changing it
        // too.
        QCOMPARE(CountedItem::alive, 41);

        // Its own item finds the pool full and is deleted later; the idle ones go at once.
        delete scene.item("keeper");
        QCOMPARE(CountedItem::alive, 1);
        flushDeletes();
        QCOMPARE(pool()->userCount(row), 0);
        QCOMPARE(pool()->idleCount(row), 0);
        QCOMPARE(CountedItem::alive, 0);
    }

    // The pool hands out its oldest idle item first and holds at most 40 per component; an
    // item parked under a component that nobody uses is not kept.
    void poolOrder()
    {
        // Calls the pool directly, without a recycler, and so has to do the counting of users
        // itself: acquire before parking, release at the end.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import org.vesk.quillora.layoutstest 1.0\nCountedItem {}", QUrl());
        QQmlComponent unused(&engine);

        pool()->acquireComponent(&component);
        // Kept for comparing addresses. After the flush below two of its entries point to deleted
        // items and must not be dereferenced.
        QList<QQuickItem *> items;
        for (int i = 0; i < RecyclePool::maxIdleItems + 2; ++i) {
            items.append(qobject_cast<QQuickItem *>(component.create()));
            QVERIFY(items.last());
            pool()->parkItem(&component, items.last());
        }
        QCOMPARE(pool()->idleCount(&component), RecyclePool::maxIdleItems);
        flushDeletes();
        // Of the 42 items parked, the two beyond the limit are deleted later, hence the flush
        // before counting.
        QCOMPARE(CountedItem::alive, RecyclePool::maxIdleItems);

        // Taking an item out passes it to the caller, so the test has to delete it or hand it
        // back.
        std::unique_ptr<QQuickItem> first(pool()->takeParked(&component));
        std::unique_ptr<QQuickItem> second(pool()->takeParked(&component));
        QCOMPARE(first.get(), items.at(0));
        QCOMPARE(second.get(), items.at(1));
        // A component with nothing parked gives null, which tells the caller to create an item.
        QCOMPARE(pool()->takeParked(&unused), nullptr);

        // The test gives up its ownership because the pool takes charge of the item, even though
        // it will delete it and not keep it.
        pool()->parkItem(&unused, second.release());
        flushDeletes();
        // 38 items still idle and the one held in first make 39.
        QCOMPARE(CountedItem::alive, RecyclePool::maxIdleItems - 1);
        QCOMPARE(pool()->idleCount(&unused), 0);

        pool()->releaseComponent(&component);
        // The last user's release deletes the 38 idle items immediately, without a flush; the item
        // held by the test is not the pool's any more and stays.
        QCOMPARE(CountedItem::alive, 1);
    }

    // Replacing the component parks the old item and hosts one of the new component in the same
    // call, so nothing is flushed here.
    void switchComponent()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/switch.qml"));
        QVERIFY(scene.root);
        auto recycler = qobject_cast<DelegateRecycler *>(scene.item("switching"));
        QQmlComponent *a = scene.component("a");
        QQmlComponent *b = scene.component("b");
        QQuickItem *itemA = hostedBy(recycler);
        QCOMPARE(itemA->objectName(), QStringLiteral("A"));
        QCOMPARE(recycler->implicitWidth(), 10);

        QSignalSpy changed(recycler, &DelegateRecycler::sourceComponentChanged);
        recycler->setSourceComponent(b);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(hostedBy(recycler)->objectName(), QStringLiteral("B"));
        // The old item has to leave the recycler; otherwise both would lie on top of each other.
        QCOMPARE(recycler->childItems().size(), 1);
        QCOMPARE(recycler->implicitWidth(), 30);
        QCOMPARE(pool()->idleCount(a), 1);
        // Another user of A in the scene remains after this recycler has moved on, and that is why
        // A's item is kept.
        QCOMPARE(pool()->userCount(a), 1);
        QCOMPARE(pool()->userCount(b), 1);
        QCOMPARE(scene.root->property("pooledA").toInt(), 1);
        QCOMPARE(itemA->parentItem(), nullptr);

        // And back: A's parked item returns.
        recycler->setSourceComponent(a);
        // The very same instance, not merely another item made from A.
        QCOMPARE(hostedBy(recycler), itemA);
        QCOMPARE(pool()->idleCount(b), 0); // B's last user left
    }

    // After a reset the item stays; a later component replaces it instead of piling up on it.
    void resetThenNewComponent()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/switch.qml"));
        QVERIFY(scene.root);
        auto recycler = qobject_cast<DelegateRecycler *>(scene.item("switching"));
        QPointer<QQuickItem> itemA = hostedBy(recycler);
        QQmlComponent *a = scene.component("a");
        QQmlComponent *b = scene.component("b");

        QSignalSpy changed(recycler, &DelegateRecycler::sourceComponentChanged);
        recycler->resetSourceComponent();
        // The reset is silent: sourceComponent reads null from now on, yet no change signal is
        // sent.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(recycler->sourceComponent(), nullptr);
        // The recycler has given up its use of A; the one left is the scene's other user.
        QCOMPARE(pool()->userCount(a), 1);
        QCOMPARE(hostedBy(recycler), itemA.data());

        recycler->setSourceComponent(b);
        QCOMPARE(recycler->childItems().size(), 1);
        QCOMPARE(hostedBy(recycler)->objectName(), QStringLiteral("B"));
        flushDeletes();
        // Unlike a switch without a reset, this deletes the old item and does not park it,
        // although A still has a user.
        QVERIFY(!itemA);
    }

    // An item whose width was set drives the recycler's width; otherwise the recycler sizes it.
    void sizing_data()
    {
        QTest::addColumn<QByteArray>("component");
        QTest::addColumn<QString>("recyclerWidth"); // QML, empty for none
        QTest::addColumn<qreal>("expectedRecyclerWidth");
        QTest::addColumn<qreal>("expectedItemWidth");

        // The item's own 200 wins whether the recycler is unsized or set to 120.
        QTest::newRow("explicit item") << QByteArray("explicitComponent") << QString() << 200.0 << 200.0;
        QTest::newRow("explicit item, sized recycler") << QByteArray("explicitComponent") << QStringLiteral("120") << 200.0 << 200.0;
        // With nothing set, both take the item's implicit 50; a recycler set to 120 stretches the
        // item to 120.
        QTest::newRow("implicit item") << QByteArray("implicitComponent") << QString() << 50.0 << 50.0;
        QTest::newRow("implicit item, sized recycler") << QByteArray("implicitComponent") << QStringLiteral("120") << 120.0 << 120.0;
    }

    void sizing()
    {
        QFETCH(QByteArray, component);
        QFETCH(QString, recyclerWidth);
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/sizing.qml"));
        QVERIFY(scene.root);

        QQmlComponent recyclerComponent(scene.engine.get());
        const QString width = recyclerWidth.isEmpty() ? QString() : QStringLiteral("width: %1;").arg(recyclerWidth);
        recyclerComponent.setData(QStringLiteral("import org.vesk.quillora.layoutstest 1.0\nDelegateRecycler { %1 sourceComponent: %2 }")
                                      .arg(width, QString::fromLatin1(component))
                                      .toUtf8(),
                                  QUrl());
        // Created in the context of the scene's root, so that the component named in the text is
        // found by its name there.
        std::unique_ptr<QObject> object(recyclerComponent.create(qmlContext(scene.root.get())));
        auto recycler = qobject_cast<DelegateRecycler *>(object.get());
        QVERIFY(recycler);
        QQuickItem *item = hostedBy(recycler);
        QVERIFY(item);
        QTEST(recycler->width(), "expectedRecyclerWidth");
        QTEST(item->width(), "expectedItemWidth");
        // Implicit sizes come from the item's implicit size in each row of the table, even where
        // an explicit width of 200 drives the actual one.
        QCOMPARE(recycler->implicitWidth(), 50);
        QCOMPARE(recycler->implicitHeight(), 20);
        QCOMPARE(item->position(), QPointF(0, 0));

        // The recycler's implicit size follows the item's.
        item->setImplicitWidth(80);
        // Follows at once, without a layout pass or events.
        QCOMPARE(recycler->implicitWidth(), 80);
    }

    void declaredInside()
    {
        // Announced before loading, because the warning is given while the file is being created.
        QuilloraTest::ignoreMessage(QtWarningMsg, "Error: source components cannot be declared inside DelegateRecycler");
        const int createdBefore = CountedItem::created;
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/inside.qml"));
        auto recycler = qobject_cast<DelegateRecycler *>(scene.root.get());
        QVERIFY(recycler);
        // The component is refused altogether: the property stays null and no item is created or
        // hosted.
        QCOMPARE(recycler->sourceComponent(), nullptr);
        QCOMPARE(recycler->childItems().size(), 0);
        QCOMPARE(CountedItem::created, createdBefore);
    }

    // Outside a view there is no index, model or modelData: the item gets neutral values and
    // nothing complains (an unannounced warning would fail this test).
    void outsideView()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/outsideview.qml"));
        QVERIFY(scene.root);
        QQuickItem *item = hostedBy(scene.item("recycler"));
        QVERIFY(item);
        // The same index that the item of a removed row gets, so a delegate has one value to test
        // for having no row.
        QCOMPARE(item->property("rowIndex").toInt(), -1);
        QVERIFY(item->property("rowModel").isNull());
        QVERIFY(item->property("rowData").isNull());
    }

    // The keyboard hands focus on to the item; a click on the recycler does not.
    void focus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("itemFocused");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("other") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
    }

    void focus()
    {
        QFETCH(int, reason);
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/outsideview.qml"));
        QVERIFY(scene.root);
        // Active focus exists only inside a window, so the scene is placed into one and the test
        // waits until it is shown.
        QQuickWindow window;
        auto root = qobject_cast<QQuickItem *>(scene.root.get());
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto recycler = scene.item("recycler");
        recycler->forceActiveFocus(Qt::FocusReason(reason));
        // Holds for each reason: focus must arrive at the recycler or its item. The next check
        // tells which of the two has it.
        QVERIFY(recycler->hasActiveFocus() || hostedBy(recycler)->hasActiveFocus());
        QTEST(hostedBy(recycler)->hasFocus(), "itemFocused");
        // The scene owns the root, not the window. The window is destroyed first, being declared
        // later, so the root is taken out of it beforehand.
        root->setParentItem(nullptr);
    }

    // Idle items never outlive their component: once it is gone they are deleted, and no entry
    // is left for a later component at the same address.
    void componentDestroyed()
    {
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/window.qml"));
        QVERIFY(scene.root);
        QObject *page = scene.item("page");
        QVERIFY(page);
        // Remembered as a key for the pool. Once the page is unloaded it points to a deleted
        // component, so it may be looked up but not dereferenced.
        QQmlComponent *row = qvariant_cast<QQmlComponent *>(page->property("rowComponent"));
        page->setProperty("model", 5);
        page->setProperty("model", 0);
        flushDeletes();
        // The five stay because the page has a recycler of its own that still uses the component.
        QCOMPARE(pool()->idleCount(row), 5);

        // Clearing the source unloads the page together with its component, its recycler and that
        // recycler's item.
        scene.root->setProperty("source", QUrl());
        flushDeletes();
        QCOMPARE(pool()->idleCount(row), 0);
        QCOMPARE(pool()->userCount(row), 0);
        QCOMPARE(CountedItem::alive, 0);
    }

    // Two engines: a window with parked items closes and its engine goes while the other
    // engine's window keeps recycling. Run under the address sanitizer.
    void engineClosesWhileAnotherRuns()
    {
        Scene first = load(QFINDTESTDATA("data/tst_delegaterecycler/window.qml"));
        Scene second = load(QFINDTESTDATA("data/tst_delegaterecycler/window.qml"));
        QVERIFY(first.root && second.root);
        QObject *firstPage = first.item("page");
        QObject *secondPage = second.item("page");
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(first.root.get())));

        firstPage->setProperty("model", 8);
        secondPage->setProperty("model", 3);
        firstPage->setProperty("model", 0);
        secondPage->setProperty("model", 0);
        flushDeletes();
        // Eight and three parked items, and one item that each page hosts by itself.
        QCOMPARE(CountedItem::alive, 8 + 1 + 3 + 1);

        qobject_cast<QWindow *>(first.root.get())->close();
        // The objects go before their engine, as they would in a closing program; the nine items
        // of this window have to go with them.
        first.root.reset();
        first.engine.reset();
        flushDeletes();
        QCOMPARE(CountedItem::alive, 3 + 1);

        // The other engine goes on reusing its own items, and only those.
        const int createdBefore = CountedItem::created;
        secondPage->setProperty("model", 5);
        QCOMPARE(secondPage->property("reusedCount").toInt(), 3);
        // Five rows, three of them served by the parked items, leave two to create.
        QCOMPARE(CountedItem::created - createdBefore, 2);

        // A new page, and with it a new component, starts from an empty pool.
        second.root->setProperty("source", QUrl());
        flushDeletes();
        second.root->setProperty("source", QUrl::fromLocalFile(QFINDTESTDATA("data/tst_delegaterecycler/page.qml")));
        // The earlier pointer went with the unloaded page, so the new page has to be fetched
        // again.
        secondPage = second.item("page");
        QVERIFY(secondPage);
        secondPage->setProperty("model", 4);
        QCOMPARE(secondPage->property("reusedCount").toInt(), 0);
        QCOMPARE(CountedItem::alive, 4 + 1);
    }

    // A component made in C++ may outlive its engine; its idle items may not, not even while
    // the list's last delegates still wait for their deferred deletion.
    void engineDestroyedBeforeComponent()
    {
        // Declared before the scene and therefore destroyed after it, which makes the component
        // outlive its engine.
        std::unique_ptr<QQmlComponent> native;
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/nativelist.qml"), [&](QQmlEngine *engine) {
            native = std::make_unique<QQmlComponent>(engine);
            native->setData("import org.vesk.quillora.layoutstest 1.0\nCountedItem { property int rowIndex: index }", QUrl());
            // Set before the file is loaded, because the list reads its delegate from this name
            // when it is created.
            engine->rootContext()->setContextProperty(QStringLiteral("nativeComponent"), native.get());
        });
        QVERIFY(scene.root);
        scene.root->setProperty("contentY", 400);
        flushDeletes();
        // Rows scrolled out of view have parked their items by now, so there is something idle for
        // the engine's end to clear.
        QCOMPARE(pool()->idleCount(native.get()), 5);
        // Scrolled once more just before the list goes: the rows it dropped are not deleted
        // yet when the engine is.
        scene.root->setProperty("contentY", 800);
        scene.root.reset();
        // The deleted list's last delegates still wait for the event loop and count as users, so
        // the pool has no reason yet to let the idle items go.
        QVERIFY(pool()->userCount(native.get()) > 0);
        QVERIFY(pool()->idleCount(native.get()) > 0);
        scene.engine.reset();
        // Checked without a flush: the end of the engine alone must clear the idle items and the
        // users.
        QCOMPARE(pool()->idleCount(native.get()), 0);
        QCOMPARE(pool()->userCount(native.get()), 0);
        flushDeletes();
        QCOMPARE(CountedItem::alive, 0);
    }

    // Without a creation context an item's context belongs to an ancestor of its first
    // recycler; once that ancestor is gone the parked item cannot serve another row.
    void itemsWhoseContextDiedAreNotReused()
    {
        std::unique_ptr<QQmlComponent> native;
        Scene scene = load(QFINDTESTDATA("data/tst_delegaterecycler/nativecomponent.qml"), [&](QQmlEngine *engine) {
            native = std::make_unique<QQmlComponent>(engine);
            // The handler writes the object name on reuse, so an item whose name is still empty
            // has not been told that it was reused.
            native->setData(
                "import org.vesk.quillora.layoutstest 1.0\n"
                "CountedItem { property int rowIndex: index; DelegateRecycler.onReused: objectName = \"reused\" }",
                QUrl());
            engine->rootContext()->setContextProperty(QStringLiteral("nativeComponent"), native.get());
        });
        QVERIFY(scene.root);
        scene.root->setProperty("model", 3);
        scene.root->setProperty("model", 0);
        flushDeletes();
        QCOMPARE(pool()->idleCount(native.get()), 3);

        // Takes away the ancestor that the parked items' context belongs to, while the items
        // themselves were waiting in the pool.
        delete scene.item("column");
        flushDeletes();
        const int createdBefore = CountedItem::created;
        scene.root->setProperty("laterModel", 2);
        // Three items were parked for this component, yet both rows get new ones, because an item
        // without a living context could not evaluate its index for another row.
        QCOMPARE(CountedItem::created - createdBefore, 2);
        QQuickItem *laterColumn = scene.item("laterColumn");
        QCOMPARE(hostedValues<int>(laterColumn, "rowIndex"), (QList<int>{0, 1}));
        QCOMPARE(hostedValues<QString>(laterColumn, "objectName"), (QStringList{QString(), QString()}));

        // Taken down in this order by hand: the objects first, then the engine, and the component
        // that was made in C++ last.
        scene.root.reset();
        scene.engine.reset();
        native.reset();
    }
};

// The classes with Q_OBJECT are declared in this source file and not in a header, so their
// generated moc code has to be included after them.
QUILLORA_TEST_MAIN(TestDelegateRecycler)

#include "tst_delegaterecycler.moc"
