import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype DialogBackground
    \inqmlmodule org.vesk.quillora.private
    \internal

    The raised surface of dialogs and sheets; a sheet along the bottom edge rounds its top
    corners only.
*/
Q.ShadowedRectangle {
    id: root

    property bool bottomSheet: false

    Q.Theme.colorSet: Q.Theme.Window
    Q.Theme.inherit: false
    color: Q.Theme.backgroundColor
    radius: Q.Units.smallSpacing * 1.5
    corners.bottomLeftRadius: root.bottomSheet ? 0 : root.radius
    corners.bottomRightRadius: root.bottomSheet ? 0 : root.radius
    border.width: 1
    border.color: Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.textColor.r, Q.Theme.textColor.g, Q.Theme.textColor.b, 0.2))
    shadow.size: Q.Units.gridUnit
    shadow.yOffset: Q.Units.smallSpacing / 2
    shadow.color: Qt.rgba(0, 0, 0, 0.3)
}
