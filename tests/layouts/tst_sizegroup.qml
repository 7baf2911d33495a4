import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import org.vesk.quillora 2.14 as Q

TestCase {
    id: testCase
    name: "SizeGroup"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Three items in a column, implicitly 80, 120 and 100 wide and 10, 30 and 20 tall.
    Component {
        id: groupComponent
        ColumnLayout {
            property alias group: group
            property alias a: a
            property alias b: b
            property alias c: c
            property int groupMode: Q.SizeGroup.Width

            Rectangle { id: a; implicitWidth: 80; implicitHeight: 10 }
            Rectangle { id: b; implicitWidth: 120; implicitHeight: 30 }
            Rectangle { id: c; implicitWidth: 100; implicitHeight: 20 }

            Q.SizeGroup {
                id: group
                mode: groupMode
                items: [a, b, c]
            }
        }
    }
    Component {
        id: rectangleComponent
        Rectangle { implicitWidth: 130; implicitHeight: 40 }
    }

    function preferredWidths(layout) {
        return [layout.a.Layout.preferredWidth, layout.b.Layout.preferredWidth, layout.c.Layout.preferredWidth];
    }

    function preferredHeights(layout) {
        return [layout.a.Layout.preferredHeight, layout.b.Layout.preferredHeight, layout.c.Layout.preferredHeight];
    }

    function test_modes_data() {
        return [
            { tag: "Width", mode: Q.SizeGroup.Width, widths: [120, 120, 120], heights: [-1, -1, -1] },
            { tag: "Height", mode: Q.SizeGroup.Height, widths: [-1, -1, -1], heights: [30, 30, 30] },
            { tag: "Both", mode: Q.SizeGroup.Both, widths: [120, 120, 120], heights: [30, 30, 30] },
            { tag: "None", mode: Q.SizeGroup.None, widths: [-1, -1, -1], heights: [-1, -1, -1] },
        ];
    }

    function test_modes(data) {
        const layout = createTemporaryObject(groupComponent, testCase, { groupMode: data.mode });
        compare(preferredWidths(layout), data.widths);
        compare(preferredHeights(layout), data.heights);
        if (data.mode === Q.SizeGroup.Width) {
            // The enclosing layout gives them all the same width.
            waitForItemPolished(layout);
            compare([layout.a.width, layout.b.width, layout.c.width], [120, 120, 120]);
        }
    }

    function test_growAndShrink() {
        const layout = createTemporaryObject(groupComponent, testCase);
        layout.a.implicitWidth = 150;
        compare(preferredWidths(layout), [150, 150, 150]);
        layout.a.implicitWidth = 90;
        compare(preferredWidths(layout), [120, 120, 120]);
    }

    function test_changeOfTheOtherKindWritesNothing() {
        const layout = createTemporaryObject(groupComponent, testCase);
        layout.b.Layout.preferredWidth = 5;
        layout.a.implicitHeight = 50;
        compare(layout.b.Layout.preferredWidth, 5);
        compare(preferredHeights(layout), [-1, -1, -1]);
        layout.a.implicitWidth = 81;
        compare(preferredWidths(layout), [120, 120, 120]);
    }

    function test_modeAloneWritesNothing() {
        const layout = createTemporaryObject(groupComponent, testCase, { groupMode: Q.SizeGroup.None });
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: layout.group, signalName: "modeChanged" });
        layout.group.mode = Q.SizeGroup.Both;
        compare(spy.count, 1);
        layout.group.mode = Q.SizeGroup.Both;
        compare(spy.count, 1);
        compare(preferredWidths(layout), [-1, -1, -1]);
        layout.group.relayout();
        compare(preferredWidths(layout), [120, 120, 120]);
        compare(preferredHeights(layout), [30, 30, 30]);
    }

    function test_itemsList() {
        const layout = createTemporaryObject(groupComponent, testCase);
        const extra = createTemporaryObject(rectangleComponent, layout);
        compare(layout.group.items.length, 3);
        // Joining adjusts at once; clearing stops following, but written sizes stay.
        layout.group.items = [layout.a, layout.c, extra];
        compare(layout.group.items.length, 3);
        compare(preferredWidths(layout), [130, 120, 130]);
        compare(extra.Layout.preferredWidth, 130);

        extra.destroy();
        tryVerify(() => layout.group.items[2] === null);
        compare(layout.group.items.length, 3);
        layout.group.relayout();
        compare(layout.a.Layout.preferredWidth, 100);
        compare(layout.c.Layout.preferredWidth, 100);

        layout.group.items = [];
        compare(layout.group.items.length, 0);
        layout.a.implicitWidth = 300;
        compare(layout.a.Layout.preferredWidth, 100);
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
