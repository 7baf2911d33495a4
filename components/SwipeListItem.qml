import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype SwipeListItem
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A list row with actions: inline buttons for a mouse, a swipe for a finger.

    While a mouse hovers the row, or the row has the keyboard focus, its visible \l actions
    appear as icon buttons at its trailing end, over the end of the content. The arrow key
    towards the trailing end moves the keyboard focus from the row into its buttons and on
    from one to the next, the other arrow key back; Tab goes on to what follows the row, so
    that a list of rows is not a long detour of buttons. A finger swipes
    the row towards its leading edge to uncover the same buttons; a tap on the row, a swipe
    back or a triggered action covers them again. A handle at the row's trailing end does the
    same for a finger that would rather drag it, and a tap on it uncovers or covers the buttons. With \l alwaysVisibleActions the buttons
    stay in place and the content makes room for them.

    The row's \c text is its name for screen readers, also under a content item of its own.

    \code
    Q.SwipeListItem {
        width: ListView.view.width
        text: model.title
        contentItem: Q.Label { text: model.title }
        actions: [
            Q.Action { icon.name: "document-edit"; text: qsTr("Edit"); onTriggered: edit(index) },
            Q.Action { icon.name: "edit-delete"; text: qsTr("Delete"); onTriggered: remove(index) }
        ]
    }
    \endcode
