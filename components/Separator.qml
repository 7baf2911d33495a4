import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype Separator
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-content
    \since org.vesk.quillora 2.0
    \inherits Rectangle
    \brief A hairline between two areas, blended from the theme's text and background colours.

    It is one pixel thick both ways; stretch it along the side it separates.

    \qml
    ColumnLayout {
        Q.Label { text: qsTr("Above") }
        Q.Separator { Layout.fillWidth: true }
        Q.Label { text: qsTr("Below") }
    }
    \endqml
*/
Rectangle {
    id: root

    enum Weight {
        Light,
        Normal
    }

    /*!
        \qmlproperty enumeration Separator::weight
        How strongly the line shows:
        \value Separator.Weight.Normal between separate areas (the default)
        \value Separator.Weight.Light  between parts of one area, fainter
    */
    property int weight: Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1
    color: Qt.tint(Q.Theme.backgroundColor,
                   Qt.rgba(Q.Theme.textColor.r, Q.Theme.textColor.g, Q.Theme.textColor.b,
                           root.weight === Separator.Weight.Light ? 0.1 : 0.2))

    Accessible.role: Accessible.Separator
    Accessible.ignored: true
}
