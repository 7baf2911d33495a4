import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "ListItemDragHandle"
    width: 800
    height: 600
    visible: true
    when: windowShown

    property var requests: []
    property int dropCount: 0
    // A model that refuses moves leaves its rows alone.
    property bool refuseMoves: false

    ListModel { id: fruit }

    Component {
        id: rowComponent
        Q.BasicListItem {
            id: row
            // Parked recycled rows have no model.
            label: model ? model.name : ""
            leading: Q.ListItemDragHandle {
                listItem: row
                listView: row.ListView.view !== null ? row.ListView.view
                                                     : (row.parent !== null ? row.parent.ListView.view : null)
                onMoveRequested: {
                    testCase.requests.push([oldIndex, newIndex]);
                    if (!testCase.refuseMoves)
                        fruit.move(oldIndex, newIndex, 1);
                }
                onDropped: testCase.dropCount++
            }
        }
    }

    Component {
        id: plainView
        ListView {
            width: 300
            height: 300
            clip: true
            model: fruit
            delegate: rowComponent
        }
    }

    Component {
        id: recycledView
        ListView {
            width: 300
            height: 300
            clip: true
            model: fruit
            delegate: Q.DelegateRecycler {
                width: ListView.view.width
                sourceComponent: rowComponent
            }
        }
    }

    Component {
        id: looseHandle
        Q.ListItemDragHandle {
            onMoveRequested: testCase.requests.push([oldIndex, newIndex])
            onDropped: testCase.dropCount++
        }
    }

    function init() {
        fruit.clear();
        for (let i = 0; i < 40; ++i)
            fruit.append({ name: "Fruit " + i });
        testCase.requests = [];
        testCase.dropCount = 0;
        testCase.refuseMoves = false;
    }

    function row(view, index) {
        const item = view.itemAtIndex(index);
        return item instanceof Q.DelegateRecycler ? item.children[0] : item;
    }

    function names(count) {
        const result = [];
        for (let i = 0; i < count; ++i)
            result.push(fruit.get(i).name);
        return result;
    }

    function rowCentre(view, index) {
        const r = row(view, index);
        return r.mapToItem(view, r.width / 2, r.height / 2);
    }

    function test_dragMovesRow_data() {
        return [
            { tag: "plain, mouse", view: plainView, touch: false },
            { tag: "recycled, mouse", view: recycledView, touch: false },
            { tag: "plain, touch", view: plainView, touch: true },
            { tag: "recycled, touch", view: recycledView, touch: true },
        ];
    }

    function test_dragMovesRow(data) {
        const view = createTemporaryObject(data.view, testCase);
        waitForRendering(view);
        const handle = row(view, 1).leading;
        verify(handle instanceof Q.ListItemDragHandle);
        const start = handle.mapToItem(view, handle.width / 2, handle.height / 2);
        const target = rowCentre(view, 4);
        const touch = data.touch ? touchEvent(view) : null;
        if (touch)
            touch.press(0, view, start.x, start.y).commit();
        else
            mousePress(view, start.x, start.y);
        for (let i = 1; i <= 12; ++i) {
            const y = start.y + (target.y - start.y) * i / 12;
            if (touch)
                touch.move(0, view, start.x, y).commit();
            else
                mouseMove(view, start.x, y);
            wait(5);
        }
        verify(handle.dragging);
        compare(view.contentY, view.originY, "no flick while dragging the handle");
        if (touch)
            touch.release(0, view, start.x, target.y).commit();
        else
            mouseRelease(view, start.x, target.y);

        compare(JSON.stringify(testCase.requests), "[[1,2],[2,3],[3,4]]");
        compare(names(6), ["Fruit 0", "Fruit 2", "Fruit 3", "Fruit 4", "Fruit 1", "Fruit 5"]);
        compare(testCase.dropCount, 1);
        verify(!handle.dragging);
        waitForRendering(view);
        compare(row(view, 4).label, "Fruit 1");
    }

    // Held near the bottom edge the view scrolls down and the row travels with it; near the
    // top edge it scrolls back.
    function test_autoScroll() {
        const view = createTemporaryObject(plainView, testCase);
        waitForRendering(view);
        const handle = row(view, 2).leading;
        const start = handle.mapToItem(view, handle.width / 2, handle.height / 2);
        mousePress(view, start.x, start.y);
        for (let y = start.y; y <= view.height - 5; y += 10) {
            mouseMove(view, start.x, y);
            wait(5);
        }
        mouseMove(view, start.x, view.height - 5);
        tryVerify(() => view.contentY > view.originY + 200, 5000, "the view scrolls down");
        verify(handle.dragging);
        // The dragged row stays under the pointer while the view scrolls.
        const travelled = names(40).indexOf("Fruit 2");
        const under = view.indexAt(start.x, view.contentY + view.height - 5);
        verify(travelled > 10, "the dragged row moved along to " + travelled);
        verify(Math.abs(under - travelled) <= 1, "row " + travelled + " is under the pointer at row " + under);

        mouseMove(view, start.x, view.height / 2);
        const stopped = view.contentY;
        wait(100);
        fuzzyCompare(view.contentY, stopped, 1, "away from the edges the view stays");

        mouseMove(view, start.x, 2);
        tryCompare(view, "contentY", view.originY, 5000, "the view scrolls back to its top");
        mouseRelease(view, start.x, 2);
        compare(names(40).indexOf("Fruit 2"), 0);
        compare(testCase.dropCount, 1);
        // Each request follows from the row's current place.
        for (let i = 1; i < testCase.requests.length; ++i)
            compare(testCase.requests[i][0], testCase.requests[i - 1][1]);
    }

    // A model that refuses the move is asked once per target row, not on every pointer move.
    function test_refusingModel() {
        testCase.refuseMoves = true;
        const view = createTemporaryObject(plainView, testCase);
        waitForRendering(view);
        const handle = row(view, 1).leading;
        const start = handle.mapToItem(view, handle.width / 2, handle.height / 2);
        const target = rowCentre(view, 3);
        mousePress(view, start.x, start.y);
        for (let i = 1; i <= 20; ++i) {
            mouseMove(view, start.x, start.y + (target.y - start.y) * i / 20);
            wait(5);
        }
        mouseMove(view, start.x, target.y + 1);
        mouseMove(view, start.x, target.y - 1);
        mouseRelease(view, start.x, target.y);
        compare(JSON.stringify(testCase.requests), "[[1,2],[1,3]]");
        compare(names(4), ["Fruit 0", "Fruit 1", "Fruit 2", "Fruit 3"]);
        compare(testCase.dropCount, 1);
    }

    function test_viewDestroyedMidDrag_data() {
        return [
            { tag: "handle in the view", loose: false },
            { tag: "handle outside the view", loose: true },
        ];
    }

    function test_viewDestroyedMidDrag(data) {
        const view = plainView.createObject(testCase);
        waitForRendering(view);
        const handle = data.loose ? createTemporaryObject(looseHandle, testCase, { x: 400, y: 100, listView: view, listItem: row(view, 0) })
                                  : row(view, 1).leading;
        mousePress(handle, handle.width / 2, handle.height / 2);
        mouseMove(handle, handle.width / 2, handle.height / 2 + 10);
        view.destroy();
        wait(0);
        mouseMove(testCase, 450, 500);
        mouseMove(testCase, 450, 590);
        wait(50);
        mouseRelease(testCase, 450, 590);
        if (data.loose) {
            compare(handle.listView, null);
            compare(testCase.dropCount, 1);
            verify(!handle.dragging);
        }
    }

    function test_keyboard() {
        const view = createTemporaryObject(plainView, testCase);
        waitForRendering(view);
        const handle = row(view, 2).leading;
        handle.forceActiveFocus();
        compare(handle.Accessible.role, Accessible.Grip);
        verify(handle.Accessible.name !== "");
        keyClick(Qt.Key_Down);
        compare(JSON.stringify(testCase.requests), "[[2,3]]");
        compare(fruit.get(3).name, "Fruit 2");
        // The view applies the move to its delegates when it next lays out.
        tryVerify(() => row(view, 3).label === "Fruit 2");
        const moved = row(view, 3).leading;
        moved.forceActiveFocus();
        keyClick(Qt.Key_Up);
        tryVerify(() => row(view, 2).label === "Fruit 2");
        keyClick(Qt.Key_Up);
        compare(fruit.get(1).name, "Fruit 2");
        // Nothing above the first row.
        testCase.requests = [];
        const first = row(view, 0).leading;
        first.forceActiveFocus();
        keyClick(Qt.Key_Up);
        compare(testCase.requests.length, 0);
    }

    Component {
        id: narrowWindow
        Window {
            width: 400
            height: 300
            visible: true
            property alias swipeRow: windowRow
            property alias basicRow: windowBasicRow
            Column {
                anchors.fill: parent
                Q.SwipeListItem {
                    id: windowRow
                    width: 400
                    actions: Q.Action { icon.name: "edit-delete"; text: "Remove" }
                    contentItem: RowLayout {
                        Q.ListItemDragHandle {
                            listItem: windowRow
                        }
                        Q.Label {
                            Layout.fillWidth: true
                            text: "Row"
                        }
                    }
                }
                Q.BasicListItem {
                    id: windowBasicRow
                    width: 400
                    label: "Basic"
                }
            }
        }
    }

    // Rows in a narrow window are finger-sized. They keep that size while they have no
    // window (parked by a recycler, or their window going away): changing it then only
    // relayouts rows nobody sees, and during a window's teardown it ran into a binding loop.
    function test_rowsWithoutWindowKeepTheirSize() {
        const window = narrowWindow.createObject(null);
        waitForRendering(window.contentItem);
        const rows = [window.swipeRow, window.basicRow];
        const heights = rows.map(row => row.height);
        for (const height of heights)
            verify(height >= Q.Units.gridUnit * 2.5);
        const parents = rows.map(row => row.parent);
        for (const row of rows)
            row.parent = null;
        compare(rows.map(row => row.height), heights);
        rows.forEach((row, i) => row.parent = parents[i]);
        window.destroy();
        wait(50);
    }
}
