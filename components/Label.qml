import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2

// Body text of the application: wraps instead of eliding and reads as static text.
QQC2.Label {
    id: root

    verticalAlignment: lineCount > 1 ? Text.AlignTop : Text.AlignVCenter
    wrapMode: Text.WordWrap
    activeFocusOnTab: false

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
