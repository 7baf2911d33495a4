import QtQuick 2.15

/*!
    \qmltype ListItemBackground
    \inqmlmodule org.vesk.quillora.private
    \internal

    The background of a list row: its state colour, a bar in the indicator colour at the leading
    edge of an active row, a focus frame for the current row of a focused view or a row with the
    keyboard focus, and a light separator towards the next row. The row hands in its theme's
    colours, so that the background needs no theme of its own.
*/
Rectangle {
    id: root

    // The colour of the row at rest.
    property color baseColor
    property color alternateColor
    property color activeColor
    property color hoverColor
    property color focusColor
    property color indicatorColor
    property color textColor
    // Selected or pressed: the row takes the active colour.
    property bool active: false
    property bool hovered: false
    // The current row of a view that has the keyboard focus.
    property bool keyboardCurrent: false
    // The row itself has the keyboard focus (reached with Tab).
    property bool focused: false
    // The leading edge is the right one.
    property bool mirrored: false
    property bool alternate: false
    property bool separatorVisible: false
    property real separatorLeftMargin: 0
    property real separatorRightMargin: 0

    color: root.active ? root.activeColor
         : root.keyboardCurrent ? Qt.tint(root.baseColor, Qt.rgba(root.activeColor.r, root.activeColor.g, root.activeColor.b, 0.25))
         : root.hovered ? Qt.tint(root.baseColor, Qt.rgba(root.hoverColor.r, root.hoverColor.g, root.hoverColor.b, 0.15))
         : root.alternate ? root.alternateColor
         : root.baseColor
    // The active colour is a light tint: the frame stays visible on it too.
    border.width: root.keyboardCurrent || root.focused ? 1 : 0
    border.color: root.focusColor

    // A light separator, blended as Separator's light weight is. Plain geometry rather than
    // anchors: every row makes one.
    Rectangle {
        x: root.separatorLeftMargin
        y: root.height - 1
        width: root.width - root.separatorLeftMargin - root.separatorRightMargin
        height: 1
        color: Qt.tint(root.baseColor, Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.1))
        visible: root.separatorVisible && !root.active && !root.keyboardCurrent && !root.focused
    }

    // An active row keeps a solid mark of its state: its tinted colour alone is faint.
    Rectangle {
        x: root.mirrored ? root.width - width : 0
        width: Math.max(2, Math.round(root.height / 16))
        height: root.height
        color: root.indicatorColor
        visible: root.active
    }
}
