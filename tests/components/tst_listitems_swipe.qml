import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "SwipeListItems"
    width: 800
    height: 600
    visible: true
    when: windowShown

    property int editCount: 0
    property int deleteCount: 0

    Q.Action { id: editAction; icon.name: "document-edit"; text: "Edit"; onTriggered: testCase.editCount++ }
    Q.Action { id: deleteAction; icon.name: "edit-delete"; text: "Delete"; onTriggered: testCase.deleteCount++ }
    Q.Action { id: hiddenAction; icon.name: "list-add"; text: "Hidden"; visible: false }
    Component { id: actionComponent; Q.Action { icon.name: "go-up"; text: "Doomed" } }

    Component {
        id: swipeRow
        Q.SwipeListItem {
            width: 400
            actions: [editAction, deleteAction]
            contentItem: Q.Label { text: "Swipe me" }
        }
    }

    Component { id: signalSpy; SignalSpy {} }

    function init() {
        testCase.editCount = 0;
        testCase.deleteCount = 0;
        // The pointer may rest where an earlier test left it.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
    }

    function visibleButtons(item) {
        let found = [];
        if (item instanceof QQC2.ToolButton && item.visible && item.width > 0)
            found.push(item);
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(visibleButtons(item.children[i]));
        return found;
    }

    function swipe(row, from, to, finger) {
        const y = row.height / 2;
        const sequence = touchEvent(row);
        sequence.press(0, row, from, y).commit();
        const steps = 10;
        for (let i = 1; i <= steps; ++i) {
            sequence.move(0, row, from + (to - from) * i / steps, y).commit();
            wait(10);
        }
        sequence.release(0, row, to, y).commit();
    }

    function test_hoverShowsActions_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ];
    }

    function test_hoverShowsActions(data) {
        const row = createTemporaryObject(swipeRow, testCase, { "LayoutMirroring.enabled": data.mirrored, "LayoutMirroring.childrenInherit": true });
        waitForRendering(row);
        compare(row.actionsVisible, false);
        compare(visibleButtons(row).length, 0, "no buttons are made before they are shown");

        mouseMove(row, row.width / 2, row.height / 2);
        tryCompare(row, "actionsVisible", true);
        const buttons = visibleButtons(row);
        compare(buttons.length, 2);
        // The buttons sit at the trailing end, in the order of the actions.
        const edit = buttons[0].mapToItem(row, 0, 0).x, del = buttons[1].mapToItem(row, 0, 0).x;
        if (data.mirrored) {
            verify(edit > del);
            compare(del, Q.Units.largeSpacing);
        } else {
            verify(edit < del);
            compare(del + buttons[1].width, row.width - Q.Units.largeSpacing);
        }
        compare(buttons[0].Accessible.name, "Edit");

        mouseClick(buttons[1]);
        compare(testCase.deleteCount, 1);
        compare(testCase.editCount, 0);

        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        tryCompare(row, "actionsVisible", false);
        compare(visibleButtons(row).length, 0);
    }

    function test_touchSwipe_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ];
    }

    // A finger uncovers the buttons by swiping towards the leading edge; a tap or a swipe
    // back covers them again. A finger never shows the hover buttons.
    function test_touchSwipe(data) {
        const row = createTemporaryObject(swipeRow, testCase, { "LayoutMirroring.enabled": data.mirrored, "LayoutMirroring.childrenInherit": true });
        waitForRendering(row);
        const clicked = signalSpy.createObject(testCase, { target: row, signalName: "clicked" });
        const toLeading = data.mirrored ? 1 : -1;
        const start = row.width / 2;

        touchEvent(row).press(0, row, start, row.height / 2).commit().release(0, row, start, row.height / 2).commit();
        compare(clicked.count, 1, "a tap clicks the row");
        verify(!row.containsMouse);
        compare(row.actionsVisible, false, "a finger does not hover");

        const labelStart = row.contentItem.mapToItem(row, 0, 0).x;
        swipe(row, start, start + toLeading * 150);
        tryCompare(row.swipe, "position", 1);
        tryCompare(row.swipe, "complete", true);
        compare(clicked.count, 1, "a swipe is no click");
        verify(row.actionsVisible);
        const buttons = visibleButtons(row);
        compare(buttons.length, 2);
        const shift = row.contentItem.mapToItem(row, 0, 0).x - labelStart;
        const buttonsWidth = buttons[0].width + buttons[1].width;
        compare(shift, toLeading * buttonsWidth, "the content moves aside by the buttons' width");
        for (const button of buttons) {
            const x = button.mapToItem(row, 0, 0).x;
            verify(data.mirrored ? x + button.width <= buttonsWidth : x >= row.width - buttonsWidth,
                   "an uncovered button lies in the trailing strip");
        }

        // Triggering an uncovered action covers the buttons again.
        verify(buttons[0].mapToItem(row, 0, 0).y >= 0 && buttons[0].mapToItem(row, 0, buttons[0].height).y <= row.height,
               "the buttons fit into the row");
        const bx = buttons[0].width / 2, by = buttons[0].height / 2;
        touchEvent(row).press(0, buttons[0], bx, by).commit().release(0, buttons[0], bx, by).commit();
        compare(testCase.editCount, 1);
        tryCompare(row.swipe, "position", 0);

        // A tap on the row covers them without clicking the row.
        swipe(row, start, start + toLeading * 150);
        tryCompare(row.swipe, "complete", true);
        touchEvent(row).press(0, row, start, row.height / 2).commit().release(0, row, start, row.height / 2).commit();
        tryCompare(row.swipe, "position", 0);
        compare(clicked.count, 1);
        compare(row.contentItem.mapToItem(row, 0, 0).x, labelStart);
        tryCompare(row, "actionsVisible", false);
    }

    function test_swipeBackAndShortSwipe_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ];
    }

    function test_swipeBackAndShortSwipe(data) {
        const row = createTemporaryObject(swipeRow, testCase, { "LayoutMirroring.enabled": data.mirrored, "LayoutMirroring.childrenInherit": true });
        waitForRendering(row);
        const toLeading = data.mirrored ? 1 : -1;
        const start = row.width / 2;
        swipe(row, start, start + toLeading * 150);
        tryCompare(row.swipe, "complete", true);
        // A swipe back covers them.
        swipe(row, start, start - toLeading * 150);
        tryCompare(row.swipe, "position", 0);
        compare(row.contentItem.mapToItem(row, 0, 0).x, row.leftPadding);

        // Less than half of the buttons' width snaps back.
        swipe(row, start, start + toLeading * 20);
        tryCompare(row.swipe, "position", 0);
        compare(row.swipe.complete, false);

        // A swipe towards the trailing edge uncovers nothing.
        swipe(row, start, start - toLeading * 150);
        tryCompare(row.swipe, "position", 0);
        compare(row.actionsVisible, false);

        row.swipe.open();
        tryCompare(row.swipe, "complete", true);
        compare(visibleButtons(row).length, 2);
    }

    function test_alwaysVisibleActions() {
        const row = createTemporaryObject(swipeRow, testCase, { alwaysVisibleActions: true });
        waitForRendering(row);
        verify(row.actionsVisible);
        const buttons = visibleButtons(row);
        compare(buttons.length, 2);
        const label = row.contentItem;
        verify(label.mapToItem(row, label.width, 0).x <= buttons[0].mapToItem(row, 0, 0).x,
               "the content keeps clear of the buttons");
        mouseClick(buttons[0]);
        compare(testCase.editCount, 1);
        // The row does not swipe: its buttons are in place already.
        swipe(row, row.width / 2, row.width / 2 - 150);
        wait(Q.Units.shortDuration * 2);
        compare(row.swipe.position, 0);
        compare(visibleButtons(row).length, 2);
        row.alwaysVisibleActions = false;
        tryCompare(row, "actionsVisible", false);
        // The content keeps clear of the swipe's handle instead.
        const handle = swipeHandle(row);
        verify(handle !== null);
        verify(label.mapToItem(row, label.width, 0).x <= handle.mapToItem(row, 0, 0).x);
    }

    function swipeHandle(item) {
        if (item.Accessible.role === Accessible.Button && /actions$/.test(item.Accessible.name) && item.visible)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = swipeHandle(item.children[i]);
            if (found !== null)
                return found;
        }
        return null;
    }

    function test_swipeHandle_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ];
    }

    // A handle at the trailing end uncovers the buttons: a tap opens and closes the swipe, a
    // finger drags it open.
    function test_swipeHandle(data) {
        const row = createTemporaryObject(swipeRow, testCase, { "LayoutMirroring.enabled": data.mirrored,
                                                                "LayoutMirroring.childrenInherit": true });
        waitForRendering(row);
        const handle = swipeHandle(row);
        verify(handle !== null, "the row has a handle");
        verify(handle.width >= 24 && handle.height >= 24, handle.width + "x" + handle.height);
        const place = handle.mapToItem(row, 0, 0);
        if (data.mirrored)
            compare(place.x, 0);
        else
            compare(place.x + handle.width, row.width);
        const label = row.contentItem;
        const labelLeft = label.mapToItem(row, 0, 0).x;
        verify(data.mirrored ? labelLeft >= place.x + handle.width : labelLeft + label.width <= place.x,
               "the content keeps clear of the handle");
        compare(handle.Accessible.name, "Show actions");

        mouseClick(handle);
        tryCompare(row.swipe, "complete", true);
        compare(handle.Accessible.name, "Hide actions");
        compare(visibleButtons(row).length, 2);
        mouseClick(handle, handle.width / 2, handle.height / 2);
        tryCompare(row.swipe, "position", 0);

        // A finger drags the handle towards the leading edge.
        const h = handle.mapToItem(row, handle.width / 2, 0).x;
        swipe(row, h, data.mirrored ? h + 150 : h - 150);
        tryCompare(row.swipe, "complete", true);
        handle.Accessible.pressAction();
        tryCompare(row.swipe, "position", 0);
    }

    // Null and invisible actions show no button; an action destroyed while shown takes its
    // button with it, also when the buttons are made again.
    function test_badActions() {
        const doomed = actionComponent.createObject(testCase);
        const row = createTemporaryObject(swipeRow, testCase, { alwaysVisibleActions: true });
        row.actions = [null, doomed, hiddenAction, editAction];
        waitForRendering(row);
        compare(visibleButtons(row).length, 2);
        doomed.destroy();
        wait(0);
        tryCompare(visibleButtons(row), "length", 1);
        mouseClick(visibleButtons(row)[0]);
        compare(testCase.editCount, 1);
        row.alwaysVisibleActions = false;
        mouseMove(row, 10, 10);
        tryCompare(row, "actionsVisible", true);
        compare(visibleButtons(row).length, 1);
        row.swipe.open();
        tryCompare(row.swipe, "complete", true);
        compare(visibleButtons(row).length, 1);
        row.actions = [];
        compare(row.actionsVisible, false);
        compare(visibleButtons(row).length, 0);
    }

    Q.Action { id: readAction; icon.name: "checkmark"; text: "Mark as Read"; onTriggered: testCase.readCount++ }
    property int readCount: 0

    Component {
        id: swipeRow2
        Q.SwipeListItem2 {
            width: 400
            text: "Swipe me too"
            actions: [null, editAction, deleteAction]
            leadingActions: [readAction]
        }
    }

    function test_swipeListItem2_data() {
        return [
            { tag: "trailing, left to right", mirrored: false, leading: false },
            { tag: "trailing, right to left", mirrored: true, leading: false },
            { tag: "leading, left to right", mirrored: false, leading: true },
            { tag: "leading, right to left", mirrored: true, leading: true },
        ];
    }

    // Towards the leading edge uncovers the trailing actions, towards the trailing edge the
    // leading ones; a triggered button closes the swipe.
    function test_swipeListItem2(data) {
        testCase.readCount = 0;
        const row = createTemporaryObject(swipeRow2, testCase, { "LayoutMirroring.enabled": data.mirrored,
                                                                 "LayoutMirroring.childrenInherit": true });
        waitForRendering(row);
        const toLeading = data.mirrored ? 1 : -1;
        const start = row.width / 2;
        compare(row.actionsVisible, false);

        swipe(row, start, start + (data.leading ? -toLeading : toLeading) * 200);
        tryCompare(row.swipe, "complete", true);
        verify(row.actionsVisible);
        const buttons = visibleButtons(row);
        compare(buttons.length, data.leading ? 1 : 2);
        // Leading buttons lie at the leading end, trailing ones at the trailing end.
        const atLeft = data.leading !== data.mirrored;
        for (const button of buttons) {
            const x = button.mapToItem(row, 0, 0).x;
            verify(atLeft ? x < row.width / 2 : x > row.width / 2, "button at x " + x);
        }
        const target = buttons[buttons.length - 1];
        compare(target.Accessible.name, data.leading ? "Mark as Read" : "Delete");
        const bx = target.width / 2, by = target.height / 2;
        touchEvent(row).press(0, target, bx, by).commit().release(0, target, bx, by).commit();
        compare(data.leading ? testCase.readCount : testCase.deleteCount, 1);
        compare(testCase.editCount, 0);
        tryCompare(row.swipe, "position", 0);
    }

    // A hovered button's tool tip still waiting out its delay when the row goes away must not
    // try to open without a window.
    function test_toolTipOfDestroyedRow() {
        const row = swipeRow2.createObject(testCase);
        waitForRendering(row);
        swipe(row, row.width / 2, row.width / 2 - 200);
        tryCompare(row.swipe, "complete", true);
        const button = visibleButtons(row)[0];
        mouseMove(button, button.width / 2, button.height / 2);
        tryVerify(() => button.hovered);
        row.destroy();
        wait(Q.Units.toolTipDelay * 2);
    }

    function test_swipeListItem2Hover() {
        const row = createTemporaryObject(swipeRow2, testCase, { leadingActions: [] });
        waitForRendering(row);
        mouseMove(row, 10, row.height / 2);
        tryCompare(row, "actionsVisible", true);
        const buttons = visibleButtons(row);
        compare(buttons.length, 2);
        compare(buttons[1].mapToItem(row, 0, 0).x + buttons[1].width, row.width - Q.Units.largeSpacing);
        mouseClick(buttons[0]);
        compare(testCase.editCount, 1);
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        tryCompare(row, "actionsVisible", false);
        // Without leading actions there is nothing to uncover towards the trailing edge.
        swipe(row, row.width / 2, row.width / 2 + 200);
        wait(Q.Units.longDuration);
        compare(row.swipe.position, 0);
    }

    Component {
        id: swipeView
        ListView {
            width: 400
            height: 300
            model: 4
            delegate: Q.SwipeListItem {
                width: ListView.view.width
                actions: [editAction, deleteAction]
                contentItem: Q.Label { text: "Row " + index }
            }
        }
    }

    function test_keyboardReachesActions_data() {
        return [
            { tag: "left to right", mirrored: false, into: Qt.Key_Right, back: Qt.Key_Left },
            { tag: "right to left", mirrored: true, into: Qt.Key_Left, back: Qt.Key_Right },
        ];
    }

    // The current row of a focused view shows its buttons; the arrow towards the trailing end
    // moves into and along them, the other one back to the row, and they stay while one of
    // them has the focus. Tab goes on to the next row instead of through every row's buttons.
    function test_keyboardReachesActions(data) {
        const view = createTemporaryObject(swipeView, testCase);
        view.LayoutMirroring.enabled = data.mirrored;
        view.LayoutMirroring.childrenInherit = true;
        view.forceActiveFocus();
        waitForRendering(view);
        const first = view.itemAtIndex(0);
        verify(first.actionsVisible);
        verify(!view.itemAtIndex(1).actionsVisible);
        keyClick(Qt.Key_Down);
        const second = view.itemAtIndex(1);
        tryCompare(second, "actionsVisible", true);
        verify(!first.actionsVisible);

        keyClick(data.into);
        const buttons = visibleButtons(second);
        compare(buttons.length, 2);
        verify(buttons[0].activeFocus, "the arrow moves into the row's buttons");
        verify(second.actionsVisible);
        keyClick(Qt.Key_Space);
        compare(testCase.editCount, 1);
        keyClick(data.into);
        verify(buttons[1].activeFocus);
        keyClick(data.into);
        verify(buttons[1].activeFocus, "the last button keeps the focus");
        keyClick(Qt.Key_Space);
        compare(testCase.deleteCount, 1);
        keyClick(data.back);
        verify(buttons[0].activeFocus);
        keyClick(data.back);
        verify(second.activeFocus, "back to the row");
        compare(view.currentIndex, 1);

        keyClick(Qt.Key_Tab);
        verify(!buttons[0].activeFocus && !buttons[1].activeFocus, "Tab passes the buttons by");
        verify(view.itemAtIndex(2).activeFocus, "Tab goes on to the next row");
    }

    Component {
        id: handleView
        ListView {
            id: view
            height: 300
            model: 4
            delegate: Q.SwipeListItem {
                id: row
                width: ListView.view.width
                text: "Task " + index
                actions: [editAction, deleteAction]
                contentItem: RowLayout {
                    spacing: Q.Units.largeSpacing
                    Q.ListItemDragHandle {
                        listItem: row
                        listView: view
                    }
                    Q.Label {
                        Layout.fillWidth: true
                        text: "Task " + index
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        color: row.textColor
                    }
                }
            }
        }
    }

    // A window that resizes across the narrow width changes the rows' padding, buttons and
    // drag handles at once; the row's height must follow without looping on itself.
    function test_resizeWithDragHandle() {
        const window = testCase.Window.window;
        const oldWidth = window.width;
        const view = createTemporaryObject(handleView, testCase);
        waitForRendering(view);
        mouseMove(view.itemAtIndex(1), 20, 10);
        for (const w of [300, 900, 420, 1000, oldWidth]) {
            // A page that hides the list in a narrow window and shows it in a wide one.
            view.visible = false;
            window.width = w;
            testCase.width = w;
            view.width = w;
            wait(0);
            view.visible = true;
            waitForRendering(view);
            const row = view.itemAtIndex(1);
            const handle = row.contentItem.children[0];
            // Finger-sized in a narrow window.
            tryVerify(() => (handle.height > Q.Units.iconSizes.smallMedium) === (w < Q.Units.gridUnit * 40), 1000,
                      "handle at width " + w + ": " + handle.height);
            tryVerify(() => row.height >= handle.height + row.topPadding + row.bottomPadding,
                      1000, "the row at width " + w + " holds its handle: " + row.height);
        }
        testCase.width = 800;
        tryCompare(window, "width", oldWidth);
    }
}
