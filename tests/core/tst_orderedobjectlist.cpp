#include "orderedobjectlist_p.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace Quillora;

namespace
{
struct Node {
    int id = 0;
};

std::vector<Node> makeNodes(int count)
{
    std::vector<Node> nodes(count);
    for (int i = 0; i < count; ++i) {
        nodes[i].id = i;
    }
    return nodes;
}

QVector<int> ids(const QVector<Node *> &nodes)
{
    QVector<int> result;
    for (const Node *node : nodes) {
        result << node->id;
    }
    return result;
}
} // namespace

class tst_OrderedObjectList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The list against a plain vector, step by step: first filled with some objects in a
    // random order, then random removals of entries, and appends of objects, which move an
    // entry to the end (leave and join again, as a theme that re-resolves does). Where the
    // table sits depends on the objects' addresses, so every row draws on many objects: a
    // list kept short sees its small table filled and emptied by thousands of them, large
    // lists grow, drain and compact.
    void matchesAPlainList_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<int>("initial"); // entries before the random steps
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("removals"); // per cent of the steps
        QTest::addColumn<quint32>("seed");

        QTest::newRow("short list") << 4000 << 0 << 40000 << 55 << 1u;
        QTest::newRow("subtree, mostly moving") << 3000 << 600 << 6000 << 10 << 2u;
        QTest::newRow("subtree, draining") << 3000 << 3000 << 9000 << 70 << 3u;
        QTest::newRow("subtree, churning") << 3000 << 1500 << 9000 << 50 << 4u;
    }

    void matchesAPlainList()
    {
        QFETCH(int, objects);
        QFETCH(int, initial);
        QFETCH(int, steps);
        QFETCH(int, removals);
        QFETCH(quint32, seed);

        std::vector<Node> nodes = makeNodes(objects);
        QRandomGenerator random(seed);
        OrderedObjectList<Node> list;
        QVector<Node *> model;

        std::vector<Node *> order;
        for (Node &node : nodes) {
            order.push_back(&node);
        }
        std::shuffle(order.begin(), order.end(), random);
        for (int i = 0; i < initial; ++i) {
            list.append(order[i]);
            model.append(order[i]);
        }
        QCOMPARE(ids(list.toVector()), ids(model));

        for (int step = 0; step < steps; ++step) {
            Node *node;
            if (!model.isEmpty() && int(random.bounded(100)) < removals) {
                node = model.at(random.bounded(model.size()));
                list.remove(node);
                model.removeOne(node);
            } else {
                // What joining a record does: leave it if there, then append.
                node = &nodes[random.bounded(objects)];
                list.remove(node);
                list.append(node);
                model.removeOne(node);
                model.append(node);
            }
            QCOMPARE(list.contains(node), model.contains(node));
            QCOMPARE(ids(list.toVector()), ids(model));
        }
        for (Node &node : nodes) {
            QVERIFY2(list.contains(&node) == model.contains(&node), qPrintable(QString::number(node.id)));
        }
    }

    void removingAnAbsentObjectChangesNothing()
    {
        std::vector<Node> nodes = makeNodes(40);
        OrderedObjectList<Node> list;
        for (int i = 0; i < 30; ++i) {
            list.append(&nodes[i]);
        }
        const QVector<Node *> before = list.toVector();
        for (int i = 30; i < 40; ++i) {
            list.remove(&nodes[i]);
        }
        list.remove(nullptr);
        QCOMPARE(list.toVector(), before);
        QVERIFY(!list.contains(nullptr));
        QVERIFY(!list.contains(&nodes[35]));
    }

    // A walk that changes the list, as event delivery to the themes of a record does: it
    // reaches the entries appended on the way, skips the ones removed before it gets there,
    // and the list is still whole once the walk is over and the holes are squeezed out.
    void walkWhileChanging()
    {
        std::vector<Node> nodes = makeNodes(100);
        OrderedObjectList<Node> list;
        for (int i = 0; i < 60; ++i) {
            list.append(&nodes[i]);
        }
        QVector<int> visited;
        list.forEach([&](Node *node) {
            visited << node->id;
            if (node->id < 60 && node->id % 2 == 0 && node->id + 1 < 60) {
                list.remove(&nodes[node->id + 1]); // not reached yet
            }
            if (node->id < 20) {
                list.append(&nodes[60 + node->id]);
            }
            if (node->id == 40) {
                for (int i = 0; i < 30; ++i) {
                    list.remove(&nodes[i]); // reached already
                }
            }
        });

        QVector<int> expectedVisits;
        for (int i = 0; i < 60; i += 2) {
            expectedVisits << i;
        }
        // Appended for the visited ids below 20, the even ones.
        for (int i = 60; i < 80; i += 2) {
            expectedVisits << i;
        }
        QCOMPARE(visited, expectedVisits);

        QVector<int> remaining;
        for (int i = 30; i < 60; i += 2) {
            remaining << i;
        }
        for (int i = 60; i < 80; i += 2) {
            remaining << i;
        }
        QCOMPARE(ids(list.toVector()), remaining);
        for (int id : remaining) {
            QVERIFY(list.contains(&nodes[id]));
        }
        for (int i = 0; i < 30; ++i) {
            QVERIFY(!list.contains(&nodes[i]));
        }
    }
};

QTEST_APPLESS_MAIN(tst_OrderedObjectList)

#include "tst_orderedobjectlist.moc"
