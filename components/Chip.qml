/*
 * \qmltype Chip
 * \inqmlmodule org.vesk.quillora
 * \since 2.19
 * \brief A compact pill with an icon, a text and an optional close button.
 *
 * \qml
 * Flow {
 *     Repeater {
 *         model: tagModel
 *         delegate: Q.Chip {
 *             text: model.name
 *             icon.name: "checkmark"
 *             closable: true
 *             onRemoved: tagModel.remove(index)
 *         }
 *     }
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

Q.AbstractChip {
    id: root

    rightPadding: root.closable && !root.mirrored ? Q.Units.smallSpacing : Q.Units.largeSpacing
    leftPadding: root.closable && root.mirrored ? Q.Units.smallSpacing : Q.Units.largeSpacing

    contentItem: RowLayout {
        spacing: root.spacing

        Q.Icon {
            Layout.preferredWidth: Q.Units.iconSizes.small
            Layout.preferredHeight: Q.Units.iconSizes.small
            Layout.alignment: Qt.AlignVCenter
            visible: root.icon.name.length > 0 || root.icon.source.toString().length > 0
            source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
            color: root.icon.color.a > 0 ? root.icon.color : Q.Theme.textColor
        }

        QQC2.Label {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.text
            color: root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
            font: root.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        QQC2.ToolButton {
            id: closeButton

            Layout.preferredWidth: Q.Units.iconSizes.small + Q.Units.smallSpacing * 2
            Layout.preferredHeight: Q.Units.iconSizes.small + Q.Units.smallSpacing * 2
            Layout.alignment: Qt.AlignVCenter
            visible: root.closable
            enabled: root.enabled
            padding: Q.Units.smallSpacing / 2
            icon.name: "dialog-close"
            icon.width: Q.Units.iconSizes.small
            icon.height: Q.Units.iconSizes.small
            display: QQC2.AbstractButton.IconOnly
            focusPolicy: Qt.NoFocus
            text: qsTr("Remove")
            Accessible.name: qsTr("Remove %1").arg(root.text)
            QQC2.ToolTip.visible: closeButton.hovered
            QQC2.ToolTip.text: qsTr("Remove")
            QQC2.ToolTip.delay: Q.Units.toolTipDelay
            onClicked: root.removed()
        }
    }
}
