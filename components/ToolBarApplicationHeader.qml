import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ToolBarApplicationHeader
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A header that shows the current page's title and its actions in a folding toolbar.

    The current page's actions (main, left and right on wide rows, then the contextual ones)
    sit in an \l ActionToolBar at the header's end; those that do not fit fold into its
    "More actions" menu as the window narrows. Set a row's \c globalToolBar.style to
    \c ApplicationHeaderStyle.ToolBar to get this header.

    \code
    Q.ApplicationWindow {
        pageStack.globalToolBar.style: Q.ApplicationHeaderStyle.ToolBar
    }
    \endcode
*/
ApplicationHeader {
    headerStyle: Q.ApplicationHeaderStyle.ToolBar
}
