import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ApplicationItem
    \inqmlmodule org.vesk.quillora
    \since 2.1
    \brief The ApplicationWindow API as an item: a PageRow with drawers and back navigation
    inside another window.

    \code
    Q.ApplicationItem {
        anchors.fill: parent
        pageStack.initialPage: Q.Page { title: qsTr("Embedded") }
    }
    \endcode
*/
AbstractApplicationItem {
    id: root

    /*!
        \qmlproperty PageRow ApplicationItem::pageStack
        The page stack filling the item under its header.
    */
    property alias pageStack: pageRow

    Q.PageRow {
        id: pageRow
        anchors.fill: parent
        anchors.leftMargin: root.globalDrawer !== null && root.globalDrawer.modal === false && root.globalDrawer.visible
                            ? root.globalDrawer.width * root.globalDrawer.position : 0
        focus: true
        globalToolBar.style: root.controlsVisible ? Q.ApplicationHeaderStyle.Auto : Q.ApplicationHeaderStyle.None

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier)
                event.accepted = pageRow.goBack();
        }
    }

}
