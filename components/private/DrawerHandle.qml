import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype DrawerHandle
    \inqmlmodule org.vesk.quillora.private
    \internal

    The round button that floats at a drawer's outer edge while the drawer is modal: a tap opens
    the drawer, another closes it. It lives in the window's overlay, beside the drawer, so that it
    stays visible while the drawer is closed, and follows the drawer's edge as it slides. Its
    position is in the overlay's coordinates: the Loader that holds it sits at the overlay's origin.
    A finger or the mouse that drags the handle pulls the drawer along; the drawer decides on
    release whether it opens or closes.
*/
QQC2.AbstractButton {
    id: root

    // The OverlayDrawer this handle opens and closes.
    property QtObject drawer: null

    // While the handle is dragged: the drawer's position (0 closed, 1 open) that the pointer
    // asks for, not clamped.
    signal dragged(real position)
    // The drag ended (released or taken away).
    signal dragFinished()

    readonly property Item overlay: root.drawer ? root.drawer.parent : null

    x: {
        if (!root.overlay) {
            return 0;
        }
        const outer = root.drawer.width * root.drawer.position;
        switch (root.drawer.edge) {
        case Qt.RightEdge:
            return root.overlay.width - outer - root.width - Q.Units.smallSpacing;
        case Qt.LeftEdge:
            return outer + Q.Units.smallSpacing;
        default:
            return root.overlay.width - root.width - Q.Units.gridUnit;
        }
    }
    y: {
        if (!root.overlay) {
            return 0;
        }
        const outer = root.drawer.height * root.drawer.position;
        switch (root.drawer.edge) {
        case Qt.TopEdge:
            return outer + Q.Units.smallSpacing;
        case Qt.BottomEdge:
            return root.overlay.height - outer - root.height - Q.Units.smallSpacing;
        default:
            return root.overlay.height - root.height - Q.Units.gridUnit;
        }
    }
    implicitWidth: Q.Units.iconSizes.smallMedium + Q.Units.largeSpacing * 2
    implicitHeight: root.implicitWidth
    padding: Q.Units.largeSpacing
    focusPolicy: Qt.TabFocus
    checkable: false

    Q.Theme.colorSet: Q.Theme.Button
    Q.Theme.inherit: false

    Accessible.role: Accessible.Button
    Accessible.name: root.drawer && root.drawer.drawerOpen ? qsTr("Close drawer") : qsTr("Open drawer")

    onClicked: root.drawer.drawerOpen = !root.drawer.drawerOpen

    QQC2.ToolTip.visible: mouseHover.hovered
    QQC2.ToolTip.delay: Q.Units.toolTipDelay
    QQC2.ToolTip.text: root.Accessible.name

    contentItem: Q.Icon {
        readonly property QtObject icon: root.drawer && root.drawer.drawerOpen ? root.drawer.handleOpenIcon
                                                                                : root.drawer ? root.drawer.handleClosedIcon : null
        source: icon ? icon.source : ""
        color: icon && icon.color.a > 0 ? icon.color : Q.Theme.textColor
        implicitWidth: Q.Units.iconSizes.smallMedium
        implicitHeight: Q.Units.iconSizes.smallMedium
    }

    background: Q.ShadowedRectangle {
        radius: height / 2
        color: root.down ? Qt.darker(Q.Theme.backgroundColor, 1.15)
                         : mouseHover.hovered ? Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.2))
                                                  : Q.Theme.backgroundColor
        border.width: root.visualFocus ? 2 : 0
        border.color: Q.Theme.focusColor
        shadow.size: Q.Units.smallSpacing * 2
        shadow.yOffset: 1
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
    }

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
    }

    // Takes the pointer from the button once it moves past the drag threshold, so a drag does
    // not also click. Without a target it moves nothing itself: the handle follows the drawer.
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: __p.vertical
        yAxis.enabled: !__p.vertical
        onActiveChanged: {
            if (drag.active) {
                __p.startPosition = root.drawer.position;
            } else {
                root.dragFinished();
            }
        }
        onTranslationChanged: {
            if (!drag.active || !root.drawer) {
                return;
            }
            let along = 0;
            switch (root.drawer.edge) {
            case Qt.LeftEdge:
                along = drag.translation.x;
                break;
            case Qt.RightEdge:
                along = -drag.translation.x;
                break;
            case Qt.TopEdge:
                along = drag.translation.y;
                break;
            default:
                along = -drag.translation.y;
                break;
            }
            const extent = __p.vertical ? root.drawer.width : root.drawer.height;
            if (extent > 0) {
                root.dragged(__p.startPosition + along / extent);
            }
        }
    }

    // An open modal drawer keeps the release of the pointer from reaching anything outside it,
    // this handle included; the overlay still tells of every release in the window.
    Connections {
        target: drag.active ? root.overlay : null
        function onReleased() {
            root.dragFinished();
        }
    }

    QtObject {
        id: __p
        readonly property bool vertical: root.drawer !== null && (root.drawer.edge === Qt.LeftEdge || root.drawer.edge === Qt.RightEdge)
        property real startPosition: 0
    }
}
