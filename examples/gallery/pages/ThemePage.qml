import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Every colour set of the theme in the three colour groups, and the units.
QQC2.ScrollView {
    id: page

    readonly property var colorSets: [
        { name: "View", value: Q.Theme.View },
        { name: "Window", value: Q.Theme.Window },
        { name: "Button", value: Q.Theme.Button },
        { name: "Selection", value: Q.Theme.Selection },
        { name: "Tooltip", value: Q.Theme.Tooltip },
        { name: "Complementary", value: Q.Theme.Complementary },
        { name: "Header", value: Q.Theme.Header }
    ]
    readonly property var colorGroups: [
        { name: qsTr("Normal"), value: Q.Theme.Normal },
        { name: qsTr("Inactive"), value: Q.Theme.Inactive },
        { name: qsTr("Disabled"), value: Q.Theme.Disabled }
    ]

    contentWidth: availableWidth

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            text: qsTr("Colour sets")
        }

        GridLayout {
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            columns: page.colorGroups.length + 1
            columnSpacing: Q.Units.smallSpacing
            rowSpacing: Q.Units.smallSpacing

            Item { width: 1; height: 1 }
            Repeater {
                model: page.colorGroups
                delegate: Q.Heading {
                    level: 4
                    text: modelData.name
                }
            }

            Repeater {
                model: page.colorSets.length * (page.colorGroups.length + 1)
                delegate: Loader {
                    readonly property var colorSet: page.colorSets[Math.floor(index / (page.colorGroups.length + 1))]
                    readonly property int groupIndex: index % (page.colorGroups.length + 1) - 1
                    Layout.fillWidth: groupIndex >= 0
                    sourceComponent: groupIndex < 0 ? setName : swatch

                    Component {
                        id: setName
                        Q.Label { text: colorSet.name }
                    }
                    Component {
                        id: swatch
                        Rectangle {
                            Q.Theme.inherit: false
                            Q.Theme.colorSet: colorSet.value
                            Q.Theme.colorGroup: page.colorGroups[groupIndex].value
                            implicitWidth: Q.Units.gridUnit * 10
                            implicitHeight: Q.Units.gridUnit * 3
                            color: Q.Theme.backgroundColor
                            border.color: Q.Theme.alternateBackgroundColor
                            radius: Q.Units.smallSpacing

                            Column {
                                anchors.centerIn: parent
                                spacing: Q.Units.smallSpacing
                                // The set's text colour as a bar, not as text: some sets pair it
                                // with their background at less than a readable contrast (the
                                // selection's light text on the highlight colour).
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Q.Units.gridUnit * 2
                                    height: Q.Units.smallSpacing
                                    radius: height / 2
                                    color: Q.Theme.textColor
                                }
                                Row {
                                    spacing: Q.Units.smallSpacing
                                    Repeater {
                                        model: ["highlightColor", "linkColor", "negativeTextColor",
                                                "neutralTextColor", "positiveTextColor", "focusColor"]
                                        delegate: Rectangle {
                                            width: Q.Units.smallSpacing * 2
                                            height: width
                                            radius: width / 2
                                            color: Q.Theme[modelData]
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Q.Separator { Layout.fillWidth: true }

        Q.Heading {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            text: qsTr("Units")
        }

        GridLayout {
            Layout.leftMargin: Q.Units.gridUnit
            Layout.bottomMargin: Q.Units.gridUnit
            columns: 2
            columnSpacing: Q.Units.largeSpacing

            Repeater {
                model: ["gridUnit", "smallSpacing", "mediumSpacing", "largeSpacing",
                        "veryShortDuration", "shortDuration", "longDuration", "veryLongDuration",
                        "humanMoment", "toolTipDelay"]
                delegate: Q.Label {
                    Layout.columnSpan: 2
                    text: modelData + ": " + Q.Units[modelData]
                }
            }
            Repeater {
                model: ["small", "smallMedium", "medium", "large", "huge", "sizeForLabels"]
                delegate: Q.Label {
                    Layout.columnSpan: 2
                    text: "iconSizes." + modelData + ": " + Q.Units.iconSizes[modelData]
                }
            }
        }
    }
}
