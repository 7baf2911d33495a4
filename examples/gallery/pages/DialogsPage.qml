import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

QQC2.ScrollView {
    id: page

    contentWidth: availableWidth

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            text: qsTr("Dialogs and sheets")
        }

        Q.Label {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            text: qsTr("Dialogs stay inside the window and scroll what does not fit. On a narrow window "
                       + "they rise from the bottom edge.")
        }

        Flow {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            spacing: Q.Units.largeSpacing

            QQC2.Button { text: qsTr("Form dialog"); onClicked: formDialog.open() }
            QQC2.Button { text: qsTr("Long dialog"); onClicked: longDialog.open() }
            QQC2.Button { text: qsTr("Menu dialog"); onClicked: menuDialog.open() }
            QQC2.Button { text: qsTr("Question"); onClicked: questionDialog.open() }
            QQC2.Button { text: qsTr("Warning"); onClicked: warningDialog.open() }
            QQC2.Button { text: qsTr("Error"); onClicked: errorDialog.open() }
            QQC2.Button { text: qsTr("Sheet with a list"); onClicked: listSheet.open() }
        }

        Q.Label {
            id: outcome
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            text: qsTr("Nothing chosen yet.")
        }
    }

    Q.Dialog {
        id: formDialog
        title: qsTr("New contact")
        standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Cancel
        customFooterActions: Q.Action {
            icon.name: "edit-clear"
            text: qsTr("Reset")
            onTriggered: {
                nameField.clear();
                mailField.clear();
            }
        }
        onAccepted: outcome.text = qsTr("Saved “%1”.").arg(nameField.text)
        onRejected: outcome.text = qsTr("Not saved.")

        Q.FormLayout {
            QQC2.TextField { id: nameField; Q.FormData.label: qsTr("Name:") }
            QQC2.TextField { id: mailField; Q.FormData.label: qsTr("E-mail:") }
            QQC2.CheckBox { Q.FormData.label: qsTr("Favourite:") }
        }
    }

    Q.Dialog {
        id: longDialog
        title: qsTr("Licence")
        preferredWidth: Q.Units.gridUnit * 24
        standardButtons: QQC2.Dialog.Close
        Q.Label {
            wrapMode: Text.Wrap
            text: Array(40).fill(qsTr("This paragraph repeats so that the dialog is taller than the window, "
                                      + "and its content scrolls between a fixed title and fixed buttons.")).join("\n\n")
        }
    }

    Q.MenuDialog {
        id: menuDialog
        title: qsTr("Share")
        actions: [
            Q.Action { icon.name: "edit-copy"; text: qsTr("Copy the link"); onTriggered: outcome.text = qsTr("Link copied.") },
            Q.Action { icon.name: "document-save"; text: qsTr("Save a copy"); onTriggered: outcome.text = qsTr("Saved a copy.") },
            Q.Action { icon.name: "edit-delete"; text: qsTr("Delete"); enabled: false }
        ]
    }

    Q.PromptDialog {
        id: questionDialog
        title: qsTr("Keep the changes?")
        subtitle: qsTr("The settings changed. Keep them, or return to the previous ones?")
        dialogType: Q.PromptDialog.Information
        onAccepted: outcome.text = qsTr("Changes kept.")
    }
    Q.PromptDialog {
        id: warningDialog
        title: qsTr("Delete the album?")
        subtitle: qsTr("All 24 photos in it will be deleted as well.")
        dialogType: Q.PromptDialog.Warning
        QQC2.CheckBox { text: qsTr("Do not ask again") }
    }
    Q.PromptDialog {
        id: errorDialog
        title: qsTr("Could not connect")
        subtitle: qsTr("The server did not answer. Check the address and try again.")
        dialogType: Q.PromptDialog.Error
        standardButtons: QQC2.Dialog.Retry | QQC2.Dialog.Cancel
    }

    Q.OverlaySheet {
        id: listSheet
        header: Q.SearchField {
            id: sheetSearch
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            QQC2.Button { text: qsTr("Done"); onClicked: listSheet.close() }
        }
        ListView {
            model: 100
            delegate: QQC2.ItemDelegate {
                width: ListView.view.width
                text: qsTr("City %1").arg(index + 1)
                visible: sheetSearch.text.length === 0 || text.indexOf(sheetSearch.text) >= 0
                height: visible ? implicitHeight : 0
                onClicked: {
                    outcome.text = text;
                    listSheet.close();
                }
            }
        }
    }
}
