import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype GlobalDrawer
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \inherits OverlayDrawer
    \brief The application's main menu, at the leading edge of the window.

    The drawer shows a banner (\l title, \l titleIcon, \l bannerImageSource), \l topContent, one
    row per action of \l actions and, below them, its \l content. An action with sub-actions opens
    a level of its own with a row that leads back; any other action triggers, closes a modal
    drawer and, with \l resetMenuOnTriggered, returns the menu to the top level. The row of a
    checked action (the current page, say) is scrolled into view when the drawer opens and when
    the action becomes checked; a modal drawer gives it the keyboard focus.

    On a narrow window it is a modal drawer that opens by a swipe from the edge, by its handle or
    from code. On a wide one, \c {modal: false} makes it a sidebar that stays open beside the
    content; a \l {OverlayDrawer::collapsible}{collapsible} sidebar gets a row that collapses
    it to a rail of icons.

    \qml
    Q.ApplicationWindow {
        globalDrawer: Q.GlobalDrawer {
            title: "Notes"
            modal: !applicationWindow().wideScreen
            collapsible: true
            actions: [
                Q.Action { text: "New"; icon.name: "list-add" },
                Q.Action {
                    text: "Share"
                    Q.Action { text: "By mail" }
                    Q.Action { text: "As a link" }
                }
            ]
        }
    }
    \endqml
