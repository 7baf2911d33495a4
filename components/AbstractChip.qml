import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
   \qmltype AbstractChip
   \inqmlmodule org.vesk.quillora
   \ingroup quillora-content
   \since org.vesk.quillora 2.19
   \brief The base of chips: a compact, rounded button that may be closed or checked.

   A chip is a button with a pill-shaped background drawn by a ShadowedRectangle. With
   \l closable it offers a close button (and Delete or Backspace while it has focus) that emits
   \l removed(); with \c checkable it toggles like any button. A chip that is not \l interactive
   shows its state but ignores clicks and presses. The content is left to Chip or to the user.

   \qml
   Q.AbstractChip {
       text: qsTr("Draft")
       contentItem: Q.Label { text: parent.text }
   }
   \endqml
 */
QQC2.AbstractButton {
    id: root

    /*!
       \qmlproperty bool AbstractChip::closable
       Whether the chip shows a close button, which emits removed(). False by default.
     */
    property bool closable: false
    /*!
       \qmlproperty bool AbstractChip::interactive
       Whether the chip reacts to clicks: a chip that only shows a tag is not. True by default.
     */
    property bool interactive: true

    /*!
       \qmlsignal AbstractChip::removed()
       The user asked to remove the chip: its close button was clicked, or Delete or Backspace
       was pressed while it had focus. Removing it is up to the handler.
     */
    signal removed()

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    padding: Q.Units.smallSpacing
    leftPadding: Q.Units.largeSpacing
    rightPadding: Q.Units.largeSpacing
    spacing: Q.Units.smallSpacing
    hoverEnabled: root.interactive
    checkable: false
    focusPolicy: root.interactive ? Qt.StrongFocus : Qt.NoFocus
    activeFocusOnTab: root.interactive || root.closable

    Q.Theme.colorSet: Q.Theme.Button
    Q.Theme.inherit: false

    Accessible.role: root.checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: root.text
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked

    Keys.onPressed: {
        if (root.closable && (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace)) {
            root.removed();
            event.accepted = true;
        } else if (!root.interactive && (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                          || event.key === Qt.Key_Enter)) {
            event.accepted = true;
        }
    }

    background: Q.ShadowedRectangle {
        implicitHeight: Q.Units.gridUnit + Q.Units.smallSpacing * 2
        radius: Math.min(width, height) / 2
        color: root.checked ? Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.highlightColor.r, Q.Theme.highlightColor.g, Q.Theme.highlightColor.b, 0.35))
             : root.interactive && root.down ? Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.highlightColor.r, Q.Theme.highlightColor.g, Q.Theme.highlightColor.b, 0.2))
             : root.interactive && chipHover.hovered ? Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.2))
             : Q.Theme.backgroundColor
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Q.Theme.focusColor
                    : root.checked ? Q.Theme.highlightColor
                    : Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.textColor.r, Q.Theme.textColor.g, Q.Theme.textColor.b, 0.3))
    }

    HoverHandler {
        id: chipHover
        acceptedDevices: PointerDevice.Mouse
        enabled: root.interactive
    }

    // Swallows presses of a chip that is not interactive, so that it neither clicks nor toggles.
    MouseArea {
        anchors.fill: parent
        z: -1
        enabled: !root.interactive
        visible: !root.interactive
        acceptedButtons: Qt.AllButtons
        // It takes the presses of a chip that reads as plain text, and so speaks as that text.
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }
}
