#include "columnview/columnview.h"
#include "columnview/columnviewattached.h"
#include "columnview/contentitem.h"
#include "columnview/qmlcomponentspool.h"
#include "columnviewops.h"

#include "quilloratest.h"

#include <Quillora/units.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Counts what listens to its destruction.
class ProbeItem : public QQuickItem
{
public:
    int destroyedReceivers() const
    {
        return receivers(SIGNAL(destroyed(QObject *)));
    }
};

// Runs a function from a slot, for connections made by signature.
class Deleter : public QObject
{
    Q_OBJECT

public:
    explicit Deleter(std::function<void()> function)
        : m_function(std::move(function))
    {
    }

public Q_SLOTS:
    void run()
    {
        m_function();
    }

private:
    std::function<void()> m_function;
};

ColumnViewAttached *attachedOf(QObject *object)
{
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(object, true));
}

std::unique_ptr<QQuickItem> createView(QQmlEngine *engine,
                                       const char *body = "width: 1000; height: 300; columnWidth: 400; scrollDuration: 0")
{
    QQmlComponent component(engine);
    component.setData(QByteArray("import QtQuick 2.7\nimport org.vesk.quillora 2.7\nColumnView {\n") + body + "\n}", QUrl());
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
    if (!view) {
        qWarning() << component.errorString();
    }
    return view;
}

ContentItem *contentOf(QQuickItem *view)
{
    return static_cast<ContentItem *>(static_cast<ColumnView *>(view)->contentItem());
}
} // namespace

// The column view with its sources compiled in: the per-engine pool, what it does without
// separators, its connections, and a randomized run of operations that must keep the view
// consistent. This binary registers the types itself and must not load the plug-in.
class TestColumnViewInternals : public QObject
{
    Q_OBJECT

public:
    TestColumnViewInternals()
    {
        // The build tree's module would bring the plug-in's own copy of these classes.
        qunsetenv("QML2_IMPORT_PATH");
        ColumnViewOps::registerTypes();
    }

private Q_SLOTS:
    void poolPerEngine()
    {
        auto first = std::make_unique<QQmlEngine>();
        QQmlEngine second;
        QmlComponentsPool *pool = QmlComponentsPool::poolForEngine(first.get());
        QVERIFY(pool);
        QCOMPARE(QmlComponentsPool::poolForEngine(first.get()), pool);
        QCOMPARE(pool->parent(), first.get());
        QVERIFY(QmlComponentsPool::poolForEngine(&second) != pool);
        QCOMPARE(QmlComponentsPool::poolForEngine(nullptr), nullptr);

        QPointer<QmlComponentsPool> guard(pool);
        first.reset();
        QVERIFY(!guard);
        QQmlEngine third;
        QmlComponentsPool *fresh = QmlComponentsPool::poolForEngine(&third);
        QVERIFY(fresh);
        QCOMPARE(fresh->parent(), &third);
    }

    void poolRelaysUnits()
    {
        QQmlEngine engine;
        QmlComponentsPool *pool = QmlComponentsPool::poolForEngine(&engine);
        QVERIFY(pool->units());
        QSignalSpy gridUnit(pool, &QmlComponentsPool::gridUnitChanged);
        QSignalSpy longDuration(pool, &QmlComponentsPool::longDurationChanged);
        pool->units()->setGridUnit(pool->units()->gridUnit() + 3);
        pool->units()->setLongDuration(777);
        QCOMPARE(gridUnit.count(), 1);
        QCOMPARE(longDuration.count(), 1);

        std::unique_ptr<QQuickItem> view = createView(&engine, "");
        QVERIFY(view);
        QCOMPARE(view->property("scrollDuration").toInt(), 777);
    }

