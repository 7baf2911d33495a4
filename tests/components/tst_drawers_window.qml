import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// The drawers in the module's own ApplicationWindow: its wideScreen, its page stack and the
// room it leaves a sidebar.
TestCase {
    id: testCase
    name: "DrawersInApplicationWindow"
    when: windowShown

    readonly property int wideWidth: Q.Units.gridUnit * 70
    readonly property int narrowWidth: 400

    Component {
        id: windowComponent
        Q.ApplicationWindow {
            id: window
            property int triggered: 0
            width: 400
            height: 600

            globalDrawer: Q.GlobalDrawer {
                title: "Notes"
                modal: !window.wideScreen
                collapsible: true
                actions: [
                    Q.Action {
                        text: "New"
                        icon.name: "list-add"
                        onTriggered: ++window.triggered
                    },
                    Q.Action {
                        text: "Share"
                        Q.Action { text: "By mail" }
                    }
                ]
            }
            contextDrawer: Q.ContextDrawer {}
        }
    }

    Component {
        id: pageComponent
        Q.Page {
            title: "Note"
            contextualActions: [
                Q.Action { text: "Rename"; icon.name: "document-edit" },
                Q.Action { text: "Delete"; icon.name: "edit-delete" }
            ]
        }
    }

    Component {
        id: plainPageComponent
        Q.Page {
            title: "Plain"
        }
    }

    function createWindow(width) {
        // Let an earlier window's animations end before a new one takes the animation driver.
        wait(Q.Units.longDuration + 50);
        const window = createTemporaryObject(windowComponent, testCase, { width: width });
        verify(window);
        window.visible = true;
        window.requestActivate();
        tryVerify(function() { return window.active; });
        // Qt Quick sizes the window's root item, and with it the overlay that takes the edge
        // swipes of drawers, only on the first resize from the window system, which comes after
        // the window is shown: until then the overlay has no size and no press reaches it.
        tryVerify(function() { return window.overlay.width === window.width && window.overlay.height === window.height; },
                  5000, "the overlay never took the window's size");
        return window;
    }

    function rowTexts(drawer) {
        const texts = [];
        const visit = function(item) {
            if (!item.visible) {
                return;
            }
            if (item.hasOwnProperty("hasChildren") && item.hasOwnProperty("back")) {
                texts.push(item.text);
            }
            for (let i = 0; i < item.children.length; ++i) {
                visit(item.children[i]);
            }
        };
        visit(drawer.contentItem);
        return texts;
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

    function swipe(window, fromX, toX) {
        const sequence = touchEvent(window.contentItem);
        const y = window.height / 2;
        sequence.press(0, window.contentItem, fromX, y).commit();
        for (let i = 1; i <= 30; ++i) {
            sequence.move(0, window.contentItem, fromX + (toX - fromX) * i / 30, y).commit();
            wait(5);
        }
        sequence.release(0, window.contentItem, toX, y).commit();
    }

    function test_narrow() {
        const window = createWindow(testCase.narrowWidth);
        verify(!window.wideScreen);
        window.pageStack.push(pageComponent);
        tryVerify(function() { return window.pageStack.currentItem !== null; });
        const global = window.globalDrawer;
        const context = window.contextDrawer;

        // The window adopted both drawers into its overlay; they follow its form.
        compare(global.modal, true);
        compare(global.edge, Qt.LeftEdge);
        compare(context.edge, Qt.RightEdge);
        compare(global.Q.Theme.colorSet, Q.Theme.Complementary);

        // A drawer handed to the window as a property value opens by its first edge swipe.
        swipe(window, 0, global.width);
        tryCompare(global, "opened", true);
        global.close();
        tryCompare(global, "visible", false);

        // Its handle opens it, and so do later swipes.
        const handle = handleOf(global);
        verify(handle);
        mouseClick(handle);
        tryCompare(global, "opened", true);
        compare(rowTexts(global), ["New", "Share"]);
        global.close();
        tryCompare(global, "visible", false);
        swipe(window, 0, global.width);
        tryCompare(global, "opened", true);
        global.close();
        tryCompare(global, "visible", false);

        // The context drawer lists the current page's contextual actions.
        compare(context.enabled, true);
        compare(context.interactive, true);
        mouseClick(handleOf(context));
        tryCompare(context, "opened", true);
        compare(rowTexts(context), ["Rename", "Delete"]);
        context.close();
        tryCompare(context, "visible", false);

        // A page without contextual actions leaves it disabled.
        window.pageStack.push(plainPageComponent);
        tryVerify(function() { return window.pageStack.currentItem.title === "Plain"; });
        compare(context.enabled, false);
        compare(context.interactive, false);
    }

    // An open modal drawer keeps the window's back navigation from the keyboard and the
    // mouse, so it goes back itself: it closes, and the page stays.
    function test_backClosesModalDrawer_data() {
        return [
            { tag: "Alt+Left", mouse: false },
            { tag: "mouse back button on the drawer", mouse: true },
        ];
    }

    function test_backClosesModalDrawer(data) {
        const window = createWindow(testCase.narrowWidth);
        window.pageStack.push(pageComponent);
        window.pageStack.push(plainPageComponent);
        tryCompare(window.pageStack, "depth", 2);
        const global = window.globalDrawer;
        global.open();
        tryCompare(global, "opened", true);
        if (data.mouse) {
            mouseClick(global.contentItem, global.width / 2, global.height - 5, Qt.BackButton);
        } else {
            keyClick(Qt.Key_Left, Qt.AltModifier);
        }
        tryCompare(global, "visible", false);
        compare(window.pageStack.depth, 2);
        compare(window.pageStack.currentItem.title, "Plain");
        // Closed, the window goes back again.
        keyClick(Qt.Key_Left, Qt.AltModifier);
        tryVerify(() => window.pageStack.currentItem && window.pageStack.currentItem.title === "Note");
    }

    function test_wide() {
        const window = createWindow(testCase.wideWidth);
        tryVerify(function() { return window.wideScreen; });
        window.pageStack.push(pageComponent);
        tryVerify(function() { return window.pageStack.currentItem !== null; });
        const global = window.globalDrawer;

        // A sidebar beside the page stack, which gives it room. It is part of the window's
        // layout: there as soon as the window has its size, without sliding in or growing.
        compare(global.modal, false);
        compare(global.position, 1);
        verify(!global.animating, "the sidebar is still animating");
        compare(global.width, Q.Units.gridUnit * 16);
        compare(global.Q.Theme.colorSet, Q.Theme.Window);
        const stackLeft = function() { return window.pageStack.mapToItem(null, 0, 0).x; };
        tryVerify(function() { return Math.abs(stackLeft() - global.width) < 1; }, 1000,
                  "the page stack starts at " + stackLeft() + ", the sidebar is " + global.width + " wide");

        // Collapsed to a rail, it leaves the page stack more room.
        const expandedWidth = global.width;
        global.collapsed = true;
        verify(global.animating, "collapsing animates the width");
        tryCompare(global, "width", global.collapsedSize);
        tryVerify(function() { return Math.abs(stackLeft() - global.collapsedSize) < 1; }, 1000,
                  "the page stack follows the rail: " + stackLeft());
        global.collapsed = false;
        tryCompare(global, "width", expandedWidth);
        global.collapsed = true;
        tryCompare(global, "width", global.collapsedSize);

        // The header shows the contextual actions on a wide window: no handle or swipe for them.
        compare(window.contextDrawer.interactive, false);

        // Narrowed, the sidebar turns into a closed modal drawer and the stack takes the width.
        window.width = testCase.narrowWidth;
        tryVerify(function() { return !window.wideScreen; });
        compare(global.modal, true);
        tryCompare(global, "visible", false);
        tryVerify(function() { return Math.abs(stackLeft()) < 1; });
        compare(window.contextDrawer.interactive, true);
    }

    Component {
        id: clashingPageComponent
        Q.Page {
            id: clashingPage
            title: "Clash"
            property var triggered: []
            contextualActions: [
                Q.Action { text: "Note"; icon.name: "document-edit"; onTriggered: clashingPage.triggered = clashingPage.triggered.concat(["Note"]) },
                Q.Action { text: "Shelve"; icon.name: "document-save"; onTriggered: clashingPage.triggered = clashingPage.triggered.concat(["Shelve"]) }
            ]
        }
    }

    // The letters shown underlined while Alt is held, by label, of the drawer's rows and the
    // header's buttons.
    function mnemonicLetters(window) {
        const found = [];
        const visit = function(item) {
            if (!item.visible) {
                return;
            }
            const row = item.hasOwnProperty("menuAction") && item.hasOwnProperty("back");
            const button = item.hasOwnProperty("menuActions") && item.hasOwnProperty("showText");
            if ((row || button) && item.Q.MnemonicData.enabled) {
                found.push(item);
            }
            for (let i = 0; i < item.children.length; ++i) {
                visit(item.children[i]);
            }
        };
        visit(window.contentItem);
        visit(window.overlay);
        keyPress(Qt.Key_Alt);
        const letters = found.map(function(item) {
            const underlined = /<u>(.)<\/u>/.exec(item.Q.MnemonicData.richTextLabel);
            return { label: item.text, letter: underlined ? underlined[1].toLowerCase() : "" };
        });
        keyRelease(Qt.Key_Alt);
        return letters;
    }

    // The drawer's rows and the header's buttons of one window never claim the same letter,
    // even where their labels start alike, and each letter reaches its own control.
    function test_mnemonicsShared() {
        const window = createWindow(testCase.wideWidth);
        tryVerify(function() { return window.wideScreen; });
        const page = window.pageStack.push(clashingPageComponent);
        tryVerify(function() { return window.pageStack.currentItem === page; });
        wait(Q.Units.longDuration + 50);
        let letters = [];
        tryVerify(function() {
            letters = mnemonicLetters(window);
            const labels = letters.map(function(l) { return l.label; });
            return ["New", "Share", "Note", "Shelve"].every(function(l) { return labels.indexOf(l) >= 0; });
        }, 3000, "rows and buttons with letters: " + JSON.stringify(letters));
        const taken = {};
        for (const entry of letters) {
            verify(entry.letter !== "", entry.label + " has a letter");
            verify(!taken[entry.letter], entry.label + " and " + taken[entry.letter] + " both claim " + entry.letter);
            taken[entry.letter] = entry.label;
        }
        const letterOf = function(label) { return letters.filter(function(l) { return l.label === label; })[0].letter; };
        keyClick(letterOf("Note"), Qt.AltModifier);
        keyClick(letterOf("Shelve"), Qt.AltModifier);
        compare(page.triggered, ["Note", "Shelve"]);
        keyClick(letterOf("New"), Qt.AltModifier);
        compare(window.triggered, 1);
        compare(page.triggered, ["Note", "Shelve"]);
    }
}
