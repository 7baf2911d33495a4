import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ApplicationWindow
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief The main window of an application: a PageRow of pages with a header, drawers and
    back navigation.

    \l pageStack fills the window: one page at a time on a narrow window, columns on a wide one,
    with a header that shows the pages' titles and actions. Escape, Alt+Left, the mouse back
    button and the Back key close the open drawer or the top layer, or go back one page (a page
    can refuse by accepting its \c backRequested event); Alt+Right goes forward again.

    \code
    Q.ApplicationWindow {
        title: qsTr("Notes")
        globalDrawer: Q.GlobalDrawer { actions: [ Q.Action { text: qsTr("Settings") } ] }
        contextDrawer: Q.ContextDrawer {}
        pageStack.initialPage: Q.Page { title: qsTr("All notes") }
    }
    \endcode
*/
AbstractApplicationWindow {
    id: root

    width: Q.Units.gridUnit * 60
    height: Q.Units.gridUnit * 40
    /*!
        \qmlproperty PageRow ApplicationWindow::pageStack
        The page stack filling the window under its header.
    */
    property alias pageStack: pageRow

    Q.PageRow {
        id: pageRow
        anchors.fill: parent
        // A global drawer that stays open beside the content (a sidebar) takes its room.
        anchors.leftMargin: root.globalDrawer !== null && root.globalDrawer.modal === false && root.globalDrawer.visible
                            ? root.globalDrawer.width * root.globalDrawer.position : 0
        focus: true
        visible: root.controlsVisible || pageRow.depth > 0
        globalToolBar.style: root.controlsVisible ? Q.ApplicationHeaderStyle.Auto : Q.ApplicationHeaderStyle.None

        // Escape bubbles up from the page only when nothing on it used the key.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier)
                event.accepted = pageRow.goBack();
        }
    }

}
