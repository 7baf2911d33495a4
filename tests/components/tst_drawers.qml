import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// The drawers in a window of their own that offers what an application window does (wideScreen,
// a page stack with a current page), driven by touch, mouse and keys.
TestCase {
    id: testCase
    name: "Drawers"
    when: windowShown

    // Wide and narrow for the window's rule (wider than 60 grid units), whatever the font.
    readonly property int wideWidth: Q.Units.gridUnit * 70
    readonly property int narrowWidth: 400

    // A window with the shape of the module's application window, without depending on it.
    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            id: window
            property bool wideScreen: window.width > Q.Units.gridUnit * 60
            property QtObject pageStack: QtObject {
                property Item currentItem: null
            }
            property alias field: field
            width: 400
            height: 600

            QQC2.TextField {
                id: field
                anchors.centerIn: parent
                focus: true
            }
        }
    }

    Component {
        id: globalDrawerComponent
        Q.GlobalDrawer {
            id: drawer
            property var triggeredTexts: []
            title: "Notes"
            actions: [
                Q.Action {
                    text: "New"
                    icon.name: "list-add"
                    onTriggered: drawer.triggeredTexts = drawer.triggeredTexts.concat(["New"])
                },
                Q.Action {
                    text: "Share"
                    icon.name: "document-open"
                    Q.Action {
                        text: "By mail"
                        onTriggered: drawer.triggeredTexts = drawer.triggeredTexts.concat(["By mail"])
                    }
                    Q.Action {
                        text: "As a link"
                        onTriggered: drawer.triggeredTexts = drawer.triggeredTexts.concat(["As a link"])
                    }
                },
                Q.Action {
                    text: "Hidden"
                    visible: false
                },
                Q.Action {
                    text: "Settings"
                    icon.name: "configure"
                    onTriggered: drawer.triggeredTexts = drawer.triggeredTexts.concat(["Settings"])
                }
            ]
        }
    }

    Component {
        id: contextDrawerComponent
        Q.ContextDrawer {}
    }

    Component {
        id: pageComponent
        Item {
            property var contextualActions: []
        }
    }

    Component {
        id: plainItemComponent
        Item {}
    }

    Component {
        id: actionComponent
        Q.Action {
            property int triggerCount: 0
            onTriggered: ++triggerCount
        }
    }

    Component {
        id: splitComponent
        Q.SplitDrawer {
            anchors.fill: parent
            drawer: QQC2.Button {
                text: "In the panel"
            }
            content: QQC2.Button {
                text: "Content"
            }
        }
    }

    // --- helpers ---
    //
    // A test ends only once its drawers finished sliding: Qt Quick Controls leaks a little of a
    // Drawer that is destroyed during its exit transition, which the sanitizer run would report.

    function createWindow(properties) {
        const window = createTemporaryObject(windowComponent, testCase, properties || {});
        verify(window);
        // Shown once sized, so that the first width is the one the test asked for.
        window.visible = true;
        window.requestActivate();
        tryVerify(function() { return window.active; });
        window.field.forceActiveFocus();
        tryVerify(function() { return window.field.activeFocus; });
        return window;
    }

    function createDrawer(component, window, properties) {
        const drawer = createTemporaryObject(component, window.contentItem, properties || {});
        verify(drawer);
        waitForRendering(window.contentItem);
        return drawer;
    }

    // The visible rows of a drawer's menu, in the order they are laid out.
    function menuRows(drawer) {
        const rows = [];
        const visit = function(item) {
            if (!item.visible) {
                return;
            }
            if (item.hasOwnProperty("hasChildren") && item.hasOwnProperty("back")) {
                rows.push(item);
            }
            for (let i = 0; i < item.children.length; ++i) {
                visit(item.children[i]);
            }
        };
        visit(drawer.contentItem);
        return rows;
    }

    function rowTexts(drawer) {
        return menuRows(drawer).map(function(row) { return row.text; });
    }

    function row(drawer, text) {
        // Rows of a level just opened are placed at the layout's next polish.
        const rows = menuRows(drawer);
        for (let i = 0; i < rows.length; ++i) {
            for (let layout = rows[i].parent; layout && layout !== drawer.contentItem; layout = layout.parent) {
                waitForItemPolished(layout);
            }
        }
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].text === text) {
                return rows[i];
            }
        }
        fail("no row \"" + text + "\" among " + JSON.stringify(rowTexts(drawer)));
        return null;
    }

    function handleOf(drawer) {
        const overlay = drawer.parent;
        for (let i = 0; i < overlay.children.length; ++i) {
            const loader = overlay.children[i];
            if (loader.item && loader.item.hasOwnProperty("drawer") && loader.item.drawer === drawer) {
                return loader.item;
            }
        }
        return null;
    }

    // Escape reaches a popup as a shortcut, which needs the window to be the focus window; the
    // suite's other test windows on the same display may have taken it meanwhile.
    function pressEscape(window) {
        window.requestActivate();
        tryVerify(function() { return window.active; });
        keyClick(Qt.Key_Escape);
    }

    function openFromCode(drawer) {
        drawer.open();
        tryCompare(drawer, "position", 1);
        tryCompare(drawer, "opened", true);
    }

    function swipe(window, fromX, toX) {
        const sequence = touchEvent(window.contentItem);
        const y = window.height / 2;
        sequence.press(0, window.contentItem, fromX, y).commit();
        const steps = 30;
        for (let i = 1; i <= steps; ++i) {
            sequence.move(0, window.contentItem, fromX + (toX - fromX) * i / steps, y).commit();
            wait(5);
        }
        sequence.release(0, window.contentItem, toX, y).commit();
    }

    // --- GlobalDrawer ---

    function test_globalOpen_data() {
        return [
            { tag: "swipe from the left edge", how: "swipe", rtl: false },
            { tag: "swipe from the right edge, right to left", how: "swipe", rtl: true },
            { tag: "handle", how: "handle", rtl: false },
            { tag: "handle, right to left", how: "handle", rtl: true },
            { tag: "code", how: "code", rtl: false },
            { tag: "drawerOpen", how: "drawerOpen", rtl: false },
        ];
    }

    function test_globalOpen(data) {
        const window = createWindow();
        window.contentItem.LayoutMirroring.enabled = data.rtl;
        const drawer = createDrawer(globalDrawerComponent, window);
        compare(drawer.edge, data.rtl ? Qt.RightEdge : Qt.LeftEdge);
        compare(drawer.modal, true);
        compare(drawer.drawerOpen, false);
        compare(drawer.visible, false);

        const handle = handleOf(drawer);
        verify(handle, "a modal drawer has a handle");
        verify(handle.visible);
        compare(handle.Accessible.name, "Open drawer");
        // The handle hugs the drawer's edge, near the bottom of the window.
        if (data.rtl) {
            verify(handle.x + handle.width > window.width - Q.Units.gridUnit, "handle at the right: " + handle.x);
        } else {
            verify(handle.x < Q.Units.gridUnit, "handle at the left: " + handle.x);
        }
        verify(handle.y > window.height / 2);

        switch (data.how) {
        case "swipe":
            if (data.rtl) {
                swipe(window, window.width - 1, window.width - drawer.width);
            } else {
                swipe(window, 0, drawer.width);
            }
            break;
        case "handle":
            mouseClick(handle);
            break;
        case "code":
            drawer.open();
            break;
        case "drawerOpen":
            drawer.drawerOpen = true;
            break;
        }
        tryCompare(drawer, "position", 1);
        tryCompare(drawer, "opened", true);
        compare(drawer.drawerOpen, true);
        compare(drawer.peeking, false);
        compare(drawer.animating, false);
        // The handle moved out with the drawer's edge and now closes it.
        if (data.rtl) {
            fuzzyCompare(handle.x + handle.width, window.width - drawer.width - Q.Units.smallSpacing, 1);
        } else {
            fuzzyCompare(handle.x, drawer.width + Q.Units.smallSpacing, 1);
        }
        compare(handle.Accessible.name, "Close drawer");

        // The keyboard focus went into the drawer, to the first row.
        const first = menuRows(drawer)[0];
        compare(first.text, "New");
        verify(first.activeFocus, "focus in the drawer, on " + window.activeFocusItem);

        // Escape closes it and gives the focus back.
        pressEscape(window);
        tryCompare(drawer, "position", 0);
        compare(drawer.drawerOpen, false);
        tryVerify(function() { return window.field.activeFocus; });
    }

    function test_swipePeeks() {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window);
        const sequence = touchEvent(window.contentItem);
        const y = window.height / 2;
        sequence.press(0, window.contentItem, 0, y).commit();
        for (let x = 5; x <= drawer.width / 3; x += 5) {
            sequence.move(0, window.contentItem, x, y).commit();
            wait(5);
        }
        verify(drawer.position > 0 && drawer.position < 1, "position " + drawer.position);
        compare(drawer.peeking, true);
        compare(drawer.drawerOpen, true);
        // Hold still, then let go short of half-way: the drawer slides back.
        wait(300);
        sequence.move(0, window.contentItem, drawer.width / 3 - 1, y).commit();
        wait(300);
        sequence.release(0, window.contentItem, drawer.width / 3 - 1, y).commit();
        tryCompare(drawer, "visible", false);
        compare(drawer.position, 0);
        compare(drawer.peeking, false);
        compare(drawer.drawerOpen, false);
    }

    function test_rows() {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window);
        openFromCode(drawer);
        // The hidden action has no row; a row with sub-actions shows the arrow.
        compare(rowTexts(drawer), ["New", "Share", "Settings"]);
        compare(row(drawer, "Share").hasChildren, true);
        compare(row(drawer, "New").hasChildren, false);
        compare(row(drawer, "New").Accessible.role, Accessible.MenuItem);
        compare(row(drawer, "New").Accessible.name, "New");
        // Hiding an action takes its row away at once.
        drawer.actions[0].visible = false;
        compare(rowTexts(drawer), ["Share", "Settings"]);
        drawer.actions[2].visible = true;
        compare(rowTexts(drawer), ["Share", "Hidden", "Settings"]);
    }

    function test_subLevel_data() {
        return [
            { tag: "mouse", input: "mouse" },
            { tag: "Enter", input: "enter" },
            { tag: "Space", input: "space" },
        ];
    }

    function test_subLevel(data) {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window);
        openFromCode(drawer);
        const activate = function(item) {
            if (data.input === "mouse") {
                mouseClick(item);
                return;
            }
            item.forceActiveFocus(Qt.TabFocusReason);
            keyClick(data.input === "enter" ? Qt.Key_Return : Qt.Key_Space);
        };

        activate(row(drawer, "Share"));
        compare(drawer.currentSubMenu, drawer.actions[1]);
        compare(rowTexts(drawer), ["Back", "By mail", "As a link"]);
        verify(row(drawer, "Back").back);
        verify(row(drawer, "Back").activeFocus, "the back row takes the focus");
        compare(drawer.triggeredTexts, [], "opening a level triggers nothing");
        compare(drawer.opened, true);

        activate(row(drawer, "Back"));
        compare(drawer.currentSubMenu, null);
        compare(rowTexts(drawer), ["New", "Share", "Settings"]);

        activate(row(drawer, "Settings"));
        compare(drawer.triggeredTexts, ["Settings"]);
        // A modal drawer closes once an action ran.
        tryCompare(drawer, "visible", false);
    }

    function test_keyboardOrder() {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window);
        openFromCode(drawer);
        verify(row(drawer, "New").activeFocus);
        keyClick(Qt.Key_Tab);
        verify(row(drawer, "Share").activeFocus, "Tab reaches the next row");
        keyClick(Qt.Key_Down);
        verify(row(drawer, "Settings").activeFocus, "Down reaches the next row");
        keyClick(Qt.Key_Up);
        verify(row(drawer, "Share").activeFocus);
        // Right opens the sub-level, Left goes back.
        keyClick(Qt.Key_Right);
        compare(drawer.currentSubMenu, drawer.actions[1]);
        keyClick(Qt.Key_Left);
        compare(drawer.currentSubMenu, null);
    }

    function test_resetMenuOnTriggered_data() {
        return [
            { tag: "reset", reset: true },
            { tag: "keep the level", reset: false },
        ];
    }

    function test_resetMenuOnTriggered(data) {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window, { resetMenuOnTriggered: data.reset });
        openFromCode(drawer);
        mouseClick(row(drawer, "Share"));
        compare(drawer.currentSubMenu, drawer.actions[1]);
        mouseClick(row(drawer, "As a link"));
        compare(drawer.triggeredTexts, ["As a link"]);
        tryCompare(drawer, "visible", false);
        compare(drawer.currentSubMenu, data.reset ? null : drawer.actions[1]);
        openFromCode(drawer);
        compare(rowTexts(drawer), data.reset ? ["New", "Share", "Settings"] : ["Back", "By mail", "As a link"]);

        drawer.resetMenu();
        compare(drawer.currentSubMenu, null);
        compare(rowTexts(drawer), ["New", "Share", "Settings"]);
    }

    function test_mnemonic() {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window);
        openFromCode(drawer);
        const settings = row(drawer, "Settings");
        // Alt shows the letter each row claimed; Alt with it triggers the row.
        keyPress(Qt.Key_Alt);
        const underlined = /<u>(.)<\/u>/.exec(settings.Q.MnemonicData.richTextLabel);
        keyRelease(Qt.Key_Alt);
        verify(underlined, "a letter of " + settings.Q.MnemonicData.richTextLabel);
        keyClick(underlined[1].toLowerCase(), Qt.AltModifier);
        compare(drawer.triggeredTexts, ["Settings"]);
        tryCompare(drawer, "visible", false);
        // Rows of a closed drawer claim no letter.
        compare(settings.Q.MnemonicData.enabled, false);
    }

    function test_sidebar() {
        const window = createWindow({ width: testCase.wideWidth });
        verify(window.wideScreen);
        const drawer = createDrawer(globalDrawerComponent, window, { modal: false, collapsible: true });
        // A sidebar is open from the start, without handle, dim or focus grab, and stays open.
        tryCompare(drawer, "position", 1);
        compare(drawer.drawerOpen, true);
        compare(handleOf(drawer), null);
        compare(drawer.interactive, false);
        compare(drawer.Q.Theme.colorSet, Q.Theme.Window);
        verify(window.field.activeFocus, "the sidebar left the focus where it was, not on " + window.activeFocusItem);
        mouseClick(window.contentItem, window.width - 10, 10);
        wait(50);
        compare(drawer.visible, true);
        // Its rows are in the window's Tab chain.
        window.field.forceActiveFocus();
        for (let i = 0; i < 4 && !row(drawer, "New").activeFocus; ++i) {
            keyClick(Qt.Key_Tab);
        }
        verify(row(drawer, "New").activeFocus, "Tab reaches the sidebar, not " + window.activeFocusItem);
        mouseClick(row(drawer, "New"));
        compare(drawer.triggeredTexts, ["New"]);
        compare(drawer.visible, true, "a sidebar stays open after an action");

        // Turned modal (the window narrowed), it closes and becomes a drawer with a handle.
        drawer.modal = true;
        tryCompare(drawer, "visible", false);
        verify(handleOf(drawer));
        compare(drawer.interactive, true);
        drawer.modal = false;
        tryCompare(drawer, "position", 1);
    }

    function test_collapsedRail() {
        const window = createWindow({ width: testCase.wideWidth });
        const drawer = createDrawer(globalDrawerComponent, window, { modal: false, collapsible: true });
        tryCompare(drawer, "position", 1);
        const expandedWidth = drawer.width;
        verify(expandedWidth > drawer.collapsedSize);
        compare(rowTexts(drawer), ["New", "Share", "Settings", "Collapse sidebar"]);

        mouseClick(row(drawer, "Collapse sidebar"));
        compare(drawer.collapsed, true);
        tryCompare(drawer, "width", drawer.collapsedSize);
        tryCompare(drawer, "animating", false);
        // Icons only: the labels are gone and the banner with them; the rows keep their names.
        const newRow = row(drawer, "New");
        verify(newRow.collapsed);
        compare(newRow.Accessible.name, "New");
        compare(newRow.Q.MnemonicData.enabled, false);
        compare(newRow.width, drawer.collapsedSize - drawer.leftPadding - drawer.rightPadding);
        // The icon sits in the middle of the rail.
        const icon = newRow.contentItem.children[1];
        const iconCentre = icon.mapToItem(null, icon.width / 2, 0).x;
        fuzzyCompare(iconCentre, (drawer.collapsedSize - 1) / 2, 1.5);
        // A tool tip names the row under the mouse.
        mouseMove(newRow, newRow.width / 2, newRow.height / 2);
        tryCompare(newRow.QQC2.ToolTip, "visible", true);
        compare(newRow.QQC2.ToolTip.text, "New");
        // Still a working menu.
        mouseClick(newRow);
        compare(drawer.triggeredTexts, ["New"]);

        mouseClick(row(drawer, "Expand sidebar"));
        compare(drawer.collapsed, false);
        tryCompare(drawer, "width", expandedWidth);
    }

    Component {
        id: decoratedDrawerComponent
        Q.GlobalDrawer {
            property alias headerItem: headerItem
            property alias topItem: topItem
            property alias contentItemBelow: contentItemBelow
            modal: false
            collapsible: true
            actions: [
                Q.Action { text: "New"; icon.name: "list-add" }
            ]
            header: QQC2.ToolBar {
                QQC2.Label {
                    id: headerItem
                    text: "Header"
                }
            }
            topContent: QQC2.Button {
                id: topItem
                text: "Top"
            }
            QQC2.Button {
                id: contentItemBelow
                text: "Below"
            }
        }
    }

    function visibleText(root, text) {
        if (!root.visible) {
            return null;
        }
        if (root.text === text) {
            return root;
        }
        for (let i = 0; i < root.children.length; ++i) {
            const found = visibleText(root.children[i], text);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function test_banner_data() {
        return [
            { tag: "title", properties: { title: "Notes" }, banner: true },
            { tag: "title icon only", properties: { titleIcon: "document-edit" }, banner: true },
            { tag: "nothing to show", properties: {}, banner: false },
            { tag: "hidden", properties: { title: "Notes", bannerVisible: false }, banner: false },
            { tag: "collapsed", properties: { title: "Notes", collapsed: true }, banner: false },
        ];
    }

    // The banner, the header, the top content and the content, expanded and collapsed.
    function test_banner(data) {
        const window = createWindow({ width: testCase.wideWidth });
        const drawer = createDrawer(decoratedDrawerComponent, window, data.properties);
        tryCompare(drawer, "position", 1);
        compare(drawer.bannerVisible, data.properties.bannerVisible === undefined
                                      ? data.properties.title !== undefined || data.properties.titleIcon !== undefined
                                      : data.properties.bannerVisible);
        if (data.properties.title) {
            compare(visibleText(drawer.contentItem, "Notes") !== null, data.banner);
        }
        const collapsed = !!data.properties.collapsed;
        compare(drawer.headerItem.visible, !collapsed);
        compare(drawer.topItem.visible, !collapsed);
        compare(drawer.contentItemBelow.visible, !collapsed);
        if (!collapsed) {
            // Top to bottom: header, top content, the rows, the content.
            const y = function(item) { return item.mapToItem(null, 0, 0).y; };
            waitForItemPolished(drawer.contentItem);
            verify(y(drawer.headerItem) < y(drawer.topItem));
            verify(y(drawer.topItem) < y(row(drawer, "New")));
            verify(y(row(drawer, "New")) < y(drawer.contentItemBelow));
        }
        drawer.showHeaderWhenCollapsed = true;
        compare(drawer.headerItem.visible, true);
    }

    function test_colours_data() {
        return [
            { tag: "narrow and modal", width: testCase.narrowWidth, modal: true, colorSet: Q.Theme.Complementary },
            { tag: "wide and modal", width: testCase.wideWidth, modal: true, colorSet: Q.Theme.Window },
            { tag: "wide sidebar", width: testCase.wideWidth, modal: false, colorSet: Q.Theme.Window },
        ];
    }

    // The drawer's colour set reaches its background, its rows and Qt Quick Controls inside it.
    function test_colours(data) {
        const window = createWindow({ width: data.width });
        const drawer = createDrawer(globalDrawerComponent, window, { modal: data.modal });
        openFromCode(drawer);
        compare(drawer.Q.Theme.colorSet, data.colorSet, "wideScreen " + window.wideScreen + " width " + window.width + " gu " + Q.Units.gridUnit + " drawer sees " + drawer.QQC2.ApplicationWindow.window.wideScreen + " " + (drawer.QQC2.ApplicationWindow.window === window));
        compare(drawer.background.color, drawer.Q.Theme.backgroundColor);
        compare(drawer.palette.window, drawer.Q.Theme.backgroundColor);
        compare(drawer.palette.windowText, drawer.Q.Theme.textColor);
        const label = row(drawer, "New").contentItem.children[2];
        compare(label.color, drawer.Q.Theme.textColor);
        // Under the Material style its attached colours carry the theme too.
        compare(drawer.Material.foreground, drawer.Q.Theme.textColor);
        compare(drawer.Material.background, drawer.Q.Theme.backgroundColor);
        compare(drawer.Material.accent, drawer.Q.Theme.highlightColor);
        compare(drawer.Material.theme, data.colorSet === Q.Theme.Complementary ? Material.Dark : Material.Light);
        if (data.colorSet === Q.Theme.Complementary) {
            verify(Qt.colorEqual(drawer.Q.Theme.backgroundColor, "#31363b"), "dark drawer: " + drawer.Q.Theme.backgroundColor);
        }
    }

    // --- OverlayDrawer ---

    Component {
        id: overlayDrawerComponent
        Q.OverlayDrawer {
            handleClosedIcon.source: "go-next"
            handleOpenIcon.source: "go-previous"
            contentItem: QQC2.Button {
                text: "Inside"
                focus: true
            }
        }
    }

    function test_overlayHandle_data() {
        return [
            { tag: "shown", properties: {}, handle: true },
            { tag: "handleVisible false", properties: { handleVisible: false }, handle: false },
            { tag: "disabled", properties: { enabled: false }, handle: false },
            { tag: "not interactive", properties: { interactive: false }, handle: false },
            { tag: "sidebar", properties: { modal: false }, handle: false },
        ];
    }

    function test_overlayHandle(data) {
        const window = createWindow();
        const drawer = createDrawer(overlayDrawerComponent, window, data.properties);
        const handle = handleOf(drawer);
        compare(handle !== null, data.handle);
        if (!data.handle) {
            return;
        }
        // The handle shows the icon for the drawer's state, and keeps the mouse's click.
        compare(handle.contentItem.source, "go-next");
        mouseClick(handle);
        tryCompare(drawer, "opened", true);
        compare(handle.contentItem.source, "go-previous");
        verify(drawer.contentItem.activeFocus, "the drawer's content took the focus");
        // A tap on the dimmed window closes it.
        mouseClick(window.contentItem, window.width - 10, 10);
        tryCompare(drawer, "position", 0);
        compare(handle.contentItem.source, "go-next");
        tryVerify(function() { return window.field.activeFocus; });
    }

    // The handle is a button in the window's Tab chain, Space opens the drawer with it.
    function test_handleKeyboard() {
        const window = createWindow();
        const drawer = createDrawer(overlayDrawerComponent, window);
        const handle = handleOf(drawer);
        for (let i = 0; i < 3 && !handle.activeFocus; ++i) {
            keyClick(Qt.Key_Tab);
        }
        verify(handle.activeFocus, "Tab reaches the handle");
        compare(handle.Accessible.role, Accessible.Button);
        keyClick(Qt.Key_Space);
        tryCompare(drawer, "opened", true);
        verify(drawer.contentItem.activeFocus);
    }

    function test_disabledDrawerIgnoresSwipes() {
        const window = createWindow();
        const drawer = createDrawer(overlayDrawerComponent, window, { enabled: false });
        swipe(window, 0, drawer.width);
        wait(50);
        compare(drawer.visible, false);
        compare(drawer.drawerOpen, false);
        drawer.enabled = true;
        swipe(window, 0, drawer.width);
        tryCompare(drawer, "opened", true);
        compare(drawer.drawerOpen, true);
    }

    // --- ContextDrawer ---

    function test_contextDrawer() {
        const window = createWindow();
        const rename = createTemporaryObject(actionComponent, testCase, { text: "Rename" });
        const remove = createTemporaryObject(actionComponent, testCase, { text: "Delete" });
        const withActions = createTemporaryObject(pageComponent, window.contentItem, { contextualActions: [rename, remove] });
        const withNone = createTemporaryObject(pageComponent, window.contentItem);
        window.pageStack.currentItem = withNone;
        const drawer = createDrawer(contextDrawerComponent, window);
        compare(drawer.title, "Actions");
        compare(drawer.edge, Qt.RightEdge);

        // Nothing to list: no handle, no swipe.
        compare(drawer.enabled, false);
        compare(drawer.interactive, false);
        compare(handleOf(drawer), null);
        swipe(window, window.width - 1, window.width - drawer.width);
        wait(50);
        compare(drawer.visible, false);

        window.pageStack.currentItem = withActions;
        compare(drawer.enabled, true);
        const handle = handleOf(drawer);
        verify(handle);
        verify(handle.x > window.width / 2);
        swipe(window, window.width - 1, window.width - drawer.width);
        tryCompare(drawer, "opened", true);
        compare(rowTexts(drawer), ["Rename", "Delete"]);
        verify(menuRows(drawer)[0].activeFocus);
        mouseClick(row(drawer, "Delete"));
        compare(remove.triggerCount, 1);
        tryCompare(drawer, "visible", false);

        // On a wide window the header shows these actions: no handle and no swipe there.
        window.width = testCase.wideWidth;
        tryVerify(function() { return window.wideScreen; });
        compare(drawer.interactive, false);
        compare(handleOf(drawer), null);
    }

    function test_contextActionsChangeWhileOpen() {
        const window = createWindow();
        const parent = createTemporaryObject(actionComponent, testCase, { text: "Sort" });
        const byName = createTemporaryObject(actionComponent, parent, { text: "By name" });
        parent.children = [byName];
        const other = createTemporaryObject(actionComponent, testCase, { text: "Other" });
        const page = createTemporaryObject(pageComponent, window.contentItem, { contextualActions: [parent, other] });
        window.pageStack.currentItem = page;
        const drawer = createDrawer(contextDrawerComponent, window);
        openFromCode(drawer);
        mouseClick(row(drawer, "Sort"));
        compare(drawer.currentSubMenu, parent);
        compare(rowTexts(drawer), ["Back", "By name"]);

        // The level that is open went away: back to the top level of what is there now.
        page.contextualActions = [other];
        compare(drawer.currentSubMenu, null);
        compare(rowTexts(drawer), ["Other"]);
        compare(drawer.visible, true);

        // Another page with actions.
        const next = createTemporaryObject(pageComponent, window.contentItem, { contextualActions: [parent] });
        window.pageStack.currentItem = next;
        compare(rowTexts(drawer), ["Sort"]);

        // The last action went away: the drawer closes.
        next.contextualActions = [];
        compare(drawer.enabled, false);
        tryCompare(drawer, "visible", false);

        // A single action stands for a list of one; anything else is a mistake worth a warning.
        const single = createTemporaryObject(actionComponent, testCase, { text: "Only" });
        next.contextualActions = single;
        compare(drawer.enabled, true);
        openFromCode(drawer);
        compare(rowTexts(drawer), ["Only"]);
        ignoreWarning(/the actions are neither a list nor an action: 42/);
        next.contextualActions = 42;
        compare(drawer.enabled, false);
        tryCompare(drawer, "visible", false);

        // A page without the property, and no page at all.
        window.pageStack.currentItem = createTemporaryObject(plainItemComponent, window.contentItem);
        compare(drawer.enabled, false);
        window.pageStack.currentItem = null;
        compare(drawer.enabled, false);
    }

    // --- bad input ---

    function test_badActions() {
        const window = createWindow();
        const kept = createTemporaryObject(actionComponent, testCase, { text: "Kept" });
        const doomed = actionComponent.createObject(testCase, { text: "Doomed" });
        const drawer = createDrawer(globalDrawerComponent, window);
        drawer.actions = [null, kept, doomed, testCase];
        openFromCode(drawer);
        compare(rowTexts(drawer), ["Kept", "Doomed"]);
        // The destroyed action's row goes away with it.
        doomed.destroy();
        tryVerify(function() { return drawer.actions[2] === null; });
        compare(rowTexts(drawer), ["Kept"]);
        drawer.actions = [kept, null];
        compare(rowTexts(drawer), ["Kept"]);
        mouseClick(row(drawer, "Kept"));
        compare(kept.triggerCount, 1);
        tryCompare(drawer, "visible", false);
    }

    function test_actionAmongItsOwnChildren() {
        const window = createWindow();
        const loop = createTemporaryObject(actionComponent, testCase, { text: "Loop" });
        const leaf = createTemporaryObject(actionComponent, testCase, { text: "Leaf" });
        loop.children = [loop, leaf];
        const drawer = createDrawer(globalDrawerComponent, window);
        drawer.actions = [loop];
        openFromCode(drawer);
        mouseClick(row(drawer, "Loop"));
        compare(drawer.currentSubMenu, loop);
        compare(rowTexts(drawer), ["Back", "Loop", "Leaf"]);
        ignoreWarning(/the action "Loop" is listed among its own sub-actions/);
        mouseClick(row(drawer, "Loop"));
        compare(drawer.currentSubMenu, loop, "the menu stays where it was");
        // One level deep still: a single Back returns to the top.
        mouseClick(row(drawer, "Back"));
        compare(drawer.currentSubMenu, null);
        compare(rowTexts(drawer), ["Loop"]);
        mouseClick(row(drawer, "Loop"));
        mouseClick(row(drawer, "Leaf"));
        compare(leaf.triggerCount, 1);
        tryCompare(drawer, "visible", false);
    }

    // --- SplitDrawer ---

    function test_splitDrawer_data() {
        return [
            { tag: "narrow", width: testCase.narrowWidth, modal: true },
            { tag: "wide", width: testCase.wideWidth, modal: false },
            { tag: "narrow, right to left", width: testCase.narrowWidth, modal: true, rtl: true },
            { tag: "wide, right to left", width: testCase.wideWidth, modal: false, rtl: true },
        ];
    }

    function test_splitDrawer(data) {
        const window = createWindow({ width: data.width });
        window.contentItem.LayoutMirroring.enabled = !!data.rtl;
        window.contentItem.LayoutMirroring.childrenInherit = true;
        const split = createTemporaryObject(splitComponent, window.contentItem);
        waitForRendering(window.contentItem);
        compare(split.modal, data.modal);
        const panel = split.drawer.parent;
        const content = split.content;
        compare(panel.visible, false);
        compare(content.width, data.width);

        split.content.forceActiveFocus();
        split.open = true;
        tryCompare(panel, "visible", true);
        const panelLeft = function() { return panel.mapToItem(null, 0, 0).x; };
        const contentLeft = function() { return content.mapToItem(null, 0, 0).x; };
        tryVerify(function() { return Math.abs(data.rtl ? panelLeft() + panel.width - data.width : panelLeft()) < 0.5; },
                  1000, "the panel is at the leading edge: " + panelLeft());
        if (data.modal) {
            // Over the content, which keeps its place and width, and with the focus.
            compare(content.width, data.width);
            compare(contentLeft(), 0);
            verify(split.drawer.activeFocus, "the panel took the focus");
            // A tap on the dimmed content closes the panel and the focus comes back.
            mouseClick(window.contentItem, data.rtl ? 20 : data.width - 20, window.height / 2);
            compare(split.open, false);
            verify(content.activeFocus);
        } else {
            // Beside the content, which gives way.
            tryCompare(content, "width", data.width - panel.width);
            compare(contentLeft(), data.rtl ? 0 : panel.width);
            verify(content.activeFocus, "a panel beside the content leaves the focus alone");
            mouseClick(content);
            compare(split.open, true);
            split.open = false;
            tryCompare(content, "width", data.width);
        }
        tryCompare(panel, "visible", false);
    }

    function test_splitDrawerEscape() {
        const window = createWindow({ width: testCase.narrowWidth });
        const split = createTemporaryObject(splitComponent, window.contentItem, { open: true });
        tryVerify(function() { return split.drawer.activeFocus; });
        pressEscape(window);
        compare(split.open, false);
    }

    // --- Readability, focus and scrolling of the rows ---

    function luminance(c) {
        const f = function(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b);
    }
    function contrast(a, b) {
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }
    // A colour with alpha laid over an opaque one.
    function over(top, below) {
        return Qt.rgba(top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                       top.b * top.a + below.b * (1 - top.a), 1);
    }

    function test_checkedRow_data() {
        return [
            { tag: "narrow, modal", width: testCase.narrowWidth, modal: true, rtl: false },
            { tag: "wide sidebar", width: testCase.wideWidth, modal: false, rtl: false },
            { tag: "wide sidebar, right to left", width: testCase.wideWidth, modal: false, rtl: true },
        ];
    }

    // The checked row keeps the drawer's text colour on a light tint of the highlight colour,
    // readable at 4.5:1, and shows its state by a bar in the highlight colour at its leading edge.
    function test_checkedRow(data) {
        const window = createWindow({ width: data.width });
        window.contentItem.LayoutMirroring.enabled = data.rtl;
        const drawer = createDrawer(globalDrawerComponent, window, { modal: data.modal });
        drawer.actions[3].checked = true;
        openFromCode(drawer);
        const checked = row(drawer, "Settings");
        verify(checked.highlighted);
        const plain = row(drawer, "New");
        const drawerColour = drawer.background.color;
        const checkedBackground = over(checked.background.color, drawerColour);
        verify(!Qt.colorEqual(checkedBackground, over(plain.background.color, drawerColour)), "the checked row stands out");
        const label = checked.contentItem.children[2];
        compare(label.color, drawer.Q.Theme.textColor);
        const ratio = contrast(label.color, checkedBackground);
        verify(ratio >= 4.5, "text " + label.color + " on " + checkedBackground + ": " + ratio.toFixed(2) + ":1");
        const bar = findChild(checked.background, "currentIndicator");
        verify(bar && bar.visible);
        compare(bar.color, drawer.Q.Theme.highlightColor);
        verify(bar.width > 0 && bar.height === checked.height);
        const barX = bar.mapToItem(checked, 0, 0).x;
        compare(data.rtl ? barX + bar.width : barX, data.rtl ? checked.width : 0, "at the leading edge");
        compare(findChild(plain.background, "currentIndicator").visible, false);
    }

    function test_rowShowsFocus_data() {
        return [
            { tag: "plain row", checked: false },
            { tag: "checked row", checked: true },
        ];
    }

    // Tab onto a row changes how it looks, whether it is checked or not.
    function test_rowShowsFocus(data) {
        const window = createWindow();
        const drawer = createDrawer(globalDrawerComponent, window);
        drawer.actions[1].checked = data.checked;
        openFromCode(drawer);
        const target = row(drawer, "Share");
        if (target.activeFocus) {
            row(drawer, "New").forceActiveFocus(Qt.OtherFocusReason);
        }
        waitForRendering(window.contentItem);
        // The whole window, then the row's pixels: the row may lie in the overlay.
        const before = grabImage(window.contentItem);
        keyClick(data.checked ? Qt.Key_Backtab : Qt.Key_Tab);
        // From the checked row (which a modal drawer focuses) Backtab would leave it: go round.
        for (let i = 0; i < 5 && !target.activeFocus; ++i) {
            keyClick(Qt.Key_Tab);
        }
        verify(target.activeFocus, "Tab reaches the row, not " + window.activeFocusItem);
        verify(target.visualFocus);
        waitForRendering(window.contentItem);
        const after = grabImage(window.contentItem);
        const rect = target.mapToItem(window.contentItem, 0, 0, target.width, target.height);
        let changed = 0;
        for (let y = Math.ceil(rect.y); y < rect.y + rect.height; ++y) {
            for (let x = Math.ceil(rect.x); x < rect.x + rect.width; ++x) {
                if (!Qt.colorEqual(before.pixel(x, y), after.pixel(x, y))) {
                    ++changed;
                }
            }
        }
        verify(changed >= 4, "the row looks different with the focus (" + changed + " pixels)");
    }

    Component {
        id: longDrawerComponent
        Q.GlobalDrawer {}
    }

    function test_checkedRowInView_data() {
        return [
            { tag: "modal, checked before it opens", modal: true, whileOpen: false },
            { tag: "sidebar, checked while open", modal: false, whileOpen: true },
            { tag: "sidebar, checked before it is made", modal: false, whileOpen: false },
        ];
    }

    // The row of the checked action (the current page of an application) is scrolled into view,
    // and a modal drawer gives it the keyboard focus.
    function test_checkedRowInView(data) {
        const window = createWindow({ width: data.modal ? testCase.narrowWidth : testCase.wideWidth, height: 300 });
        const actions = [];
        for (let i = 0; i < 40; ++i) {
            actions.push(createTemporaryObject(actionComponent, testCase, { text: "Entry " + i }));
        }
        const last = actions[36];
        if (!data.whileOpen) {
            last.checked = true;
        }
        const drawer = createDrawer(longDrawerComponent, window, { modal: data.modal, actions: actions });
        if (data.modal) {
            openFromCode(drawer);
        } else {
            tryCompare(drawer, "position", 1);
        }
        const target = row(drawer, "Entry 36");
        const inView = function() {
            const top = target.mapToItem(drawer.contentItem, 0, 0).y;
            return top >= 0 && top + target.height <= drawer.contentItem.height + 0.5;
        };
        if (data.whileOpen) {
            verify(!inView(), "the row starts out of view");
            last.checked = true;
        }
        tryVerify(inView, 2000, "the checked row is in view");
        if (data.modal) {
            verify(target.activeFocus, "the checked row has the focus, not " + window.activeFocusItem);
        }
    }

    // --- Dragging the handle ---

    function test_handleDrag_data() {
        return [
            { tag: "past half way opens", to: 0.75, opens: true, rtl: false, startOpen: false },
            { tag: "short of half way closes", to: 0.3, opens: false, rtl: false, startOpen: false },
            { tag: "right to left, past half way", to: 0.75, opens: true, rtl: true, startOpen: false },
            { tag: "an open drawer pushed back closes", to: 0.2, opens: false, rtl: false, startOpen: true },
            { tag: "an open drawer pulled a little stays", to: 0.8, opens: true, rtl: false, startOpen: true },
            { tag: "mouse, past half way", to: 0.75, opens: true, rtl: false, startOpen: false, mouse: true },
            { tag: "mouse, short of half way", to: 0.3, opens: false, rtl: false, startOpen: false, mouse: true },
        ];
    }

    // A finger (or the mouse) on the handle pulls the drawer along; let go, it opens past half
    // way, else closes.
    function test_handleDrag(data) {
        const window = createWindow();
        window.contentItem.LayoutMirroring.enabled = data.rtl;
        const drawer = createDrawer(globalDrawerComponent, window);
        if (data.startOpen) {
            openFromCode(drawer);
        }
        const handle = handleOf(drawer);
        verify(handle);
        const sign = data.rtl ? -1 : 1;
        const start = handle.mapToItem(window.contentItem, handle.width / 2, handle.height / 2);
        const distance = (data.to - drawer.position) * drawer.width;
        const sequence = data.mouse ? null : touchEvent(window.contentItem);
        const at = function(fraction) { return start.x + sign * distance * fraction; };
        if (data.mouse) {
            mousePress(window.contentItem, start.x, start.y);
        } else {
            sequence.press(0, window.contentItem, start.x, start.y).commit();
        }
        const steps = 20;
        for (let i = 1; i <= steps; ++i) {
            if (data.mouse) {
                mouseMove(window.contentItem, at(i / steps), start.y, -1, Qt.LeftButton);
            } else {
                sequence.move(0, window.contentItem, at(i / steps), start.y).commit();
            }
            wait(10);
        }
        // The drawer is where the finger holds it, and the handle went with it.
        verify(Math.abs(drawer.position - data.to) < 0.1, "position " + drawer.position + " for " + data.to);
        compare(drawer.peeking, true);
        // (Over an open drawer's dim the drag is Qt's own, which starts only past the drag
        // threshold: the drawer trails the finger by that much.)
        if (!data.startOpen) {
            const held = handle.mapToItem(window.contentItem, handle.width / 2, handle.height / 2);
            verify(Math.abs(held.x - (start.x + sign * distance)) < Q.Units.gridUnit, "the handle follows: " + held.x);
        }
        if (data.mouse) {
            mouseRelease(window.contentItem, at(1), start.y);
        } else {
            sequence.release(0, window.contentItem, at(1), start.y).commit();
        }
        if (data.opens) {
            tryCompare(drawer, "position", 1);
            tryCompare(drawer, "opened", true);
            compare(drawer.drawerOpen, true);
            wait(50);
            compare(drawer.visible, true, "the drag did not also click the handle");
        } else {
            tryCompare(drawer, "visible", false);
            compare(drawer.position, 0);
            compare(drawer.drawerOpen, false);
        }
        compare(drawer.peeking, false);
        // The handle still opens and closes with a tap.
        mouseClick(handle);
        tryCompare(drawer, "drawerOpen", !data.opens);
        tryCompare(drawer, "position", data.opens ? 0 : 1);
        tryCompare(drawer, "animating", false);
    }

    // --- Mnemonics ---

    Component {
        id: ampersandDrawerComponent
        Q.GlobalDrawer {
            property alias action: settingsAction
            actions: [
                Q.Action {
                    id: settingsAction
                    property int triggerCount: 0
                    text: "Se&ttings"
                    onTriggered: ++triggerCount
                }
            ]
        }
    }

    // A letter marked with "&" is the row's mnemonic, taken once: the row shows and names
    // the text without the mark, and Alt+letter triggers the action once.
    function test_mnemonicMarked() {
        const window = createWindow();
        const drawer = createDrawer(ampersandDrawerComponent, window);
        openFromCode(drawer);
        const settings = row(drawer, "Settings");
        compare(settings.Accessible.name, "Settings");
        keyPress(Qt.Key_Alt);
        const shown = settings.Q.MnemonicData.richTextLabel;
        keyRelease(Qt.Key_Alt);
        verify(shown.indexOf("<u>t</u>") >= 0, shown);
        keyClick("t", Qt.AltModifier);
        compare(drawer.action.triggerCount, 1);
        tryCompare(drawer, "visible", false);
    }
}
