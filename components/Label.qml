import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype Label
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-content
    \since org.vesk.quillora 2.0
    \inherits QtQuick.Controls::Label
    \brief Body text of the application: themed, wrapping, read as static text.

    A \l [QML] {QtQuick.Controls::Label}{Label} in the theme's text colour (the disabled one
    when disabled) and default font, that wraps at word boundaries instead of eliding and is
    not a stop of the Tab chain. Screen readers read it as static text.

    \qml
    Q.Label {
        Layout.fillWidth: true
        text: qsTr("Your changes are saved as you type.")
    }
    \endqml
*/
QQC2.Label {
    id: root

    color: root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    linkColor: Q.Theme.linkColor
    font: Q.Theme.defaultFont
    // Centred in a taller box whatever its line count: an alignment that followed the line count
    // fed back into the layout that counts the lines when the width was short.
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    activeFocusOnTab: false

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
