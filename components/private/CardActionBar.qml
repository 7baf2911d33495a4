import QtQml.Models 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

// The actions row of cards and messages: buttons for the actions that fit, the rest and the
// always hidden ones in an overflow menu. The same properties as ActionToolBar, so that the
// two can stand in for each other.
QQC2.Control {
    id: root

    property var actions: []
    property var hiddenActions: []
    property int alignment: Qt.AlignLeft
    property bool flat: true
    property int display: QQC2.AbstractButton.TextBesideIcon

    // The actions that sit in the overflow menu: those that did not fit, then the hidden ones.
    readonly property var overflowActions: Array.prototype.slice.call(layout.hiddenActions)
        .concat(Array.prototype.slice.call(root.hiddenActions)).filter(action => !!action)
    readonly property real visibleWidth: layout.visibleWidth + (moreButton.visible ? moreButton.width + layout.spacing : 0)

    implicitWidth: root.leftPadding + root.rightPadding + layout.implicitWidth + (moreButton.visible ? moreButton.implicitWidth + layout.spacing : 0)
    implicitHeight: root.topPadding + root.bottomPadding + Math.max(layout.implicitHeight, moreButton.visible ? moreButton.implicitHeight : 0)
    padding: 0

    contentItem: Item {
        Q.ToolBarLayout {
            id: layout

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            // Anchors mirror with the layout direction, their margins with them.
            anchors.rightMargin: moreButton.visible ? moreButton.width + layout.spacing : 0
            spacing: Q.Units.smallSpacing
            alignment: root.alignment
            layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            actions: root.actions

            fullDelegate: QQC2.ToolButton {
                action: Q.ToolBarLayout.action
                flat: root.flat
                display: root.display
                Accessible.name: Q.ToolBarLayout.action ? Q.ToolBarLayout.action.text : ""
                QQC2.ToolTip.visible: hovered && !!Q.ToolBarLayout.action && !!Q.ToolBarLayout.action.tooltip
                QQC2.ToolTip.text: Q.ToolBarLayout.action && Q.ToolBarLayout.action.tooltip ? Q.ToolBarLayout.action.tooltip : ""
                QQC2.ToolTip.delay: Q.Units.toolTipDelay
            }
            iconDelegate: QQC2.ToolButton {
                action: Q.ToolBarLayout.action
                flat: root.flat
                display: QQC2.AbstractButton.IconOnly
                Accessible.name: Q.ToolBarLayout.action ? Q.ToolBarLayout.action.text : ""
                QQC2.ToolTip.visible: hovered && text.length > 0
                QQC2.ToolTip.text: Q.ToolBarLayout.action && Q.ToolBarLayout.action.tooltip ? Q.ToolBarLayout.action.tooltip : text
                QQC2.ToolTip.delay: Q.Units.toolTipDelay
            }
            // With always hidden actions the row's own overflow button stands aside (no width,
            // not shown) for the one beside the row, which is there all the time.
            moreButton: QQC2.ToolButton {
                width: root.hiddenActions.length > 0 ? 0 : implicitWidth
                opacity: root.hiddenActions.length > 0 ? 0 : 1
                enabled: root.hiddenActions.length === 0
                flat: root.flat
                icon.name: "overflow-menu"
                checked: __p.menuOpen
                Accessible.name: qsTr("More actions")
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.text: qsTr("More actions")
                QQC2.ToolTip.delay: Q.Units.toolTipDelay
                onClicked: __p.openMenu(this)
            }
        }

        // Made only for rows that have always hidden actions.
        Loader {
            id: moreButton

            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            active: root.hiddenActions.length > 0
            visible: moreButton.active
            sourceComponent: QQC2.ToolButton {
                flat: root.flat
                icon.name: "overflow-menu"
                checked: __p.menuOpen
                Accessible.name: qsTr("More actions")
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.text: qsTr("More actions")
                QQC2.ToolTip.delay: Q.Units.toolTipDelay
                onClicked: __p.openMenu(this)
            }
        }

        // Made when it first opens: most rows never open it.
        Loader {
            id: menuLoader

            active: false
            sourceComponent: QQC2.Menu {
                id: overflowMenu

                Instantiator {
                    model: root.overflowActions
                    delegate: QQC2.MenuItem {
                        action: modelData
                        visible: !("visible" in modelData) || modelData.visible
                        height: visible ? implicitHeight : 0
                    }
                    onObjectAdded: overflowMenu.insertItem(index, object)
                    onObjectRemoved: overflowMenu.removeItem(object)
                }
            }
        }
    }

    QtObject {
        id: __p

        readonly property bool menuOpen: !!menuLoader.item && menuLoader.item.visible

        function openMenu(button) {
            menuLoader.active = true;
            const menu = menuLoader.item;
            menu.popup(button, root.mirrored ? 0 : button.width - menu.width, button.height);
        }
    }
}
