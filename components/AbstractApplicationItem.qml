import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Controls.Material 2.15 as Material
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype AbstractApplicationItem
    \inqmlmodule org.vesk.quillora
    \since 2.1
    \brief The AbstractApplicationWindow API as an item, for applications embedded in another
    window.

    It offers the same drawers, notifications, back navigation and colours, inside its own area.

    \code
    Q.AbstractApplicationItem {
        anchors.fill: parent
        Q.Label { text: qsTr("Embedded") }
    }
    \endcode
*/
QQC2.Control {
    id: root

    /*!
        \qmlproperty Drawer AbstractApplicationItem::globalDrawer
        The application's main menu (a \c GlobalDrawer), or null.
    */
    property QtObject globalDrawer: null

    /*!
        \qmlproperty Drawer AbstractApplicationItem::contextDrawer
        The drawer of the current page's contextual actions (a \c ContextDrawer), or null.
    */
    property QtObject contextDrawer: null

    /*!
        \qmlproperty bool AbstractApplicationItem::wideScreen
        True when the item is wider than 55 grid units.
    */
    property bool wideScreen: root.width >= Q.Units.gridUnit * 55

    /*!
        \qmlproperty bool AbstractApplicationItem::controlsVisible
        Whether headers and other chrome are shown.
    */
    property bool controlsVisible: true

    /*!
        \qmlproperty Item AbstractApplicationItem::pageStack
        The page stack; null here (see \l ApplicationItem).
    */
    property Item pageStack: null

    /*!
        \qmlproperty Item AbstractApplicationItem::header
        An item shown above the content.
    */
    property Item header: null

    /*!
        \qmlproperty Item AbstractApplicationItem::footer
        An item shown below the content.
    */
    property Item footer: null

    /*!
        \qmlproperty list<QtObject> AbstractApplicationItem::data
        The content (the default property), between header and footer.
    */
    default property alias data: contentArea.data

    /*!
        \qmlproperty Item AbstractApplicationItem::overlay
        The layer above the content that holds drawers and notifications.
    */
    readonly property alias overlay: overlayLayer

    /*!
        \qmlmethod AbstractApplicationItem AbstractApplicationItem::applicationWindow()
        The item itself: reachable by that name from every item of the application.
    */
    function applicationWindow() {
        return root;
    }

    /*!
        \qmlmethod void AbstractApplicationItem::showPassiveNotification(string message, var timeout, string actionText, function callback)
        As AbstractApplicationWindow::showPassiveNotification.
    */
    function showPassiveNotification(message, timeout, actionText, callback) {
        notifications.show(message, timeout, actionText, callback);
    }

    /*!
        \qmlmethod void AbstractApplicationItem::hidePassiveNotification(int index)
        As AbstractApplicationWindow::hidePassiveNotification.
    */
    function hidePassiveNotification(index) {
        notifications.hide(index);
    }

    padding: 0
    focusPolicy: Qt.NoFocus
    palette: Q.Theme.palette
    font: Q.Theme.defaultFont
    Q.Theme.colorSet: Q.Theme.Window
    Material.Material.foreground: Q.Theme.textColor
    Material.Material.background: Q.Theme.backgroundColor
    Material.Material.accent: Q.Theme.highlightColor
    Material.Material.primary: Q.Theme.highlightColor
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    onGlobalDrawerChanged: __p.adopt(root.globalDrawer)
    onContextDrawerChanged: __p.adopt(root.contextDrawer)
    onHeaderChanged: if (root.header) root.header.parent = root
    onFooterChanged: if (root.footer) root.footer.parent = root

    background: Rectangle {
        color: Q.Theme.backgroundColor
    }

    contentItem: Item {
        Item {
            id: contentArea
            anchors.fill: parent
            anchors.topMargin: root.header && root.header.visible ? root.header.height : 0
            anchors.bottomMargin: root.footer && root.footer.visible ? root.footer.height : 0
        }
        Item {
            id: overlayLayer
            anchors.fill: parent
            z: 2
        }
    }

    Binding {
        target: root.header
        property: "width"
        value: root.width
        when: root.header !== null
    }
    Binding {
        target: root.footer
        property: "width"
        value: root.width
        when: root.footer !== null
    }
    Binding {
        target: root.footer
        property: "y"
        value: root.height - (root.footer ? root.footer.height : 0)
        when: root.footer !== null
    }

    P.BackNavigation {
        id: backNavigation
        parent: overlayLayer
        shell: root
        anchors.fill: parent
    }

    P.PassiveNotifications {
        id: notifications
        parent: overlayLayer
        x: Q.Units.largeSpacing
        width: root.width - 2 * Q.Units.largeSpacing
        y: root.height - notifications.height - Q.Units.gridUnit * (root.wideScreen ? 1 : 4)
        height: notifications.implicitHeight
    }

    QtObject {
        id: __p

        function adopt(drawer) {
            if (drawer && drawer.parent !== undefined && drawer.parent === null)
                drawer.parent = overlayLayer;
        }
    }
}
