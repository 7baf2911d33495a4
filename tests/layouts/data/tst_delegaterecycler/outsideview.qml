import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// A recycler used on its own, where no view provides index, model or modelData.
Item {
    property alias recycler: recycler

    Component {
        id: standalone
        CountedItem {
            property int rowIndex: index
            property var rowModel: model
            property var rowData: modelData
            implicitWidth: 10
            implicitHeight: 10
        }
    }
    DelegateRecycler {
        id: recycler
        sourceComponent: standalone
    }
}
