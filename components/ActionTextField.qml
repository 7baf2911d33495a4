import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype ActionTextField
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-content
    \since org.vesk.quillora 2.7
    \brief A text field with actions shown as icon buttons inside it.

    The visible actions of \l leftActions stand at the field's leading edge, those of
    \l rightActions at its trailing edge (the two swap in right-to-left layouts); the text
    keeps clear of them. Each button triggers its action and is reached with Tab after the
    field.

    \code
    Q.ActionTextField {
        placeholderText: qsTr("Address")
        focusSequence: "Ctrl+L"
        rightActions: Q.Action {
            icon.name: "edit-clear"
            text: qsTr("Clear")
            visible: field.text.length > 0
            onTriggered: field.clear()
        }
    }
    \endcode
*/
QQC2.TextField {
    id: root

    /*!
        \qmlproperty keysequence ActionTextField::focusSequence
        A shortcut that gives the field the keyboard focus; none by default.
    */
    property alias focusSequence: focusShortcut.sequence

    /*!
        \qmlproperty list<Action> ActionTextField::leftActions
        Actions shown at the leading edge of the field; hidden actions take no room.
    */
    property list<QtObject> leftActions

    /*!
        \qmlproperty list<Action> ActionTextField::rightActions
        Actions shown at the trailing edge of the field; hidden actions take no room.
    */
    property list<QtObject> rightActions

    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: false
    palette: Q.Theme.palette
    selectByMouse: true

    // The style's own horizontal padding, and the room of the visible actions.
    leftPadding: root.padding + Q.Units.smallSpacing + (root.LayoutMirroring.enabled ? __p.trailingWidth : __p.leadingWidth)
    rightPadding: root.padding + Q.Units.smallSpacing + (root.LayoutMirroring.enabled ? __p.leadingWidth : __p.trailingWidth)

    // The style's height, grown where it would not hold the action buttons with a little room.
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.contentHeight + root.topPadding + root.bottomPadding,
                             __p.actionsHeight > 0 ? __p.actionsHeight + Q.Units.smallSpacing / 2 : 0)

    Accessible.name: root.placeholderText

    Row {
        id: leadingActions
        anchors.left: parent.left
        anchors.leftMargin: Q.Units.smallSpacing
        anchors.verticalCenter: parent.verticalCenter
        // On the line of the text, which some styles set off the middle.
        anchors.verticalCenterOffset: (root.topPadding - root.bottomPadding) / 2
        spacing: Q.Units.smallSpacing / 2
        Repeater {
            model: root.leftActions
            delegate: P.FormFieldAction {
                action: modelData
            }
        }
    }

    Row {
        id: trailingActions
        anchors.right: parent.right
        anchors.rightMargin: Q.Units.smallSpacing
        anchors.verticalCenter: parent.verticalCenter
        // On the line of the text, which some styles set off the middle.
        anchors.verticalCenterOffset: (root.topPadding - root.bottomPadding) / 2
        spacing: Q.Units.smallSpacing / 2
        Repeater {
            model: root.rightActions
            delegate: P.FormFieldAction {
                action: modelData
            }
        }
    }

    Shortcut {
        id: focusShortcut
        enabled: root.enabled && root.visible
        onActivated: root.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    QtObject {
        id: __p
        readonly property real leadingWidth: leadingActions.width > 0 ? leadingActions.width : 0
        readonly property real trailingWidth: trailingActions.width > 0 ? trailingActions.width : 0
        readonly property real actionsHeight: Math.max(leadingActions.implicitHeight, trailingActions.implicitHeight)
    }
}
