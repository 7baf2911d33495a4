import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Icons from every kind of source: theme names in every size, masks tinted with the theme,
// the icon modes, files, resources and colours. Network sources are shown by the tests, which
// serve them themselves.
QQC2.ScrollView {
    id: page

    readonly property var names: ["go-home", "document-open", "edit-copy", "search", "emblem-information", "user"]
    readonly property var sizes: [
        { name: "small", value: Q.Units.iconSizes.small },
        { name: "smallMedium", value: Q.Units.iconSizes.smallMedium },
        { name: "medium", value: Q.Units.iconSizes.medium },
        { name: "large", value: Q.Units.iconSizes.large },
        { name: "huge", value: Q.Units.iconSizes.huge },
        { name: "enormous", value: Q.Units.iconSizes.enormous }
    ]
    readonly property var tints: ["transparent", "#3daee9", "#da4453", "#27ae60", "#f67400"]

    contentWidth: availableWidth

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            text: qsTr("Theme icons")
        }

        GridLayout {
            Layout.leftMargin: Q.Units.gridUnit
            columns: page.names.length + 1
            rowSpacing: Q.Units.smallSpacing
            columnSpacing: Q.Units.largeSpacing

            Repeater {
                model: page.sizes
                delegate: Repeater {
                    readonly property var size: modelData
                    model: [""].concat(page.names)
                    delegate: Item {
                        Layout.preferredWidth: Math.max(Q.Units.iconSizes.enormous, label.implicitWidth)
                        Layout.preferredHeight: size.value

                        Q.Label {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            visible: index === 0
                            text: size.name + " (" + size.value + ")"
                        }
                        Q.Icon {
                            anchors.centerIn: parent
                            visible: index > 0
                            width: size.value
                            height: size.value
                            source: index > 0 ? modelData : ""
                        }
                    }
                }
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            level: 2
            text: qsTr("Masks and modes")
        }

        Q.Label {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            wrapMode: Text.WordWrap
            text: qsTr("Names ending in \"-symbolic\" are masks: they take the theme's text colour, the highlighted-text colour when selected, or their own colour.")
        }

        RowLayout {
            Layout.leftMargin: Q.Units.gridUnit
            spacing: Q.Units.largeSpacing

            QQC2.CheckBox {
                id: selectedControl
                text: qsTr("Selected")
            }
            QQC2.CheckBox {
                id: activeControl
                text: qsTr("Active")
            }
            QQC2.CheckBox {
                id: enabledControl
                text: qsTr("Enabled")
                checked: true
            }
        }

        Rectangle {
            Layout.leftMargin: Q.Units.gridUnit
            Layout.preferredWidth: maskRow.implicitWidth + Q.Units.gridUnit * 2
            Layout.preferredHeight: maskRow.implicitHeight + Q.Units.gridUnit
            radius: Q.Units.smallSpacing
            color: selectedControl.checked ? Q.Theme.highlightColor : Q.Theme.backgroundColor

            RowLayout {
                id: maskRow
                anchors.centerIn: parent
                spacing: Q.Units.largeSpacing

                Repeater {
                    model: page.tints
                    delegate: ColumnLayout {
                        Q.Icon {
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: Q.Units.iconSizes.large
                            implicitHeight: Q.Units.iconSizes.large
                            source: page.names[index % page.names.length] + "-symbolic"
                            color: modelData
                            selected: selectedControl.checked
                            active: activeControl.checked
                            enabled: enabledControl.checked
                        }
                        Q.Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: modelData === "transparent" ? qsTr("theme") : modelData
                            color: selectedControl.checked ? Q.Theme.highlightedTextColor : Q.Theme.textColor
                        }
                    }
                }
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            level: 2
            text: qsTr("Other sources")
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            spacing: Q.Units.gridUnit

            Repeater {
                model: [
                    { title: qsTr("Resource URL"), source: "qrc:/gallery/images/landscape1.jpg" },
                    { title: qsTr("Resource path"), source: ":/gallery/images/landscape2.jpg" },
                    { title: qsTr("Colour"), source: Qt.rgba(0.24, 0.68, 0.91, 1) },
                    { title: qsTr("Missing name: the fallback"), source: "no-such-icon" },
                    { title: qsTr("Unknown provider: nothing"), source: "image://nosuch/picture" }
                ]
                delegate: ColumnLayout {
                    width: Q.Units.gridUnit * 8

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: Q.Units.iconSizes.enormous + 2
                        implicitHeight: Q.Units.iconSizes.enormous * 0.75 + 2
                        border.color: Q.Theme.disabledTextColor
                        color: "transparent"

                        Q.Icon {
                            id: sourceIcon
                            anchors.fill: parent
                            anchors.margins: 1
                            source: modelData.source
                        }
                    }
                    Q.Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: modelData.title
                    }
                    Q.Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Q.Theme.disabledTextColor
                        text: ["Null", "Ready", "Loading", "Error"][sourceIcon.status]
                    }
                }
            }
        }

        Item {
            Layout.preferredHeight: Q.Units.gridUnit
        }
    }
}
