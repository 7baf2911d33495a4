import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.vesk.quillora 2.7 as Q

// The operations of ColumnView as an application calls them: what they do to the columns,
// to the current column and to ownership, and the signals they send.
TestCase {
    id: testCase
    name: "ColumnViewItems"
    width: 1000
    height: 400
    visible: true
    when: windowShown

    // Script-created pages need a reference, or the garbage collector may take them.
    property var pages: []

    Component {
        id: viewComponent
        Q.ColumnView {
            width: 1000
            height: 400
            columnWidth: 300
            scrollDuration: 0
        }
    }
    Component {
        id: pageComponent
        Rectangle {
            property bool destroyed: false
            implicitWidth: 200
            color: "steelblue"
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        pages = [];
    }

    function page(name) {
        var created = pageComponent.createObject(null, {objectName: name});
        pages.push(created);
        return created;
    }

    function makeView(names) {
        var view = createTemporaryObject(viewComponent, testCase);
        for (var i = 0; i < names.length; ++i) {
            view.addItem(page(names[i]));
        }
        return view;
    }

    function namesOf(view) {
        var names = "";
        for (var i = 0; i < view.contentChildren.length; ++i) {
            names += view.contentChildren[i].objectName;
        }
        return names;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {target: target, signalName: signalName});
    }

    // Columns agree with the list, their attached indices and the current column.
    function verifyConsistent(view) {
        compare(view.count, view.contentChildren.length);
        for (var i = 0; i < view.count; ++i) {
            var column = view.contentChildren[i];
            compare(column.Q.ColumnView.index, i, "index of " + column.objectName);
            compare(column.Q.ColumnView.view, view);
            compare(column.parent, view.contentItem);
        }
        verify(view.currentIndex >= -1 && view.currentIndex < view.count);
        compare(view.currentItem, view.currentIndex >= 0 ? view.contentChildren[view.currentIndex] : null);
    }

    // Arguments: a single capital letter names a column, "X" a new page, "N" a page that is no
    // column, "=text" the string "text"; anything else is passed as it is.
    function resolve(view, argument, extra) {
        if (typeof argument !== "string") {
            return argument;
        }
        if (argument.charAt(0) === "=") {
            return argument.substring(1);
        }
        if (argument === "X" || argument === "N") {
            return extra[argument];
        }
        for (var i = 0; i < view.count; ++i) {
            if (view.contentChildren[i].objectName === argument) {
                return view.contentChildren[i];
            }
        }
        fail("no column " + argument);
    }

    function test_operations_data() {
        return [
            {tag: "add", columns: "ABC", current: -1, op: "addItem", args: ["X"], result: undefined,
                expect: "ABCX", expectCurrent: -1, inserted: 3, removed: ""},
            {tag: "insert in the middle", columns: "ABC", current: 2, op: "insertItem", args: [1, "X"],
                expect: "AXBC", expectCurrent: 3, inserted: 1, removed: ""},
            {tag: "insert at the current column", columns: "ABC", current: 1, op: "insertItem", args: [1, "X"],
                expect: "AXBC", expectCurrent: 2, inserted: 1, removed: ""},
            {tag: "insert after the current column", columns: "ABC", current: 1, op: "insertItem", args: [2, "X"],
                expect: "ABXC", expectCurrent: 1, inserted: 2, removed: ""},
            {tag: "insert at -5 reports -5", columns: "ABC", current: 0, op: "insertItem", args: [-5, "X"],
                expect: "XABC", expectCurrent: 1, inserted: -5, removed: ""},
            {tag: "insert at -5 with nothing current", columns: "ABC", current: -1, op: "insertItem", args: [-5, "X"],
                expect: "XABC", expectCurrent: -1, inserted: -5, removed: ""},
            {tag: "insert past the end", columns: "ABC", current: 2, op: "insertItem", args: [10, "X"],
                expect: "ABCX", expectCurrent: 2, inserted: 10, removed: ""},
            {tag: "add a column again", columns: "ABC", current: 1, op: "addItem", args: ["B"],
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "add null", columns: "ABC", current: 1, op: "addItem", args: [null],
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "remove the current last column", columns: "ABC", current: 2, op: "removeItem", args: ["C"], result: "C",
                expect: "AB", expectCurrent: 1, inserted: undefined, removed: "C"},
            {tag: "remove index 1 before the current", columns: "ABC", current: 2, op: "removeItem", args: [1], result: "B",
                expect: "AC", expectCurrent: 0, inserted: undefined, removed: "B"},
            {tag: "remove index 0 before the current", columns: "ABC", current: 2, op: "removeItem", args: [0], result: "A",
                expect: "BC", expectCurrent: 0, inserted: undefined, removed: "A"},
            {tag: "remove the first with the second current", columns: "ABC", current: 1, op: "removeItem", args: ["A"], result: "A",
                expect: "BC", expectCurrent: 0, inserted: undefined, removed: "A"},
            {tag: "remove the current first column", columns: "ABC", current: 0, op: "removeItem", args: ["A"], result: "A",
                expect: "BC", expectCurrent: -1, inserted: undefined, removed: "A"},
            {tag: "remove after the current", columns: "ABC", current: 0, op: "removeItem", args: ["C"], result: "C",
                expect: "AB", expectCurrent: 0, inserted: undefined, removed: "C"},
            {tag: "remove the only column", columns: "A", current: 0, op: "removeItem", args: ["A"], result: "A",
                expect: "", expectCurrent: -1, inserted: undefined, removed: "A"},
            {tag: "remove by a numeric string", columns: "ABC", current: -1, op: "removeItem", args: ["=1"], result: "B",
                expect: "AC", expectCurrent: -1, inserted: undefined, removed: "B"},
            {tag: "remove a string that is no number", columns: "ABC", current: 1, op: "removeItem", args: ["=x"], result: null,
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "remove index out of range", columns: "ABC", current: 1, op: "removeItem", args: [3], result: null,
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "remove a negative index", columns: "ABC", current: 1, op: "removeItem", args: [-1], result: null,
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "remove an item that is no column", columns: "ABC", current: 1, op: "removeItem", args: ["N"], result: null,
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "remove null", columns: "ABC", current: 1, op: "removeItem", args: [null], result: null,
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "remove from an empty view", columns: "", current: -1, op: "removeItem", args: [0], result: null,
                expect: "", expectCurrent: -1, inserted: undefined, removed: ""},
            {tag: "replace the current column", columns: "ABC", current: 1, op: "replaceItem", args: [1, "X"],
                expect: "AXC", expectCurrent: 0, inserted: 1, removed: "B"},
            {tag: "replace the current first column", columns: "ABC", current: 0, op: "replaceItem", args: [0, "X"],
                expect: "XBC", expectCurrent: -1, inserted: 0, removed: "A"},
            {tag: "replace one before the current", columns: "ABC", current: 2, op: "replaceItem", args: [1, "X"],
                expect: "AXC", expectCurrent: 0, inserted: 1, removed: "B"},
            {tag: "replace the first before the current", columns: "ABC", current: 2, op: "replaceItem", args: [0, "X"],
                expect: "XBC", expectCurrent: 1, inserted: 0, removed: "A"},
            {tag: "replace the first with the second current", columns: "ABC", current: 1, op: "replaceItem", args: [0, "X"],
                expect: "XBC", expectCurrent: 1, inserted: 0, removed: "A"},
            {tag: "replace after the current", columns: "ABC", current: 0, op: "replaceItem", args: [2, "X"],
                expect: "ABX", expectCurrent: 0, inserted: 2, removed: "C"},
            {tag: "replace with another column", columns: "ABC", current: -1, op: "replaceItem", args: [0, "C"],
                expect: "BC", expectCurrent: -1, inserted: undefined, removed: "A"},
            {tag: "replace a column by itself", columns: "ABC", current: 1, op: "replaceItem", args: [1, "B"],
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "move the current forward", columns: "ABC", current: 0, op: "moveItem", args: [0, 2],
                expect: "BCA", expectCurrent: 2, inserted: undefined, removed: ""},
            {tag: "move over the current forward", columns: "ABC", current: 2, op: "moveItem", args: [0, 2],
                expect: "BCA", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "move over the current backward", columns: "ABC", current: 0, op: "moveItem", args: [2, 0],
                expect: "CAB", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "move beside the current", columns: "ABCD", current: 0, op: "moveItem", args: [1, 3],
                expect: "ACDB", expectCurrent: 0, inserted: undefined, removed: ""},
            {tag: "move from out of range", columns: "ABC", current: 1, op: "moveItem", args: [3, 0],
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "move to out of range", columns: "ABC", current: 1, op: "moveItem", args: [0, -1],
                expect: "ABC", expectCurrent: 1, inserted: undefined, removed: ""},
            {tag: "move on an empty view", columns: "", current: -1, op: "moveItem", args: [0, 0],
                expect: "", expectCurrent: -1, inserted: undefined, removed: ""},
            {tag: "pop null", columns: "ABC", current: -1, op: "pop", args: [null], result: "C",
                expect: "AB", expectCurrent: -1, inserted: undefined, removed: "C"},
            {tag: "pop to a column", columns: "ABCD", current: 3, op: "pop", args: ["B"], result: "C",
                expect: "AB", expectCurrent: 1, inserted: undefined, removed: "DC"},
            {tag: "pop to the last column", columns: "ABC", current: 2, op: "pop", args: ["C"], result: null,
                expect: "ABC", expectCurrent: 2, inserted: undefined, removed: ""},
            {tag: "pop to an item that is no column", columns: "ABC", current: 1, op: "pop", args: ["N"], result: "A",
                expect: "", expectCurrent: -1, inserted: undefined, removed: "CBA"},
            {tag: "pop an empty view", columns: "", current: -1, op: "pop", args: [null], result: null,
                expect: "", expectCurrent: -1, inserted: undefined, removed: ""},
            {tag: "clear", columns: "ABC", current: 2, op: "clear", args: [], result: undefined,
                expect: "", expectCurrent: -1, inserted: undefined, removed: "ABC"},
        ];
    }

    function test_operations(data) {
        var view = makeView(data.columns);
        view.currentIndex = data.current;
        compare(view.currentIndex, data.current);
        var extra = {X: page("X"), N: page("N")};
        var args = data.args.map(function (argument) {
            return resolve(view, argument, extra);
        });
        var before = view.currentIndex;
        var inserted = spy(view, "itemInserted");
        var removed = spy(view, "itemRemoved");
        var childrenChanged = spy(view, "contentChildrenChanged");
        var countChanged = spy(view, "countChanged");
        var indexChanged = spy(view, "currentIndexChanged");
        var removedNames = "";
        view.itemRemoved.connect(function (item) {
            removedNames += item.objectName;
        });

        var result = view[data.op].apply(view, args);

        if (data.result !== undefined) {
            compare(result ? result.objectName : null, data.result, "result");
        }
        compare(namesOf(view), data.expect);
        compare(view.currentIndex, data.expectCurrent);
        verifyConsistent(view);
        compare(removedNames, data.removed);
        if (data.inserted === undefined) {
            compare(inserted.count, 0);
        } else {
            compare(inserted.count, 1);
            compare(inserted.signalArguments[0][0], data.inserted);
            compare(inserted.signalArguments[0][1], extra.X);
        }
        var changed = data.expect !== data.columns;
        compare(childrenChanged.count > 0, changed, "contentChildrenChanged");
        if (data.expect.length !== data.columns.length) {
            verify(countChanged.count > 0, "countChanged");
        } else if (!changed) {
            compare(countChanged.count, 0, "countChanged");
        }
        if (before !== data.expectCurrent) {
            verify(indexChanged.count > 0, "currentIndexChanged");
        } else if (!changed) {
            compare(indexChanged.count, 0, "currentIndexChanged");
        }
    }

    // Removing a column before the current one changes the column at the current index: the
    // current item must follow, with its signal.
    function test_currentItemFollowsTheIndex_data() {
        return [
            {tag: "remove", op: function (view) { view.removeItem(0); }},
            {tag: "replace", op: function (view) { view.replaceItem(0, page("X")); }},
        ];
    }

    function test_currentItemFollowsTheIndex(data) {
        var view = makeView("ABC");
        view.currentIndex = 1;
        var b = view.contentChildren[1];
        var itemChanged = spy(view, "currentItemChanged");
        data.op(view);
        compare(view.currentItem, b);
        verifyConsistent(view);
        verify(itemChanged.count > 0);
    }

    // Without a current column an insertion before the start leaves none current, even while
    // the content still slides (at the end of a slide the anchor may become current).
    function test_insertBeforeTheStartWithNothingCurrent() {
        var view = makeView("AB");
        view.scrollDuration = 10000;
        view.insertItem(-5, page("X"));
        compare(namesOf(view), "XAB");
        compare(view.currentIndex, -1);
        compare(view.currentItem, null);
    }

    function test_replaceWarnings_data() {
        return [
            {tag: "past the end", pos: 3, item: true, message: "Position 3 passed to ColumnView::replaceItem is out of range."},
            {tag: "negative", pos: -1, item: true, message: "Position -1 passed to ColumnView::replaceItem is out of range."},
            {tag: "null item", pos: 1, item: false, message: "Null item passed to ColumnView::replaceItem."},
        ];
    }

    function test_replaceWarnings(data) {
        var view = makeView("ABC");
        view.currentIndex = 1;
        var removed = spy(view, "itemRemoved");
        var inserted = spy(view, "itemInserted");
        ignoreWarning(data.message);
        view.replaceItem(data.pos, data.item ? page("X") : null);
        compare(namesOf(view), "ABC");
        compare(view.currentIndex, 1);
        compare(removed.count, 0);
        compare(inserted.count, 0);
    }

    Item {
        id: holder
        Rectangle {
            id: declared
            objectName: "declared"
            implicitWidth: 100
        }
    }

    function test_ownershipOnRemoval() {
        var view = makeView("AB");
        var scripted = view.contentChildren[1];
        var gone = false;
        scripted.Component.destruction.connect(function () {
            gone = true;
        });
        view.addItem(declared);
        compare(declared.parent, view.contentItem);
        compare(view.count, 3);

        compare(view.removeItem(declared), declared);
        compare(declared.parent, holder, "a declared item goes back to its parent");
        compare(declared.visible, false);

        compare(view.removeItem(scripted), scripted);
        tryVerify(function () {
            return gone;
        }, 5000, "a script-created item without parent is deleted");
        compare(view.count, 1);
        verifyConsistent(view);
    }

    Component {
        id: declaredColumnsComponent
        Q.ColumnView {
            width: 1000
            height: 400
            scrollDuration: 0
            Rectangle {
                objectName: "first"
                implicitWidth: 100
            }
            QtObject {
                objectName: "plain"
            }
            Rectangle {
                objectName: "second"
                implicitWidth: 100
            }
        }
    }

    function test_declaredColumns() {
        var view = createTemporaryObject(declaredColumnsComponent, testCase);
        compare(view.count, 2);
        compare(view.contentData.length, 3);
        compare(view.contentData[1].objectName, "plain");
        compare(namesOf(view), "firstsecond");
        verifyConsistent(view);
        var first = view.contentChildren[0];
        compare(view.removeItem(first), first);
        wait(0);
        verify(first !== null, "declared columns are never deleted by the view");
        compare(first.parent, null);
        compare(first.objectName, "first");
    }

    function test_contentChildren() {
        var view = makeView("AB");
        var x = page("X");
        view.contentChildren.push(x);
        compare(namesOf(view), "ABX");
        verifyConsistent(view);
    }

    // A column destroyed while listed leaves the view as a removal would.
    function test_destroyedColumn_data() {
        return [
            {tag: "the only column, current", columns: "A", current: 0, destroy: 0, expect: "", expectCurrent: -1},
            {tag: "the first, with the second current", columns: "ABC", current: 1, destroy: 0, expect: "BC", expectCurrent: 0},
            {tag: "the current, in the middle", columns: "ABC", current: 1, destroy: 1, expect: "AC", expectCurrent: 0},
            {tag: "after the current", columns: "ABC", current: 0, destroy: 2, expect: "AB", expectCurrent: 0},
        ];
    }

    function test_destroyedColumn(data) {
        var view = makeView(data.columns);
        view.currentIndex = data.current;
        var childrenChanged = spy(view, "contentChildrenChanged");
        var countChanged = spy(view, "countChanged");
        view.contentChildren[data.destroy].destroy();
        tryCompare(view, "count", data.expect.length);
        compare(namesOf(view), data.expect);
        compare(view.currentIndex, data.expectCurrent);
        verifyConsistent(view);
        verify(countChanged.count > 0);
        verify(childrenChanged.count > 0);
        for (var i = 0; i < view.visibleItems.length; ++i) {
            verify(view.visibleItems[i] !== null);
        }
    }

    // What cannot be a column is ignored, quietly.
    function test_badColumns_data() {
        return [
            {tag: "the view itself", item: function (view) { return view; }},
            {tag: "its content item", item: function (view) { return view.contentItem; }},
            {tag: "an ancestor of the view", item: function (view) { return testCase; }},
        ];
    }

    function test_badColumns(data) {
        var view = makeView("AB");
        var item = data.item(view);
        var parentBefore = item.parent;
        view.addItem(item);
        view.insertItem(0, item);
        view.replaceItem(0, item);
        view.contentChildren.push(item);
        compare(namesOf(view), "AB");
        compare(item.parent, parentBefore);
        verifyConsistent(view);
    }

    ListModel {
        id: pageModel
        ListElement { name: "a" }
        ListElement { name: "b" }
        ListElement { name: "c" }
    }
    Component {
        id: repeaterViewComponent
        Q.ColumnView {
            width: 1000
            height: 400
            scrollDuration: 0
            Repeater {
                model: pageModel
                delegate: Rectangle {
                    objectName: model.name
                    implicitWidth: 100
                }
            }
        }
    }

    function test_repeater() {
        var view = createTemporaryObject(repeaterViewComponent, testCase);
        compare(namesOf(view), "abc");
        verifyConsistent(view);
        view.currentIndex = 0;
        pageModel.move(0, 2, 1);
        compare(namesOf(view), "bca");
        compare(view.currentItem.objectName, "a", "the current column follows the reordering");
        verifyConsistent(view);
        pageModel.move(2, 0, 1);
        compare(namesOf(view), "abc");
        pageModel.insert(1, {name: "d"});
        compare(namesOf(view), "adbc", "an inserted row takes its place in model order");
        pageModel.remove(1);
        compare(namesOf(view), "abc");
        verifyConsistent(view);
    }

    // An item whose parent is set to the view becomes a column; removed, it must not go back
    // to the view, which would take it in again at once.
    function test_removedChildOfTheViewStaysOut() {
        var view = makeView("AB");
        var child = pageComponent.createObject(view, {objectName: "C"});
        pages.push(child);
        compare(namesOf(view), "ABC");
        compare(view.removeItem(child), child);
        compare(namesOf(view), "AB");
        verify(child.parent !== view);
        view.addItem(page("D"));
        child.parent = view;
        compare(namesOf(view), "ABDC");
        view.clear();
        compare(view.count, 0);
        verifyConsistent(view);
    }

    // Columns of a hidden view become visible as the view lets them go when it is destroyed;
    // nothing of that may reach the view.
    function test_destroyHiddenView_data() {
        return [{tag: "added"}, {tag: "from a Repeater", repeater: true}];
    }

    function test_destroyHiddenView(data) {
        var view = data.repeater ? repeaterViewComponent.createObject(testCase) : viewComponent.createObject(testCase);
        if (!data.repeater) {
            for (var i = 0; i < 3; ++i) {
                view.addItem(page("P" + i));
            }
        }
        var first = view.contentChildren[0];
        var gone = false;
        first.Component.destruction.connect(function () {
            gone = true;
        });
        view.visible = false;
        view.destroy();
        tryVerify(function () {
            return gone || first.parent === null;
        });
        wait(0);
        compare(pages.every(function (p) {
            return p === null || p.parent === null;
        }), true);
    }

    function test_focusGoesToTheCurrentColumn() {
        var view = makeView("ABC");
        view.currentIndex = 1;
        view.forceActiveFocus();
        tryVerify(function () {
            return view.contentChildren[1].activeFocus;
        });
    }

    Component {
        id: focusablePageComponent
        Rectangle {
            property alias control: control
            implicitWidth: 300
            color: "steelblue"
            QQC2.Button {
                id: control
                text: "Go"
            }
        }
    }

    // The column of a control that Tab moves the focus to comes into view, also from behind a
    // pinned column, without becoming current; a column in view stays where it is, and so does
    // the view when the focus moves otherwise.
    function test_focusScrollsItsColumnIntoView_data() {
        return [
            {tag: "Tab, scrolled out to the right", pinned: -1, scrolledTo: 1, focused: 4, key: Qt.Key_Tab, moves: true},
            {tag: "Backtab, scrolled out to the left", pinned: -1, scrolledTo: 4, focused: 0, key: Qt.Key_Backtab, moves: true},
            {tag: "Tab, in view", pinned: -1, scrolledTo: 0, focused: 2, key: Qt.Key_Tab, moves: false},
            {tag: "Tab, behind the pinned column", pinned: 0, scrolledTo: 4, focused: 1, key: Qt.Key_Tab, moves: true},
            {tag: "Tab, the pinned column", pinned: 0, scrolledTo: 4, focused: 0, key: Qt.Key_Backtab, moves: false},
            {tag: "Tab, single column, once pinned", pinned: 0, single: true, scrolledTo: 0, focused: 2, key: Qt.Key_Tab, moves: true},
            {tag: "focused by the application", pinned: -1, scrolledTo: 0, focused: 4, moves: false},
        ];
    }

    function test_focusScrollsItsColumnIntoView(data) {
        var view = createTemporaryObject(viewComponent, testCase);
        for (var i = 0; i < 5; ++i) {
            var created = focusablePageComponent.createObject(null, {objectName: "P" + i});
            pages.push(created);
            view.addItem(created);
        }
        if (data.pinned >= 0) {
            view.contentChildren[data.pinned].Q.ColumnView.pinned = true;
        }
        view.currentIndex = data.scrolledTo;
        wait(0);
        if (data.single) {
            view.columnResizeMode = Q.ColumnView.SingleColumn;
            wait(0);
        }
        var contentX = view.contentX;
        var column = view.contentChildren[data.focused];
        if (data.key !== undefined) {
            // From the control before (Tab) or after (Backtab) the one to reach.
            var from = view.contentChildren[data.focused + (data.key === Qt.Key_Tab ? -1 : 1)];
            from.control.forceActiveFocus();
            contentX = view.contentX;
            keyClick(data.key);
        } else {
            column.control.forceActiveFocus();
        }
        verify(column.control.activeFocus);
        if (!data.moves) {
            // Time for a pending layout pass, after which the view would move.
            wait(50);
            compare(view.contentX, contentX);
            compare(view.currentIndex, data.scrolledTo, "the focus does not change the current column");
            return;
        }
        tryVerify(function () {
            return view.contentX !== contentX;
        }, 1000, "scrolled");
        compare(view.currentIndex, data.scrolledTo, "the focus does not change the current column");
        var left = column.mapToItem(view, 0, 0).x;
        verify(left >= 0 && left + column.width <= view.width, "the column lies in the view: " + left);
        if (data.pinned >= 0 && !data.single) {
            var pinned = view.contentChildren[data.pinned];
            verify(left >= pinned.mapToItem(view, 0, 0).x + pinned.width - 1, "and not behind the pinned column: " + left);
        }
    }

    function test_attachedDefaults() {
        var view = makeView("ABC");
        compare(view.contentChildren[2].Q.ColumnView.fillWidth, true, "the last column fills");
        compare(view.contentChildren[1].Q.ColumnView.fillWidth, false);
        compare(view.contentChildren[0].Q.ColumnView.reservedSpace, 300, "reserved space follows the column width");

        view.addItem(page("D"));
        compare(view.contentChildren[2].Q.ColumnView.fillWidth, false);
        compare(view.contentChildren[3].Q.ColumnView.fillWidth, true);

        view.columnWidth = 250;
        compare(view.contentChildren[0].Q.ColumnView.reservedSpace, 250);
    }

    function test_attachedExplicitValues() {
        var view = makeView("ABC");
        var last = view.contentChildren[2];
        last.Q.ColumnView.fillWidth = false;
        view.addItem(page("D"));
        view.removeItem(3);
        view.removeItem(1);
        compare(last.Q.ColumnView.fillWidth, false, "an explicit fillWidth is kept");

        var first = view.contentChildren[0];
        first.Q.ColumnView.reservedSpace = 120;
        view.columnWidth = 280;
        compare(first.Q.ColumnView.reservedSpace, 120, "an explicit reservedSpace no longer follows the column width");

        var reserved = spy(first.Q.ColumnView, "reservedSpaceChanged");
        first.Q.ColumnView.reservedSpace = 120 * (1 + 1e-13);
        compare(reserved.count, 0, "equal within 1e-12");
        first.Q.ColumnView.reservedSpace = 121;
        compare(reserved.count, 1);
    }

    // A column that follows the count says so at every change of the count, whether its
    // value changed or not.
    function test_countAlwaysAnnounced() {
        var view = makeView("ABC");
        var fill = spy(view.contentChildren[0].Q.ColumnView, "fillWidthChanged");
        view.addItem(page("D"));
        compare(view.contentChildren[0].Q.ColumnView.fillWidth, false);
        compare(fill.count, 1, "the count changed, fillWidth did not");
        view.removeItem(3);
        compare(fill.count, 2);
    }

    // The end of every slide says that the view stopped moving, also when it was not moving.
    function test_slideEndAlwaysAnnounced() {
        var view = makeView("ABCDE");
        wait(0);
        var moving = spy(view, "movingChanged");
        compare(view.moving, false);
        view.currentIndex = 4;
        compare(view.contentX, 900, "slid to the last column");
        compare(moving.count, 1, "the slide ended");
        compare(view.moving, false);

        view.scrollDuration = 50;
        view.currentIndex = 0;
        compare(moving.count, 1, "still sliding");
        tryCompare(moving, "count", 2);
        compare(view.contentX, 0);
        compare(view.moving, false);
    }

    function test_detachedAttached() {
        var view = makeView("ABC");
        var b = view.contentChildren[1];
        compare(b.Q.ColumnView.view, view);
        var x = page("X");
        compare(x.Q.ColumnView.index, -1);
        compare(x.Q.ColumnView.view, null);
        view.removeItem(b);
        compare(b.Q.ColumnView.index, -1);
        compare(b.Q.ColumnView.view, null);
        compare(b.Q.ColumnView.inViewport, false);
        compare(view.Q.ColumnView.view, view, "the view's own attached object knows it");
    }

    function test_itemAt() {
        var view = makeView("ABC");
        wait(0);
        compare(view.itemAt(10, 10).objectName, "A");
        compare(view.itemAt(310, 10).objectName, "B");
        compare(view.itemAt(5000, 10), null);
        compare(view.containsItem(view.contentChildren[2]), true);
        compare(view.containsItem(page("X")), false);
        compare(view.containsItem(null), false);
    }
}
