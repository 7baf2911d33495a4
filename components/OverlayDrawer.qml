import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Controls.Material 2.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype OverlayDrawer
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \inherits QtQuick.Controls::Drawer
    \brief A drawer that slides in over the window, with a grab handle while it is modal.

    OverlayDrawer is the base of GlobalDrawer and ContextDrawer. It opens by an edge swipe, by
    its handle (a tap, or a drag that pulls the drawer along and opens it when let go past half
    way), or from code (\l drawerOpen, \c open(), \c close()). While modal it dims the
    window, shows a round handle at its outer edge and takes the keyboard focus; with
    \c {modal: false} it stays open beside the content as a sidebar, and a collapsible one can
    shrink to \l collapsedSize.

    Its \c edge defaults to the leading edge and mirrors in right-to-left layouts. Its colours come
    from the attached \c Theme (Complementary while it overlays a narrow window, Window
    otherwise) and reach the Qt Quick Controls inside through \c palette and the Material
    attached colours. A custom \c contentItem should set its own \c Theme.colorSet to the
    drawer's, since popups do not inherit themes from their items.

    \qml
    Q.OverlayDrawer {
        edge: Qt.BottomEdge
        contentItem: Q.Label { text: "Details" }
    }
    \endqml
*/
QQC2.Drawer {
    id: root

    /*!
        \qmlproperty bool OverlayDrawer::handleVisible
        Whether the round handle is shown beside the drawer. By default it is while the drawer is
        modal, interactive and enabled.
    */
    property bool handleVisible: root.modal && root.interactive && root.enabled

    /*!
        \qmlproperty var OverlayDrawer::handleOpenIcon.source
        \qmlproperty color OverlayDrawer::handleOpenIcon.color
        The icon of the handle while the drawer is open: a theme name or URL, and a colour
        (transparent for the theme's text colour). Only these two properties of the \l Icon
        are read; it is never shown itself.
    */
    readonly property Q.Icon handleOpenIcon: Q.Icon {
        source: "dialog-close"
        visible: false
    }

    /*!
        \qmlproperty var OverlayDrawer::handleClosedIcon.source
        \qmlproperty color OverlayDrawer::handleClosedIcon.color
        The icon of the handle while the drawer is closed.
    */
    readonly property Q.Icon handleClosedIcon: Q.Icon {
        visible: false
        source: __p.window.rtl === (root.edge === Qt.RightEdge) ? "application-menu" : "overflow-menu"
    }

    /*!
        \qmlproperty bool OverlayDrawer::drawerOpen
        Whether the drawer is open or opening. Setting it opens or closes the drawer; it follows
        a swipe, the handle and \c open()/\c close().
    */
    property bool drawerOpen: false

    /*!
        \qmlproperty bool OverlayDrawer::peeking
        \readonly
        Whether the drawer is held part-way open by a finger or the mouse.
    */
    readonly property bool peeking: root.visible && root.position > 0 && root.position < 1 && !root.animating

    /*!
        \qmlproperty bool OverlayDrawer::animating
        \readonly
        Whether the drawer is sliding in or out, or changing its collapsed width.
    */
    readonly property bool animating: enterTransition.running || exitTransition.running || widthAnimation.running || settleAnimation.running

    /*!
        \qmlproperty bool OverlayDrawer::collapsible
        Whether the drawer may collapse to \l collapsedSize. Only drawers on the left or right
        edge collapse.
    */
    property bool collapsible: false

    /*!
        \qmlproperty bool OverlayDrawer::collapsed
        Whether a collapsible drawer is shrunk to \l collapsedSize.
    */
    property bool collapsed: false

    /*!
        \qmlproperty real OverlayDrawer::collapsedSize
        The width of a collapsed drawer: room for one icon with its padding.
    */
    property real collapsedSize: Q.Units.iconSizes.smallMedium + Q.Units.largeSpacing * 4

    edge: __p.window.rtl ? Qt.RightEdge : Qt.LeftEdge
    width: __p.vertical ? __p.expandedWidth + (root.collapsedSize - __p.expandedWidth) * __p.collapse
                        : (root.parent ? root.parent.width : 0)
    height: __p.vertical ? (root.parent ? root.parent.height : 0)
                         : Math.min(root.implicitHeight, root.parent ? root.parent.height * 0.8 : root.implicitHeight)

    interactive: root.modal && root.enabled
    focus: root.modal
    closePolicy: root.modal ? QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnReleaseOutside : QQC2.Popup.NoAutoClose

    topPadding: __p.separatorVisible && root.edge === Qt.BottomEdge ? 1 : 0
    bottomPadding: __p.separatorVisible && root.edge === Qt.TopEdge ? 1 : 0
    leftPadding: __p.separatorVisible && root.edge === Qt.RightEdge ? 1 : 0
    rightPadding: __p.separatorVisible && root.edge === Qt.LeftEdge ? 1 : 0

    Q.Theme.colorSet: root.modal && !__p.window.wideScreen ? Q.Theme.Complementary : Q.Theme.Window
    Q.Theme.inherit: false
    palette: Q.Theme.palette
    Material.theme: Q.ColorUtils.brightnessForColor(Q.Theme.backgroundColor) === Q.ColorUtils.Dark ? Material.Dark : Material.Light
    Material.foreground: Q.Theme.textColor
    Material.background: Q.Theme.backgroundColor
    Material.accent: Q.Theme.highlightColor

    // A drawer open from the start, or a sidebar, shows at once rather than sliding in; one
    // opened by a drag on the handle stays where the pointer holds it.
    enter: __p.handleDragging ? null : __p.enterTransition
    exit: __p.exitTransition

    background: Rectangle {
        Q.Theme.colorSet: root.Q.Theme.colorSet
        Q.Theme.inherit: false
        color: Q.Theme.backgroundColor

        // The mouse's back button on an open modal drawer closes it, as it goes back anywhere
        // else (on the dim outside, any release closes the drawer already).
        Loader {
            anchors.fill: parent
            active: root.modal && root.opened
            sourceComponent: MouseArea {
                acceptedButtons: Qt.BackButton
                onClicked: root.drawerOpen = false
            }
        }

        Q.Separator {
            visible: __p.separatorVisible
            x: root.edge === Qt.LeftEdge ? parent.width - width : 0
            y: root.edge === Qt.TopEdge ? parent.height - height : 0
            width: __p.vertical ? 1 : parent.width
            height: __p.vertical ? parent.height : 1
        }
    }

    onDrawerOpenChanged: {
        if (__p.following) {
            return;
        }
        if (root.drawerOpen) {
            root.open();
        } else {
            root.close();
        }
    }
    // A swipe shows the drawer without open(): follow it, without starting a transition that
    // would pull the drawer away from the finger.
    onAboutToShow: __p.follow(true)
    onAboutToHide: {
        // Also runs while the window tears the drawer down.
        if (root) {
            __p.follow(false);
        }
    }
    // A sidebar stays open beside the content; the same drawer turned modal starts closed. A
    // window that widens gets its sidebar as part of its new layout, without a slide.
    onModalChanged: {
        const instant = __p.instant;
        __p.instant = true;
        root.drawerOpen = !root.modal;
        __p.instant = instant;
    }
    Component.onCompleted: {
        if (!root.modal || root.drawerOpen) {
            root.open();
        }
        __p.instant = false;
    }

    // Qt Quick Controls keep the window's shortcuts and its pointer away from everything outside
    // an open modal popup, the window's back navigation included: the drawer takes back itself.
    Shortcut {
        sequences: ["Alt+Left"]
        enabled: root.modal && root.opened
        onActivated: root.drawerOpen = false
    }

    // Only collapsing animates: a width that follows the window or a new parent changes at once.
    NumberAnimation {
        id: widthAnimation
        target: __p
        property: "collapse"
        duration: Q.Units.longDuration
        easing.type: Easing.InOutQuad
    }
    // Where a drag on the handle lets go of the drawer, it slides the rest of the way open.
    NumberAnimation {
        id: settleAnimation
        target: root
        property: "position"
        to: 1
        duration: Q.Units.shortDuration
        easing.type: Easing.OutCubic
    }
    onCollapsedChanged: __p.animateCollapse()
    onCollapsibleChanged: __p.animateCollapse()

    QtObject {
        id: __p

        readonly property P.DrawerWindowState window: P.DrawerWindowState {
            drawer: root
        }
        property bool following: false
        // Until the drawer is complete: what opens it then is its initial state.
        property bool instant: true
        // 0 expanded, 1 collapsed, in between while the width animates.
        property real collapse: root.collapsible && root.collapsed ? 1 : 0

        function animateCollapse() {
            const to = root.collapsible && root.collapsed ? 1 : 0;
            if (__p.collapse === to && !widthAnimation.running) {
                return;
            }
            widthAnimation.to = to;
            widthAnimation.restart();
        }

        property bool handleDragging: false

        readonly property Transition enterTransition: Transition {
            id: enterTransition
            NumberAnimation {
                duration: __p.instant ? 0 : Q.Units.longDuration
                easing.type: Easing.OutCubic
            }
        }
        readonly property Transition exitTransition: Transition {
            id: exitTransition
            NumberAnimation {
                duration: Q.Units.longDuration
                easing.type: Easing.OutCubic
            }
        }

        // The handle is dragged: the drawer shows as far open as the pointer asks.
        function peek(position) {
            const clamped = Math.max(0, Math.min(1, position));
            settleAnimation.stop();
            if (!root.visible) {
                if (clamped <= 0) {
                    return;
                }
                __p.handleDragging = true;
                root.open();
            }
            __p.handleDragging = true;
            root.position = clamped;
        }

        // The handle is let go: past half way the drawer opens, else it closes.
        function endPeek() {
            if (!__p.handleDragging) {
                return;
            }
            __p.handleDragging = false;
            if (root.position > 0.5) {
                settleAnimation.restart();
            } else {
                root.close();
            }
        }

        function follow(open) {
            __p.following = true;
            root.drawerOpen = open;
            __p.following = false;
        }

        readonly property bool vertical: root.edge === Qt.LeftEdge || root.edge === Qt.RightEdge
        readonly property real expandedWidth: Math.max(root.collapsedSize,
                                                       Math.min(Q.Units.gridUnit * 16,
                                                                (root.parent ? root.parent.width : 0) - Q.Units.gridUnit * 3))
        // A sidebar is set off from the content beside it by a hairline; a modal drawer by the dim.
        readonly property bool separatorVisible: !root.modal

        readonly property Loader handle: Loader {
            parent: root.parent
            // Under the dim of any open modal popup, this drawer's own included.
            z: root.z - 1
            active: root.handleVisible
            sourceComponent: P.DrawerHandle {
                drawer: root
                onDragged: position => __p.peek(position)
                onDragFinished: __p.endPeek()
            }
        }
    }
}
