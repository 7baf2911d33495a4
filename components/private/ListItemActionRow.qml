import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

// The buttons of a row's actions, side by side; invisible actions take no room.
Row {
    id: root

    property list<QtObject> actions
    property bool large: false

    // Emitted after a button has triggered its action.
    signal triggered()

    spacing: 0

    Repeater {
        model: root.actions
        delegate: ListItemActionButton {
            action: modelData
            large: root.large
            onClicked: root.triggered()
        }
    }
}
