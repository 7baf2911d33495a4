import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Every button and menu item gets its own Alt mnemonic; hold Alt to see them underlined.
// Labels that want the same letter are resolved by importance: menu items and dialog buttons
// win over plain buttons, which move to their next-best letter.
Flickable {
    id: page

    // Scrolls up and down in a window too short for it; its content wraps to the width.
    contentWidth: page.width
    contentHeight: layout.height + 2 * Q.Units.gridUnit
    clip: true
    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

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
        // The shown label is styled text with the mnemonic underlined; a screen reader reads it plain.
        Accessible.name: button.Q.MnemonicData.mnemonicLabel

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

    // A column, not a layout: its height follows its wrapped rows without a pass of its own.
    Column {
        id: layout
        x: Q.Units.gridUnit
        y: Q.Units.gridUnit
        width: page.width - 2 * Q.Units.gridUnit
        spacing: Q.Units.largeSpacing

        Q.Heading {
            width: parent.width
            text: qsTr("Mnemonics")
        }

        Q.Label {
            width: parent.width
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
            width: parent.width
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

        Flow {
            width: parent.width
            spacing: Q.Units.smallSpacing

            QQC2.TextField {
                id: newLabel
                width: Math.min(Q.Units.gridUnit * 12, layout.width)
                placeholderText: qsTr("Label of a new button")
                Accessible.name: qsTr("Label of a new button")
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

        Flow {
            width: parent.width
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
                            Accessible.name: menuItem.Q.MnemonicData.mnemonicLabel
                            contentItem: QQC2.Label {
                                leftPadding: menuItem.indicator ? menuItem.indicator.width : 0
                                text: menuItem.Q.MnemonicData.richTextLabel
                                textFormat: Text.StyledText
                                verticalAlignment: Text.AlignVCenter
                                color: Q.Theme.textColor
                            }
                            // Outside an open Menu the styles neither show keyboard focus nor keep their
                            // highlighted text readable on this page: a light tint of the highlight
                            // with a bar at the leading edge marks the pressed or highlighted item, a
                            // frame the focused one.
                            background: Rectangle {
                                implicitWidth: Q.Units.gridUnit * 8
                                implicitHeight: Q.Units.gridUnit * 2
                                color: menuItem.down || menuItem.highlighted
                                       ? Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, 0.3)
                                       : "transparent"
                                border.width: menuItem.visualFocus ? 2 : 0
                                border.color: Q.Theme.focusColor

                                Rectangle {
                                    anchors.left: parent.left
                                    anchors.top: parent.top
                                    anchors.bottom: parent.bottom
                                    width: 3
                                    visible: menuItem.down || menuItem.highlighted
                                    color: Q.Theme.highlightColor
                                }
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
            width: parent.width
            text: qsTr("Press Alt and a letter.")
        }
    }
}
