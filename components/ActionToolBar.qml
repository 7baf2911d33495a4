import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype ActionToolBar
    \inqmlmodule org.vesk.quillora
    \since 2.5
    \brief A row of buttons for actions that folds what does not fit into a "More actions" menu.

    Each visible action gets a tool button (its icon, and its text unless the action prefers to
    show only its icon through \c displayHint). When the row is too narrow, actions move into the
    overflow menu from the end of the row; \c DisplayHint.KeepVisible actions stay, as icons
    when space runs short, and \c DisplayHint.AlwaysHide actions always sit in the menu. An
    action with sub-actions opens a menu of them; an action's \c displayComponent is shown in
    place of its button.

    \code
    Q.ActionToolBar {
        actions: [
            Q.Action { text: qsTr("Add"); iconName: "list-add" },
            Q.Action { text: qsTr("Sort"); Q.Action { text: qsTr("By name") } Q.Action { text: qsTr("By date") } }
        ]
        hiddenActions: [ Q.Action { text: qsTr("About") } ]
    }
    \endcode
*/
QQC2.Control {
    id: root

    /*!
        \qmlproperty list<Action> ActionToolBar::actions
        The actions shown as buttons, in order. Null entries are ignored and destroyed actions
        leave the row.
    */
    property alias actions: layout.actions

    /*!
        \qmlproperty list<Action> ActionToolBar::hiddenActions
        Actions that always sit in the overflow menu, after the ones folded for lack of room.
    */
    property list<QtObject> hiddenActions

    /*!
        \qmlproperty bool ActionToolBar::flat
        Whether the buttons are flat tool buttons (true, the default) or raised buttons.
    */
    property bool flat: true

    /*!
        \qmlproperty enumeration ActionToolBar::display
        How buttons show their action: \c QQC2.AbstractButton.TextBesideIcon (default) or
        \c QQC2.AbstractButton.IconOnly. An action's \c DisplayHint.IconOnly wins over it.
    */
    property int display: QQC2.AbstractButton.TextBesideIcon

    /*!
        \qmlproperty Qt::Alignment ActionToolBar::alignment
        Where the buttons sit in the row: \c Qt.AlignLeft (default), \c Qt.AlignHCenter or
        \c Qt.AlignRight. Mirrored in right-to-left layouts.
    */
    property alias alignment: layout.alignment

    /*!
        \qmlproperty enumeration ActionToolBar::position
        \c QQC2.ToolBar.Header (default): menus open below the buttons; \c QQC2.ToolBar.Footer:
        above them.
    */
    property int position: QQC2.ToolBar.Header

    /*!
        \qmlproperty string ActionToolBar::overflowIconName
        The icon of the button that opens the overflow menu.
    */
    property string overflowIconName: "overflow-menu"

    /*!
        \qmlproperty enumeration ActionToolBar::heightMode
        How buttons take the row's height (\c ToolBarLayout.HeightMode); default
        \c ToolBarLayout.ConstrainIfLarger.
    */
    property alias heightMode: layout.heightMode

    /*!
        \qmlproperty real ActionToolBar::visibleWidth
        The width the shown buttons and the overflow button take.
    */
    readonly property real visibleWidth: !asideMoreButton.item ? layout.visibleWidth
        // The row counts the spacing before its own overflow button only while that one shows.
        : layout.visibleWidth + asideMoreButton.item.width + (layout.hiddenActions.length === 0 && layout.visibleWidth > 0 ? layout.spacing : 0)

    /*!
        \qmlproperty real ActionToolBar::maximumContentWidth
        The width all visible actions would take as buttons.
    */
    readonly property alias maximumContentWidth: layout.implicitWidth

    /*!
        \qmlproperty list<Action> ActionToolBar::overflowActions
        What the overflow menu lists: the folded actions, then \l hiddenActions.
    */
    readonly property var overflowActions: Array.from(layout.hiddenActions).concat(Array.from(root.hiddenActions))

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)
    padding: 0

    contentItem: Item {
        implicitWidth: layout.implicitWidth + __p.asideWidth
        implicitHeight: Math.max(layout.implicitHeight, asideMoreButton.item ? asideMoreButton.item.implicitHeight : 0)

        Q.ToolBarLayout {
            id: layout
            x: root.mirrored ? __p.asideWidth : 0
            width: parent.width - __p.asideWidth
            height: parent.height
            spacing: Q.Units.smallSpacing
            layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

            fullDelegate: P.ActionButton {
                action: Q.ToolBarLayout.action
                flat: root.flat
                showText: root.display !== QQC2.AbstractButton.IconOnly
                menuBelow: root.position !== QQC2.ToolBar.Footer
            }
            // Every action has an icon-only item for when room runs short, but few are ever shown:
            // the button is made only while its slot is shown. Until then the slot has the size of
            // an icon-only button (the overflow button's), which is all the layout needs to fit the
            // row.
            iconDelegate: Item {
                id: iconSlot
                implicitWidth: iconButton.item ? iconButton.item.implicitWidth : __p.overflowButton ? __p.overflowButton.implicitWidth : 0
                implicitHeight: iconButton.item ? iconButton.item.implicitHeight : __p.overflowButton ? __p.overflowButton.implicitHeight : 0
                Loader {
                    id: iconButton
                    anchors.fill: parent
                    active: iconSlot.visible
                    sourceComponent: P.ActionButton {
                        action: iconSlot.Q.ToolBarLayout.action
                        flat: root.flat
                        showText: false
                        menuBelow: root.position !== QQC2.ToolBar.Footer
                    }
                }
            }
            // The layout shows its overflow button only for actions it folds itself. With hidden
            // actions of the toolbar's own, the button beside the row, which is there all the
            // time, stands in for it: this one keeps no room and takes no input. The layout makes
            // it before it places anything, so it is also the measure of an icon-only button.
            moreButton: P.ActionButton {
                id: rowMoreButton
                readonly property bool standsAside: asideMoreButton.active
                width: standsAside ? 0 : implicitWidth
                opacity: standsAside ? 0 : 1
                enabled: !standsAside
                flat: root.flat
                showText: false
                icon.name: root.overflowIconName
                text: qsTr("More actions")
                visible: false
                menuBelow: root.position !== QQC2.ToolBar.Footer
                // The menu is made the first time it opens.
                menuActions: root.overflowActions
                Accessible.name: qsTr("More actions")
                Component.onCompleted: __p.overflowButton = rowMoreButton
            }
        }

        // Made only for toolbars with hidden actions; after the row in the focus chain.
        Item {
            x: root.mirrored ? 0 : parent.width - width
            width: asideMoreButton.item ? asideMoreButton.item.width : 0
            height: parent.height

            Loader {
                id: asideMoreButton
                anchors.verticalCenter: parent.verticalCenter
                active: root.hiddenActions.length > 0
                sourceComponent: P.ActionButton {
                    flat: root.flat
                    showText: false
                    icon.name: root.overflowIconName
                    text: qsTr("More actions")
                    visible: true
                    menuBelow: root.position !== QQC2.ToolBar.Footer
                    menuActions: root.overflowActions
                    Accessible.name: qsTr("More actions")
                }
            }
        }
    }

    QtObject {
        id: __p
        // The room the button beside the row takes, spacing included.
        readonly property real asideWidth: asideMoreButton.item ? asideMoreButton.item.width + layout.spacing : 0
        // The row's own overflow button (icon only, like every slot's button).
        property Item overflowButton: null
    }
}
