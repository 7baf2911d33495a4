/*
 * \qmltype SelectableLabel
 * \inqmlmodule org.vesk.quillora
 * \since 2.20
 * \brief Text that looks like a Label but can be selected and copied.
 *
 * A read-only TextArea without a frame: the user selects with the mouse, by touch or with
 * Shift and the arrow keys, copies with Ctrl+C or from its context menu, and activates links
 * with a click.
 *
 * \qml
 * Q.SelectableLabel {
 *     Layout.fillWidth: true
 *     text: qsTr("Order number: 2027-0042")
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

QQC2.TextArea {
    id: root

    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    // The selection stays while the context menu has the focus.
    persistentSelection: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    background: null
    color: root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    selectedTextColor: Q.Theme.highlightedTextColor
    selectionColor: Q.Theme.highlightColor
    font: Q.Theme.defaultFont
    activeFocusOnTab: true
    Accessible.role: Accessible.StaticText
    Accessible.name: root.getText(0, root.length)
    Accessible.selectableText: true
    Accessible.editable: false

    onLinkActivated: Qt.openUrlExternally(link)

    HoverHandler {
        acceptedDevices: PointerDevice.Mouse
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: contextMenu.popup()
    }

    // A long press is the touch way to the menu.
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        onLongPressed: contextMenu.popup()
    }

    Keys.onMenuPressed: contextMenu.popup(root, root.cursorRectangle.x, root.cursorRectangle.y + root.cursorRectangle.height)

    QQC2.Menu {
        id: contextMenu

        QQC2.MenuItem {
            text: qsTr("Copy")
            icon.name: "edit-copy"
            enabled: root.selectedText.length > 0
            onTriggered: root.copy()
        }
        QQC2.MenuItem {
            text: qsTr("Select All")
            onTriggered: root.selectAll()
        }
    }
}
