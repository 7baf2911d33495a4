import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// A page that brings its own delegate component, as pages of an application do.
Item {
    id: page

    property alias model: repeater.model
    property Component rowComponent: row
    property int reusedCount: 0

    Component {
        id: row
        CountedItem {
            property int rowIndex: index
            implicitWidth: 50
            implicitHeight: 20
            DelegateRecycler.onReused: page.reusedCount++
        }
    }

    DelegateRecycler {
        sourceComponent: row
    }

    Column {
        Repeater {
            id: repeater
            model: 0
            delegate: DelegateRecycler {
                sourceComponent: row
            }
        }
    }
}
