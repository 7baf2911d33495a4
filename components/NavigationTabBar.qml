import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype NavigationTabBar
    \inqmlmodule org.vesk.quillora
    \since 2.19
    \brief A bar of tabs along the bottom of a phone's window, one per action.

    Each visible action is a NavigationTabButton, its icon above its text, all equally wide.
    The current tab follows \l currentIndex and the actions' \c checked state both ways:
    checking an action makes its tab current, and activating a tab triggers its action and
    checks it if it is checkable. An action with a \c badgeText property shows it as a badge.
    The arrow keys move between the tabs.

    \code
    footer: Q.NavigationTabBar {
        actions: [
            Q.Action { icon.name: "go-home"; text: qsTr("Home"); checkable: true; checked: true },
            Q.Action { icon.name: "search"; text: qsTr("Search"); checkable: true }
        ]
    }
    \endcode
*/
QQC2.ToolBar {
    id: root

    /*!
        \qmlproperty list<Action> NavigationTabBar::actions
        The actions shown as tabs.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty list<Action> NavigationTabBar::visibleActions
        The actions that are visible, in order: the ones that have a tab.
    */
    readonly property var visibleActions: Array.prototype.filter.call(root.actions, action => action.visible !== false)

    /*!
        \qmlproperty int NavigationTabBar::currentIndex
        The index in \l visibleActions of the current tab; by default the first checked action.
    */
    property int currentIndex: root.visibleActions.findIndex(action => action.checked === true)

    /*!
        \qmlproperty real NavigationTabBar::maximumContentWidth
        The widest the row of tabs grows; wider bars centre it.
    */
    property real maximumContentWidth: Q.Units.gridUnit * 25

    position: QQC2.ToolBar.Footer
    padding: 0
    implicitHeight: Math.max(implicitBackgroundHeight, tabs.implicitHeight)

    Q.Theme.colorSet: Q.Theme.Header
    Q.Theme.inherit: false
    palette: Q.Theme.palette
    Accessible.role: Accessible.PageTabList

    background: Rectangle {
        color: Q.Theme.backgroundColor
        Q.Separator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: root.position === QQC2.ToolBar.Footer ? parent.top : undefined
            anchors.bottom: root.position === QQC2.ToolBar.Footer ? undefined : parent.bottom
        }
    }

    contentItem: Item {
        implicitHeight: tabs.implicitHeight
        RowLayout {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, root.maximumContentWidth)
            height: parent.height
            spacing: 0

            Repeater {
                id: buttons
                model: root.visibleActions
                delegate: NavigationTabButton {
                    id: tab
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Equal widths whatever the lengths of the texts.
                    Layout.preferredWidth: 1
                    text: modelData.text
                    icon.name: modelData.icon ? modelData.icon.name : ""
                    icon.source: modelData.icon ? modelData.icon.source : ""
                    enabled: modelData.enabled
                    badgeText: modelData.badgeText !== undefined ? String(modelData.badgeText) : ""
                    checked: index === root.currentIndex
                    QQC2.ToolTip.text: modelData.tooltip || ""
                    QQC2.ToolTip.visible: tabHover.hovered && QQC2.ToolTip.text.length > 0
                    QQC2.ToolTip.delay: Q.Units.toolTipDelay

                    onClicked: {
                        root.currentIndex = index;
                        // A tab is activated, never toggled off: its action stays checked.
                        if (modelData.checkable)
                            modelData.checked = true;
                        modelData.triggered(tab);
                        // A click unchecks a checkable tab button; the current tab stays checked.
                        tab.checked = Qt.binding(() => index === root.currentIndex);
                    }
                    Keys.onLeftPressed: __p.moveFocus(index, tab.mirrored ? 1 : -1)
                    Keys.onRightPressed: __p.moveFocus(index, tab.mirrored ? -1 : 1)
                    Keys.onReturnPressed: tab.clicked()
                    Keys.onEnterPressed: tab.clicked()

                    HoverHandler {
                        id: tabHover
                        acceptedDevices: PointerDevice.Mouse
                    }
                    Connections {
                        target: modelData
                        function onCheckedChanged() {
                            if (modelData.checked)
                                root.currentIndex = index;
                        }
                    }
                    Connections {
                        target: root
                        function onCurrentIndexChanged() {
                            if (modelData.checkable)
                                modelData.checked = index === root.currentIndex;
                        }
                    }
                }
            }
        }
    }

    QtObject {
        id: __p
        function moveFocus(index, step) {
            for (let i = index + step; i >= 0 && i < buttons.count; i += step) {
                const button = buttons.itemAt(i);
                if (button && button.enabled) {
                    button.forceActiveFocus(Qt.TabFocusReason);
                    return;
                }
            }
        }
    }
}
