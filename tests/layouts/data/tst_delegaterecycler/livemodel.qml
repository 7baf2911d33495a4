import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// Recyclers in a ListView over list models whose rows change while they are shown.
ListView {
    id: view

    property alias single: single
    property alias several: several
    property alias dynamic: dynamic

    width: 100
    height: 400
    model: several

    ListModel {
        id: single
        ListElement { name: "a" }
        ListElement { name: "b" }
    }
    // Its roles may change their type.
    ListModel {
        id: dynamic
        dynamicRoles: true
    }
    ListModel {
        id: several
        ListElement { name: "a"; size: 1 }
        ListElement { name: "b"; size: 2 }
    }

    delegate: DelegateRecycler {
        width: view.width
        sourceComponent: row
    }

    Component {
        id: row
        CountedItem {
            property int rowIndex: index
            property string role: typeof name !== "undefined" ? String(name) : ""
            property string rowData: modelData === null ? "null" : String(modelData)
            property string dataType: typeof modelData
            implicitHeight: 20
        }
    }
}
