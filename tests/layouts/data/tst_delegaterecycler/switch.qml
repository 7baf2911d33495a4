import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

Item {
    id: root

    property alias switching: switching
    property Component a: componentA
    property Component b: componentB
    property int pooledA: 0

    Component {
        id: componentA
        CountedItem {
            objectName: "A"
            implicitWidth: 10
            implicitHeight: 10
            DelegateRecycler.onPooled: root.pooledA++
        }
    }
    Component {
        id: componentB
        CountedItem {
            objectName: "B"
            implicitWidth: 30
            implicitHeight: 10
        }
    }

    DelegateRecycler {
        id: switching
        sourceComponent: componentA
    }
    // A second user of A, so that A's idle items are kept.
    DelegateRecycler {
        sourceComponent: componentA
    }
}
