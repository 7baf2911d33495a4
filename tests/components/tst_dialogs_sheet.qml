import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "OverlaySheet"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: shortSheet
        Q.OverlaySheet {
            title: "Short"
            Q.Label { text: "A few words" }
        }
    }

    Component {
        id: listSheet
        Q.OverlaySheet {
            property alias list: list
            title: "Long list"
            ListView {
                id: list
                model: 200
                delegate: QQC2.ItemDelegate { width: ListView.view.width; text: "Row " + index }
            }
        }
    }

    Component {
        id: columnSheet
        Q.OverlaySheet {
            property alias column: column
            header: QQC2.TextField { placeholderText: "Filter" }
            footer: QQC2.Button { text: "Done" }
            Column {
                id: column
                Repeater {
                    model: 60
                    Q.Label { text: "Paragraph " + index }
                }
            }
        }
    }

    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            property alias sheet: sheet
            width: 400
            height: 600
            visible: true
            Q.OverlaySheet {
                id: sheet
                title: "In a narrow window"
                Q.Label { text: "Content" }
            }
        }
    }

    SignalSpy { id: openedSpy; signalName: "opened" }
    SignalSpy { id: closedSpy; signalName: "closed" }

    // Keys reach the active window only, and tests running beside this one show windows that
    // take the focus: activate the window right before each group of keys.
    function activate(item) {
        const window = testCase.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            else if (item && !item.activeFocus)
                item.forceActiveFocus(Qt.TabFocusReason);
            return window.active && (!item || item.activeFocus);
        }, 10000);
    }

    function openSheet(sheet) {
        sheet.open();
        tryCompare(sheet, "opened", true);
    }

    function titleRow(sheet) {
        return sheet.contentItem.children[0];
    }

    function findText(item, text) {
        if (item.text === text)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    function test_openAndClose() {
        activate();
        const sheet = createTemporaryObject(shortSheet, testCase);
        compare(sheet.sheetOpen, false);
        openSheet(sheet);
        compare(sheet.sheetOpen, true);
        verify(findText(sheet.contentItem, "Short").visible);
        verify(findText(sheet.contentItem, "A few words").visible);
        sheet.close();
        tryCompare(sheet, "visible", false);
        compare(sheet.sheetOpen, false);
        sheet.sheetOpen = true;
        tryCompare(sheet, "opened", true);
        sheet.sheetOpen = false;
        tryCompare(sheet, "visible", false);
        // Escape and the close button close it too.
        openSheet(sheet);
        activate();
        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
        openSheet(sheet);
        mouseClick(findText(titleRow(sheet), "Close"));
        tryCompare(sheet, "visible", false);
        compare(sheet.sheetOpen, false);
    }

    function test_openTwice() {
        const sheet = createTemporaryObject(shortSheet, testCase);
        openedSpy.target = sheet;
        openedSpy.clear();
        closedSpy.target = sheet;
        closedSpy.clear();
        openSheet(sheet);
        sheet.open();
        sheet.sheetOpen = true;
        wait(50);
        compare(openedSpy.count, 1);
        sheet.close();
        tryCompare(sheet, "visible", false);
        compare(closedSpy.count, 1);
        openSheet(sheet);
        compare(openedSpy.count, 2);
        // Qt 5.15 leaks a small block when a popup that was closed once is destroyed open.
        sheet.close();
        tryCompare(sheet, "visible", false);
    }

    function swipe(sheet, distance) {
        const row = titleRow(sheet);
        const touch = touchEvent(row);
        const x = row.width / 3;
        let y = row.height / 2;
        touch.press(0, row, x, y).commit();
        for (let step = 0; step < 10; ++step) {
            y += distance / 10;
            touch.move(0, row, x, y).commit();
        }
        touch.release(0, row, x, y).commit();
    }

    function test_touchSwipeDown() {
        const sheet = createTemporaryObject(shortSheet, testCase);
        openSheet(sheet);
        const top = sheet.y;
        // A short swipe lets the sheet spring back.
        swipe(sheet, 10);
        wait(50);
        verify(sheet.opened);
        compare(sheet.y, top);
        swipe(sheet, Q.Units.gridUnit * 6);
        tryCompare(sheet, "visible", false);
        compare(sheet.sheetOpen, false);
    }

    // A mouse drag on the title row does nothing: swiping is for fingers.
    function test_mouseDragDoesNotClose() {
        const sheet = createTemporaryObject(shortSheet, testCase);
        openSheet(sheet);
        const row = titleRow(sheet);
        mouseDrag(row, row.width / 3, row.height / 2, 0, Q.Units.gridUnit * 6);
        wait(50);
        verify(sheet.opened);
    }

    function test_longContent_data() {
        return [
            { tag: "list view", component: listSheet, ownFlickable: true },
            { tag: "column", component: columnSheet, ownFlickable: false },
        ];
    }

    function test_longContent(data) {
        const sheet = createTemporaryObject(data.component, testCase);
        openSheet(sheet);
        verify(sheet.height <= testCase.height - Q.Units.gridUnit * 4);
        verify(sheet.y >= 0 && sheet.y + sheet.height <= testCase.height);
        // Wide: centred, bounded.
        fuzzyCompare(sheet.x + sheet.width / 2, testCase.width / 2, 1);
        verify(sheet.width <= testCase.width - Q.Units.gridUnit * 2);
        const flickable = sheet.flickable;
        compare(flickable === sheet.list, data.ownFlickable);
        verify(flickable.contentHeight > flickable.height);
        verify(flickable.height > Q.Units.gridUnit * 5);
        mouseWheel(flickable, flickable.width / 2, flickable.height / 2, 0, -120);
        tryVerify(() => flickable.contentY > 0);
        if (!data.ownFlickable) {
            // Header and footer stay in view around the scrolling content.
            const filter = findText(sheet.contentItem, "Done");
            verify(filter.visible);
            const done = filter.mapToItem(sheet.contentItem, 0, 0);
            verify(done.y >= flickable.mapToItem(sheet.contentItem, 0, 0).y + flickable.height);
            verify(done.y + filter.height <= sheet.height);
            compare(sheet.column.width, flickable.width - Q.Units.largeSpacing * 4);
        } else {
            compare(sheet.list.width, sheet.width);
        }
    }

    function test_narrowWindow() {
        const window = createTemporaryObject(windowComponent, testCase);
        tryCompare(window, "visible", true);
        const sheet = window.sheet;
        openSheet(sheet);
        compare(sheet.x, 0);
        compare(sheet.width, 400);
        compare(sheet.y + sheet.height, 600);
        // The window going away while the sheet is open takes the sheet along quietly.
        window.destroy();
        wait(50);
    }
}
