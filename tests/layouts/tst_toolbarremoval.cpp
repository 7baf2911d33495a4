/*
 * Drives a ToolBarLayout loaded from QML through removal, re-adding, destruction and component
 * changes, and checks when the delegates hide, die or are replaced. Each case starts from a fresh
 * engine, window and root object that have settled at a visible width of 300, that is three
 * actions of 100 each. Delegates are looked up by object name and attached action and mostly held
 * in a QPointer, which turns null on deletion. A plain check after a call demands an immediate
 * effect, while the QTRY macros let the event loop run for layout passes and delayed deletion.
 */
#include "layouts/toolbarlayout.h"
#include "quilloratest.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

// How long delegates outlive their actions: removal from the list, destroyed actions, changed
// components, all through the native API that toolbars built on the layout use.
namespace
{
// Returns the first child whose object name is the role, or null. A null action matches the role
// for whichever action, which also finds the more button.
QQuickItem *itemOf(ToolBarLayout *layout, QObject *action, const QString &role)
{
    for (QQuickItem *child : layout->childItems()) {
        // Passing false only looks the attached object up, so searching never adds one to a child
        // that had none.
        auto attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(child, false));
        if (child->objectName() == role && (!action || (attached && attached->action() == action))) {
            return child;
        }
    }
    return nullptr;
}
} // namespace

