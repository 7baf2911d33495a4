import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype FormFieldAction
    \inqmlmodule org.vesk.quillora.private
    \internal

    An action shown as a small icon button inside a text field.
*/
QQC2.AbstractButton {
    id: control

    visible: control.action !== null && control.action.visible !== false
    implicitWidth: Q.Units.iconSizes.small + control.leftPadding + control.rightPadding
    implicitHeight: Q.Units.iconSizes.small + control.topPadding + control.bottomPadding
    // Room around the small icon, so that the button is a touch target of 24x24 pixels.
    padding: Q.Units.smallSpacing
    display: QQC2.AbstractButton.IconOnly
    // Reached with Tab after its field, so that the keyboard has every action of the field.
    focusPolicy: Qt.TabFocus

    contentItem: Q.Icon {
        source: control.action ? (control.action.icon.name || control.action.icon.source) : ""
        implicitWidth: Q.Units.iconSizes.small
        implicitHeight: Q.Units.iconSizes.small
        color: Q.Theme.textColor
        opacity: control.enabled ? 1 : 0.5
    }

    background: Rectangle {
        radius: Q.Units.smallSpacing / 2
        color: control.down ? Qt.rgba(Q.Theme.highlightColor.r, Q.Theme.highlightColor.g, Q.Theme.highlightColor.b, 0.3)
                            : mouseHover.hovered ? Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.2)
                                                 : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Q.Theme.focusColor
    }

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
        cursorShape: Qt.PointingHandCursor
    }

    QQC2.ToolTip.visible: mouseHover.hovered && control.text.length > 0
    QQC2.ToolTip.delay: Q.Units.toolTipDelay
    QQC2.ToolTip.text: control.action && control.action.tooltip ? control.action.tooltip : control.text

    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()
}
