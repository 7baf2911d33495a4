/*
 * Tests the route handling that needs no running router: comparing and hashing route data, turning
 * script values into route descriptions, and the cache that keeps routes with their pages. Script
 * values come from one shared QJSEngine. The cache tests follow records through QPointers: a
 * record passed to insert() belongs to the cache until take() hands it back, and eviction deletes
 * it. Its page goes later through deferred deletion, so page checks follow flushDeletions(), while
 * record checks need no flush.
 */
#include "quilloratest.h"

#include "pagerouter/parsedroute.h"
#include "pagerouter/routecache.h"
#include "pagerouter/routedata_p.h"
#include "pagerouter/routeparsing_p.h"

#include <QDate>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrl>

#include <cmath>
#include <limits>

namespace
{
// A record of its own, optionally with a page, that the test can watch.
ParsedRoute *record(const QString &name, const QVariant &data = QVariant(), QQuickItem *page = nullptr)
{
    // The record has no owner yet. It is either passed to a cache, which then deletes it, or
    // deleted by the test. A page given here goes with its record.
    auto route = new ParsedRoute({name, data, {}});
    route->item = page;
    return route;
}

// Keeps the order of its input. For RouteCache::records() that is the most recent first.
QStringList names(const QVector<ParsedRoute *> &records)
{
    QStringList result;
    for (ParsedRoute *route : records) {
        result.append(route->name);
    }
    return result;
}

// A parse result as compact JSON: name, data (only when there is any) and properties.
QString describe(const QVector<RouteDescription> &routes)
{
    QJsonArray array;
    for (const RouteDescription &route : routes) {
        // QJsonObject keeps its keys sorted, so the text is the same however the object was
        // filled: data, name, properties. The expected strings rely on this order.
        QJsonObject object{{QStringLiteral("name"), route.name}};
        // Invalid data is left out rather than written as null, so a route without data can be
        // told from one whose data is null.
        if (route.data.isValid()) {
            object.insert(QStringLiteral("data"), QJsonValue::fromVariant(route.data));
        }
        object.insert(QStringLiteral("properties"), QJsonObject::fromVariantMap(route.properties));
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class tst_Routes : public QObject
{
    Q_OBJECT

private:
    QJSEngine m_engine;
    // Two distinct objects whose identity is compared; their content plays no part.
    QObject m_one;
    QObject m_two;

    // The parentheses make the engine read {id: 1} as an object. Without them the braces would
    // open a block and the result would be the number 1.
    QVariant scriptValue(const QString &source)
    {
        return m_engine.evaluate(QStringLiteral("(") + source + QStringLiteral(")")).toVariant();
    }

private Q_SLOTS:
    // Rows state one direction; dataEquality() tries both. The rule they describe is looser than
    // QVariant's own: a number equals its string form, containers compare by content, and missing
    // data differs from null.
    void dataEquality_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("equal");

        QTest::newRow("int and double") << QVariant(1) << QVariant(1.0) << true;
        QTest::newRow("different numbers") << QVariant(1) << QVariant(2.5) << false;
        // Together with the rows for 1 and "1" and for true and "true", this forces true, 1, "1"
        // and "true" to share one hash, although not every pair of them is equal.
        QTest::newRow("bool and number") << QVariant(true) << QVariant(1) << true;
        // The two zeros compare equal but differ in their bits, so a hash of the raw bytes would
        // separate them.
        QTest::newRow("zero and minus zero") << QVariant(0.0) << QVariant(-0.0) << true;
        // NaN does not equal itself in plain C++ arithmetic. Taking it as equal here, whatever its
        // payload, lets a cached route with such data be found again.
        QTest::newRow("NaN and NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << QVariant(std::nan("1")) << true;
        QTest::newRow("string and number") << QVariant(QStringLiteral("1")) << QVariant(1) << true;
        QTest::newRow("string and fraction") << QVariant(QStringLiteral("2.5")) << QVariant(2.5) << true;
        // This number is one above 2 to the power of 53 and has no exact double. Comparing by way
        // of double would round it to ...992.
        QTest::newRow("string and long number")
            << QVariant(QStringLiteral("9007199254740993")) << QVariant(Q_INT64_C(9007199254740993)) << true;
        QTest::newRow("string and other number") << QVariant(QStringLiteral("1")) << QVariant(2) << false;
        // Each is the other's string form only one way round.
        QTest::newRow("string with a point and integer") << QVariant(QStringLiteral("1.0")) << QVariant(1) << false;
        // The string converts to 1, but 1 written out is "1" without the space. A conversion that
        // works in one direction is not enough.
        QTest::newRow("string with spaces and number") << QVariant(QStringLiteral(" 1")) << QVariant(1) << false;
        QTest::newRow("bool and its string") << QVariant(true) << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("bool and a word") << QVariant(true) << QVariant(QStringLiteral("yes")) << false;
        QTest::newRow("bytes and string") << QVariant(QByteArrayLiteral("abc")) << QVariant(QStringLiteral("abc")) << true;
        QTest::newRow("equal strings") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("a")) << true;
        QTest::newRow("different strings") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("b")) << false;
        QTest::newRow("no data") << QVariant() << QVariant() << true;
        // An invalid variant means that no data was given, which is not the same as data that is
        // null or, in the next row, an empty string.
        QTest::newRow("no data and null") << QVariant() << QVariant::fromValue(nullptr) << false;
        QTest::newRow("no data and empty string") << QVariant() << QVariant(QString()) << false;
        QTest::newRow("null and null object") << QVariant::fromValue(nullptr) << QVariant::fromValue<QObject *>(nullptr) << true;
        QTest::newRow("same object") << QVariant::fromValue(&m_one) << QVariant::fromValue(&m_one) << true;
        QTest::newRow("different objects") << QVariant::fromValue(&m_one) << QVariant::fromValue(&m_two) << false;
        // The two sides differ in their types, not in their content: a script array against a
        // QStringList, and a script number against a double.
        QTest::newRow("maps built apart") << scriptValue(QStringLiteral("{id: 1, tags: ['x']}"))
                                          << QVariant(QVariantMap{{QStringLiteral("id"), 1.0},
                                                                  {QStringLiteral("tags"), QStringList{QStringLiteral("x")}}})
                                          << true;
        // A QVariantHash gives its keys in no fixed order, so neither the comparison nor the hash
        // may depend on the order in which entries are visited.
        QTest::newRow("map and hash") << QVariant(QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}})
                                      << QVariant(QVariantHash{{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}}) << true;
        QTest::newRow("map values differ") << scriptValue(QStringLiteral("{id: 1}")) << scriptValue(QStringLiteral("{id: 2}")) << false;
        // The smaller map is contained in the larger one. Looking up just the keys of the first
        // map would find them all equal, so the sizes count too.
        QTest::newRow("map with more keys") << scriptValue(QStringLiteral("{a: 1}")) << scriptValue(QStringLiteral("{a: 1, b: 2}"))
                                            << false;
        QTest::newRow("map keys differ") << scriptValue(QStringLiteral("{a: 1}")) << scriptValue(QStringLiteral("{b: 1}")) << false;
        QTest::newRow("nested maps") << scriptValue(QStringLiteral("{a: {b: [1, {c: 'x'}]}}"))
                                     << scriptValue(QStringLiteral("{a: {b: [1.0, {c: 'x'}]}}")) << true;
        QTest::newRow("lists") << scriptValue(QStringLiteral("[1, 'x']")) << QVariant(QVariantList{1.0, QStringLiteral("x")}) << true;
        QTest::newRow("list order") << scriptValue(QStringLiteral("[1, 2]")) << scriptValue(QStringLiteral("[2, 1]")) << false;
        QTest::newRow("list and map") << scriptValue(QStringLiteral("[]")) << scriptValue(QStringLiteral("({})")) << false;
        QTest::newRow("urls") << QVariant(QUrl(QStringLiteral("qrc:/a.qml"))) << QVariant(QUrl(QStringLiteral("qrc:/a.qml"))) << true;
        QTest::newRow("url and string") << QVariant(QUrl(QStringLiteral("qrc:/a.qml"))) << QVariant(QStringLiteral("qrc:/a.qml")) << true;
        QTest::newRow("url and other string") << QVariant(QUrl(QStringLiteral("qrc:/a.qml"))) << QVariant(QStringLiteral("qrc:/b.qml"))
                                              << false;
        // The loose rule for numbers and strings also applies inside lists and maps.
        QTest::newRow("lists of numbers and strings")
            << scriptValue(QStringLiteral("[1, 'x', {id: 2}]")) << scriptValue(QStringLiteral("['1', 'x', {id: '2'}]")) << true;
        QTest::newRow("dates") << QVariant(QDate(2020, 2, 29)) << QVariant(QDate(2020, 2, 29)) << true;
        QTest::newRow("different dates") << QVariant(QDate(2020, 2, 29)) << QVariant(QDate(2020, 3, 1)) << false;
        // The QJSValue is wrapped in the variant without being converted, so it has to be unpacked
        // before its content can be compared.
        QTest::newRow("script value") << QVariant::fromValue(m_engine.evaluate(QStringLiteral("({id: 3})")))
                                      << QVariant(QVariantMap{{QStringLiteral("id"), 3}}) << true;
    }

    // Equal data must hash alike, or a cache would miss a route it holds.
    void dataEquality()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, equal);
        // Both directions are tried because the answer must not depend on which side is stored in
        // the cache and which is looked up.
        QCOMPARE(RouteData::equal(a, b), equal);
        QCOMPARE(RouteData::equal(b, a), equal);
        QVERIFY(RouteData::equal(a, a));
        // Hashes are compared for equal data alone. Unequal data may collide, which costs time but
        // does not give a wrong answer.
        if (equal) {
            QCOMPARE(RouteData::hash(a), RouteData::hash(b));
            QCOMPARE(qHash(RouteKey{QStringLiteral("r"), a}), qHash(RouteKey{QStringLiteral("r"), b}));
        }
        QCOMPARE(RouteKey({QStringLiteral("r"), a}) == RouteKey({QStringLiteral("r"), b}), equal);
        // The names differ here, so the keys must differ even in the rows where the data are
        // equal.
        QVERIFY(RouteKey({QStringLiteral("r"), a}) != RouteKey({QStringLiteral("s"), b}));
    }

    // An id per opened item is the common case: ids must spread over the hash, or every
    // lookup would be a search through all of them.
    void dataHashSpreads()
    {
        QSet<uint> numbers;
        QSet<uint> maps;
        for (int id = 0; id < 1000; ++id) {
            numbers.insert(RouteData::hash(id));
            maps.insert(RouteData::hash(QVariantMap{{QStringLiteral("id"), id}}));
        }
        // Demands no collision at all among the ids 0 to 999, both as bare numbers and inside a
        // map, the form in which routes usually carry them.
        QCOMPARE(numbers.size(), 1000);
        QCOMPARE(maps.size(), 1000);
    }

    // A single value gives exactly one description. Whatever names no route, such as a bare
    // number, null or an array, becomes a description with an empty name instead of an error.
    void parseRoute_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");

        QTest::newRow("undefined") << "undefined"
                                   << R"([{"name":"","properties":{}}])";
        QTest::newRow("name") << "'home'"
                              << R"([{"name":"home","properties":{}}])";
        // The keys route and data are taken out as name and data; what remains, here title,
        // becomes the properties.
        QTest::newRow("object") << "{route: 'item', data: {id: 4}, title: 'Four'}"
                                << R"([{"data":{"id":4},"name":"item","properties":{"title":"Four"}}])";
        QTest::newRow("object without data") << "{route: 'item'}"
                                             << R"([{"name":"item","properties":{}}])";
        // Under the route key a number is turned into its string, while the bare number in a later
        // row is not accepted as a name.
        QTest::newRow("numeric name") << "{route: 7, data: 'x'}"
                                      << R"([{"data":"x","name":"7","properties":{}}])";
        QTest::newRow("number") << "5"
                                << R"([{"name":"","properties":{}}])";
        QTest::newRow("null") << "null"
                              << R"([{"name":"","properties":{}}])";
        QTest::newRow("array") << "['a', 'b']"
                               << R"([{"name":"","properties":{}}])";
    }

    void parseRoute()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QJSValue value = m_engine.evaluate(QStringLiteral("(") + source + QStringLiteral(")"));
        QCOMPARE(describe({RouteParsing::parseRoute(value)}), expected);
    }

    // A value that is not an array is read as a list of one. That makes undefined one nameless
    // route, whereas an empty array gives no routes at all.
    void parseRouteList_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one name") << "'home'"
                                  << R"([{"name":"home","properties":{}}])";
        QTest::newRow("one object") << "{route: 'a', data: 1}"
                                    << R"([{"data":1,"name":"a","properties":{}}])";
        QTest::newRow("undefined") << "undefined"
                                   << R"([{"name":"","properties":{}}])";
        QTest::newRow("empty array") << "[]"
                                     << "[]";
        QTest::newRow("names") << "['a', 'b']"
                               << R"([{"name":"a","properties":{}},{"name":"b","properties":{}}])";
        QTest::newRow("mixed") << "['a', {route: 'b', data: {id: 2}, x: 1}]"
                               << R"([{"name":"a","properties":{}},{"data":{"id":2},"name":"b","properties":{"x":1}}])";
        // Null, undefined and the empty string are dropped from the list. The empty object is kept
        // and becomes a nameless route, so five elements give two descriptions.
        QTest::newRow("skipped elements") << "[null, '', 'a', undefined, {}]"
                                          << R"([{"name":"a","properties":{}},{"name":"","properties":{}}])";
        // Inside a list a number does serve as a name, unlike a number passed alone to
        // parseRoute().
        QTest::newRow("number element") << "[3]"
                                        << R"([{"name":"3","properties":{}}])";
    }

    void parseRouteList()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QJSValue value = m_engine.evaluate(QStringLiteral("(") + source + QStringLiteral(")"));
        QCOMPARE(describe(RouteParsing::parseRouteList(value)), expected);
    }

    // Capacity 2, cost 1 each: leaving A, B, C keeps B and C and deletes A with its page.
    void leastRecentIsEvicted()
    {
        // The rule for eviction is a total cost above the capacity. After a and b the total is 2,
        // which still fits, so a must be alive; c would make it 3, and the oldest record goes.
        RouteCache cache(2);
        QPointer<QQuickItem> pageA = new QQuickItem;
        QPointer<ParsedRoute> a = record(QStringLiteral("a"), {}, pageA);
        QPointer<ParsedRoute> b = record(QStringLiteral("b"));
        QPointer<ParsedRoute> c = record(QStringLiteral("c"));
        cache.insert(a->key(), a, 1);
        cache.insert(b->key(), b, 1);
        QVERIFY(a);
        cache.insert(c->key(), c, 1);
        QVERIFY(!a);
        QVERIFY(b && c);
        QCOMPARE(names(cache.records()), QStringList({QStringLiteral("c"), QStringLiteral("b")}));
        QCOMPARE(cache.totalCost(), 2);
        // The record was deleted at once, but its page was merely scheduled and lives until the
        // flush.
        QVERIFY(pageA);
        flushDeletions();
        QVERIFY(!pageA);
    }

    void costlyRouteIsEvictedAtOnce()
    {
        RouteCache cache(2);
        QPointer<ParsedRoute> big = record(QStringLiteral("big"));
        // A cost of 3 exceeds the capacity of 2 by itself, so the record is deleted before
        // insert() returns. The caller must not use the pointer afterwards without checking.
        cache.insert(big->key(), big, 3);
        QVERIFY(!big);
        QCOMPARE(cache.count(), 0);
        QCOMPARE(cache.totalCost(), 0);
    }

    // Taking a record out takes its cost with it: what is left is not evicted for a cost that
    // is no longer there, and pruning an empty cache ends.
    void takeDropsCost()
    {
        RouteCache cache(2);
        ParsedRoute *a = record(QStringLiteral("a"));
        QPointer<ParsedRoute> b = record(QStringLiteral("b"));
        QPointer<ParsedRoute> c = record(QStringLiteral("c"));
        cache.insert(a->key(), a, 1);
        cache.insert(b->key(), b, 1);
        // take() returns the record without deleting it, and from here on it belongs to the test.
        QCOMPARE(cache.take(a->key()), a);
        QCOMPARE(cache.totalCost(), 1);
        QVERIFY(!cache.contains(a->key()));
        QVERIFY(!cache.take(a->key()));
        // The total becomes 1 + 1 = 2 and both records stay. If the cost of a were still counted
        // it would be 3, and b would be evicted.
        cache.insert(c->key(), c, 1);
        QVERIFY(b && c);
        QCOMPARE(names(cache.records()), QStringList({QStringLiteral("c"), QStringLiteral("b")}));

        QCOMPARE(cache.take(b->key()), b.data());
        QCOMPARE(cache.take(c->key()), c.data());
        QCOMPARE(cache.totalCost(), 0);
        // Even an empty cache has a total of 0, which is above -1. Pruning therefore has to stop
        // when nothing is left and cannot wait for the total to fit.
        cache.setCapacity(-1);
        QCOMPARE(cache.count(), 0);
        delete a;
        delete b;
        delete c;
    }

    void setCapacityPrunes()
    {
        RouteCache cache(10);
        QVector<QPointer<ParsedRoute>> records;
        for (int i = 0; i < 4; ++i) {
            // The number serves as the data, so the four records share a name but have different
            // keys and do not replace one another.
            records.append(record(QStringLiteral("r"), i));
            cache.insert(records.last()->key(), records.last(), 2);
        }
        QCOMPARE(cache.totalCost(), 8);
        // The total goes from 8 to 6 and then to 4, the first value within 5, so the two oldest
        // records are deleted at once.
        cache.setCapacity(5);
        QCOMPARE(cache.capacity(), 5);
        QCOMPARE(cache.count(), 2);
        QVERIFY(!records[0] && !records[1] && records[2] && records[3]);
    }

    void insertUnderPresentKey()
    {
        RouteCache cache(10);
        QPointer<ParsedRoute> first = record(QStringLiteral("item"), scriptValue(QStringLiteral("{id: 1}")));
        // Its key equals that of the first record although one map comes from a script and the
        // other holds a double.
        QPointer<ParsedRoute> second = record(QStringLiteral("item"), QVariantMap{{QStringLiteral("id"), 1.0}});
        cache.insert(first->key(), first, 3);
        // The newcomer replaces the old record, which is deleted, and the cost of 3 is exchanged
        // for 2 instead of being added to it.
        cache.insert(second->key(), second, 2);
        QVERIFY(!first);
        QCOMPARE(cache.count(), 1);
        QCOMPARE(cache.totalCost(), 2);

        // The same record again stays, with its new cost, at the front.
        QPointer<ParsedRoute> other = record(QStringLiteral("item"), QVariantMap{{QStringLiteral("id"), 2}});
        cache.insert(other->key(), other, 1);
        // The old cost is taken off before the new one is added: 2 + 1 becomes 1 + 4 = 5.
        // Replacing a record by itself must not delete it.
        cache.insert(second->key(), second, 4);
        QVERIFY(second);
        QCOMPARE(cache.totalCost(), 5);
        QCOMPARE(cache.records().constFirst(), second.data());
    }

    // Routes of one name with different data are different entries; equal data are one.
    void keysByNameAndData()
    {
        RouteCache cache(10);
        QPointer<ParsedRoute> one = record(QStringLiteral("item"), 1);
        QPointer<ParsedRoute> two = record(QStringLiteral("item"), 2);
        QPointer<ParsedRoute> named = record(QStringLiteral("other"), 1);
        QPointer<ParsedRoute> none = record(QStringLiteral("item"));
        // data() yields plain pointers, so the braces form a list of one type. Four keys result,
        // since name and data both count and no data is a value of its own.
        for (ParsedRoute *route : {one.data(), two.data(), named.data(), none.data()}) {
            cache.insert(route->key(), route, 1);
        }
        QCOMPARE(cache.count(), 4);
        // The lookup uses a double where the entry was stored with an int. Equal data must lead to
        // the same entry.
        QCOMPARE(cache.take({QStringLiteral("item"), 2.0}), two.data());
        QCOMPARE(cache.take({QStringLiteral("item"), QVariant()}), none.data());
        // A number and its string are the same data.
        QCOMPARE(cache.take({QStringLiteral("item"), QStringLiteral("1")}), one.data());
        QVERIFY(!cache.take({QStringLiteral("item"), QStringLiteral("3")}));
        // The three records that were taken belong to the test. The one called other is still in
        // the cache and goes with it.
        delete one;
        delete two;
        delete none;
    }

    // Navigating with ever new data keeps the cache at its capacity.
    void growthIsBounded()
    {
        RouteCache cache(10);
        QPointer<ParsedRoute> firstOne;
        // With cost 1 and capacity 10, the ids 4990 to 4999 remain at the end. The last two checks
        // look at the newest id and at 4989, the last one to be evicted.
        for (int id = 0; id < 5000; ++id) {
            ParsedRoute *route = record(QStringLiteral("item"), QVariantMap{{QStringLiteral("id"), id}});
            if (id == 0) {
                firstOne = route;
            }
            cache.insert(route->key(), route, 1);
        }
        QCOMPARE(cache.count(), 10);
        QCOMPARE(cache.totalCost(), 10);
        QVERIFY(!firstOne);
        QVERIFY(cache.contains({QStringLiteral("item"), QVariantMap{{QStringLiteral("id"), 4999}}}));
        QVERIFY(!cache.contains({QStringLiteral("item"), QVariantMap{{QStringLiteral("id"), 4989}}}));
    }

    // The three rows must behave alike, because costs of 0 and -5 are both counted as 1.
    void costlessRoutesAreBounded_data()
    {
        QTest::addColumn<int>("cost");
        QTest::newRow("cost 0") << 0;
        QTest::newRow("negative cost") << -5;
        QTest::newRow("cost 1") << 1;
    }

    // A record costs at least 1, so that routes which claim to cost nothing still leave the
    // cache in the usual order instead of piling up in it.
    void costlessRoutesAreBounded()
    {
        QFETCH(int, cost);
        RouteCache cache(3);
        QVector<QPointer<ParsedRoute>> records;
        for (int id = 0; id < 10; ++id) {
            records.append(record(QStringLiteral("item"), id));
            cache.insert(records.last()->key(), records.last(), cost);
        }
        QCOMPARE(cache.count(), 3);
        QCOMPARE(cache.totalCost(), 3);
        for (int id = 0; id < 10; ++id) {
            // Ten records at cost 1 in a cache of capacity 3 leave the newest three, the ids 7, 8
            // and 9.
            QCOMPARE(!records.at(id).isNull(), id >= 7);
        }
        // Taking one out gives back what it was counted at.
        delete cache.take({QStringLiteral("item"), 9});
        // The total falls from 3 to 2 for the cost as counted, not as given. Giving back -5 would
        // raise it instead.
        QCOMPARE(cache.totalCost(), 2);
        // At capacity 0 nothing that costs 1 fits, so the cache empties completely.
        cache.setCapacity(0);
        QCOMPARE(cache.count(), 0);
        QCOMPARE(cache.totalCost(), 0);
    }

    // Pages go exactly once, whichever goes first: the record, the page or the cache.
    void pageLifetimes()
    {
        // Each page is named after its fate: evicted and kept go with their records, gone is
        // deleted before its record, and taken leaves the cache with a record that outlives it.
        QPointer<QQuickItem> evicted = new QQuickItem;
        QPointer<QQuickItem> gone = new QQuickItem;
        QPointer<QQuickItem> kept = new QQuickItem;
        QPointer<QQuickItem> taken = new QQuickItem;
        ParsedRoute *takenRecord = record(QStringLiteral("taken"), {}, taken);
        {
            RouteCache cache(3);
            ParsedRoute *goneRecord = record(QStringLiteral("gone"), {}, gone);
            cache.insert(goneRecord->key(), goneRecord, 1);
            cache.insert(takenRecord->key(), takenRecord, 1);
            cache.insert({QStringLiteral("kept"), QVariant()}, record(QStringLiteral("kept"), {}, kept), 1);
            // Deletes the page while its record is still cached. The record's pointer to it
            // becomes null, so deleting the record later does not touch the page again.
            delete gone;
            QVERIFY(!goneRecord->item);
            // The fourth record at cost 1 exceeds the capacity of 3 and pushes out the oldest,
            // whose page no longer exists.
            cache.insert({QStringLiteral("evicted"), QVariant()}, record(QStringLiteral("evicted"), {}, evicted), 1);
            QCOMPARE(cache.count(), 3);
            QCOMPARE(cache.take(takenRecord->key()), takenRecord);
            // Deletes the records for kept and evicted and schedules their pages. The record taken
            // just before is out of reach of this.
            cache.setCapacity(0);
            QCOMPARE(cache.count(), 0);
            // A page whose record is gone is scheduled once; deleting it meanwhile is fine.
            delete kept;
        }
        flushDeletions();
        // The page scheduled by the pruning is gone now. The taken one is alive and still attached
        // to its record, although the cache itself has been destroyed.
        QVERIFY(!evicted);
        QVERIFY(taken);
        QCOMPARE(takenRecord->item.data(), taken.data());
        // A record schedules its page for deletion outside a cache too, so whoever takes a record
        // gets responsibility for the page with it.
        delete takenRecord;
        flushDeletions();
        QVERIFY(!taken);
    }

    void destructionDeletesRecords()
    {
        QPointer<ParsedRoute> a = record(QStringLiteral("a"));
        QPointer<ParsedRoute> b = record(QStringLiteral("b"));
        {
            RouteCache cache;
            // A cache built without arguments has a capacity of 10, so both records fit and
            // neither is deleted before the scope ends.
            QCOMPARE(cache.capacity(), 10);
            cache.insert(a->key(), a, 1);
            cache.insert(b->key(), b, 1);
        }
        // There is no flush before this check: the destructor deletes the records directly.
        QVERIFY(!a && !b);
    }
};

// The .moc file is included below because the class with Q_OBJECT is declared in a source file,
// not in a header.
QUILLORA_TEST_MAIN(tst_Routes)

#include "tst_routes.moc"
