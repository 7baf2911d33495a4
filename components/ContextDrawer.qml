import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype ContextDrawer
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \inherits OverlayDrawer
    \brief A drawer at the trailing edge listing the current page's contextual actions.

    The drawer follows the current page of the window's page stack and lists its
    \c contextualActions, with sub-levels like the GlobalDrawer. It is disabled, without handle
    or swipe, while the page has no visible actions, and closes when they go away while it is
    open; when the actions change under an open sub-level, the menu returns to the top level.
    On a wide window the header shows these actions, so the drawer offers no handle or swipe
    there, though it can still be opened from code.

    \qml
    Q.ApplicationWindow {
        contextDrawer: Q.ContextDrawer {}
        Component.onCompleted: pageStack.push(notePage)

        Component {
            id: notePage
            Q.Page {
                contextualActions: [
                    Q.Action { text: "Rename"; icon.name: "document-edit" },
                    Q.Action { text: "Delete"; icon.name: "edit-delete" }
                ]
            }
        }
    }
    \endqml
*/
OverlayDrawer {
    id: root

    /*!
        \qmlproperty string ContextDrawer::title
        The heading above the actions; "Actions" by default.
    */
    property string title: qsTr("Actions")

    /*!
        \qmlproperty var ContextDrawer::actions
        The actions listed: by default the \c contextualActions of the window's current page, or
        none. Hidden, null and destroyed entries are left out.
    */
    property var actions: {
        const page = __p.window.currentPage;
        return page && page.contextualActions ? page.contextualActions : [];
    }

    /*!
        \qmlproperty QtObject ContextDrawer::currentSubMenu
        \readonly
        The action whose sub-actions the drawer shows, or null at the top level.
    */
    readonly property QtObject currentSubMenu: menu.currentSubMenu

    /*!
        \qmlmethod void ContextDrawer::resetMenu()
        Returns the menu to its top level.
    */
    function resetMenu() {
        menu.resetMenu();
    }

    edge: __p.window.rtl ? Qt.LeftEdge : Qt.RightEdge
    enabled: menu.count > 0 || menu.currentSubMenu !== null
    interactive: root.modal && root.enabled && !__p.window.wideScreen
    handleClosedIcon.source: "overflow-menu"

    contentItem: ColumnLayout {
        Q.Theme.colorSet: root.Q.Theme.colorSet
        Q.Theme.inherit: false
        LayoutMirroring.enabled: __p.window.rtl
        LayoutMirroring.childrenInherit: true
        spacing: 0

        Q.Heading {
            text: root.title
            level: 2
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Layout.fillWidth: true
            Layout.margins: Q.Units.largeSpacing
            Layout.leftMargin: Q.Units.largeSpacing * 2
            Layout.rightMargin: Q.Units.largeSpacing * 2
        }

        Flickable {
            id: flickable
            clip: true
            contentWidth: width
            contentHeight: menu.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true

            QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

            Q.WheelHandler {
                target: flickable
            }

            P.DrawerActionList {
                id: menu
                width: flickable.width
                actions: root.actions
                mnemonicsEnabled: root.opened
                flickable: flickable
                Accessible.role: Accessible.PopupMenu
                Accessible.name: root.title
                onActionTriggered: root.close()
            }
        }
    }

    onOpened: menu.focusFirst()
    // The page lost its last action while the drawer was open.
    onEnabledChanged: {
        if (!root.enabled) {
            root.close();
        }
    }

    QtObject {
        id: __p

        readonly property P.DrawerWindowState window: P.DrawerWindowState {
            drawer: root
        }
    }
}
