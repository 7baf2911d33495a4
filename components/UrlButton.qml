/*
 * \qmltype UrlButton
 * \inqmlmodule org.vesk.quillora
 * \since 2.6
 * \brief A link that opens a URL, with "Copy Link" in its context menu.
 *
 * A click (or Enter) opens \l url with the system's handler; the right mouse button, a long
 * press or the Menu key open a menu with "Copy Link". The link shows the URL itself unless
 * \c text says otherwise.
 *
 * \qml
 * Q.UrlButton {
 *     url: "https://example.org/help"
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import org.vesk.quillora.private 2.6 as QP

Q.LinkButton {
    id: root

    /*
     * \qmlproperty string UrlButton::url
     * The address opened by a click and copied by "Copy Link".
     */
    property string url

    text: root.url
    enabled: root.url.length > 0
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    Accessible.description: qsTr("Opens %1").arg(root.url)

    QQC2.ToolTip.visible: root.mouseArea.containsMouse && root.text !== root.url
    QQC2.ToolTip.text: root.url
    QQC2.ToolTip.delay: Q.Units.toolTipDelay

    onClicked: {
        if (mouse && mouse.button === Qt.RightButton)
            contextMenu.popup();
        else
            Qt.openUrlExternally(root.url);
    }

    Keys.onMenuPressed: contextMenu.popup(root, 0, root.height)

    Connections {
        target: root.mouseArea
        function onPressAndHold() {
            contextMenu.popup();
        }
    }

    QQC2.Menu {
        id: contextMenu

        QQC2.MenuItem {
            text: qsTr("Copy Link")
            icon.name: "edit-copy"
            onTriggered: QP.CopyHelperPrivate.copyTextToClipboard(root.url)
        }
    }
}
