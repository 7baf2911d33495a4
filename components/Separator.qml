import QtQuick 2.15

// A hairline between two areas; Light is for separations inside one area.
Rectangle {
    id: root

    enum Weight {
        Light,
        Normal
    }

    property int weight: Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1
    color: Qt.tint(__p.palette.window, Qt.rgba(__p.palette.windowText.r, __p.palette.windowText.g,
                                               __p.palette.windowText.b,
                                               root.weight === Separator.Weight.Light ? 0.1 : 0.2))

    Accessible.role: Accessible.Separator
    Accessible.ignored: true

    QtObject {
        id: __p
        readonly property SystemPalette palette: SystemPalette {}
    }
}
