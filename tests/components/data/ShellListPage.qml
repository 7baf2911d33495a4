import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

Q.ScrollablePage {
    title: "List"
    ListView {
        objectName: "list"
        model: 200
        delegate: QQC2.ItemDelegate {
            width: ListView.view.width
            text: "Row " + index
        }
    }
}
