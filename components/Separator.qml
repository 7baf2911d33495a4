import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

// A hairline between two areas, blended from the theme's text and background colours;
// Light is for separations inside one area.
Rectangle {
    id: root

    enum Weight {
        Light,
        Normal
    }

    property int weight: Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1
    color: Qt.tint(Q.Theme.backgroundColor,
                   Qt.rgba(Q.Theme.textColor.r, Q.Theme.textColor.g, Q.Theme.textColor.b,
                           root.weight === Separator.Weight.Light ? 0.1 : 0.2))

    Accessible.role: Accessible.Separator
    Accessible.ignored: true
}
