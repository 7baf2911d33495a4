import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "Headers"
    width: 1200
    height: 600
    visible: true
    when: windowShown

    Component {
        id: shellComponent
        Q.ApplicationItem {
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
        id: actionsPage
        Q.Page {
            title: "Actions"
            actions.main: Q.Action { text: "Compose"; iconName: "list-add" }
            actions.contextualActions: [
                Q.Action { text: "Archive" }, Q.Action { text: "Forward" }, Q.Action { text: "Reply" },
                Q.Action { text: "Delete" }, Q.Action { text: "Mark read" }
            ]
        }
    }

    function findAll(item, predicate, result) {
        result = result || [];
        if (predicate(item))
            result.push(item);
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i)
            findAll(kids[i], predicate, result);
        return result;
    }
    function find(item, objectName) {
        return findAll(item, i => i.objectName === objectName)[0] || null;
    }
    function header(shell) {
        return find(shell.pageStack, "globalToolBar").item;
    }
    function shownHeadings(item) {
        return findAll(item, i => i instanceof Q.Heading && i.visible && i.width > 0 && i.text !== "")
            .filter(i => {
                for (let p = i; p; p = p.parent) {
                    if (!p.visible)
                        return false;
                }
                return true;
            });
    }

    function createShell(width) {
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        const shell = createTemporaryObject(shellComponent, testCase, { width: width });
        verify(shell);
        for (let i = 0; i < 3; ++i)
            shell.pageStack.push(pageComponent, { number: i });
        return shell;
    }

    // Wide: one title above each column in view, lined up with it.
    function test_titlesPerColumn() {
        const shell = createShell(1200);
        const row = shell.pageStack;
        verify(row.wideMode);
        tryVerify(() => row.visibleItems.length === 3);
        const bar = header(shell);
        verify(bar);
        tryVerify(() => shownHeadings(bar).length === 3, 2000, "three titles");
        const headings = shownHeadings(bar).sort((a, b) => a.mapToItem(shell, 0, 0).x - b.mapToItem(shell, 0, 0).x);
        compare(headings.map(h => h.text), ["Page 0", "Page 1", "Page 2"]);
        // Each title starts within its column.
        for (let i = 0; i < 3; ++i) {
            const x = headings[i].mapToItem(shell, 0, 0).x;
            const column = row.get(i).mapToItem(shell, 0, 0).x;
            verify(x >= column && x < column + row.get(i).width, "title " + i + " at " + x + ", column at " + column);
        }
        verify(bar.y + bar.height <= row.get(0).mapToItem(row, 0, 0).y, "the header is above the pages");
    }

    // Narrow: breadcrumbs of every page; tapping one goes to it.
    function test_breadcrumbs() {
        const shell = createShell(500);
        const row = shell.pageStack;
        verify(!row.wideMode);
        const bar = header(shell);
        const crumbs = find(bar, "breadcrumbs");
        verify(crumbs && crumbs.visible);
        tryCompare(crumbs, "count", 3);
        compare(crumbs.currentIndex, 2);
        const first = crumbs.itemAtIndex(0);
        verify(first);
        compare(first.Accessible.name, "Page 0");
        mouseClick(first);
        tryCompare(row, "currentIndex", 0);
        compare(crumbs.currentIndex, 0);
        compare(row.depth, 3, "the pages after stay for going forward");
    }

    function test_backButton_data() {
        return [ { tag: "wide", width: 1200 }, { tag: "narrow", width: 500 } ];
    }

    function test_backButton(data) {
        const shell = createShell(data.width);
        const row = shell.pageStack;
        const back = find(header(shell), "backButton");
        verify(back && back.visible);
        compare(back.enabled, true);
        mouseClick(back);
        tryCompare(row, "currentIndex", 1);
        mouseClick(back);
        tryCompare(row, "currentIndex", 0);
        compare(back.enabled, false);
        compare(header(shell).backButtonEnabled, false);
        // A layer can always be closed.
        row.layers.push(pageComponent, { number: 7 });
        tryCompare(row.layers, "busy", false);
        const layerBack = find(header(shell), "backButton");
        tryCompare(layerBack, "enabled", true);
        mouseClick(layerBack);
        tryCompare(row.layers, "depth", 1);
    }

    // The ToolBar style shows the current page's actions, folding them as the window narrows.
    function test_toolBarHeaderFolds() {
        const shell = createShell(1200);
        const row = shell.pageStack;
        row.globalToolBar.style = Q.ApplicationHeaderStyle.ToolBar;
        row.push(actionsPage);
        const bar = header(shell);
        verify(bar instanceof Q.ToolBarApplicationHeader);
        const actions = find(bar, "headerActions");
        tryVerify(() => actions.visible && actions.actions.length === 6, 2000, "main and contextual actions");
        tryCompare(actions, "overflowActions", []);
        compare(shownHeadings(bar).map(h => h.text), ["Actions"]);
        shell.width = 330;
        tryVerify(() => actions.overflowActions.length > 0, 2000, "folded into the menu");
        const folded = actions.overflowActions.length;
        shell.width = 1200;
        tryVerify(() => actions.overflowActions.length < folded, 2000);
    }

    Component {
        id: listPage
        Q.ScrollablePage {
            title: "List"
            ListView {
                model: 200
                delegate: QQC2.ItemDelegate { width: ListView.view.width; text: "Row " + index }
            }
        }
    }

    function test_hideOnScroll_data() {
        return [ { tag: "narrow", width: 500, hides: true }, { tag: "wide", width: 1200, hides: false } ];
    }

    // On a narrow row the header gives way as the page scrolls down and comes back as it scrolls up.
    function test_hideOnScroll(data) {
        const shell = createShell(data.width);
        const page = shell.pageStack.push(listPage);
        const bar = header(shell);
        const full = bar.preferredHeight;
        compare(bar.height, full);
        tryVerify(() => page.activeFocus, 3000, "focus: " + testCase.Window.window.activeFocusItem);
        // The row has slid to the new page.
        tryVerify(() => shell.pageStack.lastVisibleItem === page && !shell.pageStack.columnView.moving
                        && Math.round(page.mapToItem(shell, 0, 0).x) === Math.round(shell.width - page.width));
        for (let i = 0; i < 3; ++i)
            mouseWheel(page.flickable, 50, 50, 0, -120);
        tryVerify(() => page.flickable.contentY > full, 2000, "scrolled: " + page.flickable.contentY);
        if (data.hides) {
            tryCompare(bar, "height", bar.minimumHeight);
            for (let i = 0; i < 3; ++i)
                mouseWheel(page.flickable, 50, 50, 0, 120);
            tryCompare(bar, "height", full);
        } else {
            wait(50);
            compare(bar.height, full);
        }
    }

    Component {
        id: routerWindowComponent
        Q.RouterWindow {
            width: 800
            height: 500
            visible: true
            initialRoute: "home"
            Q.PageRoute { name: "home"; Q.Page { title: "Home" } }
            Q.PageRoute { name: "details"; Q.Page { property int item; title: "Details " + item } }
        }
    }

    function test_routerWindow() {
        const window = createTemporaryObject(routerWindowComponent, testCase);
        verify(window);
        verify(window.router);
        compare(window.pageStack.depth, 1);
        compare(window.pageStack.currentItem.title, "Home");
        window.router.pushRoute({ route: "details", item: 4 });
        compare(window.pageStack.depth, 2);
        compare(window.pageStack.currentItem.title, "Details 4");
        verify(window.router.routeActive(["home", "details"]));
        window.router.navigateToRoute("home");
        compare(window.pageStack.depth, 1);
        window.initialRoute = ["home", { route: "details", item: 2 }];
        compare(window.pageStack.depth, 2);
        compare(window.pageStack.currentItem.title, "Details 2");
    }

    Component {
        id: headedList
        ListView {
            width: 400
            height: 300
            model: 100
            headerPositioning: ListView.PullBackHeader
            header: Q.ItemViewHeader { title: "Recent" }
            delegate: QQC2.ItemDelegate { width: ListView.view.width; text: "Row " + index }
        }
    }

    // A list header spans its view; pulled back by its view, it leaves with the content and comes
    // back on the first scroll up.
    function test_itemViewHeader() {
        const list = createTemporaryObject(headedList, testCase);
        verify(list);
        const header = list.headerItem;
        verify(header);
        compare(header.width, list.width);
        compare(header.height, header.maximumHeight);
        compare(shownHeadings(header).map(h => h.text), ["Recent"]);
        list.contentY = list.originY + 1000;
        tryVerify(() => header.y + header.height <= list.contentY, 2000, "scrolled away");
        list.flick(0, 1000);
        tryVerify(() => header.y >= list.contentY - 1, 3000, "pulled back at the top of the view");
    }

    Component {
        id: looseAction
        Q.Action {}
    }

    // Null and destroyed actions of a page leave the header and the floating buttons alone.
    function test_badPageActions_data() {
        return [ { tag: "wide", width: 1200 }, { tag: "narrow", width: 500 } ];
    }

    function test_badPageActions(data) {
        const shell = createShell(data.width);
        const row = shell.pageStack;
        row.globalToolBar.style = Q.ApplicationHeaderStyle.ToolBar;
        const kept = looseAction.createObject(testCase, { text: "Kept" });
        const doomed = looseAction.createObject(testCase, { text: "Doomed" });
        const page = row.push(pageComponent, { number: 5 });
        page.actions.main = doomed;
        page.actions.contextualActions = [null, kept, doomed];
        const bar = header(shell);
        tryVerify(() => find(bar, "headerActions") !== null);
        doomed.destroy();
        wait(0);
        compare(page.actions.main, null);
        const actions = find(bar, "headerActions");
        tryVerify(() => actions.actions.length >= 1);
        verify(Array.from(actions.actions).every(a => a !== null && a.text === "Kept"), Array.from(actions.actions).map(a => a && a.text));
        kept.destroy();
    }

    Component {
        id: floatingPage
        Q.Page {
            title: "Floating"
            actions.main: Q.Action { text: "Compose"; icon.name: "list-add" }
        }
    }

    // How many pixels of an item's box (and a 3 px margin for a frame drawn around it) differ
    // between two grabs of the whole window.
    function changedPixels(before, after, item) {
        const root = testCase.Window.window.contentItem;
        const rect = item.mapToItem(root, -3, -3, item.width + 6, item.height + 6);
        let changed = 0;
        for (let y = Math.max(0, Math.ceil(rect.y)); y < Math.min(root.height, rect.y + rect.height); ++y) {
            for (let x = Math.max(0, Math.ceil(rect.x)); x < Math.min(root.width, rect.x + rect.width); ++x) {
                if (!Qt.colorEqual(before.pixel(x, y), after.pixel(x, y)))
                    ++changed;
            }
        }
        return changed;
    }

    function test_focusShown_data() {
        return [
            { tag: "breadcrumb", page: pageComponent, target: bar => find(bar, "breadcrumbs").itemAtIndex(1) },
            { tag: "floating main button", page: floatingPage, target: (bar, shell) => find(shell.pageStack.currentItem, "mainActionButton") },
        ];
    }

    // Tab onto the control changes how it looks.
    function test_focusShown(data) {
        const shell = createShell(500);
        shell.pageStack.push(data.page);
        wait(Q.Units.longDuration + 50);
        const bar = header(shell);
        tryVerify(() => data.target(bar, shell) !== null);
        const target = data.target(bar, shell);
        verify(target.visible);
        const root = testCase.Window.window.contentItem;
        waitForRendering(root);
        const before = grabImage(root);
        for (let i = 0; i < 12 && !target.activeFocus; ++i)
            keyClick(Qt.Key_Tab);
        verify(target.activeFocus, "Tab reaches it, not " + testCase.Window.window.activeFocusItem);
        verify(target.visualFocus);
        wait(50);
        waitForRendering(root);
        const changed = changedPixels(before, grabImage(root), target);
        verify(changed >= 4, "it looks different with the focus (" + changed + " pixels)");
    }
}
