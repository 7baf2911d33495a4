import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// Each row hosts an item that holds a recycler of its own: the inner item finds index and
// modelData in the context the outer recycler gave its item.
Item {
    id: root

    property alias model: repeater.model
    property alias column: column

    Component {
        id: inner
        CountedItem {
            property int innerIndex: index
            property var innerData: modelData
        }
    }
    Component {
        id: outer
        CountedItem {
            property alias innerRecycler: innerRecycler
            DelegateRecycler {
                id: innerRecycler
                sourceComponent: inner
            }
        }
    }

    DelegateRecycler {
        sourceComponent: outer
    }

    Column {
        id: column
        Repeater {
            id: repeater
            model: 0
            delegate: DelegateRecycler {
                sourceComponent: outer
            }
        }
    }
}
