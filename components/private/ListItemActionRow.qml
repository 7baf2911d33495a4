import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ListItemActionRow
    \inqmlmodule org.vesk.quillora.private
    \internal

    The buttons of a row's actions, side by side; invisible actions take no room.
*/
Row {
    id: root

    property list<QtObject> actions
    // The edge of one button; rows keep at least this height, shown buttons or not.
    property real buttonSize: Q.Units.iconSizes.smallMedium + 2 * Q.Units.smallSpacing

    // Tab reaches the buttons; a row that moves to them with the arrow keys takes them out of
    // the Tab chain with Qt.NoFocus.
    property int buttonFocusPolicy: Qt.TabFocus

    // Emitted after a button has triggered its action.
    signal triggered()

    spacing: 0

    Repeater {
        // Null entries have no place in an object model.
        model: Array.prototype.filter.call(root.actions, action => action !== null)
        delegate: ListItemActionButton {
            action: modelData
            size: root.buttonSize
            focusPolicy: root.buttonFocusPolicy
            onClicked: root.triggered()
        }
    }
}
