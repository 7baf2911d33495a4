import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype Page
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A page of a PageRow: a title, actions and content.

    Pages are pushed onto an application's \l PageRow. The header of the row shows the page's
    title and, on wide windows, its actions; on narrow windows the main, left and right actions
    float as round buttons at the bottom of the page and the contextual actions go to the
    context drawer.

    \code
    Q.Page {
        title: qsTr("Inbox")
        actions.main: Q.Action { text: qsTr("Compose"); iconName: "mail-message-new" }
        actions.contextualActions: [ Q.Action { text: qsTr("Mark all read") } ]
        onBackRequested: event => { if (draft.modified) { event.accepted = true; askToSave(); } }
        Q.Label { text: qsTr("No messages") }
    }
    \endcode
*/
QQC2.Page {
    id: root

    /*!
        \qmlproperty QtObject Page::actions
        The page's actions, as a grouped property: \c actions.main, \c actions.left,
        \c actions.right (single actions) and \c actions.contextualActions (a list).
    */
    readonly property P.PageActions actions: P.PageActions {
        id: pageActions
    }

    /*!
        \qmlproperty Action Page::mainAction
        The same as \c actions.main.
    */
    property alias mainAction: pageActions.main

    /*!
        \qmlproperty Action Page::leftAction
        The same as \c actions.left.
    */
    property alias leftAction: pageActions.left

    /*!
        \qmlproperty Action Page::rightAction
        The same as \c actions.right.
    */
    property alias rightAction: pageActions.right

    /*!
        \qmlproperty list<Action> Page::contextualActions
        The same as \c actions.contextualActions.
    */
    property alias contextualActions: pageActions.contextualActions

    /*!
        \qmlproperty bool Page::isCurrentPage
        True while the page is the current page of its row (or the top layer).
    */
    readonly property bool isCurrentPage: __p.columnView !== null ? __p.columnView.currentItem === root
                                          : root.QQC2.StackView.status === QQC2.StackView.Active

    /*!
        \qmlproperty PageRow Page::pageRow
        The row that shows the page, in its columns or its layers; null elsewhere.
    */
    readonly property Item pageRow: __p.columnView !== null && __p.columnView.pageRow !== undefined ? __p.columnView.pageRow
                                    : root.QQC2.StackView.view !== null && root.QQC2.StackView.view.pageRow !== undefined
                                      ? root.QQC2.StackView.view.pageRow : null

    /*!
        \qmlproperty Component Page::titleDelegate
        What the header shows as this page's title; null for the header's own heading. The
        component can read the page as \c page.
    */
    property Component titleDelegate: null

    /*!
        \qmlproperty int Page::globalToolBarStyle
        The header style used for this page (\c ApplicationHeaderStyle); follows the row's
        \c globalToolBar.actualStyle unless set.
    */
    property int globalToolBarStyle: root.pageRow !== null ? root.pageRow.globalToolBar.actualStyle : Q.ApplicationHeaderStyle.None

    /*!
        \qmlproperty Flickable Page::flickable
        The page's scrolling view, if it has one; the header follows it to hide on scroll.
    */
    property Flickable flickable: null

    /*!
        \qmlsignal Page::backRequested(var event)
        Emitted before the page is left by back navigation (Esc, Alt+Left, the back button or
        key). Setting \c event.accepted to true keeps the page.
    */
    signal backRequested(var event)

    padding: Q.Units.gridUnit
    focus: true
    // The last page of a wide row fills what the columns in view before it leave.
    Q.ColumnView.reservedSpace: __p.reservedSpace
    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: false
    palette: Q.Theme.palette
    Accessible.role: Accessible.Pane
    Accessible.name: root.title

    background: Rectangle {
        color: Q.Theme.backgroundColor
    }

    // The floating buttons: only on narrow windows, and only when the page has such actions.
    Loader {
        id: floatingButtons
        z: 9999
        parent: root
        // Placed by position: the loader only becomes the page's own child once created.
        x: Math.round((root.width - floatingButtons.width) / 2)
        y: root.height - floatingButtons.height - Q.Units.largeSpacing
        active: __p.narrow && (root.actions.main !== null || root.actions.left !== null || root.actions.right !== null)
        sourceComponent: P.FloatingActionButtons {
            mirrored: root.mirrored
            mainAction: root.actions.main
            leftAction: root.actions.left
            rightAction: root.actions.right
        }
    }

    QtObject {
        id: __p
        readonly property Item columnView: root.Q.ColumnView.view
        readonly property real reservedSpace: root.pageRow === null ? (__p.columnView !== null ? __p.columnView.columnWidth : 0)
                                              : Math.min(root.Q.ColumnView.index,
                                                         Math.max(1, Math.floor(root.pageRow.width / root.pageRow.defaultColumnWidth)) - 1)
                                                * root.pageRow.defaultColumnWidth
        readonly property bool narrow: root.pageRow !== null ? !root.pageRow.wideMode : root.width < Q.Units.gridUnit * 40
    }
}
