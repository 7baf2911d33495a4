/*
 * Attaches a WheelHandler to a flickable, sends it wheel, mouse, touch and key events and compares
 * where the content ends up. Most tests build a Fixture, whose spy sits behind the handler and
 * tells which events were let through. The send functions deliver synchronously to one object, so
 * results can be read right after the call. The arithmetic of WheelScroll is also tested by
 * itself, in tables. What depends on the platform or the scale factor, both fixed when an
 * application starts, runs in a child process that prints its result as lines of text.
 */
#include "quilloratest.h"

#include "input/quillorawheelevent.h"
#include "input/wheelfilteritem.h"
#include "input/wheelhandler.h"
#include "input/wheelscroll_p.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>

#include <cstdio>
#include <memory>

namespace
{
// 1000 of content in 200 of view lets the position range from 0 to 800 on both axes. Expected
// values such as 800 at the end, or 200 and 600 for a page from 400, rest on these sizes.
const QByteArray plainFlickable
    = "import QtQuick 2.15\n"
      "Flickable { width: 200; height: 200; contentWidth: 1000; contentHeight: 1000 }";

// The same sizes with two bars added. They carry object names because Fixture::child() looks them
// up by name.
const QByteArray flickableWithBars
    = "import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
      "Flickable { width: 200; height: 200; contentWidth: 1000; contentHeight: 1000\n"
      "    ScrollBar.vertical: ScrollBar { objectName: \"vertical\" }\n"
      "    ScrollBar.horizontal: ScrollBar { objectName: \"horizontal\" } }";

// Records the events that get past the filters installed after it.
class EventSpy : public QObject
{
public:
    // Counts from the moment the spy was installed. Nothing clears the list, so a test that sends
    // several events has to compare running totals.
    int count(QEvent::Type type) const
    {
        return int(std::count(seen.cbegin(), seen.cend(), type));
    }

    // Keeps the types and not the events: those live on the stack of the send functions and are
    // gone when these return.
    std::vector<QEvent::Type> seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen.push_back(event->type());
        // False passes the event on, so watching does not change what the flickable does with it.
        return false;
    }
};

// A flickable in a window, scrolled to (400, 400) of 1000 × 1000, with a handler on it. The
// spy sits on the flickable under the handler's filter: it sees what the handler lets through.
struct Fixture {
    explicit Fixture(const QByteArray &qml = plainFlickable)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/fixture.qml")));
        flickable = qobject_cast<QQuickItem *>(component.create());
        if (!flickable) {
            qWarning() << component.errors();
            // flickable and handler both stay null here. The destructor copes with that, but
            // setPosition() and the getters need a flickable.
            return;
        }
        // This sets the visual parent and not the owner, so the fixture still has to delete the
        // flickable itself.
        flickable->setParentItem(window.contentItem());
        // Qt calls the filter installed last first. The spy has to go in before setTarget() adds
        // the handler's filter; the other way round it would also record events that the handler
        // then swallows.
        flickable->installEventFilter(&spy);
        handler = std::make_unique<WheelHandler>();
        handler->setTarget(flickable);
        setPosition(400, 400);
    }

    ~Fixture()
    {
        // The handler goes while its target still exists. The flickable follows before the window
        // and the engine, which are members and so are destroyed after this body.
        handler.reset();
        delete flickable;
    }

    // Writes the properties past the handler, without its rounding, so a test can start from a
    // position such as 10.3.
    void setPosition(qreal x, qreal y)
    {
        flickable->setProperty("contentX", x);
        flickable->setProperty("contentY", y);
    }

    qreal contentX() const
    {
        return flickable->property("contentX").toReal();
    }

    qreal contentY() const
    {
        return flickable->property("contentY").toReal();
    }

    // Null when no item has that name, as in the scene without bars.
    QQuickItem *child(const char *name) const
    {
        return flickable->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *flickable = nullptr;
    EventSpy spy;
    std::unique_ptr<WheelHandler> handler;
};

// An angle of 120 is one notch, and a negative one scrolls towards the end. The source tells the
// devices apart: an event synthesized by the system stands for a touchpad, one that is not
// synthesized for a mouse. wheelSignal() checks the local position (50, 60).
QWheelEvent wheelEvent(QPoint angleDelta, QPoint pixelDelta = QPoint(), Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    return QWheelEvent(QPointF(50, 60), QPointF(150, 160), pixelDelta, angleDelta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false,
                       source);
}

// Goes straight to the receiver and its event filters, without the window looking for the item
// under the cursor. That is why tests can also aim at the filter item or at a scroll bar.
void sendWheel(QObject *receiver, QPoint angleDelta, QPoint pixelDelta = QPoint(), Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    QWheelEvent event = wheelEvent(angleDelta, pixelDelta, modifiers, source);
    QCoreApplication::sendEvent(receiver, &event);
}

// The source has no default, because a real press and a synthesized one have different effects on
// the scroll bars and a test has to say which it means.
void sendMousePress(QObject *receiver, Qt::MouseEventSource source)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier, source);
    QCoreApplication::sendEvent(receiver, &event);
}

void sendMouse(QObject *receiver, QEvent::Type type, Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    // A move reports the left button as held, which makes it a drag. A release reports no button,
    // because the state given is the one after the event.
    QMouseEvent event(type, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier, source);
    QCoreApplication::sendEvent(receiver, &event);
}

void sendTouch(QObject *receiver, QEvent::Type type)
{
    // A static local is initialised once, so later calls share the device and do not register a
    // new one.
    static QTouchDevice *device = QTest::createTouchDevice();
    // TouchBegin goes with a pressed point and any other type with a released one, so this serves
    // the beginning and the end of a touch but not an update.
    QTouchEvent event(type, device, Qt::NoModifier, type == QEvent::TouchBegin ? Qt::TouchPointPressed : Qt::TouchPointReleased);
    QCoreApplication::sendEvent(receiver, &event);
}

void sendKey(QObject *receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(receiver, &event);
}

