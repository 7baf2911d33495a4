import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "ActionToolBar"
    width: 800
    height: 400
    visible: true
    when: windowShown

    Component {
        id: toolBarComponent
        Item {
            id: fixture
            property alias toolBar: toolBar
            property alias open: openAction
            property alias save: saveAction
            property alias sort: sortAction
            property alias byName: byNameAction
            property alias deep: deepAction
            property alias bold: boldAction
            property alias search: searchAction
            property alias configure: configureAction
            property alias about: aboutAction
            property alias custom: customAction
            property alias extra: extraAction
            property var log: []
            anchors.fill: parent

            Q.ActionToolBar {
                id: toolBar
                width: parent.width
                actions: [openAction, saveAction, sortAction, boldAction, searchAction, configureAction, aboutAction, customAction]
                hiddenActions: [extraAction]
            }

            Q.Action { id: openAction; text: "Open"; iconName: "document-open"; shortcut: "Ctrl+O"; onTriggered: fixture.log.push("open") }
            Q.Action { id: saveAction; text: "Save"; iconName: "document-save"; onTriggered: fixture.log.push("save") }
            Q.Action {
                id: sortAction
                text: "Sort"
                Q.Action { id: byNameAction; text: "By name"; onTriggered: fixture.log.push("byName") }
                Q.Action {
                    id: deepAction
                    text: "Deeper"
                    Q.Action { text: "Deepest"; onTriggered: fixture.log.push("deepest") }
                }
            }
            Q.Action { id: boldAction; text: "Bold"; iconName: "format-text-bold"; checkable: true }
            Q.Action { id: searchAction; text: "Search"; iconName: "search"; displayHint: Q.DisplayHint.KeepVisible }
            Q.Action { id: configureAction; text: "Configure"; iconName: "configure"; displayHint: Q.DisplayHint.IconOnly }
            Q.Action { id: aboutAction; text: "About"; displayHint: Q.DisplayHint.AlwaysHide; onTriggered: fixture.log.push("about") }
            Q.Action {
                id: customAction
                text: "Zoom"
                displayComponent: QQC2.Slider { objectName: "zoomSlider"; from: 0; to: 10 }
            }
            Q.Action { id: extraAction; text: "Extra"; onTriggered: fixture.log.push("extra") }
        }
    }

    // A toolbar between two other tab stops, in either direction.
    Component {
        id: tabFixtureComponent
        Item {
            id: tabFixture
            property alias toolBar: tabToolBar
            property alias before: beforeButton
            property alias after: afterButton
            property alias extra: tabExtraAction
            property bool mirrored: false
            anchors.fill: parent
            LayoutMirroring.enabled: tabFixture.mirrored
            LayoutMirroring.childrenInherit: true

            QQC2.Button { id: beforeButton; text: "Before" }
            Q.ActionToolBar {
                id: tabToolBar
                y: 60
                width: parent.width
                actions: [tabOpenAction, tabSaveAction, tabCopyAction, tabSearchAction]
            }
            QQC2.Button { id: afterButton; y: 120; text: "After" }

            Q.Action { id: tabOpenAction; text: "Open"; iconName: "document-open" }
            Q.Action { id: tabSaveAction; text: "Save"; iconName: "document-save" }
            // Without an icon, which some styles colour to show focus.
            Q.Action { id: tabCopyAction; text: "Copy" }
            Q.Action { id: tabSearchAction; text: "Search"; iconName: "search"; displayHint: Q.DisplayHint.KeepVisible }
            Q.Action { id: tabExtraAction; text: "Extra" }
        }
    }

    function sceneX(item) {
        return item.mapToItem(null, 0, 0).x;
    }

    // The buttons of a toolbar that a user can reach, in the order the row reads.
    function reachableButtons(toolBar, mirrored) {
        const found = [];
        const visit = item => {
            for (const child of Array.from(item.children)) {
                if (!child.visible || child.opacity === 0)
                    continue;
                if (isButton(child)) {
                    if (child.enabled && child.width > 0)
                        found.push(child);
                } else {
                    visit(child);
                }
            }
        };
        visit(toolBar.contentItem);
        return found.sort((a, b) => mirrored ? sceneX(b) - sceneX(a) : sceneX(a) - sceneX(b));
    }

    function test_tabOrder_data() {
        return [
            { tag: "wide", width: 790, mirrored: false, hidden: false, overflow: false },
            { tag: "wide, hidden actions", width: 790, mirrored: false, hidden: true, overflow: true },
            { tag: "narrow", width: 160, mirrored: false, hidden: false, overflow: true },
            { tag: "narrow, hidden actions", width: 160, mirrored: false, hidden: true, overflow: true },
            { tag: "wide, mirrored", width: 790, mirrored: true, hidden: false, overflow: false },
            { tag: "wide, hidden actions, mirrored", width: 790, mirrored: true, hidden: true, overflow: true },
            { tag: "narrow, mirrored", width: 160, mirrored: true, hidden: false, overflow: true },
            { tag: "narrow, hidden actions, mirrored", width: 160, mirrored: true, hidden: true, overflow: true },
        ];
    }

    // Tab goes through the buttons in the order the row reads, mirrored in right to left, and
    // ends at the one overflow button; with hidden actions that button is there even when
    // nothing folds, and lists them.
    function test_tabOrder(data) {
        const fixture = createTemporaryObject(tabFixtureComponent, testCase, { mirrored: data.mirrored });
        verify(fixture);
        const toolBar = fixture.toolBar;
        toolBar.width = data.width;
        if (data.hidden)
            toolBar.hiddenActions = [fixture.extra];
        const folded = () => toolBar.overflowActions.length - (data.hidden ? 1 : 0);
        if (data.overflow && !data.hidden)
            tryVerify(() => folded() > 0);
        tryVerify(() => reachableButtons(toolBar, data.mirrored).length > (data.overflow ? 1 : 3));
        if (!data.overflow)
            tryVerify(() => reachableButtons(toolBar, data.mirrored).length === 4);
        waitForRendering(toolBar);

        const buttons = reachableButtons(toolBar, data.mirrored);
        const names = buttons.map(b => b.text);
        compare(names.filter(n => n === "More actions").length, data.overflow ? 1 : 0, "overflow buttons: " + names);
        if (data.overflow)
            compare(names[names.length - 1], "More actions", "the overflow button ends the row: " + names);
        if (data.width < 200)
            verify(folded() > 0 && names.indexOf("Search") >= 0, "the narrow row folds and keeps Search: " + names);

        fixture.before.forceActiveFocus(Qt.TabFocusReason);
        const visited = [];
        for (let i = 0; i <= buttons.length; ++i) {
            keyClick(Qt.Key_Tab);
            visited.push(testCase.Window.activeFocusItem ? testCase.Window.activeFocusItem.text : "none");
        }
        compare(visited, names.concat(["After"]));

        if (data.overflow) {
            const more = buttons[buttons.length - 1];
            mouseClick(more);
            tryVerify(() => more.menu !== null && more.menu.opened);
            compare(menuTexts(more.menu), toolBar.overflowActions.map(a => a.text));
            if (data.hidden)
                compare(menuTexts(more.menu)[more.menu.count - 1], "Extra");
            more.menu.close();
            tryCompare(more.menu, "visible", false);
        }
    }

    // Every button of the row, the overflow button too, looks different while it has keyboard
    // focus: the buttons draw their own content, not the style's, which in some styles is the
    // only place that shows focus.
    function test_focusShows_data() {
        return [
            { tag: "full button", width: 790, hidden: false, text: "Open" },
            { tag: "full button without an icon", width: 790, hidden: false, text: "Copy" },
            { tag: "icon-only button", width: 160, hidden: false, text: "Search" },
            { tag: "overflow button", width: 160, hidden: false, text: "More actions" },
            { tag: "overflow button beside the row", width: 790, hidden: true, text: "More actions" },
        ];
    }

    function test_focusShows(data) {
        const fixture = createTemporaryObject(tabFixtureComponent, testCase);
        const toolBar = fixture.toolBar;
        toolBar.width = data.width;
        if (data.hidden)
            toolBar.hiddenActions = [fixture.extra];
        let button = null;
        tryVerify(() => (button = reachableButtons(toolBar, false).find(b => b.text === data.text)) !== undefined);
        if (data.text === "Search")
            compare(button.display, QQC2.AbstractButton.IconOnly);
        fixture.before.forceActiveFocus(Qt.TabFocusReason);
        // grabImage() renders the scene as it is, and cuts an item out of it at the item's x and y
        // in its parent: only the test case's own rectangle is where it says.
        const unfocused = grabImage(testCase);
        button.forceActiveFocus(Qt.TabFocusReason);
        verify(button.visualFocus);
        const focused = grabImage(testCase);
        const rect = button.mapToItem(testCase, 0, 0, button.width, button.height);
        verify(rect.width > 0 && rect.height > 0 && rect.y >= 60);
        let changed = 0;
        for (let y = Math.ceil(rect.y); y < rect.y + rect.height; ++y) {
            for (let x = Math.ceil(rect.x); x < rect.x + rect.width; ++x) {
                if (!Qt.colorEqual(focused.pixel(x, y), unfocused.pixel(x, y)))
                    ++changed;
            }
        }
        verify(changed > 0, data.text + " shows that it has focus");
    }

    // The item that shows an action in the row (its button, also inside an icon-only slot), or
    // null when none is visible.
    function layoutOf(toolBar) {
        const children = Array.from(toolBar.contentItem.children);
        for (let i = 0; i < children.length; ++i) {
            if (children[i].hiddenActions !== undefined)
                return children[i];
        }
        return null;
    }

    function shownItem(toolBar, action) {
        const layout = layoutOf(toolBar);
        for (let i = 0; i < layout.children.length; ++i) {
            const child = layout.children[i];
            if (child.visible && child.Q.ToolBarLayout.action === action)
                return child.action === undefined && child.children.length === 1 && child.children[0].item ? child.children[0].item : child;
        }
        return null;
    }

    // instanceof does not see the C++ base of a QML type.
    function isButton(item) {
        return item.display !== undefined && item.checkable !== undefined && item.autoRepeat !== undefined;
    }

    // The overflow button that takes input: the row's own, or the one beside the row that a
    // toolbar with hidden actions has.
    function moreButton(toolBar) {
        const find = item => {
            const children = Array.from(item.children);
            for (const child of children) {
                if (isButton(child)) {
                    if (child.Accessible.name === "More actions" && child.enabled)
                        return child;
                } else {
                    const found = find(child);
                    if (found)
                        return found;
                }
            }
            return null;
        };
        return find(toolBar.contentItem);
    }

    function openMenuOf(button) {
        mouseClick(button);
        let menu = button.menu;
        for (let i = 0; i < button.children.length && !menu; ++i) {
            if (button.children[i] instanceof QQC2.Menu)
                menu = button.children[i];
        }
        for (let i = 0; i < button.data.length && !menu; ++i) {
            if (button.data[i] instanceof QQC2.Menu)
                menu = button.data[i];
        }
        verify(menu, "the button has a menu");
        tryCompare(menu, "opened", true);
        // The next click must not count as the second half of a double click.
        wait(Qt.styleHints.mouseDoubleClickInterval + 10);
        return menu;
    }

    function menuTexts(menu) {
        const texts = [];
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i);
            texts.push(item instanceof QQC2.MenuSeparator ? "-" : item.text);
        }
        return texts;
    }

    function createToolBar(width) {
        // Shortcuts only reach the active window.
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        const fixture = createTemporaryObject(toolBarComponent, testCase);
        verify(fixture);
        fixture.toolBar.width = width;
        tryVerify(() => moreButton(fixture.toolBar) !== null && shownItem(fixture.toolBar, fixture.search) !== null);
        return fixture;
    }

    function test_folding_data() {
        return [
            { tag: "wide", width: 790, shown: ["open", "save", "sort", "bold", "search", "configure", "custom"], folded: [] },
            { tag: "narrow", width: 120, shown: ["search"], folded: ["open", "save", "sort", "bold", "configure", "custom"] },
        ];
    }

    // Actions move into the overflow menu as the row narrows; KeepVisible ones stay and
    // AlwaysHide ones are always in the menu, before the folded ones and the hidden actions.
    function test_folding(data) {
        const fixture = createToolBar(data.width);
        const toolBar = fixture.toolBar;
        for (const name of data.shown)
            tryVerify(() => shownItem(toolBar, fixture[name]) !== null, 5000, name + " is shown");
        for (const name of data.folded)
            verify(shownItem(toolBar, fixture[name]) === null, name + " is folded at " + toolBar.width + ": " + toolBar.overflowActions.map(a => a.text));
        // AlwaysHide actions first, then the folded ones (in the order the fitting pushed them
        // out, which depends on the font), then the hidden actions.
        const names = a => a.map(action => action.text).join(",");
        const expected = [fixture.about].concat(data.folded.map(n => fixture[n])).concat([fixture.extra]);
        tryVerify(() => toolBar.overflowActions.length === expected.length, 5000, names(toolBar.overflowActions));
        compare(toolBar.overflowActions[0], fixture.about);
        compare(toolBar.overflowActions[expected.length - 1], fixture.extra);
        compare(names(toolBar.overflowActions.slice().sort((a, b) => a.text < b.text ? -1 : 1)),
                names(expected.sort((a, b) => a.text < b.text ? -1 : 1)));
        // The configure action never shows its text.
        const configure = shownItem(toolBar, fixture.configure);
        if (configure)
            compare(configure.display, QQC2.AbstractButton.IconOnly);
        verify(toolBar.visibleWidth <= data.width);

        const menu = openMenuOf(moreButton(toolBar));
        compare(menuTexts(menu).join(","), toolBar.overflowActions.map(a => a.text).join(","));
        // Trigger the first entry with the mouse.
        mouseClick(menu.itemAt(0));
        compare(fixture.log, ["about"]);
        tryCompare(menu, "visible", false);
    }

    // Narrowing the row of a shown toolbar folds actions one by one from its end.
    function test_narrowing() {
        const fixture = createToolBar(1200);
        const toolBar = fixture.toolBar;
        tryCompare(toolBar, "overflowActions", [fixture.about, fixture.extra]);
        const full = toolBar.visibleWidth;
        toolBar.width = full - 10;
        tryVerify(() => toolBar.overflowActions.indexOf(fixture.custom) >= 0);
        verify(shownItem(toolBar, fixture.open) !== null);
        toolBar.width = 1200;
        tryCompare(toolBar, "overflowActions", [fixture.about, fixture.extra]);
    }

    function test_subActions() {
        const fixture = createToolBar(1200);
        const button = shownItem(fixture.toolBar, fixture.sort);
        const menu = openMenuOf(button);
        compare(menuTexts(menu), ["By name", "Deeper"]);
        verify(menu.menuAt(1), "an action with children opens a sub-menu");
        compare(menu.menuAt(1).title, "Deeper");
        mouseClick(menu.itemAt(0));
        compare(fixture.log, ["byName"]);
        tryCompare(menu, "visible", false);

        // Keyboard: open the menu again, go down to the sub-menu and into it.
        const again = openMenuOf(button);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Right);
        const sub = again.menuAt(1);
        tryCompare(sub, "opened", true);
        keyClick(Qt.Key_Return);
        compare(fixture.log, ["byName", "deepest"]);
    }

    function test_displayComponent() {
        const fixture = createToolBar(1200);
        const item = shownItem(fixture.toolBar, fixture.custom);
        verify(item);
        compare(item.objectName, "zoomSlider");
        verify(item instanceof QQC2.Slider);
    }

    function test_checkable() {
        const fixture = createToolBar(1200);
        const button = shownItem(fixture.toolBar, fixture.bold);
        compare(fixture.bold.checked, false);
        mouseClick(button);
        compare(fixture.bold.checked, true);
        compare(button.checked, true);
        mouseClick(button);
        compare(fixture.bold.checked, false);
        // Keyboard: Space on the focused button.
        button.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        compare(fixture.bold.checked, true);
    }

    function test_shortcuts_data() {
        return [
            { tag: "shown", width: 1200 },
            { tag: "folded", width: 260 },
        ];
    }

    // An action's shortcut triggers it whether its button is shown or folded into the menu.
    function test_shortcuts(data) {
        const fixture = createToolBar(data.width);
        keyClick(Qt.Key_O, Qt.ControlModifier);
        compare(fixture.log, ["open"]);
    }

    // Mnemonics: each shown button reserves Alt and a letter of its text.
    function test_mnemonic() {
        const fixture = createToolBar(1200);
        const save = shownItem(fixture.toolBar, fixture.save);
        verify(save.Q.MnemonicData.sequence.toString() !== "");
        keySequence(save.Q.MnemonicData.sequence);
        compare(fixture.log, ["save"]);
    }

    Component { id: looseAction; Q.Action { text: "Loose" } }

    // Null and destroyed actions are left out; an action listed among its own children opens
    // no endless chain of menus.
    function test_badActions() {
        const fixture = createToolBar(1200);
        const loose = looseAction.createObject(null);
        fixture.toolBar.actions = [null, fixture.save, loose];
        tryVerify(() => shownItem(fixture.toolBar, loose) !== null);
        loose.destroy();
        tryVerify(() => shownItem(fixture.toolBar, fixture.save) !== null);
        wait(0);
        compare(fixture.toolBar.actions.length, 1);

        fixture.sort.children = [fixture.byName, fixture.sort];
        fixture.toolBar.actions = [fixture.sort];
        const button = shownItem(fixture.toolBar, fixture.sort) || (tryVerify(() => shownItem(fixture.toolBar, fixture.sort)), shownItem(fixture.toolBar, fixture.sort));
        const menu = openMenuOf(button);
        compare(menuTexts(menu), ["By name", "Sort"]);
        compare(menu.menuAt(1), null);
    }
}
