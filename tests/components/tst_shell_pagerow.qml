import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "PageRow"
    width: 1200
    height: 600
    visible: true
    when: windowShown

    Component {
        id: rowComponent
        Q.PageRow {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: pageComponent
        Q.Page {
            property int number: 0
            title: "Page " + number
        }
    }
    Component {
        id: scrollableComponent
        Q.ScrollablePage {
            title: "Long"
            Column {
                Repeater {
                    model: 60
                    QQC2.Label { text: "Line " + index; height: 30 }
                }
            }
        }
    }

    function createRow(width) {
        // Focus and keys only reach the active window.
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        const row = createTemporaryObject(rowComponent, testCase, { width: width || testCase.width });
        verify(row);
        return row;
    }

    function titles(row) {
        const result = [];
        for (let i = 0; i < row.depth; ++i)
            result.push(row.get(i).title);
        return result;
    }

    function test_push_data() {
        return [
            { tag: "component", page: () => pageComponent, properties: { number: 7 }, titles: ["Page 7"] },
            { tag: "url", page: () => Qt.resolvedUrl("data/ShellUrlPage.qml"), properties: { number: 3 }, titles: ["Page from a URL 3"] },
            { tag: "url string", page: () => String(Qt.resolvedUrl("data/ShellUrlPage.qml")), properties: undefined, titles: ["Page from a URL 0"] },
            { tag: "item", page: () => pageComponent.createObject(testCase), properties: { number: 5 }, titles: ["Page 5"] },
            { tag: "array", page: () => [pageComponent, { page: pageComponent, properties: { number: 2 } }, Qt.resolvedUrl("data/ShellUrlPage.qml")],
              properties: { number: 9 }, titles: ["Page 0", "Page 2", "Page from a URL 9"] },
        ];
    }

    // Every kind of page pushes, takes its properties and becomes the current, focused page.
    function test_push(data) {
        const row = createRow();
        const first = row.push(pageComponent, { number: 1 });
        verify(first);
        const pushed = row.push(data.page(), data.properties);
        verify(pushed);
        compare(titles(row), ["Page 1"].concat(data.titles));
        compare(row.depth, 1 + data.titles.length);
        compare(row.currentItem, pushed);
        compare(row.currentIndex, row.depth - 1);
        compare(row.lastItem, pushed);
        tryVerify(() => pushed.activeFocus, 2000, "the new page has the focus");
        verify(pushed.isCurrentPage);
        verify(!first.isCurrentPage);
        compare(pushed.pageRow, row);
    }

    // Pushing from an earlier page replaces the pages after it.
    function test_pushFromEarlierPage() {
        const row = createRow();
        row.push([pageComponent, pageComponent, pageComponent]);
        row.currentIndex = 0;
        row.push(pageComponent, { number: 4 });
        compare(titles(row), ["Page 0", "Page 4"]);
    }

    function test_pop() {
        const row = createRow();
        const a = row.push(pageComponent, { number: 1 });
        const b = row.push(pageComponent, { number: 2 });
        const c = row.push(pageComponent, { number: 3 });
        const d = row.push(pageComponent, { number: 4 });
        compare(row.pop(), d);
        compare(titles(row), ["Page 1", "Page 2", "Page 3"]);
        compare(row.currentItem, c);
        // To a page: the last removed comes back.
        compare(row.pop(a), b);
        compare(titles(row), ["Page 1"]);
        compare(row.currentItem, a);
        // The first page stays.
        compare(row.pop(), null);
        compare(row.depth, 1);
        compare(row.currentItem, a);
    }

    function test_replace() {
        const row = createRow();
        row.push([pageComponent, { page: pageComponent, properties: { number: 1 } }, { page: pageComponent, properties: { number: 2 } }]);
        row.currentIndex = 1;
        const replaced = row.replace(pageComponent, { number: 8 });
        compare(titles(row), ["Page 0", "Page 8"]);
        compare(row.currentItem, replaced);
        const empty = createRow();
        verify(empty.replace(pageComponent));
        compare(empty.depth, 1);
    }

    function test_clearInsertRemoveGet() {
        const row = createRow();
        row.push([pageComponent, { page: pageComponent, properties: { number: 1 } }]);
        const inserted = row.insertPage(1, pageComponent, { number: 5 });
        compare(titles(row), ["Page 0", "Page 5", "Page 1"]);
        compare(row.get(1), inserted);
        compare(row.get(3), null);
        compare(row.get(-1), null);
        compare(row.currentIndex, 2, "inserting keeps the current page");
        compare(row.removePage(inserted), inserted);
        compare(titles(row), ["Page 0", "Page 1"]);
        compare(row.removePage(0).title, "Page 0");
        compare(titles(row), ["Page 1"]);
        row.clear();
        compare(row.depth, 0);
        compare(row.currentItem, null);
    }

    function test_visiblePages_data() {
        return [
            // Three columns of 350 fit: the last page fills what the two before it leave.
            { tag: "1200 px", width: 1200, wide: true, visible: 3, lastWidth: 500 },
            { tag: "500 px", width: 500, wide: false, visible: 1, lastWidth: 500 },
        ];
    }

    function test_visiblePages(data) {
        const row = createRow(data.width);
        row.defaultColumnWidth = 350;
        row.push([pageComponent, pageComponent, pageComponent, pageComponent]);
        compare(row.wideMode, data.wide);
        tryVerify(() => row.visibleItems.length === data.visible, 3000, "pages in view");
        tryVerify(() => row.lastVisibleItem === row.currentItem && row.currentItem === row.get(3));
        tryVerify(() => row.firstVisibleItem === row.get(4 - data.visible));
        compare(row.get(3).width, data.lastWidth);
        if (data.wide)
            compare(row.get(1).width, 350);
        // Widening the row shows more pages; narrowing it shows one again.
        row.width = data.wide ? 500 : 1200;
        compare(row.wideMode, !data.wide);
        tryVerify(() => row.visibleItems.length === (data.wide ? 1 : 3), 3000, "pages in view after resizing");
        tryVerify(() => row.lastVisibleItem === row.currentItem);
        // Nothing of the columns is drawn outside the row.
        verify(row.contentItem.clip);
    }

    // Pushes one after the other within one slide: each new page is judged where the slide
    // will leave it, and the last one pushed stays current once the slides are over.
    function test_consecutivePushes() {
        const row = createRow(1000);
        row.defaultColumnWidth = 340;
        for (let i = 0; i < 4; ++i)
            row.push(pageComponent, { number: i });
        compare(row.currentIndex, 3);
        wait(Q.Units.longDuration * 3);
        compare(row.currentIndex, 3, "the last page pushed stays current");
    }

    function test_layers() {
        const row = createRow();
        const page = row.push(pageComponent, { number: 1 });
        tryVerify(() => page.activeFocus);
        compare(row.layers.depth, 1);
        const layer = row.layers.push(pageComponent, { number: 9 });
        verify(layer);
        tryCompare(row.layers, "busy", false);
        compare(row.layers.depth, 2);
        verify(row.layers.visible);
        verify(!row.columnView.visible, "the columns are covered");
        tryVerify(() => layer.activeFocus, 2000, "the layer has the focus");
        verify(layer.isCurrentPage);
        compare(layer.pageRow, row);
        compare(layer.width, row.width);
        // Going back closes the layer first, and the page gets the focus back.
        verify(row.goBack());
        tryCompare(row.layers, "busy", false);
        compare(row.layers.depth, 1);
        compare(row.depth, 1);
        tryVerify(() => page.activeFocus);
    }

    function test_badInput_data() {
        return [
            { tag: "null", page: () => null, warning: /PageRow.push\(\): no page given/ },
            { tag: "undefined", page: () => undefined, warning: /PageRow.push\(\): no page given/ },
            { tag: "empty array", page: () => [], warning: /PageRow.push\(\): no page given/ },
            { tag: "missing url", page: () => Qt.resolvedUrl("data/NoSuchPage.qml"), warning: /PageRow.push\(\): cannot load the page .*NoSuchPage.qml/ },
            { tag: "broken component", page: () => Qt.resolvedUrl("data/ShellBrokenPage.qml"), warning: /PageRow.push\(\): cannot load the page .*ShellBrokenPage.qml.*noSuchProperty/ },
            { tag: "array with a broken entry", page: () => [pageComponent, Qt.resolvedUrl("data/NoSuchPage.qml")], warning: /PageRow.push\(\): cannot load the page .*NoSuchPage.qml/ },
        ];
    }

    // A page that cannot be made is reported and changes nothing.
    function test_badInput(data) {
        const row = createRow();
        const first = row.push(pageComponent, { number: 1 });
        ignoreWarning(data.warning);
        compare(row.push(data.page()), null);
        compare(row.depth, 1);
        compare(row.currentItem, first);
        ignoreWarning(data.warning.source ? new RegExp(data.warning.source.replace("push", "replace")) : data.warning);
        compare(row.replace(data.page()), null);
        compare(row.depth, 1);
        compare(row.currentItem, first);
    }

    function test_foreignPages() {
        const row = createRow();
        const a = row.push(pageComponent, { number: 1 });
        row.push(pageComponent, { number: 2 });
        const stranger = createTemporaryObject(pageComponent, testCase);
        ignoreWarning(/PageRow.removePage\(\): .* is not a page of this row/);
        compare(row.removePage(stranger), null);
        ignoreWarning(/PageRow.removePage\(\): 5 is not a page of this row/);
        compare(row.removePage(5), null);
        ignoreWarning(/PageRow.pop\(\): the page .* is not in this row/);
        compare(row.pop(stranger), null);
        compare(titles(row), ["Page 1", "Page 2"]);
        verify(stranger.visible !== undefined);
    }

    Component {
        id: actionsPage
        Q.Page {
            title: "Actions"
            actions.main: Q.Action { text: "Main"; iconName: "list-add" }
            actions.left: Q.Action { text: "Left" }
            actions.right: Q.Action { text: "Right" }
            actions.contextualActions: [ Q.Action { text: "One" }, Q.Action { text: "Two" } ]
        }
    }

    function findChild(item, objectName) {
        if (!item)
            return null;
        if (item.objectName === objectName)
            return item;
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = findChild(kids[i], objectName);
            if (found)
                return found;
        }
        return null;
    }

    function test_pageActions() {
        const row = createRow();
        const page = row.push(actionsPage);
        compare(page.mainAction, page.actions.main);
        compare(page.leftAction.text, "Left");
        compare(page.rightAction, page.actions.right);
        compare(page.contextualActions.length, 2);
        compare(page.contextualActions[1], page.actions.contextualActions[1]);
        const other = Qt.createQmlObject('import org.vesk.quillora 2.20 as Q; Q.Action { text: "Other" }', page);
        page.mainAction = other;
        compare(page.actions.main, other);
    }

    function test_floatingButtons_data() {
        return [
            { tag: "narrow", width: 500, floating: true },
            { tag: "wide", width: 1200, floating: false },
        ];
    }

    // On a narrow row the main, left and right actions float at the bottom of the page.
    function test_floatingButtons(data) {
        const row = createRow(data.width);
        const page = row.push(actionsPage);
        let triggered = 0;
        page.actions.main.triggered.connect(() => ++triggered);
        waitForRendering(page);
        const main = findChild(page, "mainActionButton");
        if (!data.floating) {
            verify(main === null || !main.visible);
            return;
        }
        verify(main && main.visible);
        const left = findChild(page, "leftActionButton");
        const right = findChild(page, "rightActionButton");
        verify(left.visible && right.visible);
        const mainPos = main.mapToItem(page, 0, 0);
        verify(mainPos.y + main.height <= page.height && mainPos.y > page.height / 2, "at the bottom");
        verify(left.mapToItem(page, 0, 0).x < mainPos.x && right.mapToItem(page, 0, 0).x > mainPos.x);
        verify(main.width > left.width);
        mouseClick(main);
        compare(triggered, 1);
    }

    function test_scrollablePageListView() {
        const row = createRow(500);
        const page = row.push(Qt.createComponent(Qt.resolvedUrl("data/ShellListPage.qml")));
        verify(page);
        verify(page.flickable instanceof ListView, "the list is the flickable");
        compare(page.flickable.objectName, "list");
        compare(page.flickable.width, page.width);
        tryVerify(() => page.flickable.activeFocus, 2000);
        // Wheel.
        mouseWheel(page.flickable, 50, 50, 0, -120);
        tryVerify(() => page.flickable.contentY > 0, 2000, "the wheel scrolls");
        const wheeled = page.flickable.contentY;
        keyClick(Qt.Key_PageDown);
        tryVerify(() => page.flickable.contentY > wheeled + 100, 2000, "Page Down scrolls");
        const paged = page.flickable.contentY;
        keyClick(Qt.Key_PageUp);
        tryVerify(() => page.flickable.contentY < paged, 2000, "Page Up scrolls back");
    }

    function test_scrollablePageContent() {
        const row = createRow(500);
        const page = row.push(scrollableComponent);
        verify(page.flickable);
        verify(!(page.flickable instanceof ListView));
        verify(page.flickable.contentHeight >= 60 * 30);
        compare(page.flickable.contentWidth, page.flickable.width);
        mouseWheel(page.flickable, 50, 50, 0, -120);
        tryVerify(() => page.flickable.contentY > 0, 2000, "the wheel scrolls");
    }

    // Pull to refresh: a finger that drags the content down past its top and lifts.
    function test_pullToRefresh() {
        const row = createRow(500);
        const page = row.push(Qt.createComponent(Qt.resolvedUrl("data/ShellListPage.qml")), { supportsRefreshing: true });
        tryVerify(() => page.flickable.activeFocus, 2000);
        waitForRendering(page);
        compare(page.refreshing, false);
        const touch = touchEvent(page.flickable);
        const x = page.flickable.width / 2;
        let y = 40;
        touch.press(0, page.flickable, x, y).commit();
        for (let i = 0; i < 30; ++i) {
            y += 10;
            touch.move(0, page.flickable, x, y).commit();
            wait(10);
        }
        verify(page.flickable.verticalOvershoot < 0, "the content follows the finger past its top");
        touch.release(0, page.flickable, x, y).commit();
        tryCompare(page, "refreshing", true);
        tryCompare(page.flickable, "moving", false);
        page.refreshing = false;

        // A short pull does not refresh.
        const brief = touchEvent(page.flickable);
        y = 40;
        brief.press(0, page.flickable, x, y).commit();
        for (let i = 0; i < 5; ++i) {
            y += 10;
            brief.move(0, page.flickable, x, y).commit();
            wait(10);
        }
        brief.release(0, page.flickable, x, y).commit();
        tryCompare(page.flickable, "moving", false);
        compare(page.refreshing, false);
    }

    Q.PagePool { id: pool }
    Component {
        id: poolActionComponent
        Q.PagePoolAction {
            page: Qt.resolvedUrl("data/ShellPoolPage.qml")
            pagePool: pool
        }
    }
    Component {
        id: bareViewComponent
        Q.ColumnView {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_pagePoolAction_data() {
        return [
            { tag: "page row", stack: () => createRow(), view: stack => stack.columnView },
            { tag: "column view", stack: () => createTemporaryObject(bareViewComponent, testCase), view: stack => stack },
        ];
    }

    // One action drives a row and a bare view the same way; it is checked while its page shows.
    function test_pagePoolAction(data) {
        pool.clear();
        const stack = data.stack();
        const view = data.view(stack);
        const first = pageComponent.createObject(testCase);
        view.addItem(first);
        view.currentIndex = 0;
        const action = createTemporaryObject(poolActionComponent, testCase, { pageStack: stack });
        compare(action.checked, false);
        action.trigger();
        compare(view.count, 2);
        compare(view.currentItem.title, "Pool page");
        const poolPage = view.currentItem;
        compare(action.checked, true);
        view.currentIndex = 0;
        compare(action.checked, false);
        // Triggering again brings the same page back instead of pushing it twice.
        action.trigger();
        compare(view.count, 2);
        compare(view.currentItem, poolPage);
        compare(action.checked, true);
        // A base page: what lies after it goes first.
        view.currentIndex = 0;
        const extra = pageComponent.createObject(testCase);
        view.addItem(extra);
        action.basePage = first;
        action.trigger();
        compare(view.count, 2);
        compare(view.contentChildren[1], poolPage);
        compare(view.currentItem, poolPage);
        view.clear();
        first.destroy();
        extra.destroy();
    }

    function test_pagePoolActionLayers() {
        pool.clear();
        const row = createRow();
        row.push(pageComponent);
        const action = createTemporaryObject(poolActionComponent, testCase, { pageStack: row, useLayers: true });
        action.trigger();
        tryCompare(row.layers, "busy", false);
        compare(row.layers.depth, 2);
        compare(row.layers.currentItem.title, "Pool page");
        compare(action.checked, true);
        const view = createTemporaryObject(bareViewComponent, testCase);
        ignoreWarning(/PagePoolAction: useLayers needs a PageRow/);
        action.pageStack = view;
        action.trigger();
        compare(view.count, 0);
        row.layers.pop();
        tryCompare(row.layers, "busy", false);
    }
}
