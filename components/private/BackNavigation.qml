import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2

// Back and forward navigation of an application window or item: Alt+Left, the Back key and
// the mouse back button go back, Alt+Right, the Forward key and the forward button forward.
// Escape reaches goBack() through the page stack's key handling, so that fields and popups
// that use it keep it.
MouseArea {
    id: root

    // The window or item: globalDrawer, contextDrawer and pageStack are read from it.
    property QtObject shell
    // Whether the keyboard shortcuts are on (only one navigator of a window may have them).
    property bool shortcutsEnabled: true

    // Goes back one step: closes the open modal drawer, else the top layer, else shows the
    // page before the current one, unless the page accepts its backRequested event.
    function goBack() {
        for (const drawer of [root.shell.contextDrawer, root.shell.globalDrawer]) {
            if (drawer && drawer.opened && drawer.modal !== false && typeof drawer.close === "function") {
                drawer.close();
                return true;
            }
        }
        const stack = root.shell.pageStack;
        if (!stack || stack.layers === undefined)
            return false;
        const layered = stack.layers.depth > 1;
        const page = layered ? stack.layers.currentItem : stack.currentItem;
        if (!layered && stack.currentIndex <= 0)
            return false;
        if (page && page.backRequested !== undefined) {
            const event = { accepted: false };
            page.backRequested(event);
            if (event.accepted)
                return true;
        }
        return stack.goBack();
    }

    function goForward() {
        const stack = root.shell.pageStack;
        return stack && stack.goForward !== undefined ? stack.goForward() : false;
    }

    // Only the extra buttons: every other press goes on to what lies below.
    acceptedButtons: Qt.BackButton | Qt.ForwardButton
    onClicked: mouse => {
        if (mouse.button === Qt.BackButton)
            root.goBack();
        else
            root.goForward();
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.shortcutsEnabled
        onActivated: root.goBack()
    }
    Shortcut {
        sequences: ["Alt+Right", "Forward"]
        enabled: root.shortcutsEnabled
        onActivated: root.goForward()
    }
}