// The environment of a child on @p platform. In a sanitizer build the platform libraries'
// own leaks at exit would fail the child; this process runs the same code with leak checks.
QProcessEnvironment childEnvironment(const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Options that are already set are kept. Ours comes last because a later value replaces an
    // earlier one: verbosity=1 becomes verbosity=1:detect_leaks=0.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
    return environment;
}

// Child: one Alt + wheel notch, or one fractional scroll, on the platform and display of this
// process; prints where the content ended.
int child(const QStringList &arguments)
{
    // init() is not called for this function, so the 3 lines that make a notch worth 60 are set
    // here again.
    QGuiApplication::styleHints()->setWheelScrollLines(3);
    Fixture fixture;
    if (!fixture.flickable) {
        // Any code but 0 fails the check in the parent: 3 stands for a scene that did not load, 2
        // for an unknown or missing mode.
        return 3;
    }
    const QString mode = arguments.value(0);
    if (mode == QLatin1String("alt")) {
        sendWheel(fixture.flickable, QPoint(0, -120), QPoint(), Qt::AltModifier);
    } else if (mode == QLatin1String("snap")) {
        // 10.3 less 0.2 is 10.1, or 20.2 device pixels at ratio 2. They round to 20, which is
        // position 10. The ratio is printed too, so that the parent can tell whether the scale
        // factor took effect.
        fixture.setPosition(0, 10.3);
        fixture.handler->scrollUp(0.2);
        std::printf("ratio: %s\n", qPrintable(QString::number(fixture.window.devicePixelRatio())));
    } else {
        return 2;
    }
    // One name, colon and value per line, the form in which the parent looks values up with
    // lineValue().
    std::printf("platform: %s\ncontentX: %s\ncontentY: %s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QString::number(fixture.contentX())), qPrintable(QString::number(fixture.contentY())));
    return 0;
}
} // namespace

class TestWheelHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before a test function and again before each of its data rows. A wheel
    // line is worth 20, so 3 lines give the step of 60 that the tests count on. Without the reset,
    // stepSizes() would leave 4 lines and a step of 80 to the tests after it.
    void init()
    {
        QGuiApplication::styleHints()->setWheelScrollLines(3);
    }

    // The columns up to origin describe one axis. The expected value is the position minus the
    // delta, kept between origin - leading margin and origin + content + trailing margin - size,
    // and then rounded to device pixels. An angle of 120 is worth the step of 60, so 500 becomes
    // 440.
    void scrolledPosition_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("contentSize");
        QTest::addColumn<qreal>("position");
        QTest::addColumn<qreal>("leadingMargin");
        QTest::addColumn<qreal>("trailingMargin");
        QTest::addColumn<qreal>("origin");
        QTest::addColumn<qreal>("pixelDelta");
        QTest::addColumn<qreal>("angleDelta");
        QTest::addColumn<bool>("page");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("expected");

        QTest::newRow("notch towards the start") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << 120.0 << false << 1.0 << 440.0;
        QTest::newRow("notch towards the end") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << -120.0 << false << 1.0 << 560.0;
        QTest::newRow("half notch") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << -60.0 << false << 1.0 << 530.0;
        QTest::newRow("pixels win over angle") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 7.0 << 120.0 << false << 1.0 << 493.0;
        QTest::newRow("page") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << -120.0 << true << 1.0 << 700.0;
        // Three notches still move by one page of 200, from 500 to 300. A smaller angle moves by
        // its share: 60 in the next row is half a page.
        QTest::newRow("page, never more") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << 360.0 << true << 1.0 << 300.0;
        QTest::newRow("half page") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << 60.0 << true << 1.0 << 400.0;
        QTest::newRow("page ignores pixels") << 200.0 << 1000.0 << 500.0 << 0.0 << 0.0 << 0.0 << 30.0 << 0.0 << true << 1.0 << 500.0;
        // A page is the visible size less both margins: 200 - 10 - 30 is 160, and 500 - 160 is
        // 340.
        QTest::newRow("page without margins") << 200.0 << 1000.0 << 500.0 << 10.0 << 30.0 << 0.0 << 0.0 << 120.0 << true << 1.0 << 340.0;
        QTest::newRow("at the start") << 200.0 << 1000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 120.0 << false << 1.0 << 0.0;
        QTest::newRow("at the end") << 200.0 << 1000.0 << 800.0 << 0.0 << 0.0 << 0.0 << 0.0 << -120.0 << false << 1.0 << 800.0;
        // Margins widen the range. The end is 1000 + 25 - 200, so the 860 asked for is cut to 825.
        // In the next row a leading margin of 20 moves the start to -20, and -50 is raised to
        // that.
        QTest::newRow("end with trailing margin")
            << 200.0 << 1000.0 << 800.0 << 0.0 << 25.0 << 0.0 << 0.0 << -120.0 << false << 1.0 << 825.0;
        QTest::newRow("start with leading margin")
            << 200.0 << 1000.0 << 10.0 << 20.0 << 0.0 << 0.0 << 0.0 << 120.0 << false << 1.0 << -20.0;
        // With an origin of -100 the range runs from -100 to 700. Here -150 is raised to its
        // start, and in the next row 740 is lowered to its end.
        QTest::newRow("origin") << 200.0 << 1000.0 << -90.0 << 0.0 << 0.0 << -100.0 << 0.0 << 120.0 << false << 1.0 << -100.0;
        QTest::newRow("end with origin") << 200.0 << 1000.0 << 680.0 << 0.0 << 0.0 << -100.0 << 0.0 << -120.0 << false << 1.0 << 700.0;
        QTest::newRow("content fits") << 200.0 << 150.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << -120.0 << false << 1.0 << 0.0;
        // 180 of content fits exactly into 200 less both margins, so nothing moves. The position
        // stays at 0 and is not pulled to the top margin at -10.
        QTest::newRow("content fits without margins")
            << 200.0 << 180.0 << 0.0 << 10.0 << 10.0 << 0.0 << 0.0 << -120.0 << false << 1.0 << 0.0;
        // 190 in a page of 180 scrolls between the top margin, -10, and 0.
        QTest::newRow("content just exceeds the page")
            << 200.0 << 190.0 << -10.0 << 10.0 << 10.0 << 0.0 << 0.0 << -120.0 << false << 1.0 << 0.0;
        // 10.1 on half pixels is 10.0.
        QTest::newRow("snapped at ratio 2") << 200.0 << 1000.0 << 10.3 << 0.0 << 0.0 << 0.0 << 0.2 << 0.0 << false << 2.0 << 10.0;
        // 10.25 is 20.5 device pixels: halves round away from zero, to 21.
        QTest::newRow("half rounds up") << 200.0 << 1000.0 << 10.3 << 0.0 << 0.0 << 0.0 << 0.05 << 0.0 << false << 2.0 << 10.5;
        // The origin of -100 makes -10.3 a position within the range. -10.25 is -20.5 device
        // pixels, which round to -21.
        QTest::newRow("negative half rounds down")
            << 200.0 << 1000.0 << -10.3 << 0.0 << 0.0 << -100.0 << -0.05 << 0.0 << false << 2.0 << -10.5;
        QTest::newRow("snapped at ratio 1") << 200.0 << 1000.0 << 10.3 << 0.0 << 0.0 << 0.0 << 0.2 << 0.0 << false << 1.0 << 10.0;
        // 99.6 is 149.4 device pixels at ratio 1.5. 149 of them are 99.33, so a snapped position
        // need not be a whole number.
        QTest::newRow("snapped at ratio 1.5") << 200.0 << 1000.0 << 100.0 << 0.0 << 0.0 << 0.0 << 0.4 << 0.0 << false << 1.5
                                              << 99.333333333333329;
        QTest::newRow("no ratio counts as 1") << 200.0 << 1000.0 << 10.3 << 0.0 << 0.0 << 0.0 << 0.2 << 0.0 << false << 0.0 << 10.0;
    }

    void scrolledPosition()
    {
        QFETCH(qreal, size);
        QFETCH(qreal, contentSize);
        QFETCH(qreal, position);
        QFETCH(qreal, leadingMargin);
        QFETCH(qreal, trailingMargin);
        QFETCH(qreal, origin);
        QFETCH(qreal, pixelDelta);
        QFETCH(qreal, angleDelta);
        QFETCH(bool, page);
        QFETCH(qreal, ratio);
        QFETCH(qreal, expected);
        // The braces fill the fields by order, so this line has to follow the struct. The 60 in
        // the call is the step for one notch.
        const WheelScroll::Axis axis{size, contentSize, position, leadingMargin, trailingMargin, origin};
        QCOMPARE(WheelScroll::scrolledPosition(axis, pixelDelta, angleDelta, 60, page, ratio), expected);
    }

    // On xcb the platform already turns Alt + wheel sideways, and a second swap would turn it
    // back. The last two rows show that another modifier neither prevents the swap nor causes it.
    void altSwap_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("swapped");

        QTest::newRow("Alt on xcb") << int(Qt::AltModifier) << "xcb" << false;
        QTest::newRow("Alt offscreen") << int(Qt::AltModifier) << "offscreen" << true;
        QTest::newRow("Alt on wayland") << int(Qt::AltModifier) << "wayland" << true;
        QTest::newRow("Alt and Control on windows") << int(Qt::AltModifier | Qt::ControlModifier) << "windows" << true;
        QTest::newRow("no Alt") << int(Qt::ControlModifier) << "offscreen" << false;
    }

    void altSwap()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, platform);
        QFETCH(bool, swapped);
        QCOMPARE(WheelScroll::swapsAxesWithAlt(Qt::KeyboardModifiers(modifiers), platform), swapped);
    }

    // Alt + a vertical notch, sent to a flickable in a process of each platform: only where the
    // platform does not do it already does the handler turn it into a horizontal scroll.
    void altSwapOnPlatform_data()
    {
        // The child makes its own event, which does not pass through the platform plugin. Under
        // xcb it therefore stays vertical and contentY goes to 460; offscreen the handler turns
        // (0, -120) into a horizontal notch and contentX goes to 460. The columns are strings
        // because the values are read from printed text.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("contentX");
        QTest::addColumn<QString>("contentY");

        QTest::newRow("offscreen") << "offscreen"
                                   << "460"
                                   << "400";
        QTest::newRow("xcb") << "xcb"
                             << "400"
                             << "460";
    }

    void altSwapOnPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(QString, contentX);
        QFETCH(QString, contentY);
        const QProcessEnvironment environment = childEnvironment(platform);
        // The xcb platform needs an X server. Without DISPLAY the child could not start, so the
        // row is skipped and does not fail.
        if (platform == QLatin1String("xcb") && !environment.contains(QStringLiteral("DISPLAY"))) {
            QSKIP("no X display");
        }
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({QStringLiteral("alt")}, environment);
        // Comes before the output is read, so that a child that failed shows its errors and not
        // just a missing value.
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("platform")), platform);
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("contentX")), contentX);
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("contentY")), contentY);
    }

    // contentY 10.3 moved by 0.2 on a display of ratio 2 lands on the half pixel 10.0.
    void snapsToDevicePixels()
    {
        QProcessEnvironment environment = childEnvironment(QStringLiteral("offscreen"));
        // Qt reads the scale factor when the application starts, so it has to be in the
        // environment of a new process.
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({QStringLiteral("snap")}, environment);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("ratio")), QStringLiteral("2"));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("contentY")), QStringLiteral("10"));

        // At ratio 1 the same scroll lands on a whole pixel.
        Fixture fixture;
        // The second half counts on a test process without scaling, so that is checked first.
        QCOMPARE(fixture.window.devicePixelRatio(), 1.0);
        fixture.setPosition(0, 10.3);
        QVERIFY(fixture.handler->scrollUp(0.2));
        QCOMPARE(fixture.contentY(), 10.0);
    }

    // Takes the handler through a refused item, the same target again, another flickable and null.
    // The signal is counted at each stage, since it should come with a change of the target and
    // not with a mere call.
    void target()
    {
        Fixture fixture;
        QCOMPARE(fixture.handler->target(), fixture.flickable);
        QSignalSpy targetSpy(fixture.handler.get(), &WheelHandler::targetChanged);

        // A plain item is refused and the flickable stays.
        QQuickItem item;
        // Has to stand before the call, because the warning comes from inside setTarget().
        QuilloraTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("target must be a QQuickFlickable$")));
        fixture.handler->setTarget(&item);
        QCOMPARE(fixture.handler->target(), fixture.flickable);
        QCOMPARE(targetSpy.count(), 0);

        fixture.handler->setTarget(fixture.flickable);
        QCOMPARE(targetSpy.count(), 0);

        // A ListView is a flickable.
        QQmlComponent component(&fixture.engine);
        // 50 rows of 20 make 1000 of content in a view of 100, so there is room for a whole step.
        // The list starts at 0 and not at 400 like the fixture, hence the 60 below.
        component.setData("import QtQuick 2.15\nListView { width: 100; height: 100; model: 50; delegate: Item { height: 20 } }", QUrl());
        std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(list);
        fixture.handler->setTarget(list.get());
        QCOMPARE(fixture.handler->target(), list.get());
        QCOMPARE(targetSpy.count(), 1);
        QCOMPARE(fixture.handler->filterItem()->parentItem(), list.get());
        sendWheel(list.get(), QPoint(0, -120));
        QCOMPARE(list->property("contentY").toReal(), 60.0);

        // The old target is left to its own wheel handling.
        const int seen = fixture.spy.count(QEvent::Wheel);
        // The spy is still on the old flickable. That it sees this event shows that the handler's
        // filter no longer holds events back there.
        sendWheel(fixture.flickable, QPoint(0, -120));
        QCOMPARE(fixture.spy.count(QEvent::Wheel), seen + 1);

        // Null is a valid target: it takes the filter item out of the scene, and a scroll method
        // then returns false.
        fixture.handler->setTarget(nullptr);
        QCOMPARE(targetSpy.count(), 2);
        QCOMPARE(fixture.handler->filterItem()->parentItem(), nullptr);
        QVERIFY(!fixture.handler->scrollDown());
    }

    // The filter item lies over the content, sized like the flickable.
    void filterItem()
    {
        Fixture fixture;
        WheelFilterItem *filterItem = fixture.handler->filterItem();
        QVERIFY(filterItem);
        // The item is disabled until a scroll begins, so it does not get in the way of the
        // content; scrollingState() covers the switch.
        QVERIFY(!filterItem->isEnabled());
        QQuickItem *contentItem = fixture.flickable->property("contentItem").value<QQuickItem *>();
        const QList<QQuickItem *> children = fixture.flickable->childItems();
        // Siblings with the same z are stacked in list order, so the place right after the content
        // item is the one just above it.
        QCOMPARE(children.indexOf(filterItem), children.indexOf(contentItem) + 1);
        QCOMPARE(filterItem->size(), QSizeF(200, 200));
        fixture.flickable->setSize(QSizeF(300, 250));
        QCOMPARE(filterItem->size(), QSizeF(300, 250));

        // A destroyed target leaves the filter item to the handler, which deletes it.
        QPointer<WheelFilterItem> guard(filterItem);
        // Plays a target that goes away before its handler. The pointer is cleared on the next
        // line, or ~Fixture() would delete the flickable a second time.
        delete fixture.flickable;
        fixture.flickable = nullptr;
        QCOMPARE(fixture.handler->target(), nullptr);
        QVERIFY(guard);
        // A QPointer turns null when its object is destroyed. The two checks around this line show
        // that the filter item outlived the target and that it goes with the handler.
        fixture.handler.reset();
        QVERIFY(!guard);
    }

    // A step either follows the default of 20 per wheel line or is fixed by its setter: 3 lines
    // give 60, 5 give 100, 2 give 40. The counts show that a signal marks a changed value; a
    // switch between the two modes at the same value is silent.
    void stepSizes()
    {
        WheelHandler handler;
        QCOMPARE(handler.verticalStepSize(), 60.0);
        QCOMPARE(handler.horizontalStepSize(), 60.0);
        QSignalSpy verticalSpy(&handler, &WheelHandler::verticalStepSizeChanged);
        QSignalSpy horizontalSpy(&handler, &WheelHandler::horizontalStepSizeChanged);

        // Both follow the platform's wheel lines.
        QGuiApplication::styleHints()->setWheelScrollLines(5);
        QCOMPARE(handler.verticalStepSize(), 100.0);
        QCOMPARE(handler.horizontalStepSize(), 100.0);
        QCOMPARE(verticalSpy.count(), 1);
        QCOMPARE(horizontalSpy.count(), 1);

        // Set once, the vertical step no longer does, even when set to its current value.
        handler.setVerticalStepSize(100);
        QCOMPARE(verticalSpy.count(), 1);
        QGuiApplication::styleHints()->setWheelScrollLines(2);
        QCOMPARE(handler.verticalStepSize(), 100.0);
        QCOMPARE(handler.horizontalStepSize(), 40.0);
        QCOMPARE(verticalSpy.count(), 1);
        QCOMPARE(horizontalSpy.count(), 2);

        handler.setVerticalStepSize(33.5);
        QCOMPARE(handler.verticalStepSize(), 33.5);
        QCOMPARE(verticalSpy.count(), 2);
        // A difference in the range of rounding errors counts as the same value and is not
        // signalled.
        handler.setVerticalStepSize(33.5 + 1e-14);
        QCOMPARE(verticalSpy.count(), 2);

        // 0 resets to the platform's default, which it then follows again.
        handler.setVerticalStepSize(0);
        QCOMPARE(handler.verticalStepSize(), 40.0);
        QCOMPARE(verticalSpy.count(), 3);
        QGuiApplication::styleHints()->setWheelScrollLines(4);
        QCOMPARE(handler.verticalStepSize(), 80.0);
        QCOMPARE(verticalSpy.count(), 4);

        handler.setHorizontalStepSize(12);
        handler.resetHorizontalStepSize();
        QCOMPARE(handler.horizontalStepSize(), 80.0);
        // The changes to 5, 2 and 4 lines, the 12 and the reset make five. A second reset finds
        // the default in place and adds none.
        QCOMPARE(horizontalSpy.count(), 5);
        handler.resetHorizontalStepSize();
        QCOMPARE(horizontalSpy.count(), 5);

        QSignalSpy modifiersSpy(&handler, &WheelHandler::pageScrollModifiersChanged);
        QCOMPARE(handler.pageScrollModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
        // Called twice with one signal expected: setting the current value again is silent.
        handler.setPageScrollModifiers(Qt::MetaModifier);
        handler.setPageScrollModifiers(Qt::MetaModifier);
        QCOMPARE(modifiersSpy.count(), 1);
        handler.resetPageScrollModifiers();
        QCOMPARE(handler.pageScrollModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(modifiersSpy.count(), 2);
    }

    // Wheel events as devices send them, to a flickable at (400, 400).
    void wheel_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("synthesized");
        QTest::addColumn<QPointF>("expected");

        // A row has to hold exactly the type of its column, so the enum value is turned into an
        // int first.
        const int none = Qt::NoModifier;
        QTest::newRow("one notch down") << QPoint(0, -120) << QPoint() << none << false << QPointF(400, 460);
        QTest::newRow("one notch up") << QPoint(0, 120) << QPoint() << none << false << QPointF(400, 340);
        QTest::newRow("two notches") << QPoint(0, -240) << QPoint() << none << false << QPointF(400, 520);
        // A quarter of a notch moves by a quarter of the step, 15, at once; the handler does not
        // wait until a whole notch has added up.
        QTest::newRow("high-resolution wheel") << QPoint(0, -30) << QPoint() << none << false << QPointF(400, 415);
        QTest::newRow("horizontal notch") << QPoint(-120, 0) << QPoint() << none << false << QPointF(460, 400);
        QTest::newRow("diagonal") << QPoint(120, -120) << QPoint() << none << false << QPointF(340, 460);
        // Pixels count one to one and against their sign: -3 and -15 move the content from (400,
        // 400) to (403, 415).
        QTest::newRow("touchpad pixels") << QPoint() << QPoint(-3, -15) << none << true << QPointF(403, 415);
        // The event carries both and moves by the step of 60, not by 15. scrolledPosition() on its
        // own lets pixels win when it is given both.
        QTest::newRow("angle wins over pixels") << QPoint(0, -120) << QPoint(0, -15) << none << true << QPointF(400, 460);
        // If these pixels counted, the content would move by 120 and end at 520.
        QTest::newRow("mouse reporting pixels") << QPoint(0, -120) << QPoint(0, -120) << none << false << QPointF(400, 460);
        QTest::newRow("Control: a page") << QPoint(0, -120) << QPoint() << int(Qt::ControlModifier) << false << QPointF(400, 600);
        QTest::newRow("Shift: a page") << QPoint(0, 120) << QPoint() << int(Qt::ShiftModifier) << false << QPointF(400, 200);
        QTest::newRow("Control: never more than a page")
            << QPoint(0, -360) << QPoint() << int(Qt::ControlModifier) << false << QPointF(400, 600);
        QTest::newRow("Control and Shift") << QPoint(0, -120) << QPoint() << int(Qt::ControlModifier | Qt::ShiftModifier) << false
                                           << QPointF(400, 600);
        // A page goes by the angle, which is zero here, so the content stays. The event is kept
        // from the flickable all the same, as wheel() checks for each row.
        QTest::newRow("Control: pixels do not page") << QPoint() << QPoint(0, -15) << int(Qt::ControlModifier) << true << QPointF(400, 400);
        QTest::newRow("Meta is no page modifier") << QPoint(0, -120) << QPoint() << int(Qt::MetaModifier) << false << QPointF(400, 460);
    }

    void wheel()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(int, modifiers);
        QFETCH(bool, synthesized);
        QFETCH(QPointF, expected);

        Fixture fixture;
        // The source makes the difference between touchpad and mouse rows, even where the deltas
        // are of the same kind.
        sendWheel(fixture.flickable, angleDelta, pixelDelta, Qt::KeyboardModifiers(modifiers),
                  synthesized ? Qt::MouseEventSynthesizedBySystem : Qt::MouseEventNotSynthesized);
        QCOMPARE(QPointF(fixture.contentX(), fixture.contentY()), expected);
        // Handled here: the flickable's own wheel handling never sees it.
        QCOMPARE(fixture.spy.count(QEvent::Wheel), 0);
    }

    // QML sees each event first, and may keep it from scrolling.
    void wheelSignal()
    {
        Fixture fixture;
        // The slot below reads this while sendWheel() is running, so a change between two calls
        // decides what happens to the next event.
        bool accept = false;
        QPointF angle;
        QPointF pixel;
        int modifiers = -1;
        QPointF position;
        connect(fixture.handler.get(), &WheelHandler::wheel, this, [&](QuilloraWheelEvent *event) {
            // A failure here leaves the lambda and not the test function, but it is recorded and
            // fails the test.
            QVERIFY(!event->isAccepted());
            angle = event->angleDelta();
            pixel = event->pixelDelta();
            modifiers = event->modifiers();
            position = QPointF(event->x(), event->y());
            event->setAccepted(accept);
        });

        // QML is told about the 7 pixels, but they do not count for the scroll: the angle moves
        // the content by 60.
        sendWheel(fixture.flickable, QPoint(0, -120), QPoint(0, -7), Qt::MetaModifier);
        QCOMPARE(angle, QPointF(0, -120));
        QCOMPARE(pixel, QPointF(0, -7));
        QCOMPARE(modifiers, int(Qt::MetaModifier));
        QCOMPARE(position, QPointF(50, 60));
        QCOMPARE(fixture.contentY(), 460.0);

        // Pixels equal to the angle are a mouse's mistake: QML sees none.
        sendWheel(fixture.flickable, QPoint(0, -120), QPoint(0, -120));
        QCOMPARE(pixel, QPointF(0, 0));
        QCOMPARE(fixture.contentY(), 520.0);

        accept = true;
        sendWheel(fixture.flickable, QPoint(0, -120));
        // An event that QML accepts counts as handled. It does not scroll, and the flickable does
        // not get it either.
        QCOMPARE(fixture.contentY(), 520.0);
        QCOMPARE(fixture.spy.count(QEvent::Wheel), 0);
    }

    // At the start there is nothing to scroll: the event is still kept from the flickable,
    // unless blockTargetWheel is off; touchpad gestures are kept from it in any case.
    void atTheStart_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("touchpad");
        QTest::addColumn<int>("reachesTarget");

        QTest::newRow("blocked") << true << false << 0;
        QTest::newRow("not blocked") << false << false << 1;
        QTest::newRow("touchpad, not blocked") << false << true << 0;
    }

    void atTheStart()
    {
        QFETCH(bool, block);
        QFETCH(bool, touchpad);
        QFETCH(int, reachesTarget);

        Fixture fixture;
        fixture.setPosition(0, 0);
        fixture.handler->setBlockTargetWheel(block);
        if (touchpad) {
            sendWheel(fixture.flickable, QPoint(), QPoint(0, 20), Qt::NoModifier, Qt::MouseEventSynthesizedBySystem);
        } else {
            sendWheel(fixture.flickable, QPoint(0, 120));
        }
        QCOMPARE(fixture.contentY(), 0.0);
        // False because nothing moved. The call involves no wheel event, so it does not disturb
        // the count that follows.
        QVERIFY(!fixture.handler->scrollUp());
        QCOMPARE(fixture.spy.count(QEvent::Wheel), reachesTarget);
    }

    // Without scrollFlickableTarget the handler leaves wheel scrolling to the flickable.
    void noFlickableScrolling()
    {
        Fixture fixture;
        fixture.handler->setScrollFlickableTarget(false);
        // Blocking has to be off as well, since it keeps an event from the flickable even when
        // nothing scrolls, as atTheStart() shows.
        fixture.handler->setBlockTargetWheel(false);
        sendWheel(fixture.flickable, QPoint(0, -120));
        QCOMPARE(fixture.spy.count(QEvent::Wheel), 1);
        // The switch is about wheel events. A call to a scroll method still moves the content,
        // from 400 to 460.
        QVERIFY(fixture.handler->scrollDown());
        QCOMPARE(fixture.contentY(), 460.0);
    }

    // The horizontal methods drop the fraction of the step; the vertical ones keep it, and
    // then the position lands on a whole pixel, on both axes.
    void scrollMethods_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<qreal>("stepSize");
        QTest::addColumn<qreal>("start");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QPointF>("expected");

        // 100.5 - 2.7 is 97.8 and lands on 98. x is not scrolled, but it is rounded as well, from
        // 100.5 to 101.
        QTest::newRow("scrollUp(2.7)") << "scrollUp" << 2.7 << 100.5 << true << QPointF(101, 98);
        // 2.7 counts as 2, so 98.5 rounds to 99; with the fraction it would be 97.8 and end at 98.
        QTest::newRow("scrollLeft(2.7)") << "scrollLeft" << 2.7 << 100.5 << true << QPointF(99, 101);
        QTest::newRow("scrollDown(2.7)") << "scrollDown" << 2.7 << 100.4 << true << QPointF(100, 103);
        // 100.4 + 2 is 102.4 and lands on 102; with the fraction it would be 103.
        QTest::newRow("scrollRight(2.7)") << "scrollRight" << 2.7 << 100.4 << true << QPointF(102, 100);
        // A step of -1 asks for the handler's own step size, which is 60 here.
        QTest::newRow("scrollUp()") << "scrollUp" << -1.0 << 100.0 << true << QPointF(100, 40);
        QTest::newRow("scrollRight()") << "scrollRight" << -1.0 << 100.0 << true << QPointF(160, 100);
        QTest::newRow("scrollUp(0)") << "scrollUp" << 0.0 << 100.0 << false << QPointF(100, 100);
        // Without its fraction 0.5 is 0, so nothing moves and the method returns false, just as
        // for a step of 0.
        QTest::newRow("scrollLeft(0.5)") << "scrollLeft" << 0.5 << 100.0 << false << QPointF(100, 100);
        QTest::newRow("scrollUp past the start") << "scrollUp" << 500.0 << 100.0 << true << QPointF(100, 0);
        QTest::newRow("scrollRight past the end") << "scrollRight" << 5000.0 << 100.0 << true << QPointF(800, 100);
    }

    void scrollMethods()
    {
        QFETCH(QString, method);
        QFETCH(qreal, stepSize);
        QFETCH(qreal, start);
        QFETCH(bool, moved);
        QFETCH(QPointF, expected);

        Fixture fixture;
        fixture.setPosition(start, start);
        // Filled in through Q_RETURN_ARG. invokeMethod() itself tells whether a method with this
        // name and argument type was found and called, which is why the two results are checked
        // separately.
        bool result = false;
        // Through the meta-object, as QML calls them.
        QVERIFY(QMetaObject::invokeMethod(fixture.handler.get(), method.toLatin1().constData(), Q_RETURN_ARG(bool, result),
                                          Q_ARG(qreal, stepSize)));
        QCOMPARE(result, moved);
        QCOMPARE(QPointF(fixture.contentX(), fixture.contentY()), expected);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("expected");

        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << QPointF(400, 340);
        QTest::newRow("Down") << int(Qt::Key_Down) << none << QPointF(400, 460);
        QTest::newRow("Left") << int(Qt::Key_Left) << none << QPointF(340, 400);
        QTest::newRow("Right") << int(Qt::Key_Right) << none << QPointF(460, 400);
        // A page is the full 200 of the view, so 400 goes to 200 or 600, and Home and End go to
        // the limits 0 and 800. With Alt the same four keys act on the horizontal axis.
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << QPointF(400, 200);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << QPointF(400, 600);
        QTest::newRow("Home") << int(Qt::Key_Home) << none << QPointF(400, 0);
        QTest::newRow("End") << int(Qt::Key_End) << none << QPointF(400, 800);
        QTest::newRow("Alt+Page Up") << int(Qt::Key_PageUp) << alt << QPointF(200, 400);
        QTest::newRow("Alt+Page Down") << int(Qt::Key_PageDown) << alt << QPointF(600, 400);
        QTest::newRow("Alt+Home") << int(Qt::Key_Home) << alt << QPointF(0, 400);
        QTest::newRow("Alt+End") << int(Qt::Key_End) << alt << QPointF(800, 400);
        QTest::newRow("other key") << int(Qt::Key_Space) << none << QPointF(400, 400);
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPointF, expected);

        Fixture fixture;
        // Horizontal steps are whole pixels.
        fixture.handler->setHorizontalStepSize(60.7);

        // Nothing without key navigation.
        sendKey(fixture.flickable, key, Qt::KeyboardModifiers(modifiers));
        // Key navigation is off in a new handler, so the key moves nothing and goes through to the
        // spy.
        QCOMPARE(QPointF(fixture.contentX(), fixture.contentY()), QPointF(400, 400));
        QCOMPARE(fixture.spy.count(QEvent::KeyPress), 1);

        fixture.handler->setKeyNavigationEnabled(true);
        sendKey(fixture.flickable, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QPointF(fixture.contentX(), fixture.contentY()), expected);
        const bool moved = expected != QPointF(400, 400);
        // A key that scrolls is used up, so the count stays at the 1 from the first round. Space
        // passes a second time and makes it 2.
        QCOMPARE(fixture.spy.count(QEvent::KeyPress), moved ? 1 : 2);
    }

    // Keys typed into the window reach the focused flickable through the handler.
    void keysInWindow()
    {
        Fixture fixture;
        fixture.handler->setKeyNavigationEnabled(true);
        fixture.window.resize(200, 200);
        fixture.window.show();
        // The keys go to the window here and not straight to the item, so the window has to be up
        // and the flickable focused before the first click.
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        fixture.flickable->forceActiveFocus();
        QVERIFY(fixture.flickable->hasActiveFocus());
        QTest::keyClick(&fixture.window, Qt::Key_PageDown);
        QCOMPARE(fixture.contentY(), 600.0);
        QTest::keyClick(&fixture.window, Qt::Key_Home);
        QCOMPARE(fixture.contentY(), 0.0);
    }

    // A scrolling wheel event lays the filter item over the content; it goes away after a
    // pause once the scroll continues, on a mouse move, or with an event that did not scroll.
    void scrollingState()
    {
        Fixture fixture;
        WheelFilterItem *filterItem = fixture.handler->filterItem();
        sendWheel(fixture.flickable, QPoint(0, -120));
        QVERIFY(fixture.handler->isWheelScrolling());
        QVERIFY(filterItem->isEnabled());

        // Over the content, the filter item takes the rest of the scroll to the handler.
        sendWheel(filterItem, QPoint(0, -120));
        QCOMPARE(fixture.contentY(), 520.0);
        QVERIFY(filterItem->isEnabled());
        // This macro keeps the event loop running while it waits, and the pause needs that to come
        // to an end.
        QTRY_VERIFY_WITH_TIMEOUT(!filterItem->isEnabled(), 2000);
        QVERIFY(!fixture.handler->isWheelScrolling());
        // Disabled, it lets events pass untouched.
        sendWheel(filterItem, QPoint(0, -120));
        QCOMPARE(fixture.contentY(), 520.0);

        // Every further scrolling event pushes the end back to 400 ms after it.
        sendWheel(fixture.flickable, QPoint(0, -120));
        sendWheel(fixture.flickable, QPoint(0, 120));
        // 250 ms lies within the pause of 400. If the next event did not start it afresh, the
        // filter item would go about 150 ms after that event and the check on the elapsed time
        // would fail.
        QTest::qWait(250);
        sendWheel(fixture.flickable, QPoint(0, -120));
        QElapsedTimer sinceLast;
        sinceLast.start();
        QVERIFY(filterItem->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!filterItem->isEnabled(), 3000);
        QVERIFY2(sinceLast.elapsed() >= 400, qPrintable(QString::number(sinceLast.elapsed())));

        sendWheel(fixture.flickable, QPoint(0, -120));
        QVERIFY(filterItem->isEnabled());
        // There is no wait after this: a mouse move ends the scrolling state at once, even though
        // filterMouseEvents is off.
        sendMouse(fixture.flickable, QEvent::MouseMove);
        QVERIFY(!filterItem->isEnabled());

        sendWheel(fixture.flickable, QPoint(0, -120));
        QVERIFY(filterItem->isEnabled());
        // At the end of the content the next notch has nothing left to scroll, and such an event
        // ends the state that the one before it began.
        fixture.setPosition(400, 800);
        sendWheel(fixture.flickable, QPoint(0, -120));
        QVERIFY(!filterItem->isEnabled());
    }

    // Real mouse drags are kept from the flickable with filterMouseEvents; synthesized ones are not.
    void mouseFiltering()
    {
        Fixture fixture;
        sendMouse(fixture.flickable, QEvent::MouseMove);
        QCOMPARE(fixture.spy.count(QEvent::MouseMove), 1);
        fixture.handler->setFilterMouseEvents(true);
        sendMouse(fixture.flickable, QEvent::MouseMove);
        sendMouse(fixture.flickable, QEvent::MouseButtonRelease);
        QCOMPARE(fixture.spy.count(QEvent::MouseMove), 1);
        QCOMPARE(fixture.spy.count(QEvent::MouseButtonRelease), 0);
        // Synthesized moves come from touch. A flickable relies on them to be dragged by a finger,
        // so they have to get through.
        sendMouse(fixture.flickable, QEvent::MouseMove, Qt::MouseEventSynthesizedByQt);
        QCOMPARE(fixture.spy.count(QEvent::MouseMove), 2);
        sendMousePress(fixture.flickable, Qt::MouseEventNotSynthesized);
        // A real press passes even with filtering on; the moves and the release are what is held
        // back.
        QCOMPARE(fixture.spy.count(QEvent::MouseButtonPress), 1);
    }

    // A touch makes the scroll bars thin and non-interactive, a mouse makes them interactive.
    void scrollBarsFollowInput()
    {
        Fixture fixture(flickableWithBars);
        QQuickItem *vertical = fixture.child("vertical");
        QQuickItem *horizontal = fixture.child("horizontal");
        QVERIFY(vertical && horizontal);
        // The handler leaves the bars alone without this, as scrollBarsUntouched() shows.
        fixture.handler->setFilterMouseEvents(true);

        // No TouchEnd follows for now, so the press and the hover below happen while this touch is
        // still going on. That matters for the hover, which has no effect after the end of a
        // touch.
        sendTouch(fixture.flickable, QEvent::TouchBegin);
        QCOMPARE(vertical->property("interactive").toBool(), false);
        QCOMPARE(horizontal->property("interactive").toBool(), false);

        // A press that Qt made from the touch is still touch.
        sendMousePress(fixture.flickable, Qt::MouseEventSynthesizedByQt);
        QCOMPARE(vertical->property("interactive").toBool(), false);

        // Hovering a bar after touch input: a mouse is there after all.
        QHoverEvent hover(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(vertical, &hover);
        QCOMPARE(vertical->property("interactive").toBool(), true);
        QCOMPARE(horizontal->property("interactive").toBool(), true);

        sendTouch(fixture.flickable, QEvent::TouchBegin);
        QCOMPARE(vertical->property("interactive").toBool(), false);
        sendTouch(fixture.flickable, QEvent::TouchEnd);
        // Hovering after the touch ended leaves the bars as they are.
        QCoreApplication::sendEvent(vertical, &hover);
        QCOMPARE(vertical->property("interactive").toBool(), false);

        sendMousePress(fixture.flickable, Qt::MouseEventNotSynthesized);
        QCOMPARE(vertical->property("interactive").toBool(), true);
        QCOMPARE(horizontal->property("interactive").toBool(), true);

        sendTouch(fixture.flickable, QEvent::TouchBegin);
        // A wheel event speaks for a mouse as much as a press does, so it makes the bars
        // interactive again. It also moves the content from 400 to 460, which the last check
        // builds on.
        sendWheel(fixture.flickable, QPoint(0, -120));
        QCOMPARE(vertical->property("interactive").toBool(), true);

        // Wheel events on a bar scroll the flickable too.
        sendWheel(vertical, QPoint(0, -120));
        QCOMPARE(fixture.contentY(), 520.0);
    }

    // Without filterMouseEvents the bars keep whatever they were given.
    void scrollBarsUntouched()
    {
        Fixture fixture(flickableWithBars);
        QQuickItem *vertical = fixture.child("vertical");
        QVERIFY(vertical);
        sendTouch(fixture.flickable, QEvent::TouchBegin);
        // A ScrollBar starts out interactive, so true means that the touch changed nothing.
        QCOMPARE(vertical->property("interactive").toBool(), true);
    }

    // The bars of a ScrollView around the target count as the target's own, and are found
    // again when the target moves into a view.
    void scrollViewBars()
    {
        // Fixture does not fit here, because one flickable inside a view and one beside it are
        // needed. The root object owns the scene and is declared before the handler, so the
        // handler is destroyed first.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The aliases turn the ids, which C++ cannot look up, into properties of the root object.
        component.setData(
            "import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
            "Item { width: 300; height: 300\n"
            "    property alias view: view\n"
            "    property alias inner: inner\n"
            "    property alias outer: outer\n"
            "    ScrollView { id: view; width: 200; height: 200\n"
            "        ScrollBar.vertical: ScrollBar { objectName: \"viewVertical\" }\n"
            "        Flickable { id: inner; contentWidth: 1000; contentHeight: 1000 } }\n"
            "    Flickable { id: outer; width: 200; height: 200; contentWidth: 1000; contentHeight: 1000 } }",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto view = root->property("view").value<QQuickItem *>();
        auto inner = root->property("inner").value<QQuickItem *>();
        auto outer = root->property("outer").value<QQuickItem *>();
        QQuickItem *bar = view->findChild<QQuickItem *>(QStringLiteral("viewVertical"));
        QVERIFY(bar);
        // Makes sure that inner is a direct child of the view, the same relation that outer gets
        // below when it is moved.
        QCOMPARE(inner->parentItem(), view);

        WheelHandler handler;
        handler.setFilterMouseEvents(true);
        handler.setTarget(inner);
        sendTouch(inner, QEvent::TouchBegin);
        QCOMPARE(bar->property("interactive").toBool(), false);
        // Besides being a check of its own, this leaves the bar interactive, so a touch on outer
        // that wrongly reached the bar would show.
        sendMousePress(inner, Qt::MouseEventNotSynthesized);
        QCOMPARE(bar->property("interactive").toBool(), true);

        // Outside the view there are no bars to switch.
        handler.setTarget(outer);
        sendTouch(outer, QEvent::TouchBegin);
        QCOMPARE(bar->property("interactive").toBool(), true);

        // setTarget() is not called again, so the handler has to notice the new parent by itself.
        // The visual parent alone changes; the root object still owns and deletes outer.
        outer->setParentItem(view);
        sendTouch(outer, QEvent::TouchBegin);
        QCOMPARE(bar->property("interactive").toBool(), false);
        sendMousePress(outer, Qt::MouseEventNotSynthesized);
        QCOMPARE(bar->property("interactive").toBool(), true);

        // And out again.
        outer->setParentItem(root->property("view").value<QQuickItem *>()->parentItem());
        // The press before made the bar interactive. This touch has to leave it so, now that outer
        // stands beside the view again.
        sendTouch(outer, QEvent::TouchBegin);
        QCOMPARE(bar->property("interactive").toBool(), true);
    }

    // Events of a disabled target pass untouched.
    void disabledTarget()
    {
        Fixture fixture;
        fixture.flickable->setEnabled(false);
        sendWheel(fixture.flickable, QPoint(0, -120));
        QCOMPARE(fixture.contentY(), 400.0);
        // An unchanged position could also mean that the event was blocked. The count shows that
        // it went on to the flickable.
        QCOMPARE(fixture.spy.count(QEvent::Wheel), 1);
    }
};

// Takes child() along with the test class, so that one program can serve as the test and as the
// child process that runChild() starts.
QUILLORA_TEST_MAIN_WITH_CHILD(TestWheelHandler, child)

#include "tst_wheelhandler.moc"
