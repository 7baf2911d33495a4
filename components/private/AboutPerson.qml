import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// One person of an about page: an avatar (the picture or initials), the name, the task and
// buttons for the e-mail and web addresses.
RowLayout {
    id: root

    property string name
    property string task
    property string emailAddress
    property string webAddress
    property string avatarUrl

    spacing: Q.Units.largeSpacing

    Rectangle {
        Layout.preferredWidth: Q.Units.iconSizes.medium
        Layout.preferredHeight: Q.Units.iconSizes.medium
        Layout.alignment: Qt.AlignVCenter
        radius: width / 2
        color: root.name.length > 0 ? Q.NameUtils.colorsFromString(root.name) : Q.Theme.disabledTextColor
        Accessible.ignored: true
        Q.Label {
            anchors.centerIn: parent
            visible: !picture.visible
            text: root.name.length > 0 && !Q.NameUtils.isStringUnsuitableForInitials(root.name)
                  ? Q.NameUtils.initialsFromString(root.name) : ""
            color: Q.Theme.highlightedTextColor
            font.bold: true
        }
        Image {
            id: picture
            anchors.fill: parent
            visible: false
            source: root.avatarUrl
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Q.ShadowedTexture {
            anchors.fill: parent
            visible: picture.status === Image.Ready
            source: picture
            radius: width / 2
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Q.Label {
            Layout.fillWidth: true
            text: root.name
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
        Q.Label {
            Layout.fillWidth: true
            visible: root.task.length > 0
            text: root.task
            wrapMode: Text.Wrap
            opacity: 0.7
            font: Q.Theme.smallFont
            horizontalAlignment: Text.AlignLeft
        }
    }

    QQC2.ToolButton {
        visible: root.emailAddress.length > 0
        icon.name: "document-edit"
        text: qsTr("Send an e-mail to %1").arg(root.name)
        display: QQC2.AbstractButton.IconOnly
        Accessible.name: text
        onClicked: Qt.openUrlExternally("mailto:" + root.emailAddress)
    }
    QQC2.ToolButton {
        visible: root.webAddress.length > 0
        icon.name: "go-home"
        text: qsTr("Visit the website of %1").arg(root.name)
        display: QQC2.AbstractButton.IconOnly
        Accessible.name: text
        onClicked: Qt.openUrlExternally(root.webAddress)
    }
}
