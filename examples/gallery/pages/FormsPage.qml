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
            text: qsTr("Forms")
        }

        Q.FormLayout {
            id: accountForm
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            twinFormLayouts: [networkForm]

            Item {
                Q.FormData.isSection: true
                Q.FormData.label: qsTr("Account")
            }
            QQC2.TextField {
                Q.FormData.label: qsTr("Name:")
                placeholderText: qsTr("Your full name")
            }
            Q.PasswordField {
                Q.FormData.label: qsTr("Password:")
            }
            Q.SearchField {
                Q.FormData.label: qsTr("Find a contact:")
                delaySearch: true
                onAccepted: searchResult.text = text.length > 0 ? qsTr("Searching for “%1”").arg(text) : ""
            }
            Q.Label {
                id: searchResult
                visible: text.length > 0
            }
            Q.ActionTextField {
                id: addressField
                Q.FormData.label: qsTr("Address:")
                focusSequence: "Ctrl+L"
                placeholderText: qsTr("Ctrl+L to type here")
                leftActions: Q.Action {
                    icon.name: "go-home"
                    text: qsTr("Home address")
                    onTriggered: addressField.text = qsTr("1 Main Street")
                }
                rightActions: Q.Action {
                    icon.name: "edit-clear"
                    text: qsTr("Clear")
                    visible: addressField.text.length > 0
                    onTriggered: addressField.clear()
                }
            }
            ColumnLayout {
                Q.FormData.label: qsTr("Reminders:")
                Q.FormData.buddyFor: firstReminder
                QQC2.RadioButton { id: firstReminder; text: qsTr("By e-mail"); checked: true }
                QQC2.RadioButton { text: qsTr("By message") }
                QQC2.RadioButton { text: qsTr("Never") }
            }
            QQC2.ComboBox {
                Q.FormData.label: qsTr("Language:")
                model: [qsTr("English"), qsTr("German"), qsTr("Arabic")]
            }
        }

        Q.FormLayout {
            id: networkForm
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            twinFormLayouts: [accountForm]

            Q.Separator {
                Q.FormData.isSection: true
                Q.FormData.label: qsTr("Network (a twin form)")
            }
            QQC2.SpinBox {
                Q.FormData.label: qsTr("Use a proxy on port:")
                Q.FormData.checkable: true
                from: 1
                to: 65535
                value: 8080
                editable: true
            }
            QQC2.Switch {
                id: limitSwitch
                Q.FormData.label: qsTr("Limit the bandwidth:")
            }
            QQC2.Slider {
                Q.FormData.label: qsTr("Bandwidth:")
                visible: limitSwitch.checked
                from: 0
                to: 100
                value: 40
            }
            QQC2.Button {
                text: qsTr("Apply")
            }
        }

        Item {
            Layout.preferredHeight: Q.Units.gridUnit
        }
    }
}
