import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Controls.Material 2.15 as Material
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype AbstractApplicationWindow
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A top-level window with drawers, passive notifications and back navigation, but no
    page stack.

    The window mirrors all its content in right-to-left layouts, gives the Qt Quick Controls
    inside it the theme's colours (through \c palette, and the Material colours under the
    Material style) and offers \l showPassiveNotification to every item inside it.
    \l applicationWindow() returns the window from anywhere in the application. Use
    \l ApplicationWindow for a window with a \l PageRow.

    Alt+Left, the Back key and the mouse back button go back (closing an open modal drawer
    first, then asking the page stack), Alt+Right, the Forward key and the forward button go
    forward. While a modal drawer is open, Alt+Left, Escape, the Back key and the mouse back
    button close it. Other modal popups keep the window's shortcuts and the pointer away from
    everything outside them (as Qt Quick Controls do): Escape closes those.

    \code
    Q.AbstractApplicationWindow {
        globalDrawer: Q.GlobalDrawer { actions: [ Q.Action { text: qsTr("Settings") } ] }
        QQC2.Button {
            text: qsTr("Save")
            onClicked: showPassiveNotification(qsTr("Saved"), "short", qsTr("Undo"), () => undo())
        }
    }
    \endcode
*/
QQC2.ApplicationWindow {
    id: root

    /*!
        \qmlproperty Drawer AbstractApplicationWindow::globalDrawer
        The application's main menu at the leading edge (a \c GlobalDrawer), or null.
    */
    property QtObject globalDrawer: null

    /*!
        \qmlproperty Drawer AbstractApplicationWindow::contextDrawer
        The drawer of the current page's contextual actions at the trailing edge (a
        \c ContextDrawer), or null.
    */
    property QtObject contextDrawer: null

    /*!
        \qmlproperty bool AbstractApplicationWindow::wideScreen
        True when the window is wider than 55 grid units: headers show the actions, drawers can
        stay open beside the content. Narrower windows take the phone form.
    */
    property bool wideScreen: root.width >= Q.Units.gridUnit * 55

    /*!
        \qmlproperty bool AbstractApplicationWindow::controlsVisible
        Whether headers and other chrome are shown; false for full-screen content.
    */
    property bool controlsVisible: true

    /*!
        \qmlproperty Item AbstractApplicationWindow::pageStack
        The window's page stack; null here (see \l ApplicationWindow).
    */
    property Item pageStack: null

    /*!
        \qmlproperty bool AbstractApplicationWindow::reachableModeEnabled
        Whether \l reachableMode may be switched on.
    */
    property bool reachableModeEnabled: true

    /*!
        \qmlproperty bool AbstractApplicationWindow::reachableMode
        On a narrow window, slides the content down by half the window's height so that its top
        is within reach of a thumb; any tap on the content switches it off again.
    */
    property bool reachableMode: false

    /*!
        \qmlmethod AbstractApplicationWindow AbstractApplicationWindow::applicationWindow()
        The window itself: reachable by that name from every item of the application.
    */
    function applicationWindow() {
        return root;
    }

    /*!
        \qmlmethod void AbstractApplicationWindow::showPassiveNotification(string message, var timeout, string actionText, function callback)
        Shows \a message in a toast at the bottom of the window, above earlier ones that are
        still shown. \a timeout is "short" (the default, 4 s), "long" (12 s) or a number of
        milliseconds. With \a actionText the toast has a button that hides it and calls
        \a callback.
    */
    function showPassiveNotification(message, timeout, actionText, callback) {
        notifications.show(message, timeout, actionText, callback);
    }

    /*!
        \qmlmethod void AbstractApplicationWindow::hidePassiveNotification(int index)
        Hides the notification at \a index (0 is the oldest shown), or all of them without an
        argument.
    */
    function hidePassiveNotification(index) {
        notifications.hide(index);
    }

    color: themeSource.Q.Theme.backgroundColor
    palette: themeSource.Q.Theme.palette
    font: themeSource.Q.Theme.defaultFont
    Material.Material.foreground: themeSource.Q.Theme.textColor
    Material.Material.background: themeSource.Q.Theme.backgroundColor
    Material.Material.accent: themeSource.Q.Theme.highlightColor
    Material.Material.primary: themeSource.Q.Theme.highlightColor

    // The whole content follows the application's direction, from the root down.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    onGlobalDrawerChanged: __p.adopt(root.globalDrawer)
    onContextDrawerChanged: __p.adopt(root.contextDrawer)
    onWideScreenChanged: if (root.wideScreen) root.reachableMode = false
    onReachableModeChanged: if (root.reachableMode && (!root.reachableModeEnabled || root.wideScreen)) root.reachableMode = false

    contentItem.transform: Translate {
        y: root.reachableMode ? root.height / 2 : 0
        Behavior on y {
            NumberAnimation {
                duration: Q.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    // The window's colours: a window takes no attached theme itself.
    Item {
        id: themeSource
        Q.Theme.colorSet: Q.Theme.Window
    }

    P.BackNavigation {
        id: backNavigation
        shell: root
        anchors.fill: parent
        z: 99999
    }

    MouseArea {
        anchors.fill: parent
        z: 99999
        enabled: root.reachableMode
        visible: root.reachableMode
        onClicked: root.reachableMode = false
    }

    P.PassiveNotifications {
        id: notifications
        parent: root.overlay
        x: Q.Units.largeSpacing
        width: root.width - 2 * Q.Units.largeSpacing
        y: root.height - notifications.height - Q.Units.gridUnit * (root.wideScreen ? 1 : 4)
        height: notifications.implicitHeight
        z: 9999
    }

    QtObject {
        id: __p

        // A drawer handed over as a property value has no visual parent yet: it lives in the
        // window's overlay like the drawers declared inside the window.
        function adopt(drawer) {
            if (drawer && drawer.parent !== undefined && drawer.parent === null)
                drawer.parent = root.overlay;
        }
    }
}