*/
AbstractListItem {
    id: root

    /*!
        \qmlproperty list<Action> SwipeListItem::actions
        The row's actions; invisible and null entries show no button.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty bool SwipeListItem::actionsVisible
        True while the action buttons are on screen, inline or uncovered by a swipe.
    */
    readonly property bool actionsVisible: inlineActions.active || swipeActions.active

    /*!
        \qmlproperty bool SwipeListItem::alwaysVisibleActions
        Whether the buttons are always shown inline, with room kept for them; the row then
        does not swipe. Default: false.
    */
    property bool alwaysVisibleActions: false

    /*!
        \qmlproperty color SwipeListItem::backgroundColor
        The colour of the row at rest, also behind the inline buttons. Default: the theme's
        background colour.
    */
    property color backgroundColor: Q.Theme.backgroundColor

    /*!
        \qmlproperty QtObject SwipeListItem::swipe
        The state of the touch swipe: \c position (0 covered to 1 uncovered), \c complete
        (fully uncovered and at rest), and the methods \c open() and \c close().
    */
    readonly property QtObject swipe: QtObject {
        readonly property real position: __p.revealWidth > 0 ? Math.min(1, __p.reveal / __p.revealWidth) : 0
        readonly property bool complete: swipe.position === 1 && !__p.dragging

        function open() {
            __p.opening = true;
            __p.reveal = __p.revealWidth;
        }
        function close() {
            __p.opening = false;
            __p.reveal = 0;
        }
    }

    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             __p.buttonSize + topInset)

    // Inline buttons that are always there keep their room at the trailing end; a swipe
    // moves content and background together by the uncovered width.
    leftPadding: Q.Units.largeSpacing + (root.mirrored ? __p.reservedWidth : 0) + __p.offset
    rightPadding: Q.Units.largeSpacing + (root.mirrored ? 0 : __p.reservedWidth) - __p.offset
    leftInset: __p.offset
    rightInset: -__p.offset
    clip: __p.reveal > 0

    background: P.ListItemBackground {
        baseColor: root.backgroundColor
        alternateColor: root.Q.Theme.alternateBackgroundColor
        hoverColor: root.Q.Theme.hoverColor
        focusColor: root.Q.Theme.focusColor
        indicatorColor: root.Q.Theme.highlightColor
        textColor: root.Q.Theme.textColor
        active: root.highlighted || (root.down && root.supportsMouseEvents)
        focused: root.visualFocus
        mirrored: root.mirrored
        activeColor: root.activeBackgroundColor
        hovered: root.containsMouse
        keyboardCurrent: __p.keyboardCurrent
        alternate: root.alternatingBackground && __p.rowIndex % 2 === 1
        separatorVisible: root.separatorVisible
        separatorLeftMargin: Q.Units.largeSpacing
        separatorRightMargin: Q.Units.largeSpacing
    }

    // Towards the trailing end into the buttons and along them, back towards the row. A
    // button's own key press comes here too, as the row is its parent.
    Keys.onRightPressed: event => { event.accepted = __p.stepActions(root.mirrored ? -1 : 1); }
    Keys.onLeftPressed: event => { event.accepted = __p.stepActions(root.mirrored ? 1 : -1); }

    onActionsChanged: {
        if (root.actions.length === 0)
            root.swipe.close();
    }

    DragHandler {
        id: swipeHandler
        target: null
        acceptedDevices: PointerDevice.TouchScreen
        yAxis.enabled: false
        enabled: !root.alwaysVisibleActions && root.actions.length > 0
        onActiveChanged: swipeHandler.active ? __p.beginSwipe() : __p.endSwipe()
        onTranslationChanged: {
            if (swipeHandler.active)
                __p.moveSwipe(swipeHandler.translation.x);
        }
    }

    // Uncovered buttons sit under the row, at its trailing end. Horizontal places are given
    // as x, which LayoutMirroring leaves alone, where anchors would be mirrored twice.
    Loader {
        id: swipeActions
        z: -2
        active: (__p.opening || __p.reveal > 0) && root.actions.length > 0
        x: root.mirrored ? 0 : root.width - swipeActions.width
        anchors {
            top: root.top
            bottom: root.bottom
            topMargin: root.topInset
        }
        width: Math.max(__p.reveal, 1)
        clip: true
        sourceComponent: Rectangle {
            implicitWidth: swipeRow.implicitWidth
            color: Q.Theme.alternateBackgroundColor
            P.ListItemActionRow {
                id: swipeRow
                x: root.mirrored ? parent.width - swipeRow.width : 0
                anchors.verticalCenter: parent.verticalCenter
                LayoutMirroring.enabled: root.mirrored
                actions: root.actions
                buttonSize: __p.buttonSize
                buttonFocusPolicy: Qt.NoFocus
                onTriggered: root.swipe.close()
            }
        }
    }

    // While the buttons are uncovered, the row's content takes the finger: a tap covers them
    // again instead of clicking the row, a swipe moves them.
    Loader {
        z: 1
        active: (__p.reveal > 0 || __p.dragging) && !swipeHandler.active
        anchors.fill: root.contentItem
        sourceComponent: MouseArea {
            property real pressX: 0
            preventStealing: true
            onPressed: {
                pressX = mouse.x;
                __p.beginSwipe();
            }
            onPositionChanged: __p.moveSwipe(mouse.x - pressX)
            onReleased: {
                if (Math.abs(mouse.x - pressX) < Qt.styleHints.startDragDistance)
                    __p.reveal = 0;
                __p.endSwipe();
            }
            onCanceled: __p.endSwipe()
        }
    }

    // The swipe's handle, at the trailing end of the row's face and moving with it. Under the
    // inline buttons, which a mouse brings up in its place.
    Loader {
        id: swipeHandle
        z: 1
        active: !root.alwaysVisibleActions && root.actions.length > 0
        x: root.mirrored ? __p.offset : root.width + __p.offset - swipeHandle.width
        anchors {
            top: root.top
            bottom: root.bottom
            topMargin: root.topInset
        }
        width: __p.handleWidth
        sourceComponent: Item {
            Accessible.role: Accessible.Button
            Accessible.name: root.swipe.position > 0 ? qsTr("Hide actions") : qsTr("Show actions")
            Accessible.onPressAction: __p.toggleSwipe()

            Q.Icon {
                anchors.centerIn: parent
                width: Q.Units.iconSizes.small
                height: Q.Units.iconSizes.small
                // Points the way the row moves.
                source: (root.swipe.position > 0) !== root.mirrored ? "go-next" : "go-previous"
                color: root.textColor
            }

            DragHandler {
                id: handleDrag
                target: null
                acceptedDevices: PointerDevice.TouchScreen
                yAxis.enabled: false
                // Taken before the view would start a flick: a drag on the handle is the row's.
                dragThreshold: 0
                grabPermissions: PointerHandler.CanTakeOverFromAnything
                onActiveChanged: handleDrag.active ? __p.beginSwipe() : __p.endSwipe()
                onTranslationChanged: {
                    if (handleDrag.active)
                        __p.moveSwipe(handleDrag.translation.x);
                }
            }

            TapHandler {
                onTapped: __p.toggleSwipe()
            }
        }
    }

    Loader {
        id: inlineActions
        z: 1
        active: root.actions.length > 0 && __p.reveal === 0 && !__p.opening
                && (root.alwaysVisibleActions || root.containsMouse || root.visualFocus || __p.keyboardCurrent
                    || __p.actionsFocused)
        x: root.mirrored ? Q.Units.largeSpacing : root.width - inlineActions.width - Q.Units.largeSpacing
        anchors.verticalCenter: root.background.verticalCenter
        // A focus scope, so that the buttons stay while one of them has the keyboard focus.
        sourceComponent: FocusScope {
            readonly property Item buttonRow: actionRow
            onActiveFocusChanged: __p.actionsFocused = activeFocus
            Component.onDestruction: __p.actionsFocused = false
            implicitWidth: actionRow.implicitWidth
            implicitHeight: actionRow.implicitHeight
            Rectangle {
                anchors.fill: parent
                // Covers the end of the content the buttons are laid over.
                color: root.background.color
            }
            P.ListItemActionRow {
                id: actionRow
                objectName: "inlineActionRow"
                LayoutMirroring.enabled: root.mirrored
                actions: root.actions
                buttonSize: __p.buttonSize
                buttonFocusPolicy: Qt.NoFocus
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

        readonly property var attached: root.ListView.view !== null ? root.ListView
                                      : (root.parent !== null && root.parent.ListView.view !== null ? root.parent.ListView : null)
        readonly property bool keyboardCurrent: __p.attached !== null && __p.attached.view !== null && __p.attached.isCurrentItem
                                                && __p.attached.view.activeFocus
        // A delegate's row number comes from the view through its context.
        readonly property int rowIndex: typeof index === "number" ? index : -1
        // A narrow window asks for finger-sized rows; see followWindow().
        property bool narrow: false
        // Finger-sized buttons in a narrow window; the row is never lower than one.
        readonly property real buttonSize: __p.narrow ? Q.Units.gridUnit * 2.5 : Q.Units.iconSizes.smallMedium + 2 * Q.Units.smallSpacing
        // The uncovered width of the swipe, from 0 to revealWidth.
        property real reveal: 0
        readonly property real revealWidth: swipeActions.item !== null ? swipeActions.item.implicitWidth : 0
        property real dragStart: 0
        // A swipe has begun or open() was called: the buttons under the row are made.
        property bool opening: false
        // One of the inline buttons has the keyboard focus: they stay while it has.
        property bool actionsFocused: false
        // A finger moves towards the leading edge to uncover the trailing buttons.
        readonly property real towardsLeading: root.mirrored ? 1 : -1
        readonly property real offset: __p.towardsLeading * Math.min(__p.reveal, __p.revealWidth)
        readonly property real reservedWidth: root.alwaysVisibleActions && inlineActions.item !== null
                                              ? inlineActions.item.implicitWidth + Q.Units.largeSpacing
                                              : swipeHandle.active ? __p.handleWidth - Q.Units.largeSpacing : 0
        // A finger's smallest target (24 px) and more.
        readonly property real handleWidth: Q.Units.gridUnit * 1.5

        // A finger is on the row, moving the swipe.
        property bool dragging: false

        function toggleSwipe() {
            if (root.swipe.position > 0)
                root.swipe.close();
            else
                root.swipe.open();
        }

        function beginSwipe() {
            __p.dragStart = __p.reveal;
            __p.opening = true;
            __p.dragging = true;
        }
        function moveSwipe(dx) {
            __p.reveal = Math.max(0, Math.min(__p.revealWidth, __p.dragStart + __p.towardsLeading * dx));
        }
        // Let go, the swipe settles on the nearer end.
        function endSwipe() {
            __p.dragging = false;
            __p.opening = __p.reveal > __p.revealWidth / 2;
            __p.reveal = __p.opening ? __p.revealWidth : 0;
        }

        Behavior on reveal {
            enabled: !__p.dragging
            NumberAnimation {
                duration: Q.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }

        onRevealChanged: {
            if (__p.reveal === 0 && !__p.dragging)
                __p.opening = false;
        }

        function followWindow() {
            if (root.Window.window !== null)
                __p.narrow = root.Window.width < Q.Units.gridUnit * 40;
        }

        // Moves the keyboard focus by step along [row, buttons...]; false when there is
        // nowhere to go, so that the key goes on to the view.
        function stepActions(step) {
            if (root.alwaysVisibleActions && inlineActions.item === null)
                return false;
            const row = inlineActions.item !== null ? inlineActions.item.buttonRow : null;
            if (row === null)
                return false;
            const buttons = Array.prototype.filter.call(row.children, child => child.visible && child.focusPolicy !== undefined);
            const current = buttons.findIndex(button => button.activeFocus);
            const next = current + step;
            if (next < -1 || next >= buttons.length || (current === -1 && step < 0))
                return false;
            if (next === -1)
                root.forceActiveFocus(Qt.TabFocusReason);
            else
                buttons[next].forceActiveFocus(Qt.TabFocusReason);
            return true;
        }
    }
}
