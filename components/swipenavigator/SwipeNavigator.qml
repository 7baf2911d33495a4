import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype SwipeNavigator
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-navigation
    \since org.vesk.quillora 2.13
    \brief Pages side by side, reached by swiping or by their tabs.

    Each Page (default property) gets a PageTab with its \c title and, when the page declares
    them, its \c icon (\c icon.name or \c icon.source), \c progress (a number from 0 to 1)
    and \c needsAttention. A swipe by touch or a mouse drag moves between pages, as do the
    tabs, Ctrl+Tab and Ctrl+Shift+Tab. Tab reaches the tabs and the page shown in the order in
    which they stand; the pages beside it are hidden until they slide in. On a wide navigator
    the tabs are big, their icons above their titles. Full-window pages go on \l layers, above
    the tabs. Other visual items among the pages are reported and left out; non-visual objects
    (a Timer, a Connections) may stand among them.

    \code
    Q.SwipeNavigator {
        anchors.fill: parent
        Q.Page { title: qsTr("Inbox") }
        Q.Page { title: qsTr("Sent"); property bool needsAttention: true }
    }
    \endcode
*/
Item {
    id: root

    /*!
        \qmlproperty list<Page> SwipeNavigator::pages
        The pages (default property), usually Page items. Items that are no pages are
        reported and not shown; objects that are no items are left alone.
    */
    default property list<QtObject> pages

    /*!
        \qmlproperty int SwipeNavigator::currentIndex
        The index of the page shown.
    */
    property alias currentIndex: view.currentIndex

    /*!
        \qmlproperty Item SwipeNavigator::header
        An item shown before the tabs, in the bar.
    */
    property Item header: null

    /*!
        \qmlproperty Item SwipeNavigator::footer
        An item shown after the tabs, in the bar.
    */
    property Item footer: null

    /*!
        \qmlproperty bool SwipeNavigator::big
        Whether the tabs are big, their icons above their titles. True when the navigator is
        wider than fifty grid units.
    */
    property bool big: root.width > Q.Units.gridUnit * 50

    /*!
        \qmlproperty StackView SwipeNavigator::layers
        A stack of full-window pages shown above the navigator while it holds any: push
        them with \c layers.push(), take them back with \c layers.pop(). Its first item
        stands for the navigator.
    */
    readonly property Item layers: layerStack

    /*!
        \qmlproperty enumeration SwipeNavigator::tabBarPosition
        Where the tabs stand: \c QQC2.TabBar.Header (the default) or \c QQC2.TabBar.Footer.
    */
    property alias tabBarPosition: layout.position

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    Q.TabViewLayout {
        id: layout
        anchors.fill: parent
        visible: layerStack.depth <= 1

        bar: QQC2.ToolBar {
            id: bar
            position: layout.position
            padding: 0
            Q.Theme.colorSet: Q.Theme.Header
            Q.Theme.inherit: false
            palette: Q.Theme.palette
            Accessible.role: Accessible.PageTabList
            background: Rectangle {
                color: Q.Theme.backgroundColor
                Q.Separator {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: layout.position === QQC2.TabBar.Header ? parent.bottom : undefined
                    anchors.top: layout.position === QQC2.TabBar.Header ? undefined : parent.top
                }
            }
            contentItem: Item {
                implicitHeight: Math.max(tabRow.implicitHeight, headerSlot.implicitHeight, footerSlot.implicitHeight)
                Item {
                    id: headerSlot
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: root.header ? root.header.implicitWidth : 0
                    implicitHeight: root.header ? root.header.implicitHeight : 0
                    width: headerSlot.implicitWidth
                    height: parent.height
                }
                Flickable {
                    id: tabFlick
                    anchors.left: headerSlot.right
                    anchors.right: footerSlot.left
                    height: parent.height
                    contentWidth: tabRow.width
                    interactive: tabRow.width > tabFlick.width
                    clip: tabFlick.interactive
                    boundsBehavior: Flickable.StopAtBounds
                    Row {
                        id: tabRow
                        // Tabs share the width when they fit, and scroll when they do not.
                        readonly property real tabWidth: Math.max(__p.widestTab, tabFlick.width / Math.max(1, tabs.count))
                        x: Math.max(0, (tabFlick.width - tabRow.width) / 2)
                        Repeater {
                            id: tabs
                            model: __p.pageItems
                            delegate: Q.PageTab {
                                id: tab
                                width: root.big ? Math.min(tabRow.tabWidth, Q.Units.gridUnit * 10) : tabRow.tabWidth
                                vertical: root.big
                                text: typeof modelData.title === "string" ? modelData.title : ""
                                icon.name: modelData.icon && typeof modelData.icon.name === "string" ? modelData.icon.name : ""
                                icon.source: modelData.icon && modelData.icon.source ? modelData.icon.source : ""
                                progress: typeof modelData.progress === "number" ? modelData.progress : undefined
                                needsAttention: modelData.needsAttention === true
                                checked: index === view.currentIndex
                                onClicked: {
                                    view.currentIndex = index;
                                    tab.checked = Qt.binding(() => index === view.currentIndex);
                                }
                                Keys.onLeftPressed: __p.focusTab(index + (tab.mirrored ? 1 : -1))
                                Keys.onRightPressed: __p.focusTab(index + (tab.mirrored ? -1 : 1))
                                Keys.onReturnPressed: tab.clicked()
                                Keys.onEnterPressed: tab.clicked()
                                Item {
                                    parent: tabWidths
                                    width: tab.implicitWidth
                                    height: 1
                                }
                            }
                        }
                    }
                }
                Item {
                    id: footerSlot
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: root.footer ? root.footer.implicitWidth : 0
                    implicitHeight: root.footer ? root.footer.implicitHeight : 0
                    width: footerSlot.implicitWidth
                    height: parent.height
                }
                // The natural widths of the tabs; positioners measure without starting a layout.
                Column {
                    id: tabWidths
                }
            }
        }

        contentItem: QQC2.SwipeView {
            id: view
            clip: true
            // The pages' own controls take the focus, the view around them none.
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
            Repeater {
                model: __p.pageItems
                delegate: Item {
                    id: pageSlot
                    // Only a page that shows takes part in the focus chain: at rest, the current
                    // one; while it slides, its neighbour too.
                    visible: pageSlot.x + pageSlot.width > view.contentItem.contentX + 0.5
                             && pageSlot.x < view.contentItem.contentX + view.contentItem.width - 0.5
                    Binding { target: modelData; property: "parent"; value: pageSlot; restoreMode: Binding.RestoreNone }
                    Binding { target: modelData; property: "x"; value: 0; restoreMode: Binding.RestoreBindingOrValue }
                    Binding { target: modelData; property: "y"; value: 0; restoreMode: Binding.RestoreBindingOrValue }
                    Binding { target: modelData; property: "width"; value: pageSlot.width; restoreMode: Binding.RestoreBindingOrValue }
                    Binding { target: modelData; property: "height"; value: pageSlot.height; restoreMode: Binding.RestoreBindingOrValue }
                }
            }
        }
    }

    // The navigator itself is the stack's first item, an empty placeholder: pages pushed
    // later cover it, and the last one pops back to it.
    QQC2.StackView {
        id: layerStack
        anchors.fill: parent
        visible: layerStack.depth > 1
        initialItem: Item {}
    }

    Shortcut {
        sequence: "Ctrl+Tab"
        enabled: root.visible && layerStack.depth <= 1 && tabs.count > 1
        onActivated: view.currentIndex = (view.currentIndex + 1) % tabs.count
    }
    Shortcut {
        sequence: "Ctrl+Shift+Tab"
        enabled: root.visible && layerStack.depth <= 1 && tabs.count > 1
        onActivated: view.currentIndex = (view.currentIndex + tabs.count - 1) % tabs.count
    }

    Binding { target: root.header; property: "parent"; value: headerSlot; when: root.header !== null; restoreMode: Binding.RestoreNone }
    Binding { target: root.header; property: "height"; value: headerSlot.height; when: root.header !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: root.footer; property: "parent"; value: footerSlot; when: root.footer !== null; restoreMode: Binding.RestoreNone }
    Binding { target: root.footer; property: "height"; value: footerSlot.height; when: root.footer !== null; restoreMode: Binding.RestoreBindingOrValue }

    QtObject {
        id: __p
        // The pages that can be shown.
        readonly property var pageItems: Array.prototype.filter.call(root.pages, page => page instanceof QQC2.Page)
        // The items reported as no pages, so that each is reported once.
        property var reported: []

        onPageItemsChanged: {
            for (let i = 0; i < root.pages.length; ++i) {
                const object = root.pages[i];
                if (object instanceof Item && !(object instanceof QQC2.Page) && __p.reported.indexOf(object) < 0) {
                    __p.reported.push(object);
                    console.warn("SwipeNavigator:", object, "is not a Page; it is not shown");
                }
            }
        }
        readonly property real widestTab: tabWidths.implicitWidth

        function focusTab(index) {
            const tab = tabs.itemAt(index);
            if (tab)
                tab.forceActiveFocus(Qt.TabFocusReason);
        }
    }
}
