import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

// Body text of the application: themed, wraps instead of eliding, reads as static text.
QQC2.Label {
    id: root

    color: root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    linkColor: Q.Theme.linkColor
    font: Q.Theme.defaultFont
    verticalAlignment: lineCount > 1 ? Text.AlignTop : Text.AlignVCenter
    wrapMode: Text.WordWrap
    activeFocusOnTab: false

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
