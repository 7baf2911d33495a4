import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

// An icon-only button for one action of a list row. A null or destroyed action leaves an
// invisible, inert button.
QQC2.ToolButton {
    id: root

    // Rows in a narrow window get finger-sized buttons.
    property bool large: false

    implicitWidth: root.large ? Q.Units.gridUnit * 2.5 : Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: root.large ? Q.Units.gridUnit * 2.5 : Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    visible: root.action !== null && root.action.visible !== false
    display: QQC2.AbstractButton.IconOnly
    icon.width: Q.Units.iconSizes.smallMedium
    icon.height: Q.Units.iconSizes.smallMedium
    focusPolicy: Qt.TabFocus

    QQC2.ToolTip.visible: root.hovered && root.action !== null && QQC2.ToolTip.text !== ""
    QQC2.ToolTip.delay: Q.Units.toolTipDelay
    QQC2.ToolTip.text: root.action === null ? "" : (root.action.tooltip ? root.action.tooltip : root.action.text)

    Accessible.name: root.action === null ? "" : root.action.text
    Accessible.description: root.QQC2.ToolTip.text
}
