/*
 * Sends synthetic touch and mouse events into a window and checks how far the view scrolls, which
 * column is current and whether a drag is on. QtTest runs init() before and cleanup() after each
 * data row, so a row starts with a fresh window in left-to-right layout, while the engine and the
 * touch device are shared. The view is known here only as a QQuickItem, so the tests read and set
 * its state through properties by name. The touch helpers wait for frames after each event; the
 * mouse calls do not.
 */
#include "quilloratest.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTouchDevice>

#include <memory>

namespace
{
// Records the order in which the view reports its drag state.
class SignalLog : public QObject
{
    Q_OBJECT
public:
    // One word for each signal received, oldest first, so a single list comparison checks both the
    // number and the order.
    QStringList entries;
public Q_SLOTS:
    void moving()
    {
        entries << QStringLiteral("moving");
    }
    void dragging()
    {
        entries << QStringLiteral("dragging");
    }
};
} // namespace

// What only a window shows: gestures from real touch and mouse events, and the application's
// layout direction. The fixture holds four columns at x 0, 400, 800 and 1200 in a view 1000
// wide, each covered by a mouse area; presses land at y 200.
class TestColumnViewWindow : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Declared after m_engine and so destroyed before it, since the view runs on that engine.
    std::unique_ptr<QQuickView> m_window;
    // The window's root object, owned by the window: it is gone once m_window is reset, so load()
    // fetches it anew and cleanup() clears it.
    QQuickItem *m_view = nullptr;
    QTouchDevice *m_touch = nullptr;

    // Replaces any earlier window, so a test may call it again after init(). A failed check
    // returns from this helper and marks the test as failed; inside init() that also makes QtTest
    // skip the test function.
    void load()
    {
        m_window.reset(new QQuickView(&m_engine, nullptr));
        m_window->setSource(QUrl::fromLocalFile(QFINDTESTDATA("data/tst_columnviewwindow/columns.qml")));
        m_view = qobject_cast<QQuickItem *>(m_window->rootObject());
        // The error list can be empty when the check fails, and constFirst() needs an element,
        // hence the empty string in that case.
        QVERIFY2(m_view, qPrintable(m_window->errors().isEmpty() ? QString() : m_window->errors().constFirst().toString()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Positions are read right after loading, so the first layout passes must have run by
        // then.
        QVERIFY(flush());
    }

    // Looks a column up by objectName among all descendants of the view; the result is null when
    // no item has that name.
    QQuickItem *page(const char *name) const
    {
        return m_view->findChild<QQuickItem *>(QLatin1String(name));
    }

    // A property the view does not have would read as 0 here, not as an error; the same goes for
    // the bool and int readers below.
    qreal contentX() const
    {
        return m_view->property("contentX").toReal();
    }

    bool dragging() const
    {
        return m_view->property("dragging").toBool();
    }

    int currentIndex() const
    {
        return m_view->property("currentIndex").toInt();
    }

    // Adds up one counter property over the four columns, so a test can check that an event
    // reached no column, or just one, without knowing which column lay under the pointer.
    int pageCount(const char *property) const
    {
        int sum = 0;
        for (const char *name : {"A", "B", "C", "D"}) {
            sum += page(name)->property(property).toInt();
        }
        return sum;
    }

    // Lets a frame pass, which runs pending layout passes. Unless QML_NO_TOUCH_COMPRESSION is
    // set (ctest sets it), touch moves also wait for a frame; a frame already under way when
    // the event came may not carry it, so then two frames are needed.
    bool flush()
    {
        const int frames = qEnvironmentVariableIsSet("QML_NO_TOUCH_COMPRESSION") ? 1 : 2;
        for (int i = 0; i < frames; ++i) {
            // Connected before the update is requested, so the swap that follows cannot be missed.
            QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
            // A scene with no changes renders nothing by itself; without this request the wait
            // could run into its timeout.
            m_window->update();
            if (!swapped.wait(2000)) {
                return false;
            }
        }
        return true;
    }

    // The temporary event sequence sends its event when it is destroyed at the end of the
    // statement, so the press is out before flush() starts. Press, move and release all use point
    // id 0, which makes them one finger.
    void touchPress(int x)
    {
        QTest::touchEvent(m_window.get(), m_touch).press(0, QPoint(x, 200), m_window.get());
        QVERIFY(flush());
    }

    void touchMove(int x)
    {
        QTest::touchEvent(m_window.get(), m_touch).move(0, QPoint(x, 200), m_window.get());
        QVERIFY(flush());
    }

    void touchRelease(int x)
    {
        QTest::touchEvent(m_window.get(), m_touch).release(0, QPoint(x, 200), m_window.get());
        QVERIFY(flush());
    }

    // Lets one test body serve both devices: the touch branch returns after the frames have
    // passed, the mouse branch as soon as the event is sent.
    void press(bool touch, int x)
    {
        if (touch) {
            touchPress(x);
        } else {
            QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 200));
        }
    }

    void move(bool touch, int x)
    {
        if (touch) {
            touchMove(x);
        } else {
            QTest::mouseMove(m_window.get(), QPoint(x, 200));
        }
    }

    void release(bool touch, int x)
    {
        if (touch) {
            touchRelease(x);
        } else {
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 200));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QuilloraTest::prepareEngine(&m_engine);
        // The thresholds are 3 and 2 times this distance.
        QGuiApplication::styleHints()->setStartDragDistance(10);
        m_touch = QTest::createTouchDevice();
    }

    void init()
    {
        load();
    }

    // Also runs after a failed test, so a right-to-left direction never leaks into the next one.
    void cleanup()
    {
        // The window goes before the direction is restored, so no live view lays itself out again
        // on the way out.
        m_window.reset();
        m_view = nullptr;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The filter of the columns' events starts a drag past 3 times the drag distance, the
    // view's own handlers (a press that no column takes) past 2 times.
    void dragThreshold_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("overArea");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("drags");

        // The bound is strict: with a drag distance of 10 the filter's threshold is 30, so 30
        // pixels do not start a drag and 31 do.
        QTest::newRow("touch over a column, 30") << true << true << 30 << false;
        QTest::newRow("touch over a column, 31") << true << true << 31 << true;
        QTest::newRow("touch on the view, 20") << true << false << 20 << false;
        QTest::newRow("touch on the view, 21") << true << false << 21 << true;
        QTest::newRow("mouse over a column, 31") << false << true << 31 << true;
        QTest::newRow("mouse on the view, 20") << false << false << 20 << false;
        QTest::newRow("mouse on the view, 21") << false << false << 21 << true;
    }

    void dragThreshold()
    {
        QFETCH(bool, touch);
        QFETCH(bool, overArea);
        QFETCH(int, distance);
        QFETCH(bool, drags);

        // Needed by the mouse rows, as a real mouse does not drag the view otherwise; the touch
        // rows run with it too.
        m_view->setProperty("acceptsMouse", true);
        // At contentX 0 the press at 500 lands in B, which spans 400 to 800. With B's area
        // disabled no column takes the press and it falls through to the view.
        page("B")->property("area").value<QQuickItem *>()->setEnabled(overArea);
        press(touch, 500);
        // From here: a press on the view itself snaps, and the end of that slide says so.
        SignalLog log;
        // Connected by name because QQuickItem, the type known here, declares neither signal.
        connect(m_view, SIGNAL(movingChanged()), &log, SLOT(moving()));
        connect(m_view, SIGNAL(draggingChanged()), &log, SLOT(dragging()));
        move(touch, 500 - distance);
        QCOMPARE(dragging(), drags);
        QCOMPARE(m_view->property("moving").toBool(), drags);
        // The view must report moving before dragging, and a move that stays within the threshold
        // must report nothing.
        const QStringList order = drags ? QStringList{QStringLiteral("moving"), QStringLiteral("dragging")} : QStringList();
        QCOMPARE(log.entries, order);
        // With a single move the whole distance counts, including the part up to the threshold:
        // from 500 to 469 gives contentX 31.
        QCOMPARE(contentX(), drags ? distance : 0);

        release(touch, 500 - distance);
        QCOMPARE(dragging(), false);
        // A drag to the left ends on the next column.
        QCOMPARE(contentX(), drags ? 400 : 0);
    }

    void snapOnRelease_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<qreal>("expected");

        // From contentX 400 (B at the left edge), over C.
        QTest::newRow("short drag to the left: the next column") << 469 << 800.0;
        // The drag of 40 takes contentX from 400 to 360, where A, spanning 0 to 400, is at the
        // left edge; the release settles on its start, 0.
        QTest::newRow("drag to the right: the column at the left edge") << 540 << 0.0;
    }

    void snapOnRelease()
    {
        QFETCH(int, to);
        QFETCH(qreal, expected);
        // With contentX 400 the press at 500 is at 900 in the content, inside C, which starts at
        // 800.
        m_view->setProperty("contentX", 400);
        touchPress(500);
        touchMove(to);
        QVERIFY(dragging());
        touchRelease(to);
        QCOMPARE(contentX(), expected);
    }

    void realMouse_data()
    {
        QTest::addColumn<bool>("acceptsMouse");
        QTest::addColumn<qreal>("expected");

        QTest::newRow("not accepted") << false << 0.0;
        // The pointer travels 100 pixels but the content only 90: the first 10, up to 490, stay
        // below the threshold and are not made up later. The steps to 460 and 400 then add 30 and
        // 60.
        QTest::newRow("accepted") << true << 90.0;
    }

    void realMouse()
    {
        QFETCH(bool, acceptsMouse);
        QFETCH(qreal, expected);
        m_view->setProperty("acceptsMouse", acceptsMouse);
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
        QCOMPARE(currentIndex(), 1); // a click makes the column current either way
        QTest::mouseMove(m_window.get(), QPoint(490, 200));
        QTest::mouseMove(m_window.get(), QPoint(460, 200));
        QTest::mouseMove(m_window.get(), QPoint(400, 200));
        QCOMPARE(contentX(), expected);
        QCOMPARE(dragging(), acceptsMouse);
        if (!acceptsMouse) {
            // Without a drag B keeps its grab, so its area sees each of the three moves.
            QCOMPARE(page("B")->property("moves").toInt(), 3);
        }
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
        QCOMPARE(dragging(), false);
    }

    // A column told of the gesture that accepts it keeps receiving the moves; the view may
    // still scroll.
    void scrollIntention_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("areaMoves");

        // Only the move to 490 reaches the area; the one to 460 is 40 from the press, which starts
        // the drag and takes the gesture away from it.
        QTest::newRow("not accepted") << false << 1;
        QTest::newRow("accepted") << true << 3;
    }

    void scrollIntention()
    {
        QFETCH(bool, accept);
        QFETCH(int, areaMoves);
        QQuickItem *b = page("B");
        b->setProperty("acceptIntentions", accept);
        touchPress(500);
        touchMove(490);
        QCOMPARE(b->property("intentions").toInt(), 1);
        // The delta is the pointer's own movement, negative to the left, and is counted from the
        // previous event: 490 - 500 here, 430 - 460 at the end.
        QCOMPARE(b->property("lastDelta").toPointF(), QPointF(-10, 0));
        touchMove(460);
        touchMove(430);
        QVERIFY(dragging());
        // The steps from 490 to 460 and from 460 to 430 scroll 30 each; the first 10 pixels came
        // before the drag.
        QCOMPARE(contentX(), 60.0);
        QCOMPARE(b->property("moves").toInt(), areaMoves);
        if (accept) {
            // A column that accepts is told of each move, also after the drag has started.
            QCOMPARE(b->property("intentions").toInt(), 3);
            QCOMPARE(b->property("lastDelta").toPointF(), QPointF(-30, 0));
        }
        touchRelease(430);
    }

    void preventStealing_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::addColumn<int>("intentions");

        // Both ways keep the view still, but differ in what the column hears: with the attached
        // property it is not told of the gesture at all, with the item's property it is told of
        // all three moves.
        QTest::newRow("the column's attached property") << true << 0;
        QTest::newRow("the pressed item's property") << false << 3;
    }

    void preventStealing()
    {
        QFETCH(bool, attached);
        QFETCH(int, intentions);
        QQuickItem *b = page("B");
        if (attached) {
            // The attached type is looked up through the view's meta-object, so the test needs no
            // C++ header for it; the last argument creates the attached object if there is none
            // yet.
            QObject *columnView = qmlAttachedPropertiesObject(b, qmlAttachedPropertiesFunction(b, m_view->metaObject()), true);
            QVERIFY(columnView);
            columnView->setProperty("preventStealing", true);
        } else {
            // MouseArea has a property of that name.
            b->property("area").value<QQuickItem *>()->setProperty("preventStealing", true);
        }
        touchPress(500);
        touchMove(490);
        touchMove(460);
        // This is 100 pixels from the press, far past the threshold of 30, so only preventStealing
        // can be holding the drag back.
        touchMove(400);
        QCOMPARE(dragging(), false);
        QCOMPARE(contentX(), 0.0);
        QCOMPARE(b->property("intentions").toInt(), intentions);
        QCOMPARE(b->property("moves").toInt(), 3);
        touchRelease(400);
        QCOMPARE(currentIndex(), 1);
    }

    void backAndForward_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("overArea");
        QTest::addColumn<bool>("acceptsMouse");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("releases");

        QTest::newRow("back") << int(Qt::BackButton) << true << false << 2 << 1 << 0;
        // With no earlier column to go to, the button is not consumed and the release reaches the
        // area under the pointer, which counts it.
        QTest::newRow("back at the first column, an ordinary release") << int(Qt::BackButton) << true << false << 0 << 0 << 1;
        QTest::newRow("forward") << int(Qt::ForwardButton) << true << false << 1 << 2 << 0;
        QTest::newRow("forward at the last column is still consumed") << int(Qt::ForwardButton) << true << false << 3 << 3 << 0;
        // Over plain content the view itself gets the press, which a real mouse only gets
        // through with acceptsMouse.
        QTest::newRow("back, on the view") << int(Qt::BackButton) << false << true << 2 << 1 << 0;
        QTest::newRow("forward, on the view") << int(Qt::ForwardButton) << false << true << 1 << 2 << 0;
        QTest::newRow("back, on the view without acceptsMouse") << int(Qt::BackButton) << false << false << 2 << 2 << 0;
        QTest::newRow("forward, on the view without acceptsMouse") << int(Qt::ForwardButton) << false << false << 1 << 1 << 0;
    }

    void backAndForward()
    {
        QFETCH(int, button);
        QFETCH(bool, overArea);
        QFETCH(bool, acceptsMouse);
        QFETCH(int, current);
        QFETCH(int, expected);
        QFETCH(int, releases);
        // All four areas are switched, because the current index may scroll the view and so change
        // which column lies at x 100.
        for (const char *name : {"A", "B", "C", "D"}) {
            page(name)->property("area").value<QQuickItem *>()->setEnabled(overArea);
        }
        m_view->setProperty("acceptsMouse", acceptsMouse);
        m_view->setProperty("currentIndex", current);
        QTest::mouseClick(m_window.get(), Qt::MouseButton(button), Qt::NoModifier, QPoint(100, 200));
        QCOMPARE(currentIndex(), expected);
        QCOMPARE(pageCount("releases"), releases);
    }

    void interactiveOffDuringDrag()
    {
        touchPress(500);
        touchMove(460);
        QVERIFY(dragging());
        QCOMPARE(contentX(), 40.0);
        // Created once the drag is on, so it counts only the signal that ends it.
        QSignalSpy draggingChanged(m_view, SIGNAL(draggingChanged()));
        m_view->setProperty("interactive", false);
        QCOMPARE(dragging(), false);
        QCOMPARE(draggingChanged.count(), 1);
        QCOMPARE(contentX(), 0.0); // snapped
        // The finger is still down and moves another 160 pixels; the cancelled gesture must not
        // pick up again.
        touchMove(300);
        QCOMPARE(contentX(), 0.0);
        touchRelease(300);
        QCOMPARE(contentX(), 0.0);
    }

    void currentIndexWhileTouching()
    {
        touchPress(500);
        m_view->setProperty("currentIndex", 3);
        QCOMPARE(currentIndex(), 3);
        // The index changes at once, but the view does not scroll under a finger that is down.
        QCOMPARE(contentX(), 0.0);
        touchRelease(500);
        // The index is 3 already, so it goes to 0 first to make 3 a change again.
        m_view->setProperty("currentIndex", 0);
        m_view->setProperty("currentIndex", 3);
        // The content is 1800 wide, D taking the last 600, so in a view of 1000 the furthest
        // scroll position is 800, short of D's own x of 1200.
        QCOMPARE(contentX(), 800.0);
    }

    void grabLoss()
    {
        m_view->setProperty("acceptsMouse", true);
        // Leaves the press at 300 to the view itself, so the view holds the mouse grab that is
        // taken away below; its threshold is then 20, which the move of 30 passes.
        page("A")->property("area").value<QQuickItem *>()->setEnabled(false);
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QTest::mouseMove(m_window.get(), QPoint(270, 200));
        QVERIFY(dragging());
        QCOMPARE(contentX(), 30.0);
        // Ends the drag without a release, and the view must still settle on a column as it does
        // after one.
        m_view->ungrabMouse();
        QCOMPARE(dragging(), false);
        QCOMPARE(contentX(), 400.0); // the drag went left
        // Pairs the press, so no button stays down for the next test.
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(270, 200));
    }

    // Right to left, the last column is leftmost; indices stay list positions, and a pinned
    // column keeps its place while scrolling.
    void rightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // The window from init() was laid out left to right; this one is created with the new
        // direction in force.
        load();
        // The widths are 400, 400, 400 and 600, so from the left D starts at 0, C at 600, B at
        // 1000 and A at 1400.
        const QList<qreal> expected{1400, 1000, 600, 0};
        const char *names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page(names[i])->x(), expected[i]);
            QObject *attached
                = qmlAttachedPropertiesObject(page(names[i]), qmlAttachedPropertiesFunction(page(names[i]), m_view->metaObject()), false);
            QCOMPARE(attached->property("index").toInt(), i);
        }

        QQuickItem *a = page("A");
        qmlAttachedPropertiesObject(a, qmlAttachedPropertiesFunction(a, m_view->metaObject()), false)->setProperty("pinned", true);
        // Pinning moves the column only in a layout pass, while the change of contentX below shows
        // at once.
        QVERIFY(flush());
        QCOMPARE(a->x(), 600.0); // held at the right edge
        m_view->setProperty("contentX", 200);
        // The right edge of the view is now at 200 + 1000 in the content; less A's width of 400
        // that gives 800. B, which is not pinned, stays where it was.
        QCOMPARE(a->x(), 800.0);
        QCOMPARE(page("B")->x(), 1000.0);
    }

    // A change of direction places the columns again, the current one in view.
    void directionChange()
    {
        load();
        QCOMPARE(page("A")->x(), 0.0);
        m_view->setProperty("currentIndex", 0);
        QVERIFY(flush());
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QVERIFY(flush());
        const QList<qreal> expected{1400, 1000, 600, 0};
        const char *names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page(names[i])->x(), expected[i]);
        }
        QQuickItem *a = page("A");
        // Measured in the view's coordinates, so the scroll position is included: A at 1400 is
        // fully visible only at contentX 800, where its left edge is at 600.
        const qreal left = a->mapToItem(m_view, QPointF()).x();
        QVERIFY2(left >= 0 && left + a->width() <= m_view->width(), qPrintable(QString::number(left)));
    }
};

QUILLORA_TEST_MAIN(TestColumnViewWindow)

#include "tst_columnviewwindow.moc"
