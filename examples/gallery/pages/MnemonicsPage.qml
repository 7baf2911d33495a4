import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Every button and menu item gets its own Alt mnemonic; hold Alt to see them underlined.
// Labels that want the same letter are resolved by importance: menu items and dialog buttons
// win over plain buttons, which move to their next-best letter.
Item {
    id: page

    // A button whose text shows its mnemonic and whose shortcut follows it.
    component MnemonicButton: QQC2.Button {
        id: button

        property string label
        property int controlType: Q.MnemonicData.ActionElement
        readonly property string shortcutText: shortcut.nativeText

        Q.MnemonicData.label: button.label
        Q.MnemonicData.controlType: button.controlType
        Q.MnemonicData.enabled: button.enabled && button.visible
        Q.MnemonicData.active: showBox.checked

        contentItem: QQC2.Label {
            text: button.Q.MnemonicData.richTextLabel
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: button.palette.buttonText
        }

        onClicked: status.text = qsTr("“%1” clicked").arg(button.Q.MnemonicData.mnemonicLabel)

        Shortcut {
            id: shortcut
            sequence: button.Q.MnemonicData.sequence
            onActivated: button.clicked()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Q.Units.gridUnit
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            text: qsTr("Mnemonics")
        }

        Q.Label {
            Layout.fillWidth: true
            text: qsTr("Hold Alt to see each control's mnemonic, or press Alt with the letter to use it. An “&” in a label asks for the letter after it.")
        }

        QQC2.CheckBox {
            id: showBox
            text: qsTr("Show mnemonics without Alt")
        }

        Q.Heading {
            level: 3
            text: qsTr("Buttons")
        }

        Flow {
            Layout.fillWidth: true
            spacing: Q.Units.smallSpacing

            Repeater {
                id: buttons
                model: ListModel {
                    id: buttonModel
                    ListElement { label: "&File" }
                    ListElement { label: "Edit" }
                    ListElement { label: "Find" }
                    ListElement { label: "Save" }
                    ListElement { label: "Settings" }
                    ListElement { label: "Search" }
                    ListElement { label: "Share" }
                    ListElement { label: "Open (&O)" }
                }
                delegate: MnemonicButton {
                    label: model.label
                }
            }
        }

        RowLayout {
            QQC2.TextField {
                id: newLabel
                Layout.preferredWidth: Q.Units.gridUnit * 12
                placeholderText: qsTr("Label of a new button")
                onAccepted: addButton.clicked()
            }
            QQC2.Button {
                id: addButton
                text: qsTr("Add button")
                enabled: newLabel.text.length > 0
                onClicked: {
                    buttonModel.append({ label: newLabel.text });
                    newLabel.clear();
                }
            }
            QQC2.Button {
                text: qsTr("Remove last")
                enabled: buttonModel.count > 0
                onClicked: buttonModel.remove(buttonModel.count - 1)
            }
        }

        Q.Heading {
            level: 3
            text: qsTr("Menu and dialog buttons")
        }

        RowLayout {
            spacing: Q.Units.gridUnit

            QQC2.Frame {
                ColumnLayout {
                    spacing: 0
                    Repeater {
                        id: menuItems
                        model: ["&Open…", "Save &As…", "Close", "Properties", "Quit"]
                        delegate: QQC2.MenuItem {
                            id: menuItem
                            Layout.fillWidth: true
                            readonly property string shortcutText: menuShortcut.nativeText
                            Q.MnemonicData.label: modelData
                            Q.MnemonicData.controlType: Q.MnemonicData.MenuItem
                            Q.MnemonicData.active: showBox.checked
                            contentItem: QQC2.Label {
                                leftPadding: menuItem.indicator ? menuItem.indicator.width : 0
                                text: menuItem.Q.MnemonicData.richTextLabel
                                textFormat: Text.StyledText
                            }
                            onTriggered: status.text = qsTr("Menu item “%1”").arg(menuItem.Q.MnemonicData.mnemonicLabel)
                            Shortcut {
                                id: menuShortcut
                                sequence: menuItem.Q.MnemonicData.sequence
                                onActivated: menuItem.triggered()
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                MnemonicButton {
                    label: "Cancel"
                    controlType: Q.MnemonicData.DialogButton
                }
                MnemonicButton {
                    label: "Apply"
                    controlType: Q.MnemonicData.DialogButton
                }
            }

            // Who holds which sequence, updated as labels come and go.
            GridLayout {
                Layout.alignment: Qt.AlignTop
                columns: 2
                columnSpacing: Q.Units.largeSpacing
                rowSpacing: 0

                Repeater {
                    model: buttons.count
                    delegate: QQC2.Label {
                        Layout.column: 0
                        Layout.row: index
                        readonly property Item button: buttons.itemAt(index)
                        text: button ? button.Q.MnemonicData.mnemonicLabel : ""
                    }
                }
                Repeater {
                    model: buttons.count
                    delegate: QQC2.Label {
                        Layout.column: 1
                        Layout.row: index
                        readonly property Item button: buttons.itemAt(index)
                        text: button ? (button.shortcutText || qsTr("none")) : ""
                        opacity: 0.7
                    }
                }
            }
        }

        Q.Label {
            id: status
            Layout.fillWidth: true
            text: qsTr("Press Alt and a letter.")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
