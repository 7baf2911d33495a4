import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ListItemActionButton
    \inqmlmodule org.vesk.quillora.private
    \internal

    An icon-only button for one action of a list row. A null or destroyed action leaves an
    invisible, inert button.
*/
QQC2.ToolButton {
    id: root

    // The edge of the square button, chosen by the row that makes room for it.
    property real size: Q.Units.iconSizes.smallMedium + 2 * Q.Units.smallSpacing

    implicitWidth: root.size
    implicitHeight: root.size
    padding: Q.Units.smallSpacing

    visible: __p.action !== null && __p.action.visible !== false
    display: QQC2.AbstractButton.IconOnly
    icon.width: Q.Units.iconSizes.smallMedium
    icon.height: Q.Units.iconSizes.smallMedium
    focusPolicy: Qt.TabFocus

    // A swipe strip may still be hovered while it leaves its window: no tool tip can open then.
    QQC2.ToolTip.visible: root.hovered && root.Window.window !== null && QQC2.ToolTip.text !== ""
    QQC2.ToolTip.delay: Q.Units.toolTipDelay
    QQC2.ToolTip.text: __p.action === null ? "" : (__p.action.tooltip ? __p.action.tooltip : __p.action.text)

    // A row that goes away clears the bindings of its buttons before they leave the window, so
    // the binding above cannot close a tool tip still waiting out its delay: it would then try
    // to open with no window.
    Component.onDestruction: root.QQC2.ToolTip.hide()

    Accessible.name: __p.action === null ? "" : __p.action.text
    Accessible.description: root.QQC2.ToolTip.text

    QtObject {
        id: __p
        // A property of object type drops a destroyed object and says so, which the button's
        // own action property does not: the button reads its action through it.
        property QtObject action: root.action
    }
}
