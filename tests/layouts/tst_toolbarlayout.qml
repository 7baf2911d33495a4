import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.14 as Q

// ToolBarLayout as an application uses it: full items 100 wide, icon items and the overflow
// button 40 wide, all 30 tall, created asynchronously.
TestCase {
    id: testCase
    name: "ToolBarLayout"
    width: 500
    height: 200
    visible: true
    when: windowShown

    property int fullCreated: 0
    property int iconCreated: 0
    property real fullImplicitHeight: 30

    function cleanup() {
        fullImplicitHeight = 30;
    }

    Component {
        id: fullComponent
        Rectangle {
            property string role: "full"
            readonly property QtObject act: Q.ToolBarLayout.action
            activeFocusOnTab: true
            // Read while the item is created: the layout sets the action before bindings run.
            readonly property string textAtCreation: Q.ToolBarLayout.action.text
            width: 100
            implicitHeight: testCase.fullImplicitHeight
            Component.onCompleted: testCase.fullCreated++
        }
    }
    Component {
        id: iconComponent
        Rectangle {
            property string role: "icon"
            readonly property QtObject act: Q.ToolBarLayout.action
            activeFocusOnTab: true
            width: 40
            implicitHeight: 30
            Component.onCompleted: testCase.iconCreated++
        }
    }
    Component {
        id: moreComponent
        Rectangle {
            property string role: "more"
            activeFocusOnTab: true
            width: 40
            implicitHeight: 30
        }
    }
    Component {
        id: specialComponent
        Rectangle {
            property string role: "full"
            property bool special: true
            readonly property QtObject act: Q.ToolBarLayout.action
            width: 70
            implicitHeight: 30
        }
    }
    Component {
        id: actionComponent
        QtObject {
            property string text
            property bool visible: true
            property int displayHint: Q.DisplayHint.NoPreference
            property Component displayComponent: null
        }
    }
    Component {
        id: plainObjectComponent
        QtObject {
            property string text
        }
    }
    Component {
        id: layoutComponent
        Q.ToolBarLayout {
            fullDelegate: fullComponent
            iconDelegate: iconComponent
            moreButton: moreComponent
        }
    }
    // The layout between two other tab stops, so that Tab has to come in and leave.
    Component {
        id: tabFixtureComponent
        Item {
            property alias layout: layout
            property alias before: before
            property alias after: after
            width: 500
            height: 40
            Rectangle {
                id: before
                property string role: "before"
                width: 10
                height: 10
                activeFocusOnTab: true
            }
            Q.ToolBarLayout {
                id: layout
                y: 10
                fullDelegate: fullComponent
                iconDelegate: iconComponent
                moreButton: moreComponent
            }
            Rectangle {
                id: after
                property string role: "after"
                y: 40
                width: 10
                height: 10
                activeFocusOnTab: true
            }
        }
    }
    Component {
        id: bareLayoutComponent
        Q.ToolBarLayout {}
    }

    function makeActions(hints) {
        const names = ["a", "b", "c", "d"];
        let actions = [];
        for (let i = 0; i < hints.length; ++i) {
            actions.push(createTemporaryObject(actionComponent, testCase, { text: names[i], displayHint: hints[i] }));
        }
        return actions;
    }

    function itemFor(layout, action, role) {
        for (let i = 0; i < layout.children.length; ++i) {
            const child = layout.children[i];
            if (child.role === role && child.act === action) {
                return child;
            }
        }
        return null;
    }

    function moreButtonOf(layout) {
        for (let i = 0; i < layout.children.length; ++i) {
            if (layout.children[i].role === "more") {
                return layout.children[i];
            }
        }
        return null;
    }

    // "F" full item shown, "I" icon item shown, "-" neither, per action.
    function shownOf(layout, actions) {
        let shown = "";
        for (const action of actions) {
            const full = itemFor(layout, action, "full");
            const icon = itemFor(layout, action, "icon");
            shown += full && full.visible ? "F" : icon && icon.visible ? "I" : "-";
        }
        return shown;
    }

    function xsOf(layout, actions) {
        let xs = [];
        for (const action of actions) {
            const full = itemFor(layout, action, "full");
            const icon = itemFor(layout, action, "icon");
            if (full && full.visible) {
                xs.push(full.x);
            } else if (icon && icon.visible) {
                xs.push(icon.x);
            }
        }
        return xs;
    }

    function textsOf(objects) {
        return objects.map(o => o.text);
    }

    function createLayout(properties) {
        const layout = createTemporaryObject(layoutComponent, testCase, properties);
        verify(layout);
        return layout;
    }

    function test_fit_data() {
        const keep = Q.DisplayHint.KeepVisible;
        const hide = Q.DisplayHint.AlwaysHide;
        return [
            { tag: "exactly fits", width: 300, hints: [0, 0, 0], shown: "FFF", xs: [0, 100, 200], moreX: -1, visibleWidth: 300, hidden: [] },
            { tag: "one short", width: 299, hints: [0, 0, 0], shown: "FF-", xs: [0, 100], moreX: 259, visibleWidth: 240, hidden: ["c"] },
            { tag: "kept as icon", width: 299, hints: [0, 0, keep], shown: "FFI", xs: [0, 100, 200], moreX: -1, visibleWidth: 240, hidden: [] },
            { tag: "kept makes room", width: 150, hints: [0, 0, keep], shown: "--F", xs: [0], moreX: 110, visibleWidth: 140, hidden: ["b", "a"] },
            { tag: "always hide first", width: 150, hints: [0, hide, 0], shown: "F--", xs: [0], moreX: 110, visibleWidth: 140, hidden: ["b", "c"] },
            { tag: "centred", width: 250, hints: [0, 0, 0], alignment: Qt.AlignHCenter, shown: "F--", xs: [75], moreX: 210, visibleWidth: 140, hidden: ["b", "c"] },
            { tag: "right to left", width: 299, hints: [0, 0, 0], direction: Qt.RightToLeft, shown: "FF-", xs: [199, 99], moreX: 0, visibleWidth: 240, hidden: ["c"] },
        ];
    }

    function test_fit(data) {
        const actions = makeActions(data.hints);
        const layout = createLayout({
            width: data.width,
            actions: actions,
            alignment: data.alignment !== undefined ? data.alignment : Qt.AlignLeft,
            layoutDirection: data.direction !== undefined ? data.direction : Qt.LeftToRight,
        });
        tryCompare(layout, "visibleWidth", data.visibleWidth);
        compare(shownOf(layout, actions), data.shown);
        compare(xsOf(layout, actions), data.xs);
        compare(textsOf(layout.hiddenActions), data.hidden);
        const more = moreButtonOf(layout);
        compare(more.visible, data.moreX >= 0);
        if (data.moreX >= 0) {
            compare(more.x, data.moreX);
        }
        compare(layout.minimumWidth, 40);
    }

    // The row follows the width: shrink into the overflow and grow back out of it.
    function test_followsWidth() {
        const actions = makeActions([0, 0, 0]);
        const layout = createLayout({ width: 300, actions: actions });
        tryCompare(layout, "visibleWidth", 300);
        layout.width = 150;
        tryCompare(layout, "visibleWidth", 140);
        compare(shownOf(layout, actions), "F--");
        compare(layout.implicitWidth, 300);
        layout.width = 400;
        tryCompare(layout, "visibleWidth", 300);
        compare(shownOf(layout, actions), "FFF");
        compare(layout.hiddenActions.length, 0);
        verify(!moreButtonOf(layout).visible);
    }

    function test_hintsAndVisibilityChange() {
        const actions = makeActions([0, 0, 0]);
        const layout = createLayout({ width: 300, actions: actions });
        tryCompare(layout, "visibleWidth", 300);

        // An invisible action takes no space and is not listed as hidden.
        actions[1].visible = false;
        tryCompare(layout, "visibleWidth", 200);
        compare(shownOf(layout, actions), "F-F");
        compare(xsOf(layout, actions), [0, 100]);
        compare(layout.hiddenActions.length, 0);

        actions[1].visible = true;
        actions[0].displayHint = Q.DisplayHint.IconOnly;
        tryCompare(layout, "visibleWidth", 240);
        compare(shownOf(layout, actions), "IFF");

        // Two items and the overflow button: still 240 wide.
        actions[0].displayHint = Q.DisplayHint.AlwaysHide;
        tryVerify(() => shownOf(layout, actions) === "-FF");
        compare(layout.visibleWidth, 240);
        compare(textsOf(layout.hiddenActions), ["a"]);
        verify(moreButtonOf(layout).visible);
    }

    // Any object will do as an action: one without "visible" and "displayHint" is always shown.
    function test_plainObjectAction() {
        const action = createTemporaryObject(plainObjectComponent, testCase, { text: "plain" });
        const layout = createLayout({ width: 300, actions: [action] });
        tryCompare(layout, "visibleWidth", 100);
        compare(itemFor(layout, action, "full").textAtCreation, "plain");
    }

    function test_displayComponent() {
        const actions = makeActions([0, 0]);
        actions[1].displayComponent = specialComponent;
        const layout = createLayout({ width: 300, actions: actions });
        tryCompare(layout, "visibleWidth", 170);
        verify(itemFor(layout, actions[1], "full").special);
        verify(!itemFor(layout, actions[0], "full").special);
        verify(itemFor(layout, actions[1], "icon"));
    }

    function test_heightMode_data() {
        return [
            { tag: "constrain", mode: Q.ToolBarLayout.ConstrainIfLarger, implicitHeight: 30, height: 30, y: 10 },
            { tag: "constrain larger", mode: Q.ToolBarLayout.ConstrainIfLarger, implicitHeight: 70, height: 50, y: 0 },
            { tag: "fill", mode: Q.ToolBarLayout.AlwaysFill, implicitHeight: 30, height: 50, y: 0 },
            { tag: "center", mode: Q.ToolBarLayout.AlwaysCenter, implicitHeight: 30, height: 30, y: 10 },
        ];
    }

    function test_heightMode(data) {
        testCase.fullImplicitHeight = data.implicitHeight;
        const actions = makeActions([0]);
        const layout = createLayout({ width: 300, height: 50, heightMode: data.mode, actions: actions });
        tryCompare(layout, "visibleWidth", 100);
        const full = itemFor(layout, actions[0], "full");
        compare(full.height, data.height);
        compare(full.y, data.y);
        compare(layout.implicitHeight, 50);
    }

    // Clearing the list only hides the delegates; the same actions come back without any new
    // item being created.
    function test_refillReusesDelegates() {
        const actions = makeActions([0, 0, 0]);
        const layout = createLayout({ width: 300, actions: actions });
        tryCompare(layout, "visibleWidth", 300);
        const fullBefore = testCase.fullCreated;
        const iconBefore = testCase.iconCreated;
        const firstItem = itemFor(layout, actions[0], "full");

        layout.actions = [];
        tryCompare(layout, "visibleWidth", 0);
        compare(shownOf(layout, actions), "---");
        layout.actions = actions;
        tryCompare(layout, "visibleWidth", 300);
        compare(shownOf(layout, actions), "FFF");
        compare(testCase.fullCreated, fullBefore);
        compare(testCase.iconCreated, iconBefore);
        verify(itemFor(layout, actions[0], "full") === firstItem);
    }

    // Emptied, the toolbar reports an empty row: no width left over from the last pass, no
    // hidden actions and no overflow button.
    function test_emptiedToolbarResets() {
        const actions = makeActions([0, 0, 0]);
        const layout = createLayout({ width: 150, actions: actions });
        tryCompare(layout, "visibleWidth", 140);
        compare(layout.hiddenActions.length, 2);
        const more = moreButtonOf(layout);
        verify(more.visible);

        const hiddenSpy = createTemporaryObject(signalSpyComponent, testCase, { target: layout, signalName: "hiddenActionsChanged" });
        layout.actions = [];
        tryCompare(layout, "visibleWidth", 0);
        compare(layout.hiddenActions.length, 0);
        verify(hiddenSpy.count > 0);
        verify(!more.visible);
        compare(layout.implicitWidth, 0);
        compare(layout.actions.length, 0);
    }

    // Only the layout decides which item shows: a change from elsewhere is undone at once.
    function test_visibilityIsTheLayouts() {
        const actions = makeActions([0, 0, 0]);
        const layout = createLayout({ width: 299, actions: actions });
        tryCompare(layout, "visibleWidth", 240);
        const shownItem = itemFor(layout, actions[0], "full");
        shownItem.visible = false;
        verify(shownItem.visible);
        const hiddenItem = itemFor(layout, actions[2], "full");
        hiddenItem.visible = true;
        verify(!hiddenItem.visible);
        const more = moreButtonOf(layout);
        more.visible = false;
        verify(more.visible);
    }

    function test_destroyedAction() {
        const actions = makeActions([0, 0, 0]);
        const layout = createLayout({ width: 150, actions: actions });
        tryCompare(layout, "visibleWidth", 140);
        compare(textsOf(layout.hiddenActions), ["b", "c"]);
        actions[2].destroy();
        tryVerify(() => layout.actions.length === 2);
        compare(textsOf(layout.hiddenActions), ["b"]);
        tryCompare(layout, "visibleWidth", 140);
        compare(shownOf(layout, actions.slice(0, 2)), "F-");
    }

    function test_missingComponents() {
        const message = "ToolBarLayout: Unable to layout, required properties are not set";
        ignoreWarning(message);
        const layout = createTemporaryObject(bareLayoutComponent, testCase, { width: 200 });
        layout.actions = makeActions([0]);
        waitForItemPolished(layout);
        // Every pass says it again.
        ignoreWarning(message);
        layout.width = 300;
        waitForItemPolished(layout);
        ignoreWarning(message);
        layout.fullDelegate = fullComponent;
        waitForItemPolished(layout);
        compare(layout.children.length, 0);
        compare(layout.visibleWidth, 0);
    }

    function test_brokenDelegate() {
        const broken = Qt.createComponent("data/tst_toolbarlayout/BrokenDelegate.qml");
        compare(broken.status, Component.Error);
        ignoreWarning("Could not create delegate for ToolBarLayout");
        ignoreWarning(new RegExp("BrokenDelegate\\.qml:\\d+:\\d+: "));
        const actions = makeActions([0]);
        const layout = createLayout({ width: 300, fullDelegate: broken, actions: actions });
        // The icon item and the overflow button still arrive, but nothing is laid out.
        tryVerify(() => itemFor(layout, actions[0], "icon") !== null && moreButtonOf(layout) !== null);
        waitForItemPolished(layout);
        compare(itemFor(layout, actions[0], "full"), null);
        verify(!itemFor(layout, actions[0], "icon").visible);
        verify(!moreButtonOf(layout).visible);
        compare(layout.visibleWidth, 0);
        compare(layout.implicitWidth, 0);
    }

    function tabStopName(item) {
        if (!item)
            return "none";
        return item.role === "full" ? item.act.text : item.role === "icon" ? item.act.text + " (icon)" : item.role;
    }

    function test_tabOrder_data() {
        const keep = Q.DisplayHint.KeepVisible;
        const hide = Q.DisplayHint.AlwaysHide;
        return [
            { tag: "left to right", width: 400, hints: [0, 0, 0], order: ["a", "b", "c"] },
            { tag: "left to right, overflow", width: 299, hints: [0, 0, 0], order: ["a", "b", "more"] },
            { tag: "left to right, kept as icon", width: 299, hints: [0, 0, keep], order: ["a", "b", "c (icon)"] },
            { tag: "left to right, always hidden", width: 400, hints: [0, hide, 0], order: ["a", "c", "more"] },
            { tag: "left to right, right aligned, overflow", width: 299, hints: [0, 0, 0], alignment: Qt.AlignRight, order: ["a", "b", "more"] },
            { tag: "right to left", width: 400, hints: [0, 0, 0], direction: Qt.RightToLeft, order: ["a", "b", "c"] },
            { tag: "right to left, overflow", width: 299, hints: [0, 0, 0], direction: Qt.RightToLeft, order: ["a", "b", "more"] },
            { tag: "right to left, always hidden", width: 400, hints: [0, hide, 0], direction: Qt.RightToLeft, order: ["a", "c", "more"] },
            // The delegates of a first list are reused in another order.
            { tag: "reordered", width: 400, hints: [0, 0, 0], reorder: [2, 0, 1], order: ["c", "a", "b"] },
            { tag: "reordered, right to left, overflow", width: 299, hints: [0, 0, 0], direction: Qt.RightToLeft, reorder: [2, 1, 0],
              order: ["c", "b", "more"] },
            // Actions that arrive after the overflow button was made.
            { tag: "appended", width: 299, hints: [0, 0, 0, 0], first: 1, order: ["a", "b", "more"] },
        ];
    }

    // Tab visits the shown items in the order the row reads (mirrored in right to left), then
    // the overflow button, whatever order the items were made in; hidden items are skipped.
    function test_tabOrder(data) {
        const rtl = data.direction === Qt.RightToLeft;
        let actions = makeActions(data.hints);
        const fixture = createTemporaryObject(tabFixtureComponent, testCase);
        verify(fixture);
        const layout = fixture.layout;
        layout.width = data.width;
        layout.alignment = data.alignment !== undefined ? data.alignment : Qt.AlignLeft;
        layout.layoutDirection = rtl ? Qt.RightToLeft : Qt.LeftToRight;
        if (data.first !== undefined) {
            layout.actions = actions.slice(0, data.first);
            tryVerify(() => moreButtonOf(layout) !== null && layout.visibleWidth > 0);
        }
        if (data.reorder !== undefined) {
            layout.actions = actions;
            tryVerify(() => layout.visibleWidth > 0);
            actions = data.reorder.map(i => actions[i]);
        }
        layout.actions = actions;

        // What a reader sees: the shown items sorted along the row's direction.
        const readingOrder = () => {
            const shown = [];
            for (let i = 0; i < layout.children.length; ++i) {
                if (layout.children[i].visible)
                    shown.push(layout.children[i]);
            }
            return shown.sort((a, b) => rtl ? b.x - a.x : a.x - b.x).map(tabStopName);
        };
        tryVerify(() => String(readingOrder()) === String(data.order), 5000, "the row as laid out: " + readingOrder());

        fixture.before.forceActiveFocus();
        verify(fixture.before.activeFocus);
        const visited = [];
        for (let i = 0; i < data.order.length + 1; ++i) {
            keyClick(Qt.Key_Tab);
            visited.push(tabStopName(testCase.Window.activeFocusItem));
        }
        compare(visited, data.order.concat(["after"]));
        // And back.
        const back = [];
        for (let i = 0; i < data.order.length + 1; ++i) {
            keyClick(Qt.Key_Backtab);
            back.push(tabStopName(testCase.Window.activeFocusItem));
        }
        compare(back, data.order.slice().reverse().concat(["before"]));
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