    // This binary has no Separator: the separators cannot be made, and columns go without.
    void withoutSeparators()
    {
        QQmlEngine engine;
        QmlComponentsPool *pool = QmlComponentsPool::poolForEngine(&engine);
        QCOMPARE(pool->leadingSeparator(), nullptr);
        QCOMPARE(pool->trailingSeparator(), nullptr);

        std::unique_ptr<QQuickItem> view
            = createView(&engine, "width: 1000; height: 300; columnWidth: 400\nRectangle {} Rectangle {} Rectangle {}");
        QVERIFY(view);
        ContentItem *content = contentOf(view.get());
        QQmlListProperty<QQuickItem> children = static_cast<ColumnView *>(view.get())->contentChildren();
        QQuickItem *middle = children.at(&children, 1);
        QVERIFY(middle);
        auto attached = qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(middle, true));
        attached->setPinned(true);
        content->arrangeColumns();
        QCOMPARE(content->leadingSeparatorFor(middle), nullptr);
        QCOMPARE(content->trailingSeparatorFor(middle), nullptr);
        QCOMPARE(middle->width(), 400.0);
        QVERIFY(middle->childItems().isEmpty());
    }

    // Refreshing the visible columns drops only the connections of its own list: the one that
    // takes a destroyed column out of the view stays.
    void visibleColumnsKeepOtherConnections()
    {
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> view = createView(&engine);
        QVERIFY(view);
        auto columnView = static_cast<ColumnView *>(view.get());
        std::vector<std::unique_ptr<ProbeItem>> probes;
        for (int i = 0; i < 4; ++i) {
            probes.emplace_back(new ProbeItem);
            columnView->addItem(probes.back().get());
        }
        ProbeItem *first = probes.front().get();
        QVERIFY(columnView->visibleItems().contains(first));
        QCOMPARE(first->destroyedReceivers(), 2); // the view's, and the visible list's

        columnView->setContentX(800);
        QVERIFY(!columnView->visibleItems().contains(first));
        QCOMPARE(first->destroyedReceivers(), 1);
        columnView->setContentX(0);
        columnView->setContentX(10);
        QCOMPARE(first->destroyedReceivers(), 2);

        probes.front().reset();
        QCOMPARE(columnView->count(), 3);
        QVERIFY(!columnView->visibleItems().contains(nullptr));
    }

    // A C++ owner may delete a column, the item being put in, or the whole view from a handler
    // of the view's signals, at once. The operation in progress must not touch what is gone,
    // and no signal may hand on an item that is gone.
    void handlerDeletes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("victim");
        QTest::addColumn<int>("expectedCount"); // -1: the view is gone

        const QByteArray current = SIGNAL(currentIndexChanged());
        const QByteArray removed = SIGNAL(itemRemoved(QQuickItem *));
        const QByteArray children = SIGNAL(contentChildrenChanged());
        // A, B, C with C current; D is the new item.
        QTest::newRow("replace, old column on currentIndexChanged") << "replace" << current << "old" << 3;
        QTest::newRow("replace, new item on currentIndexChanged") << "replace" << current << "new" << 2;
        QTest::newRow("replace, new item on itemRemoved") << "replace" << removed << "new" << 2;
        QTest::newRow("replace, view on currentIndexChanged") << "replace" << current << "view" << -1;
        QTest::newRow("replace, view on itemRemoved") << "replace" << removed << "view" << -1;
        QTest::newRow("insert, new item on currentIndexChanged") << "insert" << current << "new" << 3;
        QTest::newRow("insert, view on currentIndexChanged") << "insert" << current << "view" << -1;
        QTest::newRow("insert, view on contentChildrenChanged") << "insert" << children << "view" << -1;
        QTest::newRow("remove, old column on currentIndexChanged") << "remove" << current << "old" << 2;
        QTest::newRow("remove, old column on contentChildrenChanged") << "remove" << children << "old" << 2;
        QTest::newRow("remove, view on currentIndexChanged") << "remove" << current << "view" << -1;
        QTest::newRow("remove, view on contentChildrenChanged") << "remove" << children << "view" << -1;
        QTest::newRow("clear, old column on currentIndexChanged") << "clear" << current << "old" << 0;
        QTest::newRow("clear, view on itemRemoved") << "clear" << removed << "view" << -1;
        QTest::newRow("clear, view on currentIndexChanged") << "clear" << current << "view" << -1;
        QTest::newRow("pop, old column on currentIndexChanged") << "pop" << current << "old" << 1;
        QTest::newRow("pop, view on itemRemoved") << "pop" << removed << "view" << -1;
        QTest::newRow("move, view on currentIndexChanged") << "move" << current << "view" << -1;
        QTest::newRow("move, old column on currentIndexChanged") << "move" << current << "old" << 2;
    }

    void handlerDeletes()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, signal);
        QFETCH(QString, victim);
        QFETCH(int, expectedCount);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> holder = createView(&engine);
        QVERIFY(holder);
        QPointer<ColumnView> view(static_cast<ColumnView *>(holder.get()));
        std::vector<QPointer<QQuickItem>> items;
        for (const char *name : {"A", "B", "C", "D"}) {
            items.emplace_back(new QQuickItem);
            items.back()->setObjectName(QLatin1String(name));
        }
        for (int i = 0; i < 3; ++i) {
            view->addItem(items[i]);
        }
        view->setCurrentIndex(2);
        QCOMPARE(view->currentIndex(), 2);

        // As a QML handler would, these read the item they are given.
        QStringList handed;
        const auto readItem = [&handed](QQuickItem *item) {
            handed.append(item ? item->objectName() : QString());
        };
        connect(view, &ColumnView::itemInserted, this, [readItem](int, QQuickItem *item) {
            readItem(item);
        });
        connect(view, &ColumnView::itemRemoved, this, readItem);

        // Which column the operation takes out first.
        QPointer<QQuickItem> old = operation == QLatin1String("clear") ? items[0] : items[2];
        QPointer<QQuickItem> fresh = items[3];
        bool fired = false;
        Deleter deleter([&] {
            if (fired) {
                return;
            }
            fired = true;
            if (victim == QLatin1String("view")) {
                holder.reset();
            } else {
                delete (victim == QLatin1String("old") ? old : fresh).data();
            }
        });
        QVERIFY(connect(view, signal.constData(), &deleter, SLOT(run())));

        if (operation == QLatin1String("replace")) {
            view->replaceItem(2, fresh);
        } else if (operation == QLatin1String("insert")) {
            view->insertItem(0, fresh);
        } else if (operation == QLatin1String("remove")) {
            QQuickItem *removed = view->removeItem(old.data());
            // Null when a handler deleted it.
            QCOMPARE(removed, old.data());
        } else if (operation == QLatin1String("clear")) {
            view->clear();
        } else if (operation == QLatin1String("move")) {
            // The current column C moves to the front.
            view->moveItem(2, 0);
        } else {
            // Down to A: C, then B.
            view->pop(items[0]);
        }
        QVERIFY(fired);
        if (expectedCount < 0) {
            QVERIFY(!view);
        } else {
            QVERIFY(view);
            QCOMPARE(view->count(), expectedCount);
            QQmlListProperty<QQuickItem> columns = view->contentChildren();
            for (int i = 0; i < view->count(); ++i) {
                QQuickItem *column = columns.at(&columns, i);
                QVERIFY(std::find(items.begin(), items.end(), column) != items.end());
                QCOMPARE(attachedOf(column)->index(), i);
            }
            QVERIFY(view->currentIndex() < view->count());
        }
        QVERIFY(!handed.contains(QString()));
        holder.reset();
        for (const QPointer<QQuickItem> &item : items) {
            delete item.data();
        }
    }

    // Random sequences from fixed seeds, so that a failure can be repeated.
    void randomOperations()
    {
        QQmlEngine engine;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            QRandomGenerator random(seed);
            QByteArray operations(600, Qt::Uninitialized);
            for (char &byte : operations) {
                byte = char(random.bounded(256));
            }
            const QString result
                = ColumnViewOps::run(&engine, reinterpret_cast<const std::uint8_t *>(operations.constData()), size_t(operations.size()));
            QVERIFY2(result.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(result)));
        }
    }
};

QUILLORA_TEST_MAIN(TestColumnViewInternals)

#include "tst_columnviewinternals.moc"
