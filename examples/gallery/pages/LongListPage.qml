import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Ten thousand rows whose items are recycled: scrolling reuses idle items instead of
// creating new ones.
Item {
    id: page

    property int itemsCreated: 0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Q.Units.largeSpacing
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            text: qsTr("Long list")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Q.Units.largeSpacing

            Q.Label {
                Layout.fillWidth: true
                text: qsTr("%1 rows, %2 items ever created").arg(list.count).arg(page.itemsCreated)
            }
            QQC2.Button {
                text: qsTr("Top")
                icon.name: "go-up"
                onClicked: list.positionViewAtBeginning()
            }
            QQC2.Button {
                text: qsTr("End")
                icon.name: "go-down"
                onClicked: list.positionViewAtEnd()
            }
        }

        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: 10000
            delegate: Q.DelegateRecycler {
                width: ListView.view.width
                sourceComponent: rowComponent
            }
            QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
        }
    }

    Component {
        id: rowComponent
        QQC2.ItemDelegate {
            text: qsTr("Row %1").arg(index + 1)
            icon.name: index % 3 === 0 ? "document-open" : index % 3 === 1 ? "edit-copy" : "document-save"
            onClicked: ListView.view ? ListView.view.currentIndex = index : undefined
            Component.onCompleted: page.itemsCreated++
        }
    }
}
