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
