#include "orderedobjectlist_p.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <memory>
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

// An object that carries its own place in one list of its kind, as themes do.
struct Linked {
    int id = 0;
    OrderedObjectList<Linked>::Node node;
};

OrderedObjectList<Linked>::Node *nodeOf(Linked *object)
{
    return &object->node;
}

QVector<int> ids(const QVector<Linked *> &objects)
{
    QVector<int> result;
    for (const Linked *object : objects) {
        result << object->id;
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

    // Objects with a node of their own, in several lists of their kind at once: the first list
    // an object joins takes its node, the others give it one. Random steps on random lists,
    // each list against a plain vector; lists go away while their objects stay, and the
    // objects' nodes are free again for the lists that come after.
    void ownNodesMatchPlainLists_data()
    {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("objects");
        QTest::addColumn<int>("steps");
        QTest::addColumn<quint32>("seed");

        QTest::newRow("one list") << 1 << 300 << 6000 << 11u;
        QTest::newRow("two lists") << 2 << 300 << 6000 << 12u;
        QTest::newRow("three lists, few objects") << 3 << 20 << 6000 << 13u;
    }

    void ownNodesMatchPlainLists()
    {
        QFETCH(int, lists);
        QFETCH(int, objects);
        QFETCH(int, steps);
        QFETCH(quint32, seed);

        std::vector<Linked> nodes(objects);
        for (int i = 0; i < objects; ++i) {
            nodes[i].id = i;
        }
        QRandomGenerator random(seed);
        std::vector<std::unique_ptr<OrderedObjectList<Linked>>> ordered;
        std::vector<QVector<Linked *>> model(lists);
        for (int i = 0; i < lists; ++i) {
            ordered.push_back(std::make_unique<OrderedObjectList<Linked>>(&nodeOf));
        }
        for (int step = 0; step < steps; ++step) {
            const int which = random.bounded(lists);
            Linked *object = &nodes[random.bounded(objects)];
            const int action = random.bounded(100);
            if (action < 40) {
                ordered[which]->remove(object);
                model[which].removeOne(object);
            } else if (action < 98) {
                ordered[which]->append(object);
                model[which].removeOne(object);
                model[which].append(object);
            } else {
                // The list goes, its objects stay; a new list takes its place.
                ordered[which] = std::make_unique<OrderedObjectList<Linked>>(&nodeOf);
                model[which].clear();
            }
            for (int i = 0; i < lists; ++i) {
                QCOMPARE(ids(ordered[i]->toVector()), ids(model[i]));
                QCOMPARE(ordered[i]->contains(object), model[i].contains(object));
            }
        }
        // An object's own node is in use by one of the lists that hold the object, or by none.
        const auto holder = [&](const Linked &object) {
            for (int i = 0; i < lists; ++i) {
                if (object.node.list == ordered[i].get()) {
                    return i;
                }
            }
            return object.node.list ? -2 : -1;
        };
        for (Linked &object : nodes) {
            const int i = holder(object);
            QVERIFY2(i != -2, qPrintable(QString::number(object.id)));
            QVERIFY(i == -1 || model[i].contains(&object));
        }
        // Leaving through its own node takes an object out of that list only.
        for (Linked &object : nodes) {
            const int i = holder(object);
            OrderedObjectList<Linked>::leave(&object.node);
            QVERIFY(!object.node.list);
            if (i >= 0) {
                model[i].removeOne(&object);
            }
        }
        for (int i = 0; i < lists; ++i) {
            QCOMPARE(ids(ordered[i]->toVector()), ids(model[i]));
        }
    }

    // A walk whose step removes or moves the entry it stands on, or the ones around it, as a
    // theme does that leaves its record and joins it again while the record announces a
    // change. The walk goes on with the entry that followed, and reaches moved entries again
    // at the end. Objects 0 to 5 are in the list; the visit of the object in the first column
    // removes the objects of "removed", then appends those of "appended".
    void walkWhileChangingAroundIt_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QVector<int>>("removed");
        QTest::addColumn<QVector<int>>("appended");
        QTest::addColumn<QVector<int>>("visits");
        QTest::addColumn<QVector<int>>("after");

        QTest::newRow("removes itself") << 2 << QVector<int>{2} << QVector<int>{} << QVector<int>{0, 1, 2, 3, 4, 5}
                                        << QVector<int>{0, 1, 3, 4, 5};
        QTest::newRow("moves itself to the end")
            << 2 << QVector<int>{2} << QVector<int>{2} << QVector<int>{0, 1, 2, 3, 4, 5, 2} << QVector<int>{0, 1, 3, 4, 5, 2};
        QTest::newRow("the first removes itself")
            << 0 << QVector<int>{0} << QVector<int>{} << QVector<int>{0, 1, 2, 3, 4, 5} << QVector<int>{1, 2, 3, 4, 5};
        QTest::newRow("the last moves itself") << 5 << QVector<int>{5} << QVector<int>{5} << QVector<int>{0, 1, 2, 3, 4, 5, 5}
                                               << QVector<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("removes itself and the one before")
            << 3 << QVector<int>{3, 2} << QVector<int>{} << QVector<int>{0, 1, 2, 3, 4, 5} << QVector<int>{0, 1, 4, 5};
        QTest::newRow("removes itself and the one after")
            << 3 << QVector<int>{3, 4} << QVector<int>{} << QVector<int>{0, 1, 2, 3, 5} << QVector<int>{0, 1, 2, 5};
        QTest::newRow("removes all") << 1 << QVector<int>{0, 1, 2, 3, 4, 5} << QVector<int>{} << QVector<int>{0, 1} << QVector<int>{};
        QTest::newRow("removes all, appends one")
            << 1 << QVector<int>{0, 1, 2, 3, 4, 5} << QVector<int>{4} << QVector<int>{0, 1, 4} << QVector<int>{4};
        QTest::newRow("moves the one before it")
            << 3 << QVector<int>{1} << QVector<int>{1} << QVector<int>{0, 1, 2, 3, 4, 5, 1} << QVector<int>{0, 2, 3, 4, 5, 1};
    }

    void walkWhileChangingAroundIt()
    {
        QFETCH(int, at);
        QFETCH(QVector<int>, removed);
        QFETCH(QVector<int>, appended);
        QFETCH(QVector<int>, visits);
        QFETCH(QVector<int>, after);

        for (bool ownNodes : {true, false}) {
            std::vector<Linked> nodes(6);
            OrderedObjectList<Linked> list(ownNodes ? &nodeOf : nullptr);
            for (int i = 0; i < 6; ++i) {
                nodes[i].id = i;
                list.append(&nodes[i]);
            }
            QVector<int> visited;
            bool done = false;
            list.forEach([&](Linked *object) {
                visited << object->id;
                if (object->id == at && !done) {
                    done = true;
                    for (int id : removed) {
                        list.remove(&nodes[id]);
                    }
                    for (int id : appended) {
                        list.append(&nodes[id]);
                    }
                }
            });
            QCOMPARE(visited, visits);
            QCOMPARE(ids(list.toVector()), after);
        }
    }

    // A walk inside a walk, as a handler of an announced change that makes the record announce
    // again: the inner walk removes the entry the outer one stands on and the one it would
    // reach next; each walk goes on from where it stood.
    void nestedWalks()
    {
        std::vector<Linked> nodes(5);
        OrderedObjectList<Linked> list(&nodeOf);
        for (int i = 0; i < 5; ++i) {
            nodes[i].id = i;
            list.append(&nodes[i]);
        }
        QVector<int> outer;
        QVector<int> inner;
        list.forEach([&](Linked *object) {
            outer << object->id;
            if (object->id == 1) {
                list.forEach([&](Linked *innerObject) {
                    inner << innerObject->id;
                    if (innerObject->id == 3) {
                        list.remove(&nodes[1]);
                        list.remove(&nodes[2]);
                    }
                });
            }
        });
        QCOMPARE(inner, (QVector<int>{0, 1, 2, 3, 4}));
        QCOMPARE(outer, (QVector<int>{0, 1, 3, 4}));
        QCOMPARE(ids(list.toVector()), (QVector<int>{0, 3, 4}));
    }
};

QTEST_APPLESS_MAIN(tst_OrderedObjectList)

#include "tst_orderedobjectlist.moc"
