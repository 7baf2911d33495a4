import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// WheelHandler as an application writes it: wheel events through the window, the wheel
// signal in QML, properties written from QML.
TestCase {
    id: testCase
    name: "WheelHandlerInQml"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: flickableComponent
        Flickable {
            id: flickable
            property alias handler: handler
            property bool acceptWheel: false
            property point lastAngle
            property int wheelEvents: 0
            width: 200
            height: 200
            contentWidth: 1000
            contentHeight: 1000
            Rectangle {
                width: 1000
                height: 1000
                color: "lightsteelblue"
            }
            Q.WheelHandler {
                id: handler
                target: flickable
                onWheel: {
                    flickable.wheelEvents++;
                    flickable.lastAngle = wheel.angleDelta;
                    wheel.accepted = flickable.acceptWheel;
                }
            }
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 100
            height: 100
            model: 50
            delegate: Rectangle {
                width: 100
                height: 20
            }
        }
    }

    Item {
        id: plainItem
    }

    function test_wheelSignal_data() {
        return [
            { tag: "scrolls", accept: false, expectedY: 60 },
            { tag: "accepted in QML", accept: true, expectedY: 0 },
        ];
    }

    function test_wheelSignal(data) {
        const flickable = createTemporaryObject(flickableComponent, testCase, { acceptWheel: data.accept });
        mouseWheel(flickable, 100, 100, 0, -120);
        compare(flickable.wheelEvents, 1);
        compare(flickable.lastAngle, Qt.point(0, -120));
        compare(flickable.contentY, data.expectedY);
    }

    function test_pageScrollModifiers() {
        const flickable = createTemporaryObject(flickableComponent, testCase);
        flickable.handler.pageScrollModifiers = Qt.MetaModifier;
        mouseWheel(flickable, 100, 100, 0, -120, Qt.NoButton, Qt.MetaModifier);
        compare(flickable.contentY, 200);
        // Control no longer pages.
        mouseWheel(flickable, 100, 100, 0, -120, Qt.NoButton, Qt.ControlModifier);
        compare(flickable.contentY, 260);
        flickable.handler.pageScrollModifiers = undefined;
        compare(flickable.handler.pageScrollModifiers, Qt.ControlModifier | Qt.ShiftModifier);
    }

    function test_stepSizeFromQml() {
        const flickable = createTemporaryObject(flickableComponent, testCase);
        flickable.handler.verticalStepSize = 25;
        mouseWheel(flickable, 100, 100, 0, -120);
        compare(flickable.contentY, 25);
        flickable.handler.verticalStepSize = 0;
        compare(flickable.handler.verticalStepSize, 20 * Qt.styleHints.wheelScrollLines);
        flickable.handler.horizontalStepSize = 7;
        flickable.handler.horizontalStepSize = undefined;
        compare(flickable.handler.horizontalStepSize, 20 * Qt.styleHints.wheelScrollLines);
    }

    function test_scrollMethods() {
        const flickable = createTemporaryObject(flickableComponent, testCase);
        verify(flickable.handler.scrollDown());
        compare(flickable.contentY, flickable.handler.verticalStepSize);
        verify(flickable.handler.scrollRight(2.7));
        compare(flickable.contentX, 2);
        verify(!flickable.handler.scrollLeft(0));
        verify(flickable.handler.scrollLeft());
        compare(flickable.contentX, 0);
    }

    function test_target() {
        const flickable = createTemporaryObject(flickableComponent, testCase);
        ignoreWarning(new RegExp("target must be a QQuickFlickable$"));
        flickable.handler.target = plainItem;
        compare(flickable.handler.target, flickable);

        const list = createTemporaryObject(listComponent, testCase);
        flickable.handler.target = list;
        compare(flickable.handler.target, list);
        mouseWheel(list, 50, 50, 0, -120);
        compare(list.contentY, 20 * Qt.styleHints.wheelScrollLines);
        compare(flickable.wheelEvents, 1);
    }
}
