import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// Recyclers of "nativeComponent", a component made in C++ that has no creation context: the
// items' contexts then hang below the nearest ancestor item with a context.
Item {
    id: root

    property alias model: repeater.model
    property alias column: column
    property alias laterModel: later.model
    property alias laterColumn: laterColumn

    DelegateRecycler {
        sourceComponent: nativeComponent
    }

    Column {
        id: column
        Repeater {
            id: repeater
            model: 0
            delegate: DelegateRecycler {
                sourceComponent: nativeComponent
            }
        }
    }

    Column {
        id: laterColumn
        Repeater {
            id: later
            model: 0
            delegate: DelegateRecycler {
                sourceComponent: nativeComponent
            }
        }
    }
}