class TestToolBarRemoval : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;
    // Borrowed from the object tree under m_root, so it is valid only until cleanup() resets that.
    ToolBarLayout *m_layout = nullptr;

    // Reads the root object's own list, not the layout's; the index must be in range.
    QObject *action(int index) const
    {
        return m_root->property("actions").toList().at(index).value<QObject *>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Type registration holds for the whole process, so once is enough for the new engine of
        // each case.
        qmlRegisterType<ToolBarLayout>("org.vesk.quillora.layoutstest", 1, 0, "ToolBarLayout");
    }

    void init()
    {
        // No incubation controller: items are created at once, which keeps the cases short.
        m_engine = std::make_unique<QQmlEngine>();
        m_window = std::make_unique<QQuickWindow>();
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QFINDTESTDATA("data/tst_toolbarremoval/toolbar.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        qobject_cast<QQuickItem *>(m_root.get())->setParentItem(m_window->contentItem());
        m_layout = qvariant_cast<ToolBarLayout *>(m_root->property("layout"));
        m_window->resize(400, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_COMPARE(m_layout->visibleWidth(), 300);
    }

    void cleanup()
    {
        // The window is only the visual parent of the root item and does not delete it. QML
        // objects have to go before the engine that made them, so the engine is last.
        m_root.reset();
        m_window.reset();
        m_engine.reset();
    }

    void singleRemovalDeletesAfterADelay()
    {
        QObject *b = action(1);
        QPointer<QQuickItem> full = itemOf(m_layout, b, QStringLiteral("full"));
        QPointer<QQuickItem> icon = itemOf(m_layout, b, QStringLiteral("icon"));
        QVERIFY(full && icon);
        QSignalSpy actionsChanged(m_layout, &ToolBarLayout::actionsChanged);

        m_layout->removeSingleAction(b);
        // Hiding is immediate, but the width shrinks only with a later layout pass.
        QVERIFY(!full->isVisible());
        QTRY_COMPARE(m_layout->visibleWidth(), 200);
        QCOMPARE(actionsChanged.count(), 1);
        QQmlListProperty<QObject> actions = m_layout->actionsProperty();
        QCOMPARE(actions.count(&actions), 2);
        // Both delegates outlive that pass, hidden, and are deleted only when the delay ends.
        QVERIFY(full && icon);
        QTRY_VERIFY_WITH_TIMEOUT(!full && !icon, 3000);
        QVERIFY(itemOf(m_layout, action(0), QStringLiteral("full")));
    }

    void removedActionReturningKeepsItsDelegate()
    {
        QObject *b = action(1);
        QPointer<QQuickItem> full = itemOf(m_layout, b, QStringLiteral("full"));
        auto removalDelay = m_layout->findChild<QTimer *>();
        QVERIFY(removalDelay);
        // wait() below counts only a timeout that comes after it is called, so both layout passes
        // must finish within the delay.
        QSignalSpy fired(removalDelay, &QTimer::timeout);
        m_layout->removeSingleAction(b);
        QTRY_COMPARE(m_layout->visibleWidth(), 200);
        QQmlListProperty<QObject> actions = m_layout->actionsProperty();
        actions.append(&actions, b);
        QTRY_COMPARE(m_layout->visibleWidth(), 300);
        // Once the delay is over the delegate is still the same.
        QVERIFY(fired.wait(3000));
        QVERIFY(full);
        QVERIFY(full->isVisible());
        // The action was appended, so it now comes last: the other two fill 0 to 200.
        QCOMPARE(full->x(), 200);
    }

    void destroyedActionTakesItsDelegate()
    {
        QObject *c = action(2);
        QPointer<QQuickItem> full = itemOf(m_layout, c, QStringLiteral("full"));
        delete c;
        // No event loop runs in between, so the delegate must go together with its action.
        QVERIFY(!full);
        QQmlListProperty<QObject> actions = m_layout->actionsProperty();
        QCOMPARE(actions.count(&actions), 2);
        QTRY_COMPARE(m_layout->visibleWidth(), 200);
    }

    void newComponentReplacesEveryDelegate()
    {
        QPointer<QQuickItem> full = itemOf(m_layout, action(0), QStringLiteral("full"));
        QPointer<QQuickItem> icon = itemOf(m_layout, action(0), QStringLiteral("icon"));
        m_layout->setFullDelegate(qvariant_cast<QQmlComponent *>(m_root->property("otherFull")));
        // Changing only the full component drops the icon delegate too, and at once.
        QVERIFY(!full && !icon);
        QTRY_COMPARE(m_layout->visibleWidth(), 240);
        QVERIFY(itemOf(m_layout, action(0), QStringLiteral("otherFull")));
        // With no action given, this covers the old delegates of all three actions.
        QVERIFY(!itemOf(m_layout, nullptr, QStringLiteral("full")));
    }

    void newMoreButton()
    {
        m_layout->setWidth(150);
        // One item of 100 fits, plus 40 for the more button.
        QTRY_COMPARE(m_layout->visibleWidth(), 140);
        QPointer<QQuickItem> more = itemOf(m_layout, nullptr, QStringLiteral("more"));
        QVERIFY(more && more->isVisible());
        QSignalSpy minimumWidthChanged(m_layout, &ToolBarLayout::minimumWidthChanged);

        m_layout->setMoreButton(qvariant_cast<QQmlComponent *>(m_root->property("otherMore")));
        QTRY_VERIFY(!more);
        QTRY_COMPARE(m_layout->minimumWidth(), 30);
        QVERIFY(minimumWidthChanged.count() > 0);
        // 150 - 30 = 120 leaves room for one item: 100 + 30.
        QTRY_COMPARE(m_layout->visibleWidth(), 130);
        QQuickItem *otherMore = itemOf(m_layout, nullptr, QStringLiteral("otherMore"));
        QVERIFY(otherMore && otherMore->isVisible());
        // The button sits at the right edge: 150 - 30 = 120.
        QCOMPARE(otherMore->x(), 120);
    }

    // Incubated a step at a time, as a busy window does, an item already in the layout but not
    // yet complete shows nowhere until the layout places it.
    void itemsStayHiddenUntilPlaced()
    {
        // The engine from init() has no controller and creates items at once, so this case needs
        // its own.
        QQmlEngine engine;
        QQmlIncubationController controller;
        engine.setIncubationController(&controller);
        QQmlComponent component(&engine, QUrl::fromLocalFile(QFINDTESTDATA("data/tst_toolbarremoval/toolbar.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto layout = qvariant_cast<ToolBarLayout *>(root->property("layout"));
        QQuickWindow window;
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.resize(400, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first layout pass starts the incubations; only this test advances them.
        QTRY_VERIFY(controller.incubatingObjectCount() > 0);
        int steps = 0;
        // The cap ends the loop if incubation stalls; the count check after it then fails.
        while (controller.incubatingObjectCount() > 0 && steps < 1000) {
            controller.incubateFor(0);
            ++steps;
            if (layout->visibleWidth() > 0) {
                // Once the layout has placed items they may show, so only the incubation goes on.
                continue;
            }
            for (QQuickItem *child : layout->childItems()) {
                QVERIFY2(!child->isVisible(),
                         qPrintable(QStringLiteral("%1 shows before the layout placed it, step %2").arg(child->objectName()).arg(steps)));
            }
        }
        QCOMPARE(controller.incubatingObjectCount(), 0);
        QTRY_COMPARE(layout->visibleWidth(), 300);
    }
};

QUILLORA_TEST_MAIN(TestToolBarRemoval)

#include "tst_toolbarremoval.moc"
