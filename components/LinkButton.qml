/*
 * \qmltype LinkButton
 * \inqmlmodule org.vesk.quillora
 * \since 2.6
 * \brief A piece of text that acts as a link.
 *
 * Shown in the link colour, underlined under the mouse and while it has keyboard focus; a click
 * with one of the \l acceptedButtons, Enter, Return or Space emits \l clicked().
 *
 * \qml
 * Q.LinkButton {
 *     text: qsTr("Show all")
 *     onClicked: showAll()
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

QQC2.Label {
    id: root

    /*
     * \qmlproperty bool LinkButton::pressed
     * Whether the link is held down. Read-only.
     */
    readonly property alias pressed: area.pressed
    /*
     * \qmlproperty flags LinkButton::acceptedButtons
     * The mouse buttons that click the link. Qt.LeftButton by default.
     */
    property alias acceptedButtons: area.acceptedButtons
    /*
     * \qmlproperty MouseArea LinkButton::mouseArea
     * The area that takes the clicks, for what the properties above do not reach. Read-only.
     */
    readonly property alias mouseArea: area

    /*
     * \qmlsignal LinkButton::clicked(var mouse)
     * The link was clicked or activated from the keyboard; \a mouse is the mouse event, or null
     * from the keyboard.
     */
    signal clicked(var mouse)

    color: root.enabled ? Q.Theme.linkColor : Q.Theme.disabledTextColor
    font.family: Q.Theme.defaultFont.family
    font.pointSize: Q.Theme.defaultFont.pointSize
    font.underline: root.enabled && (area.containsMouse || root.activeFocus)
    elide: Text.ElideRight
    activeFocusOnTab: root.enabled
    Accessible.role: Accessible.Link
    Accessible.name: root.text
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked(null)

    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            root.clicked(null);
            event.accepted = true;
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: root.enabled
        onClicked: root.clicked(mouse)
    }

    // Shows keyboard focus like other controls do.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        visible: root.activeFocus
        color: "transparent"
        border.width: 1
        border.color: Q.Theme.focusColor
        radius: 2
    }
}
