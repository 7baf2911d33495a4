import QtQuick 2.15

/*!
    \qmltype BackNavigation
    \inqmlmodule org.vesk.quillora.private
    \internal

    Back and forward navigation of an application window or item: Alt+Left, the Back key and
    the mouse back button go back, Alt+Right, the Forward key and the forward button forward.
    (Escape is the page stack's own: it goes back only when nothing on the page used the key.)

    The mouse buttons are taken here, above everything, so that a column view below does not also
    step back on its own without asking the page. The item is no control: it covers the window
    and names itself for a screen reader as the group that says how to go back and forward.

    While a modal drawer or popup is open, Qt Quick Controls keep the window's shortcuts and its
    pointer events from reaching items outside the popup: an open modal drawer takes Alt+Left and
    the mouse back button itself (OverlayDrawer), other popups close on Escape.
*/
MouseArea {
    id: root

    // The window or item: globalDrawer, contextDrawer and pageStack are read from it.
    property QtObject shell

    // Goes back one step: closes the open modal drawer, else lets the page stack go back (it
    // asks the page first).
    function goBack() {
        for (const drawer of [root.shell.contextDrawer, root.shell.globalDrawer]) {
            if (drawer && drawer.opened && drawer.modal !== false && typeof drawer.close === "function") {
                drawer.close();
                return true;
            }
        }
        const stack = root.shell.pageStack;
        return stack && stack.goBack !== undefined ? stack.goBack() : false;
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

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Page navigation")
    Accessible.description: qsTr("Alt+Left goes back, Alt+Right goes forward")

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        onActivated: root.goBack()
    }
    Shortcut {
        sequences: ["Alt+Right", "Forward"]
        onActivated: root.goForward()
    }
}
