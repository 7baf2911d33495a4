import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "NavigationTabBar"
    width: 1200
    height: 400
    visible: true
    when: windowShown

    Component {
        id: barComponent
        Q.NavigationTabBar {
            id: bar
            property alias home: home
            property alias hidden: hidden
            property alias search: search
            property alias inbox: inbox
            property int searches: 0
            width: 400
            actions: [
                Q.Action { id: home; icon.name: "go-home"; text: "Home"; checkable: true; checked: true },
                Q.Action { id: hidden; text: "Hidden"; checkable: true; visible: false },
                Q.Action { id: search; icon.name: "search"; text: "Search"; checkable: true; onTriggered: ++bar.searches },
                Q.Action {
                    id: inbox
                    property int badgeText: 4
                    icon.name: "document-open"
                    text: "Inbox with a long name"
                    checkable: true
                }
            ]
        }
    }

    Component {
        id: plainActionsBar
        Q.NavigationTabBar {
            id: bar
            property string last
            width: 400
            actions: [
                Q.Action { text: "One"; onTriggered: bar.last = "one" },
                Q.Action { text: "Two"; onTriggered: bar.last = "two" }
            ]
        }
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

    function tabs(bar) {
        const found = [];
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.badgeText !== undefined && child.checked !== undefined)
                    found.push(child);
                else
                    collect(child);
            }
        };
        collect(bar);
        return found;
    }

    function test_tabsFromActions() {
        const bar = createTemporaryObject(barComponent, testCase);
        waitForRendering(bar);
        const buttons = tabs(bar);
        compare(bar.visibleActions.length, 3);
        compare(buttons.length, 3);
        compare(buttons.map(b => b.text), ["Home", "Search", "Inbox with a long name"]);
        compare(bar.currentIndex, 0);
        compare(buttons.map(b => b.checked), [true, false, false]);
        // Equal widths over the bar, icons above their texts.
        for (const b of buttons)
            fuzzyCompare(b.width, bar.width / 3, 1);
        compare(buttons[0].display, QQC2.AbstractButton.TextUnderIcon);
        compare(buttons[1].Accessible.role, Accessible.PageTab);
        compare(bar.Accessible.role, Accessible.PageTabList);
        // The badge of the inbox.
        compare(buttons[2].badgeText, "4");
        compare(buttons[2].Accessible.name, "Inbox with a long name (4)");
        compare(buttons[1].badgeText, "");
        // A hidden action coming into view gets its tab in its place.
        bar.hidden.visible = true;
        waitForRendering(bar);
        compare(tabs(bar).map(b => b.text), ["Home", "Hidden", "Search", "Inbox with a long name"]);
    }

    function test_clickFollowsActions() {
        const bar = createTemporaryObject(barComponent, testCase);
        waitForRendering(bar);
        let buttons = tabs(bar);
        mouseClick(buttons[1]);
        compare(bar.currentIndex, 1);
        compare(bar.searches, 1);
        compare(bar.search.checked, true);
        compare(bar.home.checked, false);
        compare(buttons.map(b => b.checked), [false, true, false]);
        // Clicking the current tab again keeps it current and checked.
        mouseClick(buttons[1]);
        compare(bar.currentIndex, 1);
        compare(buttons[1].checked, true);
        compare(bar.search.checked, true);
        // An action checked from code makes its tab current.
        bar.inbox.checked = true;
        compare(bar.currentIndex, 2);
        compare(buttons.map(b => b.checked), [false, false, true]);
        compare(bar.search.checked, false);
        // And the index set from code checks the action.
        bar.currentIndex = 0;
        compare(bar.home.checked, true);
        compare(bar.inbox.checked, false);
        compare(buttons.map(b => b.checked), [true, false, false]);
    }

    function test_plainActions() {
        const bar = createTemporaryObject(plainActionsBar, testCase);
        waitForRendering(bar);
        compare(bar.currentIndex, -1);
        const buttons = tabs(bar);
        mouseClick(buttons[1]);
        compare(bar.last, "two");
        compare(bar.currentIndex, 1);
        verify(buttons[1].checked);
        verify(!buttons[0].checked);
    }

    function test_keyboard() {
        const bar = createTemporaryObject(barComponent, testCase);
        waitForRendering(bar);
        const buttons = tabs(bar);
        activate(buttons[0]);
        keyClick(Qt.Key_Right);
        verify(buttons[1].activeFocus);
        keyClick(Qt.Key_Return);
        compare(bar.currentIndex, 1);
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Space);
        compare(bar.currentIndex, 2);
        keyClick(Qt.Key_Right);
        verify(buttons[2].activeFocus);
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_Left);
        verify(buttons[0].activeFocus);
    }

    Component {
        id: pageTabComponent
        Q.PageTab { text: "Downloads"; checked: true }
    }

    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    }

    function contrast(a, b) {
        const la = luminance(Qt.tint(a, "transparent"));
        const lb = luminance(Qt.tint(b, "transparent"));
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    function labelWithText(item, text) {
        if (item.text === text && item.color !== undefined && item.font !== undefined && item.elide !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = labelWithText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    // The texts of the tabs read at 4.5:1 on what is drawn behind them: the label of the
    // checked tab, of one not checked, and a badge.
    function test_tabContrast_data() {
        return [
            { tag: "checked navigation tab", kind: "bar", index: 0, text: "Home" },
            { tag: "navigation tab", kind: "bar", index: 1, text: "Search" },
            { tag: "badge", kind: "bar", index: 2, text: "4" },
            { tag: "checked page tab", kind: "page", index: 0, text: "Downloads" },
        ];
    }

    function test_tabContrast(data) {
        const owner = data.kind === "bar" ? createTemporaryObject(barComponent, testCase)
                                          : createTemporaryObject(pageTabComponent, testCase);
        waitForRendering(owner);
        const tab = data.kind === "bar" ? tabs(owner)[data.index] : owner;
        compare(tab.checked, data.index === 0);
        const label = labelWithText(tab, data.text);
        verify(label, "no label " + data.text);
        // Behind the label: a point just beside its text, in the rectangle it stands on.
        const image = grabImage(tab);
        const ratio = image.width / tab.width;
        const beside = label.mapToItem(tab, -2, label.height / 2);
        const behind = image.pixel(Math.round(beside.x * ratio), Math.round(beside.y * ratio));
        const value = contrast(label.color, behind);
        verify(value >= 4.5, "contrast " + value.toFixed(2) + " of " + label.color + " on " + behind);
    }

    function test_maximumContentWidth() {
        const bar = createTemporaryObject(barComponent, testCase, { width: 1200 });
        waitForRendering(bar);
        const buttons = tabs(bar);
        const left = buttons[0].mapToItem(bar, 0, 0).x;
        const right = buttons[2].mapToItem(bar, 0, 0).x + buttons[2].width;
        fuzzyCompare(right - left, bar.maximumContentWidth, 1);
        fuzzyCompare(left, bar.width - right, 1);
    }
}