*/
OverlayDrawer {
    id: root

    /*!
        \qmlproperty string GlobalDrawer::title
        The title shown in the banner, usually the application's name.
    */
    property string title

    /*!
        \qmlproperty var GlobalDrawer::titleIcon
        An icon beside the title: a theme name or a URL.
    */
    property var titleIcon

    /*!
        \qmlproperty url GlobalDrawer::bannerImageSource
        An image filling the banner behind the title.
    */
    property url bannerImageSource

    /*!
        \qmlproperty bool GlobalDrawer::bannerVisible
        Whether the banner is shown. By default it is when a title, a title icon or a banner image
        is set. A collapsed drawer never shows it.
    */
    property bool bannerVisible: root.title !== "" || !!root.titleIcon || root.bannerImageSource.toString() !== ""

    /*!
        \qmlproperty list<QtObject> GlobalDrawer::actions
        The actions of the menu (\l Action or \c QtQuick.Controls::Action). Hidden, null and
        destroyed entries are left out; an action's \c children open a sub-level.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty list<QtObject> GlobalDrawer::topContent
        Items shown under the banner, above the actions, while the drawer is not collapsed.
    */
    property alias topContent: topContentColumn.data

    /*!
        \qmlproperty list<QtObject> GlobalDrawer::content
        \default
        Items shown under the actions, while the drawer is not collapsed. They scroll with the
        actions.
    */
    default property alias content: contentColumn.data

    /*!
        \qmlproperty Item GlobalDrawer::header
        An item fixed at the top of the drawer, above the part that scrolls, such as a tool bar.
    */
    property Item header: null

    /*!
        \qmlproperty Item GlobalDrawer::footer
        An item fixed at the bottom of the drawer.
    */
    property Item footer: null

    /*!
        \qmlproperty bool GlobalDrawer::showHeaderWhenCollapsed
        Whether the \l header stays visible while the drawer is collapsed.
    */
    property bool showHeaderWhenCollapsed: false

    /*!
        \qmlproperty bool GlobalDrawer::resetMenuOnTriggered
        Whether triggering an action returns the menu to its top level.
    */
    property bool resetMenuOnTriggered: true

    /*!
        \qmlproperty QtObject GlobalDrawer::currentSubMenu
        \readonly
        The action whose sub-actions the menu shows, or null at the top level.
    */
    readonly property QtObject currentSubMenu: menu.currentSubMenu

    /*!
        \qmlmethod void GlobalDrawer::resetMenu()
        Returns the menu to its top level.
    */
    function resetMenu() {
        menu.resetMenu();
    }

    handleClosedIcon.source: "application-menu"

    contentItem: ColumnLayout {
        Q.Theme.colorSet: root.Q.Theme.colorSet
        Q.Theme.inherit: false
        LayoutMirroring.enabled: __p.window.rtl
        LayoutMirroring.childrenInherit: true
        spacing: 0

        QQC2.Control {
            visible: root.header !== null && (!root.collapsed || root.showHeaderWhenCollapsed)
            padding: 0
            contentItem: root.header
            Layout.fillWidth: true
        }

        Flickable {
            id: flickable
            clip: true
            contentWidth: width
            contentHeight: scrolled.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true

            QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

            Q.WheelHandler {
                target: flickable
            }

            ColumnLayout {
                id: scrolled
                width: flickable.width
                spacing: 0

                Loader {
                    active: root.bannerVisible && !root.collapsed
                    visible: active
                    sourceComponent: banner
                    Layout.fillWidth: true
                }
                ColumnLayout {
                    id: topContentColumn
                    visible: !root.collapsed && topContentColumn.children.length > 0
                    spacing: Q.Units.smallSpacing
                    Layout.fillWidth: true
                    Layout.margins: Q.Units.largeSpacing
                }
                P.DrawerActionList {
                    id: menu
                    actions: root.actions
                    collapsed: root.collapsible && root.collapsed
                    resetMenuOnTriggered: root.resetMenuOnTriggered
                    mnemonicsEnabled: root.opened
                    flickable: flickable
                    Layout.fillWidth: true
                    Layout.topMargin: Q.Units.smallSpacing
                    Accessible.role: Accessible.MenuBar
                    Accessible.name: root.title !== "" ? root.title : qsTr("Main menu")
                    onActionTriggered: {
                        if (root.modal) {
                            root.close();
                        }
                    }
                }
                ColumnLayout {
                    id: contentColumn
                    visible: !root.collapsed && contentColumn.children.length > 0
                    spacing: Q.Units.smallSpacing
                    Layout.fillWidth: true
                    Layout.margins: Q.Units.largeSpacing
                }
            }
        }

        QQC2.Control {
            visible: root.footer !== null
            padding: 0
            contentItem: root.footer
            Layout.fillWidth: true
        }

        Loader {
            active: root.collapsible && !root.modal
            visible: active
            Layout.fillWidth: true
            sourceComponent: P.DrawerActionDelegate {
                menuAction: __p.collapseAction
                collapsed: root.collapsed
                mnemonicsEnabled: root.opened
                onActivated: __p.collapseAction.trigger()
            }
        }
    }

    onOpened: {
        // The keyboard lands on the current entry, as in a list with a current item.
        if (root.modal) {
            menu.focusChecked();
        }
        // Once the rows have their places.
        Qt.callLater(menu.showChecked);
    }

    Component {
        id: banner

        Item {
            readonly property bool hasImage: root.bannerImageSource.toString() !== ""

            implicitHeight: hasImage ? Math.max(Q.Units.gridUnit * 7, titleRow.implicitHeight + Q.Units.largeSpacing * 2)
                                     : titleRow.implicitHeight + Q.Units.largeSpacing * 2

            Image {
                anchors.fill: parent
                visible: parent.hasImage
                source: root.bannerImageSource
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                clip: true
                Accessible.ignored: true
            }
            // Keeps the title readable over the image.
            Rectangle {
                anchors.fill: parent
                visible: parent.hasImage
                gradient: Gradient {
                    GradientStop { position: 0.4; color: "transparent" }
                    GradientStop { position: 1.0; color: Qt.rgba(titleRow.Q.Theme.backgroundColor.r, titleRow.Q.Theme.backgroundColor.g, titleRow.Q.Theme.backgroundColor.b, 0.8) }
                }
            }
            RowLayout {
                id: titleRow
                Q.Theme.colorSet: parent.hasImage ? Q.Theme.Complementary : root.Q.Theme.colorSet
                Q.Theme.inherit: false
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Q.Units.largeSpacing
                anchors.leftMargin: Q.Units.largeSpacing * 2
                anchors.rightMargin: Q.Units.largeSpacing * 2
                spacing: Q.Units.largeSpacing

                Q.Icon {
                    visible: !!root.titleIcon
                    source: root.titleIcon ? root.titleIcon : ""
                    Layout.preferredWidth: Q.Units.iconSizes.medium
                    Layout.preferredHeight: Q.Units.iconSizes.medium
                }
                Q.Heading {
                    visible: text !== ""
                    text: root.title
                    level: 1
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    Layout.fillWidth: true
                }
            }
        }
    }

    QtObject {
        id: __p

        readonly property P.DrawerWindowState window: P.DrawerWindowState {
            drawer: root
        }

        readonly property QQC2.Action collapseAction: QQC2.Action {
            text: root.collapsed ? qsTr("Expand sidebar") : qsTr("Collapse sidebar")
            icon.name: (root.collapsed !== __p.window.rtl) ? "go-next" : "go-previous"
            onTriggered: root.collapsed = !root.collapsed
        }
    }
}
