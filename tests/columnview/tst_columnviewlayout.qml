import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.7 as Q

// Sizes and places of columns, scrolling, snapping, visible columns and separators, as an
// application sees them.
TestCase {
    id: testCase
    name: "ColumnViewLayout"
    width: 1500
    height: 400
    visible: true
    when: windowShown

    property var pages: []

    Component {
        id: viewComponent
        Q.ColumnView {
            width: 1000
            height: 400
            columnWidth: 360
            scrollDuration: 0
        }
    }
    Component {
        id: pageComponent
        Rectangle {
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

    // Columns from a list of property maps (or names); waits for the layout pass.
    function makeView(columns, viewProperties) {
        var view = createTemporaryObject(viewComponent, testCase, viewProperties || {});
        for (var i = 0; i < columns.length; ++i) {
            var properties = typeof columns[i] === "string" ? {objectName: columns[i]} : columns[i];
            var page = pageComponent.createObject(null, properties);
            pages.push(page);
            view.addItem(page);
        }
        settle(view);
        return view;
    }

    // Changing something on screen brings a frame, and with it the view's pending layout pass.
    Rectangle {
        id: ticker
        width: 1
        height: 1
    }

    // Two frames: one already under way when the change came might not have polished.
    function settle() {
        for (var i = 0; i < 2; ++i) {
            ticker.color = Qt.rgba(Math.random(), Math.random(), Math.random(), 1);
            waitForRendering(ticker);
        }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {target: target, signalName: signalName});
    }

    function separatorsOf(column) {
        var found = [];
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].column === column) {
                found.push(column.children[i]);
            }
        }
        return found;
    }

    // The leading separator lies at the column's left edge.
    function leadingSeparatorOf(column) {
        var separators = separatorsOf(column);
        for (var i = 0; i < separators.length; ++i) {
            if (separators[i].x === 0) {
                return separators[i];
            }
        }
        return null;
    }

    function widthsOf(view) {
        var widths = [];
        for (var i = 0; i < view.count; ++i) {
            widths.push(view.contentChildren[i].width);
        }
        return widths;
    }

    function xsOf(view) {
        var xs = [];
        for (var i = 0; i < view.count; ++i) {
            xs.push(view.contentChildren[i].x);
        }
        return xs;
    }

    function test_fixedColumns() {
        var view = makeView(["A", "B", "C"]);
        compare(widthsOf(view), [360, 360, 640], "the last column fills, keeping one column width free");
        compare(xsOf(view), [0, 360, 720]);
        compare(view.contentWidth, 1360);
        view.currentIndex = 2;
        compare(view.contentX, 360, "scrolled fully right");
    }

    function test_modes_data() {
        return [
            {tag: "dynamic", mode: Q.ColumnView.DynamicColumns, implicitWidths: [0.5, 2000, 500], widths: [360, 1000, 500]},
            {tag: "fixed", mode: Q.ColumnView.FixedColumns, implicitWidths: [0.5, 2000, 500], widths: [360, 360, 360]},
            {tag: "single", mode: Q.ColumnView.SingleColumn, implicitWidths: [0.5, 2000, 500], widths: [1000, 1000, 1000]},
        ];
    }

    function test_modes(data) {
        var columns = data.implicitWidths.map(function (w) {
            return {implicitWidth: w};
        });
        var view = makeView(columns, {columnResizeMode: data.mode});
        for (var i = 0; i < view.count; ++i) {
            view.contentChildren[i].Q.ColumnView.fillWidth = false;
        }
        settle(view);
        compare(widthsOf(view), data.widths);
    }

    // What an application writes on a column after the view laid it out, or what a column changes
    // of its own implicit size, the view lays out again: the column, and the columns after it.
    function test_columnChangesAreFollowed_data() {
        var fixed = Q.ColumnView.FixedColumns;
        var dynamic = Q.ColumnView.DynamicColumns;
        return [
            {tag: "width of the first column written", mode: fixed, column: 0, property: "width", value: 50,
                widths: [360, 360, 360, 360, 640], xs: [0, 360, 720, 1080, 1440]},
            {tag: "width of a middle column written", mode: fixed, column: 2, property: "width", value: 900,
                widths: [360, 360, 360, 360, 640], xs: [0, 360, 720, 1080, 1440]},
            {tag: "x written", mode: fixed, column: 3, property: "x", value: 5,
                widths: [360, 360, 360, 360, 640], xs: [0, 360, 720, 1080, 1440]},
            {tag: "height written", mode: fixed, column: 1, property: "height", value: 10,
                widths: [360, 360, 360, 360, 640], xs: [0, 360, 720, 1080, 1440]},
            {tag: "implicit width, dynamic columns", mode: dynamic, column: 1, property: "implicitWidth", value: 500,
                widths: [200, 500, 200, 200, 640], xs: [0, 200, 700, 900, 1100]},
            {tag: "implicit width of the last column, dynamic columns", mode: dynamic, column: 4, property: "implicitWidth", value: 150,
                widths: [200, 200, 200, 200, 640], xs: [0, 200, 400, 600, 800]},
            {tag: "implicit width, fixed columns", mode: fixed, column: 1, property: "implicitWidth", value: 500,
                widths: [360, 360, 360, 360, 640], xs: [0, 360, 720, 1080, 1440]},
        ];
    }

    function test_columnChangesAreFollowed(data) {
        var names = ["A", "B", "C", "D", "E"];
        var view = makeView(names.map(function (name) {
            return {objectName: name, implicitWidth: 200, implicitHeight: 100};
        }), {columnResizeMode: data.mode});
        view.contentX = 400;
        settle();
        var column = view.contentChildren[data.column];
        column[data.property] = data.value;
        settle();
        compare(widthsOf(view), data.widths);
        compare(xsOf(view), data.xs);
        for (var i = 0; i < view.count; ++i) {
            compare(view.contentChildren[i].height, view.height, names[i] + " has the view's height");
        }
        var contentWidth = data.xs[4] + data.widths[4];
        compare(view.contentWidth, contentWidth);
        compare(view.implicitWidth, data.property === "implicitWidth" ? 800 + data.value : 1000);
        // The columns shown are those the viewport meets where they are placed now.
        var shown = [];
        for (var j = 0; j < view.count; ++j) {
            var left = data.xs[j] - view.contentX;
            if (left < view.width && left + data.widths[j] > 0) {
                shown.push(view.contentChildren[j]);
            }
        }
        compare(view.visibleItems, shown);
    }

    // The view's implicit height follows the tallest column's, as it changes.
    function test_implicitHeightIsFollowed() {
        var view = makeView([{implicitHeight: 100}, {implicitHeight: 300}, {implicitHeight: 200}], {topPadding: 5, bottomPadding: 7});
        compare(view.implicitHeight, 312);
        view.contentChildren[1].implicitHeight = 50;
        settle();
        compare(view.implicitHeight, 212, "the tallest column got shorter");
        view.contentChildren[0].implicitHeight = 400;
        settle();
        compare(view.implicitHeight, 412);
    }

    function test_columnWidthRounds() {
        var view = makeView(["A", "B", "C"], {columnWidth: 35.5});
        compare(view.contentChildren[0].width, 36);
        compare(view.contentChildren[1].x, 36);
    }

    Component {
        id: removingPageComponent
        Rectangle {
            property Item view
            property Item victim
            onWidthChanged: {
                if (view && victim && width === 300) {
                    var removed = victim;
                    victim = null;
                    view.removeItem(removed);
                }
            }
        }
    }

    // A column that removes another while the layout pass sizes it: the pass goes on with the
    // columns that are left, and the one removed keeps nothing of the view.
    function test_columnRemovedDuringLayoutPass_data() {
        return [{tag: "a later column", victim: 3}, {tag: "an earlier column", victim: 0}];
    }

    function test_columnRemovedDuringLayoutPass(data) {
        var view = makeView(["A", "B", "C"]);
        // With a parent of its own, the removed column goes back there instead of being deleted.
        var victim = createTemporaryObject(pageComponent, testCase, {objectName: "V"});
        view.insertItem(data.victim, victim);
        var remover = createTemporaryObject(removingPageComponent, null, {objectName: "R"});
        view.insertItem(data.victim === 0 ? 1 : 2, remover);
        settle();
        compare(view.count, 5);
        remover.view = view;
        remover.victim = victim;
        view.columnWidth = 300;
        settle();
        compare(view.count, 4);
        compare(victim.parent, testCase);
        compare(victim.Q.ColumnView.view, null);
        compare(victim.Q.ColumnView.index, -1);
        for (var i = 0; i < view.count; ++i) {
            var column = view.contentChildren[i];
            compare(column.Q.ColumnView.index, i, column.objectName);
            if (i < view.count - 1) {
                compare(column.width, 300, column.objectName);
                compare(column.x, 300 * i, column.objectName);
            }
        }
    }

    function test_singleColumnIgnoresPinning() {
        var view = makeView(["A", "P", "B"]);
        var pinned = view.contentChildren[1];
        pinned.Q.ColumnView.pinned = true;
        settle(view);
        compare(pinned.width, 361, "a pinned column holds its trailing separator");
        compare(separatorsOf(pinned).length, 2);
        view.columnResizeMode = Q.ColumnView.SingleColumn;
        settle(view);
        compare(widthsOf(view), [1000, 1000, 1000]);
        compare(xsOf(view), [0, 1000, 2000]);
        compare(pinned.z, 0);
        tryVerify(function () {
            return separatorsOf(pinned).every(function (separator) {
                return separator.x === 0;
            });
        }, 5000, "the trailing separator is deleted");
    }

    function test_invisibleColumn() {
        var view = makeView([{objectName: "A", implicitWidth: 100, implicitHeight: 50},
                             {objectName: "B", implicitWidth: 200, implicitHeight: 300},
                             {objectName: "C", implicitWidth: 40, implicitHeight: 70}]);
        var b = view.contentChildren[1];
        b.visible = false;
        settle(view);
        compare(xsOf(view)[2], 360, "an invisible column takes no space");
        compare(view.contentWidth, 1000);
        compare(b.Q.ColumnView.index, 1);
        compare(view.implicitWidth, 340, "but it counts in the implicit size");
        compare(view.implicitHeight, 300);
        compare(view.visibleItems.indexOf(b), -1);
    }

    function test_paddings() {
        var view = makeView([{objectName: "A", implicitHeight: 100}, "B"], {topPadding: 10, bottomPadding: 20});
        compare(view.contentItem.y, 10);
        compare(view.contentItem.height, 370);
        compare(view.contentChildren[0].height, 370);
        compare(view.implicitHeight, 130);
        view.height = 300;
        settle(view);
        compare(view.contentChildren[1].height, 270);
    }

    // A pinned first column and three others, scrolled by 500: the pinned column stays at the
    // viewport's left edge, and snapping puts the next column right beside it.
    function test_pinnedAtTheLeftEdge_data() {
        return [{tag: "with separators", separators: true}, {tag: "without separators", separators: false}];
    }

    function test_pinnedAtTheLeftEdge(data) {
        var view = makeView(["P", "A", "B", "C"], {separatorVisible: data.separators});
        var pinned = view.contentChildren[0];
        var b = view.contentChildren[2];
        pinned.Q.ColumnView.pinned = true;
        settle(view);
        compare(pinned.width, data.separators ? 361 : 360);

        view.contentX = 500;
        compare(pinned.x, 500);
        compare(pinned.z, 1);

        // Turning the view non-interactive snaps to the nearest column.
        view.interactive = false;
        compare(view.contentX, 360);
        compare(pinned.x, 360);
        compare(b.x - view.contentX, 360, "the next column lies right of the pinned one");

        // A later layout pass keeps that alignment.
        view.width = 990;
        settle(view);
        compare(b.x - view.contentX, 360);
        compare(pinned.x, view.contentX);
    }

    function test_pinnedAtTheRightEdge() {
        var view = makeView(["A", "B", "P"], {width: 600});
        var pinned = view.contentChildren[2];
        pinned.Q.ColumnView.pinned = true;
        pinned.Q.ColumnView.fillWidth = false;
        settle(view);
        compare(pinned.x, 240, "held inside the viewport at its right edge");
        compare(pinned.z, 1);
        view.contentX = 480;
        compare(pinned.x, 720, "back at its own place");
    }

    // Scrolling moves pinned columns to where the layout pass put them: a second pinned column
    // does not shift by the first one's separator.
    function test_pinnedWhileScrolling() {
        var view = makeView(["A", "B", "C", "D"], {width: 1500});
        var columns = view.contentChildren;
        columns[3].Q.ColumnView.fillWidth = false;
        columns[0].Q.ColumnView.pinned = true;
        columns[2].Q.ColumnView.pinned = true;
        settle(view);
        compare(xsOf(view), [0, 360, 720, 1080]);
        view.contentX = 1;
        compare(xsOf(view), [1, 360, 720, 1080]);
    }

    function test_narrowContentStaysAtTheStart() {
        var view = makeView(["A", "B"]);
        view.contentChildren[1].Q.ColumnView.fillWidth = false;
        settle(view);
        compare(view.contentWidth, 720);
        view.currentIndex = 1;
        compare(view.contentX, 0);
        view.interactive = false;
        compare(view.contentX, 0);
    }

    function test_visibleColumns() {
        var view = makeView(["A", "B", "C", "D"], {columnWidth: 400});
        var columns = view.contentChildren;
        compare(widthsOf(view), [400, 400, 400, 600]);
        compare(view.visibleItems, [columns[0], columns[1], columns[2]]);
        compare(view.firstVisibleItem, columns[0]);
        compare(view.lastVisibleItem, columns[2]);
        compare(columns[2].Q.ColumnView.inViewport, true);
        compare(columns[3].Q.ColumnView.inViewport, false);

        var first = spy(view, "firstVisibleItemChanged");
        var last = spy(view, "lastVisibleItemChanged");
        var items = spy(view, "visibleItemsChanged");
        view.contentX = 800;
        compare(view.visibleItems, [columns[2], columns[3]]);
        compare(view.firstVisibleItem, columns[2]);
        compare(view.lastVisibleItem, columns[3]);
        compare(columns[0].Q.ColumnView.inViewport, false);
        compare(first.count, 1);
        compare(last.count, 1);
        compare(items.count, 1);

        view.contentX = 801;
        compare(items.count, 1, "nothing to report while the same columns show");
    }

    function test_separators() {
        var view = makeView(["A", "B", "C"]);
        var columns = view.contentChildren;
        var separators = [leadingSeparatorOf(columns[0]), leadingSeparatorOf(columns[1]), leadingSeparatorOf(columns[2])];
        verify(separators[0] && separators[1] && separators[2]);
        compare(separators[0].visible, false, "no separator before the first column shown");
        compare(separators[1].visible, true);
        compare(separators[1].x, 0);
        compare(separators[1].height, columns[1].height);

        view.separatorVisible = false;
        compare(separators[1].visible, false);
        view.contentX = 100;
        compare(separators[2].visible, false, "scrolling does not bring them back");

        view.separatorVisible = true;
        compare(separators[0].visible, false, "A starts left of the viewport");
        compare(separators[1].visible, true);
        compare(separators[2].visible, true);
        view.contentX = 360;
        compare(separators[1].visible, false, "B starts at the viewport's left edge");
    }

    // Every column in the viewport shows its leading separator exactly when separators are on
    // and the column starts right of the viewport's left edge, however it came into view. A
    // grab of the view (at the window's origin) is looked at where each leading edge shows: in
    // the viewport, not under a pinned column. The separator is a line of another colour.
    function verifySeparatorsShown(view, what, mirrored) {
        // Until a slide has ended.
        var previous;
        do {
            previous = view.contentX;
            settle();
        } while (view.contentX !== previous);
        var image = grabImage(view);
        var y = view.height / 2;
        var looked = 0;
        for (var i = 0; i < view.count; ++i) {
            var column = view.contentChildren[i];
            var left = column.x - view.contentX;
            // With layout mirroring the leading edge is the right one.
            var edge = mirrored ? left + column.width - 1 : left;
            var inside = mirrored ? edge - 5 : edge + 5;
            if (!column.visible || Math.min(edge, inside) < 0 || Math.max(edge, inside) >= view.width
                    || view.itemAt(column.x + edge - left, y) !== column) {
                continue;
            }
            var expected = view.separatorVisible && (mirrored ? left + column.width < view.width : left > 0);
            var shown = !Qt.colorEqual(image.pixel(edge, y), image.pixel(inside, y));
            compare(shown, expected, what + ": column " + column.objectName + " at " + left);
            ++looked;
        }
        verify(looked > 0, what + ": no leading edge in view");
    }

    function test_separatorOfEveryColumnInView_data() {
        return [
            {tag: "jumps", pinned: -1, scrollDuration: 0, mirrored: false},
            {tag: "slides", pinned: -1, scrollDuration: 40, mirrored: false},
            {tag: "jumps, with a pinned column", pinned: 4, scrollDuration: 0, mirrored: false},
            {tag: "slides, with a pinned column", pinned: 4, scrollDuration: 40, mirrored: false},
            // (A mirrored pinned column has its trailing separator at the same edge.)
            {tag: "jumps, mirrored", pinned: -1, scrollDuration: 0, mirrored: true},
            {tag: "slides, mirrored", pinned: -1, scrollDuration: 40, mirrored: true},
        ];
    }

    function test_separatorOfEveryColumnInView(data) {
        var names = ["A", "B", "C", "D", "E", "F", "G", "H"];
        var viewProperties = {scrollDuration: data.scrollDuration};
        if (data.mirrored) {
            viewProperties.parent = createTemporaryObject(mirroredComponent, testCase);
        }
        var view = makeView(names.map(function (name, i) {
            return {objectName: name, color: Qt.hsla(i / 8, 0.6, 0.5, 1)};
        }), viewProperties);
        if (data.pinned >= 0) {
            view.contentChildren[data.pinned].Q.ColumnView.pinned = true;
        }
        verifySeparatorsShown(view, "at first", data.mirrored);
        // To every column and back, from the far end, over a few columns at a time, and by
        // the current column.
        var targets = [2000, 0, 1080, 360, 2160, 700, 0, 1500, 20];
        for (var i = 0; i < targets.length; ++i) {
            view.contentX = targets[i];
            verifySeparatorsShown(view, "at contentX " + targets[i], data.mirrored);
        }
        for (var j = view.count - 1; j >= 0; j -= 3) {
            view.currentIndex = j;
            verifySeparatorsShown(view, "with column " + j + " current", data.mirrored);
        }
        // A column that shows again where it was.
        view.contentX = 300;
        view.contentChildren[2].visible = false;
        verifySeparatorsShown(view, "C hidden", data.mirrored);
        view.contentChildren[2].visible = true;
        verifySeparatorsShown(view, "C shown again", data.mirrored);
        view.separatorVisible = false;
        verifySeparatorsShown(view, "separators off", data.mirrored);
        view.contentX = 400;
        verifySeparatorsShown(view, "separators off, scrolled", data.mirrored);
        view.separatorVisible = true;
        verifySeparatorsShown(view, "separators on again", data.mirrored);
        view.visible = false;
        view.contentX = 1100;
        view.visible = true;
        verifySeparatorsShown(view, "scrolled while hidden", data.mirrored);
    }

    Component {
        id: mirroredComponent
        Item {
            width: 1000
            height: 400
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    // Mirrored, a leading separator stands at its column's right edge and hides while the column
    // ends at or beyond the viewport's right edge.
    function test_mirroredSeparators() {
        var holder = createTemporaryObject(mirroredComponent, testCase);
        var view = makeView(["A", "B", "C"], {parent: holder});
        var columns = view.contentChildren;
        var expectedVisible = [true, true, false];
        for (var i = 0; i < 3; ++i) {
            var separators = separatorsOf(columns[i]);
            compare(separators.length, 1, columns[i].objectName);
            compare(separators[0].x, columns[i].width - separators[0].width, columns[i].objectName);
            compare(separators[0].visible, expectedVisible[i], columns[i].objectName);
        }
        view.contentX = 100;
        settle();
        compare(separatorsOf(columns[1])[0].visible, true);
        view.contentX = 0;
        view.width = 720;
        settle();
        compare(separatorsOf(columns[1])[0].visible, false, "B ends at the viewport's right edge");
    }

    // Columns scrolled into view get their separators, the same as the ones shown first.
    function test_separatorsOfColumnsScrolledIntoView() {
        var view = makeView(["A", "B", "C", "D", "E", "F"], {columnWidth: 400});
        var columns = view.contentChildren;
        view.contentX = 1600;
        settle();
        compare(view.firstVisibleItem, columns[4]);
        var e = leadingSeparatorOf(columns[4]);
        var f = leadingSeparatorOf(columns[5]);
        verify(e && f);
        compare(e.visible, false, "E starts at the viewport's left edge");
        compare(f.visible, true);
        compare(f.height, columns[5].height);
        view.contentX = 0;
        settle();
        compare(leadingSeparatorOf(columns[1]).visible, true);
        compare(leadingSeparatorOf(columns[2]).visible, true);
        compare(leadingSeparatorOf(columns[0]).visible, false);
    }

    function test_currentColumnIsScrolledIntoView() {
        var view = makeView(["A", "B", "C", "D", "E"], {columnWidth: 400});
        view.currentIndex = 4;
        compare(view.contentX, view.contentWidth - 1000);
        view.currentIndex = 3;
        compare(view.contentX, view.contentWidth - 1000, "already in view: stays");
        view.currentIndex = 0;
        compare(view.contentX, 0);
    }

    // After a scroll the current column follows the anchor once it has left the viewport.
    function test_currentFollowsTheAnchor() {
        var view = makeView(["A", "B", "C", "D", "E"], {columnWidth: 400});
        view.currentIndex = 0;
        view.contentX = 1300;
        view.interactive = false;
        compare(view.contentX, 1200);
        compare(view.currentIndex, 4, "the column snapped to became current");

        view.interactive = true;
        view.currentIndex = 3;
        compare(view.contentX, 1200);
        view.contentX = 1150;
        view.interactive = false;
        compare(view.contentX, 1200);
        compare(view.currentIndex, 3, "the current column still shows");
    }

    function test_slideAnimation() {
        var view = makeView(["A", "B", "C", "D", "E"], {columnWidth: 400, scrollDuration: 50});
        view.currentIndex = 4;
        verify(view.contentX < view.contentWidth - 1000, "slides rather than jumps");
        tryCompare(view, "contentX", view.contentWidth - 1000);
        compare(view.moving, false);
    }

    // The end of every slide is announced as the end of moving, also when nothing moved.
    function waitForSlideEnd(ends) {
        ends.clear();
        ends.wait(5000);
    }

    // Each step makes the last column current, as pages pushed one at a time do, while the
    // slide of the step before may still run. Steps either add a column first ("push") or
    // move on to a column that is already there ("step"). Wide views show three columns of
    // 340, narrow ones one.
    function test_quickCurrentIndexChanges_data() {
        var rows = [];
        [2, 3, 4].forEach(function (steps) {
            ["push", "step"].forEach(function (kind) {
                [{name: "wide", width: 1000}, {name: "narrow", width: 500}].forEach(function (view) {
                    [0, 1, 3].forEach(function (pause) {
                        rows.push({
                            tag: steps + " " + (kind === "push" ? "pushes, " : "steps, ") + view.name + (pause ? ", " + pause + "/4 of a slide apart" : ", at once"),
                            steps: steps, push: kind === "push", width: view.width, pause: pause
                        });
                    });
                });
            });
        });
        return rows;
    }

    function test_quickCurrentIndexChanges(data) {
        var duration = 100;
        var names = ["A", "B"];
        if (!data.push) {
            for (var extra = 0; extra < data.steps; ++extra) {
                names.push("S" + extra);
            }
        }
        var view = makeView(names, {width: data.width, columnWidth: 340, scrollDuration: duration});
        var slideEnds = spy(view, "movingChanged");
        view.currentIndex = 1;
        waitForSlideEnd(slideEnds);
        for (var step = 0; step < data.steps; ++step) {
            if (step > 0 && data.pause) {
                wait(duration * data.pause / 4);
            }
            if (data.push) {
                var page = pageComponent.createObject(null, {objectName: "P" + step});
                pages.push(page);
                view.addItem(page);
                view.currentIndex = view.count - 1;
            } else {
                view.currentIndex = 2 + step;
            }
            compare(view.currentIndex, view.count - (data.push ? 1 : data.steps - step));
        }
        var last = view.contentChildren[view.count - 1];
        compare(view.currentItem, last);
        // A slide that went the wrong way would hand the current column over as it ends.
        waitForSlideEnd(slideEnds);
        compare(view.currentIndex, view.count - 1, "the last column made current stays current");
        compare(view.currentItem, last);
        compare(view.contentX, Math.max(0, view.contentWidth - view.width), "the end of the content shows");
        var left = last.mapToItem(view, 0, 0).x;
        verify(left >= 0 && left + last.width <= view.width, "the current column shows whole, at " + left);
        compare(view.lastVisibleItem, last);
    }

    // A change of the current column while a slide runs judges the column where the slide
    // will leave it: C is being brought to the left edge; D will show beside it, E will not,
    // and B and A will have gone left of the view.
    function test_currentIndexChangeDuringSlide_data() {
        var rows = [];
        [{index: 3, contentX: 680}, {index: 4, contentX: 1360}, {index: 1, contentX: 340},
         {index: 0, contentX: 0}].forEach(function (row) {
            [0, 1, 2, 3].forEach(function (pause) {
                rows.push({
                    tag: "to " + "ABCDE"[row.index] + (pause ? ", " + pause + "/4 into the slide" : ", as it starts"),
                    index: row.index, contentX: row.contentX, pause: pause
                });
            });
        });
        return rows;
    }

    function test_currentIndexChangeDuringSlide(data) {
        var duration = 100;
        var view = makeView(["A", "B", "C", "D", "E", "F", "G", "H"], {columnWidth: 340, scrollDuration: duration});
        var slideEnds = spy(view, "movingChanged");
        view.currentIndex = 1;
        waitForSlideEnd(slideEnds);
        compare(view.contentX, 0);
        view.currentIndex = 2;
        if (data.pause) {
            wait(duration * data.pause / 4);
        }
        view.currentIndex = data.index;
        waitForSlideEnd(slideEnds);
        compare(view.contentX, data.contentX);
        compare(view.currentIndex, data.index, "the column made current stays current");
        compare(view.firstVisibleItem, view.contentChildren[data.contentX / 340]);
    }
}
