import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "ApplicationWindow"
    width: 1200
    height: 700
    visible: true
    when: windowShown

    Component {
        id: windowComponent
        Q.ApplicationWindow {
            width: 1200
            height: 700
            visible: true
            property alias nested: nestedItem
            Item {
                Item { id: nestedItem; function windowFromHere() { return applicationWindow(); } }
            }
        }
    }
    Component {
        id: itemComponent
        Q.ApplicationItem {
            width: testCase.width
            height: testCase.height
            property alias nested: nestedItem
            Item {
                Item { id: nestedItem; function windowFromHere() { return applicationWindow(); } }
            }
        }
    }
    Component {
        id: pageComponent
        Q.Page {
            property int number: 0
            property bool refuseBack: false
            property int backRequests: 0
            title: "Page " + number
            onBackRequested: event => {
                ++backRequests;
                event.accepted = refuseBack;
            }
            QQC2.TextField { objectName: "field"; text: "typed" }
        }
    }

    function createShell(kind, width) {
        // Let the slide of an earlier test's page stack end first: Qt warns ("stopAnimationDriver")
        // when a new window takes over the animation driver in the middle of an animation.
        if (kind === "window")
            wait(Q.Units.longDuration + 50);
        const shell = createTemporaryObject(kind === "window" ? windowComponent : itemComponent, testCase);
        verify(shell);
        if (width !== undefined)
            shell.width = width;
        // Shortcuts only reach the active window.
        const window = kind === "window" ? shell : testCase.Window.window;
        window.requestActivate();
        tryVerify(() => window.active, 3000, "the window is active");
        return shell;
    }

    function push3(shell) {
        for (let i = 0; i < 3; ++i)
            shell.pageStack.push(pageComponent, { number: i });
        tryVerify(() => shell.pageStack.currentItem.activeFocus, 2000);
        compare(shell.pageStack.currentIndex, 2);
    }

    function test_backNavigation_data() {
        const rows = [];
        for (const kind of ["window", "item"]) {
            rows.push({ tag: kind + ", Escape", kind: kind, back: () => keyClick(Qt.Key_Escape), forward: () => keyClick(Qt.Key_Right, Qt.AltModifier) });
            rows.push({ tag: kind + ", Alt+Left", kind: kind, back: () => keyClick(Qt.Key_Left, Qt.AltModifier), forward: () => keyClick(Qt.Key_Right, Qt.AltModifier) });
            rows.push({ tag: kind + ", Back key", kind: kind, back: () => keyClick(Qt.Key_Back), forward: () => keyClick(Qt.Key_Forward) });
            rows.push({ tag: kind + ", mouse buttons", kind: kind, mouse: true });
        }
        return rows;
    }

    function test_backNavigation(data) {
        const shell = createShell(data.kind);
        push3(shell);
        const row = shell.pageStack;
        const back = data.mouse ? () => mouseClick(row.currentItem, 10, row.currentItem.height - 10, Qt.BackButton) : data.back;
        const forward = data.mouse ? () => mouseClick(row.currentItem, 10, row.currentItem.height - 10, Qt.ForwardButton) : data.forward;
        back();
        tryCompare(row, "currentIndex", 1);
        compare(row.depth, 3, "going back keeps the pages for going forward");
        compare(row.get(2).backRequests, 1);
        back();
        tryCompare(row, "currentIndex", 0);
        // At the first page there is nowhere to go.
        back();
        wait(50);
        compare(row.currentIndex, 0);
        compare(row.depth, 3);
        forward();
        tryCompare(row, "currentIndex", 1);
    }

    function test_backRequested_data() {
        return [
            { tag: "accepted", refuse: true, index: 2 },
            { tag: "not accepted", refuse: false, index: 1 },
        ];
    }

    // A page that accepts backRequested stays.
    function test_backRequested(data) {
        const shell = createShell("item");
        push3(shell);
        shell.pageStack.currentItem.refuseBack = data.refuse;
        keyClick(Qt.Key_Left, Qt.AltModifier);
        compare(shell.pageStack.get(2).backRequests, 1);
        compare(shell.pageStack.currentIndex, data.index);
        compare(shell.pageStack.depth, 3);
    }

    // Escape used by a field or a popup does not go back.
    function test_escapeInUse() {
        const shell = createShell("item");
        push3(shell);
        const menu = Qt.createQmlObject('import QtQuick.Controls 2.15; Menu { MenuItem { text: "x" } }', shell.pageStack.currentItem);
        menu.open();
        tryCompare(menu, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(menu, "visible", false);
        compare(shell.pageStack.currentIndex, 2, "the menu took the key");
        menu.destroy();
    }

    // Back closes the top layer before it leaves a page.
    function test_backClosesLayer() {
        const shell = createShell("item");
        push3(shell);
        shell.pageStack.layers.push(pageComponent, { number: 9 });
        tryCompare(shell.pageStack.layers, "busy", false);
        keyClick(Qt.Key_Left, Qt.AltModifier);
        tryCompare(shell.pageStack.layers, "depth", 1);
        compare(shell.pageStack.currentIndex, 2);
    }

    Component {
        id: drawerComponent
        QQC2.Drawer {
            width: 200
            height: parent ? parent.height : 0
        }
    }

    function test_backClosesDrawer_data() {
        return [
            { tag: "Escape", key: Qt.Key_Escape },
            { tag: "Back key", key: Qt.Key_Back },
        ];
    }

    // A drawer handed to the window gets the window's overlay and closes on Back first. (While a
    // modal drawer is open, Qt blocks the window's shortcuts: the drawer takes the keys itself.)
    function test_backClosesDrawer(data) {
        const shell = createShell("window");
        push3(shell);
        const drawer = drawerComponent.createObject(shell);
        drawer.parent = null;
        shell.globalDrawer = drawer;
        compare(drawer.parent, shell.overlay);
        drawer.open();
        tryCompare(drawer, "opened", true);
        keyClick(data.key);
        tryCompare(drawer, "visible", false);
        compare(shell.pageStack.currentIndex, 2);
        shell.globalDrawer = null;
        drawer.destroy();
    }

    function test_applicationWindow_data() {
        return [ { tag: "window", kind: "window" }, { tag: "item", kind: "item" } ];
    }

    function test_applicationWindow(data) {
        const shell = createShell(data.kind);
        compare(shell.applicationWindow(), shell);
        compare(shell.nested.windowFromHere(), shell);
        const page = shell.pageStack.push(Qt.resolvedUrl("data/ShellNestedPage.qml"));
        compare(page.windowFromHere(), shell);
    }

    function test_wideScreen_data() {
        const threshold = Q.Units.gridUnit * 55;
        return [
            { tag: "below", width: threshold - 1, wide: false },
            { tag: "at", width: threshold, wide: true },
        ];
    }

    function test_wideScreen(data) {
        const shell = createShell("item", data.width);
        compare(shell.wideScreen, data.wide);
        const win = createShell("window", data.width);
        tryCompare(win, "wideScreen", data.wide);
    }

    function notificationToasts(shell) {
        const result = [];
        const find = item => {
            if (item.objectName === "passiveNotification" && item.visible)
                result.push(item);
            for (let i = 0; i < item.children.length; ++i)
                find(item.children[i]);
        };
        find(shell.overlay);
        return result;
    }

    function test_passiveNotifications_data() {
        return [ { tag: "window", kind: "window" }, { tag: "item", kind: "item" } ];
    }

    function test_passiveNotifications(data) {
        const shell = createShell(data.kind);
        let called = 0;
        shell.showPassiveNotification("First", "long");
        shell.showPassiveNotification("Quick", 150);
        shell.showPassiveNotification("Undo me", "short", "Undo", () => ++called);
        tryVerify(() => notificationToasts(shell).length === 3);
        let toasts = notificationToasts(shell);
        // Laid out once the column has been polished.
        tryVerify(() => toasts[0].mapToItem(null, 0, 0).y + toasts[0].height <= toasts[1].mapToItem(null, 0, 0).y);
        // Stacked: later ones below earlier ones, all at the bottom, none overlapping.
        const boxes = toasts.map(t => ({ y: t.mapToItem(null, 0, 0).y, height: t.height, text: t.Accessible.name }))
                            .sort((a, b) => a.y - b.y);
        compare(boxes.map(b => b.text), ["First", "Quick", "Undo me"]);
        verify(boxes[0].y + boxes[0].height <= boxes[1].y && boxes[1].y + boxes[1].height <= boxes[2].y, JSON.stringify(boxes));
        const bottom = boxes[2].y + boxes[2].height;
        verify(bottom > shell.height * 0.8 && bottom <= shell.height, "at the bottom: " + bottom);
        // The 150 ms one times out; the others stay.
        tryVerify(() => notificationToasts(shell).length === 2, 2000);
        wait(300);
        compare(notificationToasts(shell).length, 2);
        // Its button hides the toast and runs the callback.
        const toast = notificationToasts(shell).filter(t => t.Accessible.name === "Undo me")[0];
        const find = item => item.objectName === "passiveNotificationAction" ? item
                   : Array.from(item.children).map(find).filter(x => x)[0];
        mouseClick(find(toast));
        compare(called, 1);
        tryVerify(() => notificationToasts(shell).length === 1);
        shell.hidePassiveNotification(0);
        tryVerify(() => notificationToasts(shell).length === 0);
        ignoreWarning(/hidePassiveNotification\(\): no notification at index 3/);
        shell.hidePassiveNotification(3);
    }

    // The Qt Quick Controls inside take the theme's colours.
    function test_palette() {
        const shell = createShell("item");
        const page = shell.pageStack.push(pageComponent);
        const field = page.contentItem.children[0];
        compare(field.objectName, "field");
        compare(String(field.palette.base), String(page.Q.Theme.backgroundColor));
        compare(String(field.palette.text), String(page.Q.Theme.textColor));
        compare(String(shell.palette.window), String(shell.Q.Theme.backgroundColor));
    }

    Component {
        id: buttonPageComponent
        Q.Page {
            id: reachPage
            title: "Reach"
            property int clicks: 0
            QQC2.Button {
                objectName: "topButton"
                text: "At the top"
                onClicked: ++reachPage.clicks
            }
        }
    }

    function test_reachableMode_data() {
        const narrow = Q.Units.gridUnit * 30;
        const wide = Q.Units.gridUnit * 60;
        return [
            { tag: "narrow", width: narrow, enabled: true, reachable: true },
            { tag: "wide", width: wide, enabled: true, reachable: false },
            { tag: "not enabled", width: narrow, enabled: false, reachable: false },
        ];
    }

    // On a narrow window the content slides down by half the window's height; a tap on it
    // slides it back without reaching the control under the finger.
    function test_reachableMode(data) {
        const shell = createShell("window", data.width);
        shell.reachableModeEnabled = data.enabled;
        const page = shell.pageStack.push(buttonPageComponent);
        const button = page.contentItem.children[0];
        compare(button.objectName, "topButton");
        wait(Q.Units.longDuration + 50);
        const restingY = button.mapToItem(null, 0, 0).y;
        shell.reachableMode = true;
        compare(shell.reachableMode, data.reachable);
        if (!data.reachable) {
            wait(Q.Units.longDuration + 50);
            compare(button.mapToItem(null, 0, 0).y, restingY, "the content stays");
            return;
        }
        tryVerify(() => Math.abs(button.mapToItem(null, 0, 0).y - (restingY + shell.height / 2)) < 1, 2000,
                  "the content slid down by half the window");
        // The top of the content is now within reach: a tap there ends the mode, and only that.
        mouseClick(button);
        compare(shell.reachableMode, false);
        compare(page.clicks, 0, "the tap did not reach the button");
        tryVerify(() => Math.abs(button.mapToItem(null, 0, 0).y - restingY) < 1, 2000, "the content slid back");
        // Past the double-click interval, so that this is a click of its own.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50);
        mouseClick(button);
        compare(page.clicks, 1);
        // Widening the window ends the mode too.
        shell.reachableMode = true;
        compare(shell.reachableMode, true);
        shell.width = Q.Units.gridUnit * 60;
        tryCompare(shell, "wideScreen", true);
        compare(shell.reachableMode, false);
    }
}
