import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype DialogHeader
    \inqmlmodule org.vesk.quillora.private
    \internal

    Title row of dialogs and sheets: the title, optional content beside it and a close button.
*/
QQC2.Control {
    id: root

    property string title
    property bool showCloseButton: true
    property alias closeButton: closeButton
    signal closeClicked()

    Q.Theme.colorSet: Q.Theme.Window
    Q.Theme.inherit: false
    padding: Q.Units.largeSpacing
    leftPadding: Q.Units.largeSpacing * 2
    rightPadding: root.showCloseButton ? Q.Units.largeSpacing : Q.Units.largeSpacing * 2
    visible: root.title.length > 0 || root.showCloseButton

    contentItem: RowLayout {
        spacing: Q.Units.largeSpacing
        Q.Heading {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            level: 2
            text: root.title
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignLeft
            visible: root.title.length > 0
        }
        Item {
            Layout.fillWidth: true
            visible: root.title.length === 0
        }
        QQC2.ToolButton {
            id: closeButton
            visible: root.showCloseButton
            icon.name: "dialog-close"
            text: qsTr("Close")
            display: QQC2.AbstractButton.IconOnly
            palette: Q.Theme.palette
            Accessible.name: closeButton.text
            QQC2.ToolTip.visible: closeHover.hovered
            QQC2.ToolTip.text: closeButton.text
            QQC2.ToolTip.delay: Q.Units.toolTipDelay
            onClicked: root.closeClicked()
            HoverHandler {
                id: closeHover
                acceptedDevices: PointerDevice.Mouse
            }
        }
    }
}
