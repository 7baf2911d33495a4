import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype SplitDrawer
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief Content beside a panel that slides in from the leading edge.

    While the item is wide the open panel pushes the \l content aside; while it is narrow the panel
    slides over the content, which is dimmed, and a tap on the dimmed content, Escape or
    \c {open = false} closes it. The panel takes the keyboard focus when it opens over the content
    and gives it back when it closes. Everything mirrors in right-to-left layouts.

    \qml
    Q.SplitDrawer {
        anchors.fill: parent
        open: true
        drawer: ListView { model: 20; delegate: QQC2.ItemDelegate { text: "Folder " + index } }
        content: Q.Label { text: "Messages" }
    }
    \endqml
*/
Item {
    id: root

    /*!
        \qmlproperty Item SplitDrawer::drawer
        The item shown in the panel. Its implicit width sets the panel's width (16 grid units when
        it has none), within the item's width less three grid units.
    */
    property Item drawer: null

    /*!
        \qmlproperty Item SplitDrawer::content
        The item beside or under the panel.
    */
    property Item content: null

    /*!
        \qmlproperty bool SplitDrawer::open
        Whether the panel is open.
    */
    property bool open: false

    /*!
        \qmlproperty bool SplitDrawer::modal
        Whether the open panel lies over the content instead of beside it. By default it does while
        the item is not wider than 60 grid units.
    */
    property bool modal: root.width <= Q.Units.gridUnit * 60

    implicitWidth: Math.max(panel.implicitWidth, contentArea.implicitWidth)
    implicitHeight: Math.max(panel.implicitHeight, contentArea.implicitHeight)

    Keys.onEscapePressed: {
        if (root.open && root.modal) {
            root.open = false;
        } else {
            event.accepted = false;
        }
    }

    onOpenChanged: __p.moveFocus()
    onModalChanged: __p.moveFocus()
    Component.onCompleted: __p.moveFocus()

    QQC2.Control {
        id: contentArea
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: root.modal ? 0 : panel.width * __p.position
        padding: 0
        contentItem: root.content
    }

    // Dims the content under a panel that overlays it; a tap on it closes the panel.
    Rectangle {
        anchors.fill: contentArea
        visible: root.modal && __p.position > 0
        color: Q.Theme.backgroundColor
        opacity: 0.5 * __p.position
        Q.Theme.colorSet: Q.Theme.Complementary
        Q.Theme.inherit: false

        // Keeps presses and the wheel from the dimmed content.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: root.open = false
            onWheel: wheel.accepted = true
        }
    }

    QQC2.Control {
        id: panel
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.left: root.left
        anchors.leftMargin: -panel.width * (1 - __p.position)
        width: Math.min(root.drawer && root.drawer.implicitWidth > 0 ? root.drawer.implicitWidth : Q.Units.gridUnit * 16,
                        Math.max(0, root.width - Q.Units.gridUnit * 3))
        visible: __p.position > 0
        padding: 0
        rightPadding: root.modal ? 0 : 1
        focusPolicy: Qt.NoFocus
        contentItem: root.drawer

        Q.Theme.colorSet: root.modal ? Q.Theme.Complementary : Q.Theme.Window
        Q.Theme.inherit: false
        palette: Q.Theme.palette

        Accessible.role: Accessible.Pane

        background: Rectangle {
            color: Q.Theme.backgroundColor
        }
    }

    // Sets a panel beside the content off from it.
    Q.Separator {
        visible: !root.modal && panel.visible
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.right: panel.right
    }

    QtObject {
        id: __p

        property real position: root.open ? 1 : 0
        property Item focusBeforeOpening: null

        Behavior on position {
            NumberAnimation {
                duration: Q.Units.longDuration
                easing.type: Easing.OutCubic
            }
        }

        // A panel over the content takes the focus, and gives it back when it closes.
        function moveFocus() {
            const window = root.Window.window;
            if (root.open && root.modal) {
                __p.focusBeforeOpening = window ? window.activeFocusItem : null;
                if (root.drawer) {
                    root.drawer.forceActiveFocus(Qt.PopupFocusReason);
                }
            } else if (__p.focusBeforeOpening) {
                const previous = __p.focusBeforeOpening;
                __p.focusBeforeOpening = null;
                if (root.drawer && root.drawer.activeFocus) {
                    previous.forceActiveFocus(Qt.PopupFocusReason);
                }
            }
        }
    }
}
