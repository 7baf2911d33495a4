import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// Rows of a Repeater over a JavaScript array; each item describes the modelData it was given,
// so that a test sees what a delegate sees: its type, its value, and whether it is the array's
// own element.
Item {
    id: root

    property var rows: []
    property alias model: repeater.model
    property alias column: column

    Component {
        id: row
        CountedItem {
            property string shape: {
                const value = modelData;
                const same = value === root.rows[index] ? "same" : "other";
                if (value === null) {
                    return "null " + same;
                }
                if (value instanceof Date) {
                    return "date " + value.getTime() + " " + same;
                }
                return typeof value + " " + JSON.stringify(value) + " " + same;
            }
        }
    }

    // Keeps the component in use while the Repeater is empty, so that items are reused.
    DelegateRecycler {
        sourceComponent: row
    }

    Column {
        id: column
        Repeater {
            id: repeater
            model: 0
            delegate: DelegateRecycler {
                sourceComponent: row
            }
        }
    }
}
