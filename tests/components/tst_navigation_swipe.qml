import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "SwipeNavigator"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Component {
        id: navigatorComponent
        Q.SwipeNavigator {
            property alias inbox: inbox
            property alias sent: sent
            property alias drafts: drafts
            width: 600
            height: 500
            Q.Page {
                id: inbox
                title: "Inbox"
                property var icon: ({ name: "document-open" })
                property bool needsAttention: true
            }
            Q.Page {
                id: sent
                title: "Sent"
                property real progress: 0.5
            }
            Timer { }
            Q.Page { id: drafts; title: "Drafts" }
        }
    }
    // Items that are no pages among the pages; a plain QQC2.Page is a page.
    Component {
        id: mixedNavigator
        Q.SwipeNavigator {
            width: 400
            height: 300
            Rectangle { objectName: "stray"; color: "red" }
            QQC2.Page { title: "Plain" }
            Q.Label { text: "Not a page either" }
            Q.Page { title: "Ours" }
        }
    }
    // Pages with a control each, to follow the Tab chain.
    Component {
        id: focusNavigator
        Q.SwipeNavigator {
            width: 600
            height: 400
            Q.Page { title: "One"; QQC2.Button { objectName: "page0"; text: "Zero" } }
            Q.Page {
                title: "Two"
                Column {
                    QQC2.Button { objectName: "page1a"; text: "One" }
                    QQC2.CheckBox { objectName: "page1b"; text: "Also one" }
                }
            }
            Q.Page { title: "Three"; QQC2.Button { objectName: "page2"; text: "Two" } }
        }
    }
    Component {
        id: emptyNavigator
        Q.SwipeNavigator { width: 400; height: 300 }
    }
    Component {
        id: layerPage
        Q.Page { title: "Layer" }
    }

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

    function tabs(item) {
        const found = [];
        const collect = i => {
            for (let c = 0; c < i.children.length; ++c) {
                const child = i.children[c];
                if (child.needsAttention !== undefined && child.vertical !== undefined)
                    found.push(child);
                else
                    collect(child);
            }
        };
        collect(item);
        return found;
    }

    function createNavigator(properties) {
        const navigator = createTemporaryObject(navigatorComponent, testCase, properties || {});
        verify(navigator);
        waitForRendering(navigator);
        return navigator;
    }

    function test_tabs() {
        const navigator = createNavigator();
        const t = tabs(navigator);
        compare(t.map(tab => tab.text), ["Inbox", "Sent", "Drafts"]);
        compare(navigator.currentIndex, 0);
        compare(t.map(tab => tab.checked), [true, false, false]);
        compare(t[0].icon.name, "document-open");
        verify(t[0].needsAttention);
        compare(t[0].Accessible.name, "Inbox, needs attention");
        compare(t[0].Accessible.role, Accessible.PageTab);
        compare(t[1].progress, 0.5);
        compare(t[2].progress, undefined);
        // Pages fill the view.
        compare(navigator.inbox.width, 600);
        // The tab bar takes its height once its tabs are laid out, which may be a frame later.
        tryVerify(() => navigator.inbox.height > 400 && navigator.inbox.height < 500);
        // Progress and attention follow their pages.
        navigator.sent.progress = 0.75;
        compare(t[1].progress, 0.75);
        navigator.inbox.needsAttention = false;
        verify(!t[0].needsAttention);
    }

    function test_clickTab() {
        const navigator = createNavigator();
        const t = tabs(navigator);
        mouseClick(t[2]);
        compare(navigator.currentIndex, 2);
        compare(t.map(tab => tab.checked), [false, false, true]);
        // The current tab stays checked when clicked again.
        mouseClick(t[2]);
        verify(t[2].checked);
        tryCompare(navigator.drafts, "x", 0);
        tryVerify(() => navigator.drafts.mapToItem(navigator, 0, 0).x === 0);
    }

    function swipeLeft(item, byTouch) {
        const y = item.height / 2;
        if (byTouch) {
            const touch = touchEvent(item);
            let x = item.width * 0.8;
            touch.press(0, item, x, y).commit();
            for (let i = 0; i < 12; ++i) {
                x -= item.width * 0.05;
                touch.move(0, item, x, y).commit();
            }
            touch.release(0, item, x, y).commit();
        } else {
            let x = item.width * 0.8;
            mousePress(item, x, y);
            for (let i = 0; i < 12; ++i) {
                x -= item.width * 0.05;
                mouseMove(item, x, y, 10);
            }
            // Let go at rest: the page snaps by where it was dropped, not by a flick.
            wait(150);
            mouseRelease(item, x, y);
        }
    }

    function test_swipe_data() {
        return [
            { tag: "touch", byTouch: true },
            { tag: "mouse", byTouch: false },
        ];
    }

    function test_swipe(data) {
        const navigator = createNavigator();
        // Positions are given in the navigator, which stays where it is while the page moves.
        swipeLeft(navigator, data.byTouch);
        tryCompare(navigator, "currentIndex", 1);
        tryVerify(() => navigator.sent.mapToItem(navigator, 0, 0).x === 0);
        verify(tabs(navigator)[1].checked);
    }

    function test_keyboard() {
        const navigator = createNavigator();
        activate();
        keySequence("Ctrl+Tab");
        compare(navigator.currentIndex, 1);
        keySequence("Ctrl+Tab");
        keySequence("Ctrl+Tab");
        compare(navigator.currentIndex, 0);
        keySequence("Ctrl+Shift+Tab");
        compare(navigator.currentIndex, 2);
        // Arrows move along the tabs, Enter opens one.
        const t = tabs(navigator);
        activate(t[0]);
        keyClick(Qt.Key_Right);
        verify(t[1].activeFocus);
        keyClick(Qt.Key_Return);
        compare(navigator.currentIndex, 1);
    }

    function focusName(item) {
        return !item ? "none" : item.objectName !== "" ? item.objectName : item.text !== undefined ? "tab " + item.text : String(item);
    }

    // Tab reads the bar and then the page shown, in the order in which they stand; the view
    // itself and the pages beside the current one are not in the chain.
    function test_tabOrder_data() {
        return [
            { tag: "header, first page", position: QQC2.TabBar.Header, index: 0,
              chain: ["tab One", "tab Two", "tab Three", "page0"] },
            { tag: "header, middle page", position: QQC2.TabBar.Header, index: 1,
              chain: ["tab One", "tab Two", "tab Three", "page1a", "page1b"] },
            { tag: "header, last page", position: QQC2.TabBar.Header, index: 2,
              chain: ["tab One", "tab Two", "tab Three", "page2"] },
            { tag: "footer, middle page", position: QQC2.TabBar.Footer, index: 1,
              chain: ["page1a", "page1b", "tab One", "tab Two", "tab Three"] },
            { tag: "footer, last page", position: QQC2.TabBar.Footer, index: 2,
              chain: ["page2", "tab One", "tab Two", "tab Three"] },
        ];
    }

    function test_tabOrder(data) {
        const navigator = createTemporaryObject(focusNavigator, testCase, { tabBarPosition: data.position });
        verify(navigator);
        waitForRendering(navigator);
        const t = tabs(navigator);
        // Chosen by its tab, as a user would, once the bar has laid its tabs out side by side.
        tryVerify(() => t.every((tab, i) => tab.width > 0
                                && (i === 0 || tab.mapToItem(navigator, 0, 0).x >= t[i - 1].mapToItem(navigator, t[i - 1].width, 0).x - 1)));
        mouseClick(t[data.index]);
        compare(navigator.currentIndex, data.index);
        tryVerify(() => navigator.pages[data.index].mapToItem(navigator, 0, 0).x === 0);
        const first = data.chain[0].startsWith("tab ") ? t.find(tab => "tab " + tab.text === data.chain[0])
                                                      : findChild(navigator, data.chain[0]);
        activate(first);
        const window = testCase.Window.window;
        const seen = [focusName(window.activeFocusItem)];
        for (let i = 0; i < data.chain.length; ++i) {
            keyClick(Qt.Key_Tab);
            seen.push(focusName(window.activeFocusItem));
        }
        // Round the chain and back to its start.
        compare(seen, data.chain.concat([data.chain[0]]));
        // Backtab walks it back.
        const back = [];
        for (let i = 0; i < data.chain.length; ++i) {
            keyClick(Qt.Key_Backtab);
            back.push(focusName(window.activeFocusItem));
        }
        compare(back, data.chain.slice().reverse());
    }

    // A page sliding in shows before it is current; at rest only the current one takes focus.
    function test_pagesBesideHidden() {
        const navigator = createTemporaryObject(focusNavigator, testCase);
        waitForRendering(navigator);
        const buttons = ["page0", "page1a", "page2"].map(name => findChild(navigator, name));
        compare(buttons.map(b => b.visible), [true, false, false]);
        navigator.currentIndex = 2;
        tryVerify(() => navigator.pages[2].mapToItem(navigator, 0, 0).x === 0);
        compare(buttons.map(b => b.visible), [false, false, true]);
        // Halfway through a drag back, both pages that show are visible.
        const y = navigator.height / 2;
        let x = navigator.width * 0.2;
        mousePress(navigator, x, y);
        for (let i = 0; i < 8; ++i) {
            x += navigator.width * 0.05;
            mouseMove(navigator, x, y, 10);
        }
        tryVerify(() => buttons[1].visible && buttons[2].visible);
        verify(!buttons[0].visible);
        mouseRelease(navigator, x, y);
        tryVerify(() => navigator.pages[navigator.currentIndex].mapToItem(navigator, 0, 0).x === 0);
        tryVerify(() => buttons.filter(b => b.visible).length === 1);
    }

    function test_bigTabs() {
        const navigator = createNavigator();
        verify(!navigator.big);
        verify(!tabs(navigator)[0].vertical);
        const narrowHeight = tabs(navigator)[0].height;
        navigator.width = Q.Units.gridUnit * 60;
        waitForRendering(navigator);
        verify(navigator.big);
        verify(tabs(navigator)[0].vertical);
        verify(tabs(navigator)[0].height > narrowHeight);
    }

    function findLabel(item, text) {
        if (item.text === text && item.elide !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findLabel(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    // Tabs share the bar's width: a tab wider than its content shows it in its middle,
    // its title under its icon in big tabs.
    function test_tabContentCentred_data() {
        return [
            { tag: "small", width: 600, rtl: false },
            { tag: "big", width: Q.Units.gridUnit * 60, rtl: false },
            { tag: "big, right to left", width: Q.Units.gridUnit * 60, rtl: true },
        ];
    }

    function test_tabContentCentred(data) {
        const navigator = createNavigator({ width: data.width });
        navigator.LayoutMirroring.enabled = data.rtl;
        navigator.LayoutMirroring.childrenInherit = true;
        waitForRendering(navigator);
        for (const tab of tabs(navigator)) {
            const label = findLabel(tab, tab.text);
            const centre = label.mapToItem(tab, label.width / 2, 0).x;
            if (data.width > 600)
                fuzzyCompare(centre, tab.width / 2, 1.5);
            // A small tab has its icon before and its marker after its title: the row is centred.
            const row = label.parent;
            fuzzyCompare(row.mapToItem(tab, row.width / 2, 0).x, tab.width / 2, 1);
            verify(tab.width > row.width, tab.text + " is wider than its content");
        }
    }

    function test_layers() {
        const navigator = createNavigator();
        const page = navigator.layers.push(layerPage);
        compare(navigator.layers.depth, 2);
        tryCompare(page, "visible", true);
        verify(!navigator.inbox.visible);
        navigator.layers.pop();
        tryCompare(navigator.layers, "depth", 1);
        tryCompare(navigator.inbox, "visible", true);
    }

    function test_nonPageChildren() {
        ignoreWarning(new RegExp("SwipeNavigator: QQuickRectangle.*stray.* is not a Page; it is not shown"));
        ignoreWarning(new RegExp("SwipeNavigator: Label_QMLTYPE.* is not a Page; it is not shown"));
        const navigator = createTemporaryObject(mixedNavigator, testCase);
        verify(navigator);
        waitForRendering(navigator);
        compare(tabs(navigator).map(tab => tab.text), ["Plain", "Ours"]);
        activate();
        keySequence("Ctrl+Tab");
        compare(navigator.currentIndex, 1);
        keySequence("Ctrl+Tab");
        compare(navigator.currentIndex, 0);
    }

    function test_noPages() {
        const navigator = createTemporaryObject(emptyNavigator, testCase);
        waitForRendering(navigator);
        compare(tabs(navigator).length, 0);
        activate();
        keySequence("Ctrl+Tab");
        compare(navigator.currentIndex, -1);
    }
}
