import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype FloatingActionButtons
    \inqmlmodule org.vesk.quillora.private
    \internal

    The main, left and right actions of a page as round floating buttons at its bottom edge,
    the main one larger and in the highlight colour.
*/
Item {
    id: root

    property QtObject mainAction
    property QtObject leftAction
    property QtObject rightAction
    // The side actions swap places in right-to-left layouts.
    property bool mirrored: false

    implicitWidth: mainButton.width + 2 * (Math.max(leftButton.width, rightButton.width) + Q.Units.largeSpacing)
    implicitHeight: Math.max(mainButton.height, leftButton.height, rightButton.height)

    FloatingButton {
        id: leftButton
        objectName: "leftActionButton"
        action: root.leftAction
        x: root.mirrored ? mainButton.x + mainButton.width + Q.Units.largeSpacing : mainButton.x - Q.Units.largeSpacing - leftButton.width
        anchors.verticalCenter: parent.verticalCenter
    }
    FloatingButton {
        id: mainButton
        objectName: "mainActionButton"
        action: root.mainAction
        large: true
        x: Math.round((root.width - mainButton.width) / 2)
        anchors.verticalCenter: parent.verticalCenter
    }
    FloatingButton {
        id: rightButton
        objectName: "rightActionButton"
        action: root.rightAction
        x: root.mirrored ? mainButton.x - Q.Units.largeSpacing - rightButton.width : mainButton.x + mainButton.width + Q.Units.largeSpacing
        anchors.verticalCenter: parent.verticalCenter
    }

    component FloatingButton: QQC2.AbstractButton {
        id: button
        property bool large: false

        visible: button.action !== null && button.action.visible !== false
        implicitWidth: button.large ? Q.Units.gridUnit * 3 : Q.Units.gridUnit * 2
        implicitHeight: button.implicitWidth
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: button.action ? button.action.text.replace(/&(?!&)/g, "") : ""

        Q.Theme.colorSet: button.large ? Q.Theme.Selection : Q.Theme.Button
        Q.Theme.inherit: false

        QQC2.ToolTip.visible: buttonHover.hovered
        QQC2.ToolTip.delay: Q.Units.toolTipDelay
        QQC2.ToolTip.text: button.Accessible.name

        background: Q.ShadowedRectangle {
            radius: width / 2
            color: button.down ? Qt.darker(Q.Theme.backgroundColor, 1.2)
                               : buttonHover.hovered ? Qt.lighter(Q.Theme.backgroundColor, 1.1) : Q.Theme.backgroundColor
            shadow.size: button.down ? Q.Units.smallSpacing : Q.Units.largeSpacing
            shadow.yOffset: Q.Units.smallSpacing / 2
            shadow.color: Qt.rgba(0, 0, 0, 0.3)

            // The focus ring lies outside the button, in the page's focus colour: a frame drawn
            // on the main button in its own colours would vanish into the highlight colour.
            Rectangle {
                objectName: "focusRing"
                visible: button.visualFocus
                anchors.fill: parent
                anchors.margins: -3
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: root.Q.Theme.focusColor
            }
        }
        contentItem: Item {
            Q.Icon {
                anchors.centerIn: parent
                width: button.large ? Q.Units.iconSizes.medium : Q.Units.iconSizes.smallMedium
                height: width
                source: button.action ? (button.action.icon.name !== "" ? button.action.icon.name : button.action.icon.source) : ""
                color: Q.Theme.textColor
            }
        }

        HoverHandler {
            id: buttonHover
            acceptedDevices: PointerDevice.Mouse
        }
    }
}
