import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

QQC2.ScrollView {
    id: page

    ColumnLayout {
        width: page.availableWidth
        spacing: 12

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: 16
            text: qsTr("Text and actions")
        }

        Repeater {
            model: 5
            delegate: Q.Heading {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                level: index + 1
                text: qsTr("Heading level %1").arg(index + 1)
            }
        }

        Q.Separator {
            Layout.fillWidth: true
        }

        Q.Label {
            Layout.fillWidth: true
            Layout.margins: 16
            text: qsTr("Labels wrap long text instead of eliding it, so paragraphs of any length read "
                       + "well in narrow columns as well as wide ones.")
        }

        Q.Separator {
            Layout.fillWidth: true
            weight: Q.Separator.Weight.Light
        }

        RowLayout {
            Layout.margins: 16
            Repeater {
                model: [openAction, refreshAction, addAction]
                delegate: QQC2.Button {
                    action: modelData
                    display: QQC2.AbstractButton.TextBesideIcon
                }
            }
        }

        Q.Label {
            id: status
            Layout.margins: 16
            text: qsTr("Trigger an action.")
        }
    }

    Q.Action {
        id: openAction
        text: qsTr("Next")
        iconName: "go-next"
        onTriggered: status.text = qsTr("Next triggered")
    }
    Q.Action {
        id: refreshAction
        text: qsTr("Refresh")
        iconName: "view-refresh"
        onTriggered: status.text = qsTr("Refresh triggered")
    }
    Q.Action {
        id: addAction
        text: qsTr("Add")
        iconName: "list-add"
        onTriggered: status.text = qsTr("Add triggered")
    }
}
