import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

Item {

    Component {
        id: explicitComponent
        CountedItem {
            width: 200
            implicitWidth: 50
            implicitHeight: 20
        }
    }
    Component {
        id: implicitComponent
        CountedItem {
            implicitWidth: 50
            implicitHeight: 20
        }
    }
}
