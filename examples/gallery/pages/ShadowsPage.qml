import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Rounded, bordered and shadowed rectangles, each one quad drawn by distance-field shaders;
// with the software scene graph they are painted, without shadow.
QQC2.ScrollView {
    id: page

    readonly property var fillColors: ["white", "#3daee9", "#fdbc4b", "#27ae60", "#31363b"]
    readonly property var borderColors: ["#31363b", "#3daee9", "#da4453", "white"]
    readonly property var shadowColors: ["#80000000", "#40000000", "#c0000000", "#803daee9"]

    contentWidth: availableWidth

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            text: qsTr("Shadows")
        }

        Q.Label {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            visible: firstCard.softwareRendering
            text: qsTr("The scene graph renders in software here: the cards are painted, with one radius and without shadow.")
        }

        // Re-created when the shaders change: an item picks its shaders when it first paints.
        Repeater {
            model: [lowPowerControl.checked]
            delegate: Flow {
                id: cards

                readonly property bool lowPower: modelData

                Layout.fillWidth: true
                Layout.margins: Q.Units.gridUnit * 2
                spacing: Q.Units.gridUnit * 2

                Repeater {
                    model: 5
                    delegate: Q.ShadowedRectangle {
                        id: card
                        width: Q.Units.gridUnit * 9
                        height: Q.Units.gridUnit * 6
                        renderType: cards.lowPower ? Q.ShadowedRectangle.LowQuality : Q.ShadowedRectangle.Auto
                        color: index === 0 ? page.fillColors[fillColorControl.currentIndex]
                                           : Qt.tint(page.fillColors[fillColorControl.currentIndex], Qt.rgba(0.2 * index, 0.1, 0.5, 0.15 * index))
                        radius: radiusControl.value
                        corners.topLeftRadius: topLeftControl.value
                        corners.topRightRadius: topRightControl.value
                        corners.bottomLeftRadius: bottomLeftControl.value
                        corners.bottomRightRadius: bottomRightControl.value
                        border.width: borderWidthControl.value
                        border.color: page.borderColors[borderColorControl.currentIndex]
                        shadow.size: shadowSizeControl.value
                        shadow.xOffset: xOffsetControl.value
                        shadow.yOffset: yOffsetControl.value
                        shadow.color: page.shadowColors[shadowColorControl.currentIndex]

                        Component.onCompleted: if (index === 0) firstCard.item = card

                        Q.Label {
                            anchors.centerIn: parent
                            text: qsTr("Card %1").arg(index + 1)
                            color: Qt.colorEqual(card.color, "#31363b") ? "white" : "#232629"
                        }
                    }
                }

                Q.ShadowedTexture {
                    id: textureCard
                    width: Q.Units.gridUnit * 6
                    height: Q.Units.gridUnit * 6
                    renderType: cards.lowPower ? Q.ShadowedRectangle.LowQuality : Q.ShadowedRectangle.Auto
                    color: page.fillColors[fillColorControl.currentIndex]
                    radius: radiusControl.value
                    corners.topLeftRadius: topLeftControl.value
                    corners.topRightRadius: topRightControl.value
                    corners.bottomLeftRadius: bottomLeftControl.value
                    corners.bottomRightRadius: bottomRightControl.value
                    border.width: borderWidthControl.value
                    border.color: page.borderColors[borderColorControl.currentIndex]
                    shadow.size: shadowSizeControl.value
                    shadow.xOffset: xOffsetControl.value
                    shadow.yOffset: yOffsetControl.value
                    shadow.color: page.shadowColors[shadowColorControl.currentIndex]
                    source: ShaderEffectSource {
                        visible: false
                        // Software rendering shows no texture: let the picture itself show.
                        hideSource: !textureCard.softwareRendering
                        sourceItem: picture
                    }

                    Rectangle {
                        id: picture
                        anchors.fill: parent
                        gradient: Gradient {
                            // Dark enough all along for the white label in the middle.
                            GradientStop { position: 0.0; color: "#b85000" }
                            GradientStop { position: 1.0; color: "#8e44ad" }
                        }
                        Q.Label {
                            anchors.centerIn: parent
                            color: "white"
                            text: qsTr("Texture")
                        }
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            columns: 3
            columnSpacing: Q.Units.largeSpacing

            Q.Label { text: qsTr("Radius") }
            QQC2.Slider { id: radiusControl; Layout.fillWidth: true; Accessible.name: qsTr("Radius"); from: 0; to: 60; value: 12 }
            Q.Label { text: Math.round(radiusControl.value) }

            Q.Label { text: qsTr("Top-left corner") }
            QQC2.Slider { id: topLeftControl; Layout.fillWidth: true; Accessible.name: qsTr("Top-left corner"); from: -1; to: 60; value: -1 }
            Q.Label { text: topLeftControl.value < 0 ? qsTr("radius") : Math.round(topLeftControl.value) }

            Q.Label { text: qsTr("Top-right corner") }
            QQC2.Slider { id: topRightControl; Layout.fillWidth: true; Accessible.name: qsTr("Top-right corner"); from: -1; to: 60; value: -1 }
            Q.Label { text: topRightControl.value < 0 ? qsTr("radius") : Math.round(topRightControl.value) }

            Q.Label { text: qsTr("Bottom-left corner") }
            QQC2.Slider { id: bottomLeftControl; Layout.fillWidth: true; Accessible.name: qsTr("Bottom-left corner"); from: -1; to: 60; value: -1 }
            Q.Label { text: bottomLeftControl.value < 0 ? qsTr("radius") : Math.round(bottomLeftControl.value) }

            Q.Label { text: qsTr("Bottom-right corner") }
            QQC2.Slider { id: bottomRightControl; Layout.fillWidth: true; Accessible.name: qsTr("Bottom-right corner"); from: -1; to: 60; value: -1 }
            Q.Label { text: bottomRightControl.value < 0 ? qsTr("radius") : Math.round(bottomRightControl.value) }

            Q.Label { text: qsTr("Border width") }
            QQC2.Slider { id: borderWidthControl; Layout.fillWidth: true; Accessible.name: qsTr("Border width"); from: 0; to: 10; value: 1 }
            Q.Label { text: borderWidthControl.value.toFixed(1) }

            Q.Label { text: qsTr("Shadow size") }
            QQC2.Slider { id: shadowSizeControl; Layout.fillWidth: true; Accessible.name: qsTr("Shadow size"); from: 0; to: 40; value: 12 }
            Q.Label { text: Math.round(shadowSizeControl.value) }

            Q.Label { text: qsTr("Shadow offset x") }
            QQC2.Slider { id: xOffsetControl; Layout.fillWidth: true; Accessible.name: qsTr("Shadow offset x"); from: -20; to: 20; value: 0 }
            Q.Label { text: Math.round(xOffsetControl.value) }

            Q.Label { text: qsTr("Shadow offset y") }
            QQC2.Slider { id: yOffsetControl; Layout.fillWidth: true; Accessible.name: qsTr("Shadow offset y"); from: -20; to: 20; value: 4 }
            Q.Label { text: Math.round(yOffsetControl.value) }

            Q.Label { text: qsTr("Fill colour") }
            QQC2.ComboBox { id: fillColorControl; Layout.fillWidth: true; model: page.fillColors }
            Item { width: 1; height: 1 }

            Q.Label { text: qsTr("Border colour") }
            QQC2.ComboBox { id: borderColorControl; Layout.fillWidth: true; model: page.borderColors }
            Item { width: 1; height: 1 }

            Q.Label { text: qsTr("Shadow colour") }
            QQC2.ComboBox { id: shadowColorControl; Layout.fillWidth: true; model: page.shadowColors }
            Item { width: 1; height: 1 }

            Q.Label { text: qsTr("Low-power shaders") }
            QQC2.Switch {
                id: lowPowerControl
                text: qsTr("Cards only: textures follow QUILLORA_LOWPOWER_HARDWARE")
            }
            Item { width: 1; height: 1 }
        }
    }

    QtObject {
        id: firstCard
        property Q.ShadowedRectangle item
        readonly property bool softwareRendering: item ? item.softwareRendering : false
    }
}
