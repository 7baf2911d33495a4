import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype SwipeListItem2
    \inqmlmodule org.vesk.quillora
    \since 2.11
    \brief A list row on SwipeDelegate with actions on both sides.

    Swiping the row towards its leading edge uncovers the buttons of \l actions at its
    trailing end; swiping towards the trailing edge uncovers \l leadingActions at its leading
    end. Triggering a button closes the swipe. While a real mouse hovers the row, or the
    keyboard is on it, \l actions also show inline at the trailing end. Sides follow the
    layout direction.

    \code
    Q.SwipeListItem2 {
        width: ListView.view.width
        text: model.subject
        actions: Q.Action { icon.name: "edit-delete"; text: qsTr("Delete"); onTriggered: remove(index) }
        leadingActions: Q.Action { icon.name: "checkmark"; text: qsTr("Mark as Read"); onTriggered: markRead(index) }
    }
    \endcode
*/
QQC2.SwipeDelegate {
    id: root

    /*!
        \qmlproperty list<Action> SwipeListItem2::actions
        The trailing actions: uncovered by a swipe towards the leading edge and shown inline
        on mouse hover. Invisible and null entries show no button.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty list<Action> SwipeListItem2::leadingActions
        The actions uncovered by a swipe towards the trailing edge.
    */
    property list<QtObject> leadingActions

    /*!
        \qmlproperty bool SwipeListItem2::separatorVisible
        Whether a light line separates the row from the next one. Default: true.
    */
    property bool separatorVisible: true

    /*!
        \qmlproperty bool SwipeListItem2::containsMouse
        True while a mouse (not a finger) is over the row.
    */
    readonly property bool containsMouse: mouseHover.hovered

    /*!
        \qmlproperty bool SwipeListItem2::actionsVisible
        True while action buttons are on screen, inline or uncovered by a swipe.
    */
    readonly property bool actionsVisible: inlineActions.active || root.swipe.position !== 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             __p.buttonSize)

    leftPadding: Q.Units.largeSpacing
    rightPadding: Q.Units.largeSpacing
    topPadding: __p.narrow ? Q.Units.largeSpacing : Q.Units.smallSpacing
    bottomPadding: root.topPadding
    spacing: Q.Units.largeSpacing
    focusPolicy: Qt.StrongFocus
    clip: root.swipe.position !== 0

    // A row in a view of the View colour set shares the view's colours; a row elsewhere takes
    // the View colour set itself, at the price of a colour record of its own.
    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: __p.attached !== null && __p.attached.view !== null && __p.attached.view.Q.Theme.colorSet === Q.Theme.View

    // The controls in a row (check boxes, buttons) take the row's colours, in one assignment:
    // a palette resolves and propagates to the children once per assigned colour.
    palette: Q.Theme.palette

    background: P.ListItemBackground {
        baseColor: root.Q.Theme.backgroundColor
        alternateColor: root.Q.Theme.alternateBackgroundColor
        hoverColor: root.Q.Theme.hoverColor
        focusColor: root.Q.Theme.focusColor
        textColor: root.Q.Theme.textColor
        activeColor: root.Q.Theme.highlightColor
        active: root.highlighted || root.down
        hovered: root.containsMouse
        keyboardCurrent: __p.attached !== null && __p.attached.view !== null && __p.attached.isCurrentItem
                                                && __p.attached.view.activeFocus
        separatorVisible: root.separatorVisible
        separatorLeftMargin: root.leftPadding
        separatorRightMargin: root.rightPadding
    }

    swipe.left: (root.mirrored ? root.actions : root.leadingActions).length > 0 ? (root.mirrored ? trailingSide : leadingSide) : null
    swipe.right: (root.mirrored ? root.leadingActions : root.actions).length > 0 ? (root.mirrored ? leadingSide : trailingSide) : null

    Accessible.role: Accessible.ListItem
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
    }

    Loader {
        id: inlineActions
        z: 1
        active: root.actions.length > 0 && root.swipe.position === 0
                && (root.containsMouse || root.visualFocus || __p.actionsFocused)
        // Horizontal places are given as x, which LayoutMirroring leaves alone.
        x: root.mirrored ? Q.Units.largeSpacing : root.width - inlineActions.width - Q.Units.largeSpacing
        anchors.verticalCenter: root.verticalCenter
        // A focus scope, so that the buttons stay while one of them has the keyboard focus.
        sourceComponent: FocusScope {
            onActiveFocusChanged: __p.actionsFocused = activeFocus
            Component.onDestruction: __p.actionsFocused = false
            implicitWidth: inlineRow.implicitWidth
            implicitHeight: inlineRow.implicitHeight
            Rectangle {
                anchors.fill: parent
                // Covers the end of the content the buttons are laid over.
                color: root.background.color
            }
            P.ListItemActionRow {
                id: inlineRow
                LayoutMirroring.enabled: root.mirrored
                actions: root.actions
                buttonSize: __p.buttonSize
            }
        }
    }

    Component {
        id: trailingSide
        Rectangle {
            x: root.mirrored ? 0 : root.width - width
            width: trailingRow.implicitWidth
            height: parent.height
            color: Q.Theme.alternateBackgroundColor
            P.ListItemActionRow {
                id: trailingRow
                anchors.verticalCenter: parent.verticalCenter
                LayoutMirroring.enabled: root.mirrored
                actions: root.actions
                buttonSize: __p.buttonSize
                onTriggered: root.swipe.close()
            }
        }
    }

    Component {
        id: leadingSide
        Rectangle {
            x: root.mirrored ? root.width - width : 0
            width: leadingRow.implicitWidth
            height: parent.height
            color: Q.Theme.alternateBackgroundColor
            P.ListItemActionRow {
                id: leadingRow
                anchors.verticalCenter: parent.verticalCenter
                LayoutMirroring.enabled: root.mirrored
                actions: root.leadingActions
                buttonSize: __p.buttonSize
                onTriggered: root.swipe.close()
            }
        }
    }

    // A row keeps its size while it has no window (parked in a recycler's pool, or its window
    // going away): sizes that flip during a teardown only cause needless relayouts.
    Window.onWindowChanged: __p.followWindow()
    Window.onWidthChanged: __p.followWindow()
    Component.onCompleted: __p.followWindow()

    QtObject {
        id: __p

        // Inside a DelegateRecycler the view's attached properties belong to the recycler,
        // the row's parent.
        readonly property var attached: root.ListView.view !== null ? root.ListView
                                      : (root.parent !== null && root.parent.ListView.view !== null ? root.parent.ListView : null)
        // A narrow window asks for finger-sized rows; see followWindow().
        property bool narrow: false
        // Finger-sized buttons in a narrow window; the row is never lower than one.
        readonly property real buttonSize: __p.narrow ? Q.Units.gridUnit * 2.5 : Q.Units.iconSizes.smallMedium + 2 * Q.Units.smallSpacing
        // One of the inline buttons has the keyboard focus: they stay while it has.
        property bool actionsFocused: false

        function followWindow() {
            if (root.Window.window !== null)
                __p.narrow = root.Window.width < Q.Units.gridUnit * 40;
        }
    }
}
