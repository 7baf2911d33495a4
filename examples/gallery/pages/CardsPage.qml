import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Cards with banner photos and actions: a grid whose columns follow the width, and a list.
QQC2.ScrollView {
    id: page

    readonly property var photos: ["../images/landscape1.jpg", "../images/landscape2.jpg", "../images/landscape3.jpg"]
    readonly property var places: [qsTr("Meadow at noon"), qsTr("Hills in the evening"), qsTr("Lake at dawn"),
        qsTr("Valley"), qsTr("Summit"), qsTr("Shore")]

    contentWidth: availableWidth
    Q.Theme.colorSet: Q.Theme.Window
    // Mirrored with the application (-reverse, or a right-to-left language).
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            Layout.bottomMargin: 0
            text: qsTr("Cards")
        }

        Q.Label {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            text: qsTr("The grid shows as many columns as fit. Narrow cards fold their actions into a menu, "
                       + "where “Delete” always sits.")
        }

        Q.Label {
            id: status
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            text: qsTr("Try a card.")
        }

        Q.CardsLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit

            Repeater {
                model: page.places.length
                delegate: Q.Card {
                    showClickFeedback: index % 2 === 0
                    banner.source: index < 4 ? page.photos[index % page.photos.length] : ""
                    banner.title: page.places[index]
                    banner.titleIcon: index === 4 ? "go-up" : ""
                    banner.titleAlignment: index === 2 ? Qt.AlignRight | Qt.AlignTop : Qt.AlignLeft | Qt.AlignBottom
                    banner.titleWrapMode: Text.WordWrap
                    contentItem: Q.Label {
                        verticalAlignment: Text.AlignTop
                        text: index === 1 ? qsTr("A longer description of the evening light over the hills, which wraps "
                                                 + "over several lines and makes this row of cards taller.")
                                          : qsTr("Photo %1 of the collection.").arg(index + 1)
                    }
                    actions: [
                        Q.Action { text: qsTr("Share"); iconName: "document-open"; onTriggered: status.text = qsTr("Share %1").arg(index + 1) },
                        Q.Action { text: qsTr("Edit"); iconName: "document-edit"; onTriggered: status.text = qsTr("Edit %1").arg(index + 1) },
                        Q.Action { text: qsTr("Copy"); iconName: "edit-copy"; onTriggered: status.text = qsTr("Copy %1").arg(index + 1) }
                    ]
                    hiddenActions: [
                        Q.Action { text: qsTr("Delete"); iconName: "edit-delete"; onTriggered: status.text = qsTr("Delete %1").arg(index + 1) }
                    ]
                    onClicked: status.text = qsTr("Card %1 clicked").arg(index + 1)
                }
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            Layout.bottomMargin: 0
            level: 2
            text: qsTr("A list of cards")
        }

        Q.CardsListView {
            Layout.fillWidth: true
            Layout.preferredHeight: Q.Units.gridUnit * 24
            Accessible.name: qsTr("Entries")
            model: 30
            delegate: Q.Card {
                x: ListView.view.cellX
                width: ListView.view.cellWidth
                headerOrientation: Qt.Horizontal
                banner.source: page.photos[index % page.photos.length]
                banner.implicitWidth: Q.Units.gridUnit * 6
                contentItem: ColumnLayout {
                    Q.Heading {
                        Layout.fillWidth: true
                        level: 3
                        text: qsTr("Entry %1").arg(index + 1)
                    }
                    Q.Label {
                        Layout.fillWidth: true
                        text: qsTr("The photo sits at the leading side of the card.")
                    }
                }
                actions: [
                    Q.Action { text: qsTr("Open"); iconName: "document-open"; onTriggered: status.text = qsTr("Open entry %1").arg(index + 1) }
                ]
            }
        }

        Item {
            Layout.preferredHeight: Q.Units.gridUnit
        }
    }
}
