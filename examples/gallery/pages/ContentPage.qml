import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// The small pieces of content: avatars, chips, messages, placeholders, a shared-element
// transition, links and selectable text.
QQC2.ScrollView {
    id: page

    contentWidth: availableWidth
    Q.Theme.colorSet: Q.Theme.Window
    // Mirrored with the application (-reverse, or a right-to-left language).
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Q.FlexColumn {
        id: column

        maximumWidth: Q.Units.gridUnit * 45
        padding: Q.Units.gridUnit

        Q.Heading {
            Layout.fillWidth: true
            text: qsTr("Content")
        }

        Q.Label {
            id: status
            Layout.fillWidth: true
            text: qsTr("Click an avatar, a chip or a link.")
        }

        Q.Heading {
            Layout.fillWidth: true
            level: 2
            text: qsTr("Avatars")
        }

        Flow {
            Layout.fillWidth: true
            spacing: Q.Units.largeSpacing

            Repeater {
                model: [
                    { name: "Ada Lovelace", source: "../images/landscape1.jpg" },
                    { name: "Grace Hopper", source: "" },
                    { name: "Alan Turing", source: "../images/landscape3.jpg" },
                    { name: "Edsger Dijkstra", source: "" },
                    { name: "Mary Jackson", source: "" },
                    { name: "", source: "" },
                    { name: "Анна Каренина", source: "" },
                ]
                delegate: Q.Avatar {
                    width: Q.Units.gridUnit * 3
                    height: width
                    name: modelData.name
                    source: modelData.source
                    border.width: index === 0 ? 2 : 0
                    border.color: Q.Theme.highlightColor
                    actions.main: Q.Action {
                        text: qsTr("Show %1").arg(modelData.name || qsTr("nobody"))
                        onTriggered: status.text = qsTr("Avatar of %1").arg(modelData.name || qsTr("nobody"))
                    }
                    actions.secondary: index === 1 ? callAction : null
                }
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            level: 2
            text: qsTr("Chips")
        }

        Flow {
            Layout.fillWidth: true
            spacing: Q.Units.smallSpacing

            Repeater {
                model: ListModel {
                    id: tags
                    ListElement { name: "Travel" }
                    ListElement { name: "Mountains" }
                    ListElement { name: "Summer" }
                    ListElement { name: "Family" }
                }
                delegate: Q.Chip {
                    text: model.name
                    closable: true
                    onRemoved: {
                        status.text = qsTr("Removed %1").arg(model.name);
                        tags.remove(index);
                    }
                    onClicked: status.text = qsTr("Chip %1").arg(model.name)
                }
            }
            Q.Chip {
                text: qsTr("Favourite")
                icon.name: "checkmark"
                checkable: true
                checked: true
            }
            Q.Chip {
                text: qsTr("Read only")
                interactive: false
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            level: 2
            text: qsTr("Messages")
        }

        Q.InlineMessage {
            Layout.fillWidth: true
            type: Q.MessageType.Information
            text: qsTr("A new version is available. <a href=\"notes\">Read the notes</a>.")
            onLinkActivated: status.text = qsTr("Link “%1” activated").arg(link)
        }
        Q.InlineMessage {
            Layout.fillWidth: true
            type: Q.MessageType.Positive
            text: qsTr("Your changes were saved.")
            showCloseButton: true
        }
        Q.InlineMessage {
            id: warning
            Layout.fillWidth: true
            type: Q.MessageType.Warning
            text: qsTr("The file changed on disk.")
            showCloseButton: true
            actions: [
                Q.Action { text: qsTr("Reload"); iconName: "view-refresh"; onTriggered: status.text = qsTr("Reloaded") },
                Q.Action { text: qsTr("Keep Mine"); iconName: "document-save"; onTriggered: status.text = qsTr("Kept") }
            ]
        }
        Q.InlineMessage {
            Layout.fillWidth: true
            type: Q.MessageType.Error
            text: qsTr("The connection was lost.")
            actions: [
                Q.Action { text: qsTr("Retry"); iconName: "view-refresh"; onTriggered: status.text = qsTr("Retrying") }
            ]
        }
        QQC2.Button {
            text: warning.visible ? qsTr("Hide the warning") : qsTr("Show the warning")
            onClicked: warning.visible = !warning.visible
        }

        Q.Heading {
            Layout.fillWidth: true
            level: 2
            text: qsTr("Placeholders")
        }

        // Side by side when there is room, one above the other when narrow.
        GridLayout {
            Layout.fillWidth: true
            columns: column.width > Q.Units.gridUnit * 24 ? 2 : 1
            columnSpacing: Q.Units.gridUnit
            rowSpacing: Q.Units.gridUnit

            Q.PlaceholderMessage {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon.name: "list-add"
                type: Q.PlaceholderMessage.Type.Actionable
                text: qsTr("No accounts yet")
                explanation: qsTr("Accounts you add show here.")
                helpfulAction: Q.Action {
                    text: qsTr("Add Account")
                    iconName: "list-add"
                    onTriggered: status.text = qsTr("Add an account")
                }
            }
            Q.LoadingPlaceholder {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                determinate: true
                progressBarValue: 0.6
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            level: 2
            text: qsTr("Hero")
        }

        QQC2.Button {
            text: hero.opened ? qsTr("Back") : qsTr("Fly")
            enabled: !hero.running
            onClicked: hero.opened ? hero.close() : hero.open()
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Q.Units.gridUnit

            Q.ShadowedImage {
                id: thumbnail
                Layout.preferredWidth: Q.Units.gridUnit * 4
                Layout.preferredHeight: Q.Units.gridUnit * 3
                source: "../images/landscape2.jpg"
                radius: Q.Units.smallSpacing
            }
            Q.ShadowedImage {
                id: large
                Layout.fillWidth: true
                Layout.maximumWidth: Q.Units.gridUnit * 16
                Layout.preferredHeight: Q.Units.gridUnit * 8
                source: "../images/landscape2.jpg"
                radius: Q.Units.largeSpacing
                opacity: hero.opened || hero.running ? 1 : 0.15
            }
            Q.Hero {
                id: hero
                source: thumbnail
                destination: large
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            level: 2
            text: qsTr("Links and text")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Q.Units.gridUnit
            Q.LinkButton {
                text: qsTr("Show all")
                onClicked: status.text = qsTr("Show all clicked")
            }
            Q.UrlButton {
                Layout.fillWidth: true
                url: "https://example.org/quillora"
            }
        }

        Q.SelectableLabel {
            Layout.fillWidth: true
            text: qsTr("This text can be selected with the mouse or with Shift and the arrow keys, and copied with Ctrl+C or from its context menu.")
        }
    }

    Q.Action {
        id: callAction
        text: qsTr("Call")
        iconName: "list-add"
        onTriggered: status.text = qsTr("Calling")
    }
}
