import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype AboutPerson
    \inqmlmodule org.vesk.quillora.private
    \internal

    One person of an about page: an avatar (the picture or initials), the name, the task and
    buttons for the e-mail and web addresses.
*/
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
        id: avatar
        color: root.name.length > 0 ? Q.NameUtils.colorsFromString(root.name) : Q.Theme.disabledTextColor
        Accessible.ignored: true
        Q.Label {
            anchors.centerIn: parent
            visible: !picture.visible
            text: root.name.length > 0 && !Q.NameUtils.isStringUnsuitableForInitials(root.name)
                  ? Q.NameUtils.initialsFromString(root.name) : ""
            color: __p.readableOn(avatar.color, Q.Theme.textColor, Q.Theme.backgroundColor)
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

    // An icon button with a focus frame of its own: Material shows a tool button's focus only
    // as a faint ripple.
    component PersonButton: QQC2.ToolButton {
        id: button
        display: QQC2.AbstractButton.IconOnly
        Accessible.name: button.text
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: Q.Theme.focusColor
            radius: Q.Units.smallSpacing
            visible: button.visualFocus
        }
    }

    PersonButton {
        visible: root.emailAddress.length > 0
        icon.name: "document-edit"
        text: qsTr("Send an e-mail to %1").arg(root.name)
        onClicked: Qt.openUrlExternally("mailto:" + root.emailAddress)
    }
    PersonButton {
        visible: root.webAddress.length > 0
        icon.name: "go-home"
        text: qsTr("Visit the website of %1").arg(root.name)
        onClicked: Qt.openUrlExternally(root.webAddress)
    }

    QtObject {
        id: __p

        // The relative luminance and contrast ratio of the Web Content Accessibility Guidelines:
        // the initials take whichever of two colours reads better on the avatar's colour, black
        // or white where neither reaches 4.5:1.
        function luminance(c) {
            const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
        }
        function contrast(a, b) {
            const la = __p.luminance(a);
            const lb = __p.luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }
        function readableOn(background, one, other) {
            const best = __p.contrast(one, background) >= __p.contrast(other, background) ? one : other;
            if (__p.contrast(best, background) >= 4.5)
                return best;
            return __p.contrast(Qt.rgba(0, 0, 0, 1), background) >= __p.contrast(Qt.rgba(1, 1, 1, 1), background)
                ? Qt.rgba(0, 0, 0, 1) : Qt.rgba(1, 1, 1, 1);
        }
    }
}
