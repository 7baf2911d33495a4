import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

// The background of a list row: its state colour, a focus frame for the current row of a
// focused view and a light separator towards the next row.
Rectangle {
    id: root

    // The colour of the row at rest.
    property color baseColor: Q.Theme.backgroundColor
    property color activeColor: Q.Theme.highlightColor
    // Selected or pressed: the row takes the active colour.
    property bool active: false
    property bool hovered: false
    // The current row of a view that has the keyboard focus.
    property bool keyboardCurrent: false
    property bool alternate: false
    property bool separatorVisible: false
    property real separatorLeftMargin: 0
    property real separatorRightMargin: 0

    color: root.active ? root.activeColor
         : root.keyboardCurrent ? Qt.tint(root.baseColor, Qt.rgba(root.activeColor.r, root.activeColor.g, root.activeColor.b, 0.25))
         : root.hovered ? Qt.tint(root.baseColor, Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.15))
         : root.alternate ? Q.Theme.alternateBackgroundColor
         : root.baseColor
    border.width: root.keyboardCurrent && !root.active ? 1 : 0
    border.color: Q.Theme.focusColor

    Q.Separator {
        anchors {
            left: root.left
            right: root.right
            bottom: root.bottom
            leftMargin: root.separatorLeftMargin
            rightMargin: root.separatorRightMargin
        }
        weight: Q.Separator.Weight.Light
        visible: root.separatorVisible && !root.active && !root.keyboardCurrent
    }
}
