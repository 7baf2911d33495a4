import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

DelegateRecycler {
    sourceComponent: Component {
        CountedItem {}
    }
}
