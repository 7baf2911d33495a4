import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// Rows of a Repeater, each a recycler of the same component; "keeper" holds the component in
// use when the Repeater is empty, so that parked items stay in the pool.
Item {
    id: root

    property alias model: repeater.model
    property alias column: column
    property alias keeper: keeper
    property Component rowComponent: row
    property int reusedCount: 0
    property int pooledCount: 0

    width: 200
    height: 400

    Component {
        id: row
        CountedItem {
            property int rowIndex: index
            property var rowData: modelData
            // A role of a list model, which the recycler puts into the item's context.
            property string role: typeof name !== "undefined" ? name : ""
            implicitWidth: 50
            implicitHeight: 20
            DelegateRecycler.onReused: root.reusedCount++
            DelegateRecycler.onPooled: root.pooledCount++
        }
    }

    DelegateRecycler {
        id: keeper
        sourceComponent: row
    }

    Column {
        id: column
        y: 20
        Repeater {
            id: repeater
            model: 0
            delegate: DelegateRecycler {
                width: 200
                sourceComponent: row
            }
        }
    }

    ListModel {
        id: first
        objectName: "first"
        ListElement { name: "n0" }
        ListElement { name: "n1" }
        ListElement { name: "n2" }
    }
    ListModel {
        id: second
        objectName: "second"
        ListElement { name: "m0" }
        ListElement { name: "m1" }
    }
    property var listModels: [first, second]
}
