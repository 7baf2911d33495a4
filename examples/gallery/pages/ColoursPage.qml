import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// The palette of a picture or of an item on screen, the colour utilities, and avatars with
// initials in stable colours.
QQC2.ScrollView {
    id: page

    readonly property var photos: ["qrc:/gallery/images/landscape1.jpg", "qrc:/gallery/images/landscape2.jpg",
                                    "qrc:/gallery/images/landscape3.jpg"]
    readonly property var people: ["Ada Lovelace", "Émile Zola", "grace brewster murray hopper", "#general", "@kim",
                                   "李小龍", "김민수", "Иван Петров", "3.14", ""]
    readonly property var samples: ["#3daee9", "#da4453", "#27ae60", "#fdbc4b", "#8e44ad", "#31363b", "#eff0f1"]

    // Black or white, whichever has the higher contrast ratio with the colour c (at least 4.58:1).
    function readableOn(c) {
        const linear = channel => channel <= 0.03928 ? channel / 12.92 : Math.pow((channel + 0.055) / 1.055, 2.4);
        const luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
        return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? "black" : "white";
    }

    contentWidth: availableWidth

    Q.ImageColors {
        id: colors
        source: itemSourceControl.checked ? sampleCard : page.photos[photoControl.currentIndex]
    }

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            text: qsTr("Image colours")
        }

        RowLayout {
            Layout.leftMargin: Q.Units.gridUnit
            spacing: Q.Units.largeSpacing

            QQC2.ComboBox {
                id: photoControl
                enabled: !itemSourceControl.checked
                model: [qsTr("Meadow"), qsTr("Valley"), qsTr("Dusk")]
            }
            QQC2.CheckBox {
                id: itemSourceControl
                text: qsTr("Use the card instead (drag it over the picture)")
            }
        }

        RowLayout {
            Layout.leftMargin: Q.Units.gridUnit
            spacing: Q.Units.gridUnit

            Item {
                implicitWidth: 320
                implicitHeight: 240

                Image {
                    id: picture
                    anchors.fill: parent
                    source: page.photos[photoControl.currentIndex]
                }

                // An item on screen as the source: its palette follows it where it is dragged.
                Rectangle {
                    id: sampleCard
                    x: 20
                    y: 20
                    width: 140
                    height: 100
                    radius: Q.Units.smallSpacing
                    visible: itemSourceControl.checked
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.hsla(hueControl.value, 0.7, 0.55, 1) }
                        GradientStop { position: 1; color: Qt.hsla((hueControl.value + 0.4) % 1, 0.7, 0.45, 1) }
                    }

                    DragHandler {
                        onActiveChanged: if (!active) colors.update()
                    }
                }
            }

            ColumnLayout {
                spacing: Q.Units.smallSpacing

                Repeater {
                    model: [
                        { name: "dominant", value: colors.dominant },
                        { name: "dominantContrast", value: colors.dominantContrast },
                        { name: "average", value: colors.average },
                        { name: "highlight", value: colors.highlight },
                        { name: "foreground", value: colors.foreground },
                        { name: "background", value: colors.background },
                        { name: "closestToWhite", value: colors.closestToWhite },
                        { name: "closestToBlack", value: colors.closestToBlack }
                    ]
                    delegate: RowLayout {
                        Rectangle {
                            implicitWidth: Q.Units.gridUnit * 2
                            implicitHeight: Q.Units.gridUnit
                            color: modelData.value
                            border.color: Q.Theme.disabledTextColor
                        }
                        Q.Label {
                            text: modelData.name + "  " + modelData.value
                        }
                    }
                }
                Q.Label {
                    text: qsTr("Palette brightness: %1").arg(colors.paletteBrightness === Q.ColorUtils.Light ? qsTr("light") : qsTr("dark"))
                }
            }
        }

        RowLayout {
            Layout.leftMargin: Q.Units.gridUnit
            visible: itemSourceControl.checked

            Q.Label {
                text: qsTr("Card hue")
            }
            QQC2.Slider {
                id: hueControl
                from: 0
                to: 1
                value: 0.55
                onMoved: colors.update()
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            spacing: Q.Units.smallSpacing

            Repeater {
                model: colors.palette
                delegate: Rectangle {
                    width: Q.Units.gridUnit * 5
                    height: Q.Units.gridUnit * 3
                    radius: Q.Units.smallSpacing
                    color: modelData.color

                    Q.Label {
                        anchors.centerIn: parent
                        // contrastColor is a colour that stands out from the swatch, not one that
                        // is readable on it: black or white, whichever contrasts more, always is.
                        color: page.readableOn(modelData.color)
                        text: (modelData.ratio * 100).toFixed(1) + " %"
                    }
                }
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            level: 2
            text: qsTr("Colour utilities")
        }

        GridLayout {
            Layout.leftMargin: Q.Units.gridUnit
            columns: 4
            columnSpacing: Q.Units.largeSpacing

            Q.Label {
                text: qsTr("First")
            }
            QQC2.ComboBox {
                id: firstControl
                model: page.samples
                currentIndex: 0
            }
            Q.Label {
                text: qsTr("Second")
            }
            QQC2.ComboBox {
                id: secondControl
                model: page.samples
                currentIndex: 1
            }

            Q.Label {
                text: qsTr("Balance")
            }
            QQC2.Slider {
                id: balanceControl
                Accessible.name: qsTr("Balance")
                from: 0
                to: 1
                value: 0.5
            }
            Q.Label {
                text: qsTr("Adjustment")
            }
            QQC2.Slider {
                id: adjustControl
                Accessible.name: qsTr("Adjustment")
                from: -100
                to: 100
                value: 30
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            spacing: Q.Units.gridUnit

            readonly property color one: page.samples[firstControl.currentIndex]
            readonly property color two: page.samples[secondControl.currentIndex]

            Repeater {
                model: [
                    { name: "linearInterpolation", value: Q.ColorUtils.linearInterpolation(parent.one, parent.two, balanceControl.value) },
                    { name: "alphaBlend", value: Q.ColorUtils.alphaBlend(Qt.rgba(parent.one.r, parent.one.g, parent.one.b, balanceControl.value), parent.two) },
                    { name: "tintWithAlpha", value: Q.ColorUtils.tintWithAlpha(parent.two, parent.one, balanceControl.value) },
                    { name: "adjustColor hue", value: Q.ColorUtils.adjustColor(parent.one, { hue: Math.round(adjustControl.value * 1.8) + 180 }) },
                    { name: "scaleColor lightness", value: Q.ColorUtils.scaleColor(parent.one, { lightness: adjustControl.value }) },
                    { name: "scaleColor saturation", value: Q.ColorUtils.scaleColor(parent.one, { saturation: adjustControl.value }) }
                ]
                delegate: ColumnLayout {
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: Q.Units.gridUnit * 4
                        implicitHeight: Q.Units.gridUnit * 2
                        radius: Q.Units.smallSpacing
                        color: modelData.value
                        border.color: Q.Theme.disabledTextColor
                    }
                    Q.Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: modelData.name
                    }
                    Q.Label {
                        Layout.alignment: Qt.AlignHCenter
                        // Secondary, yet readable: the text colour a little towards the background.
                        color: Q.ColorUtils.tintWithAlpha(Q.Theme.textColor, Q.Theme.backgroundColor, 0.3)
                        text: modelData.value + (Q.ColorUtils.brightnessForColor(modelData.value) === Q.ColorUtils.Light ? qsTr(", light") : qsTr(", dark"))
                              + qsTr(", chroma %1").arg(Q.ColorUtils.chroma(modelData.value).toFixed(1))
                    }
                }
            }
        }

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            level: 2
            text: qsTr("Avatars")
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            spacing: Q.Units.gridUnit

            Repeater {
                model: page.people
                delegate: ColumnLayout {
                    width: Q.Units.gridUnit * 6

                    readonly property bool useInitials: !Q.NameUtils.isStringUnsuitableForInitials(modelData)

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: Q.Units.gridUnit * 3
                        implicitHeight: Q.Units.gridUnit * 3
                        radius: width / 2
                        color: Q.NameUtils.colorsFromString(modelData)

                        Q.Label {
                            anchors.centerIn: parent
                            visible: parent.parent.useInitials
                            color: "white"
                            font.pointSize: Q.Theme.defaultFont.pointSize * 1.5
                            text: Q.NameUtils.initialsFromString(modelData)
                        }
                        Q.Icon {
                            anchors.centerIn: parent
                            visible: !parent.parent.useInitials
                            width: Q.Units.iconSizes.medium
                            height: Q.Units.iconSizes.medium
                            source: "user-symbolic"
                            color: "white"
                        }
                    }
                    Q.Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData === "" ? qsTr("(no name)") : modelData
                    }
                }
            }
        }

        Item {
            Layout.preferredHeight: Q.Units.gridUnit
        }
    }
}
