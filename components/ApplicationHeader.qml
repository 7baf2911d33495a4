import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype ApplicationHeader
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief The header of a PageRow: page titles, back and forward buttons, page actions.

    On a wide row every page in view gets its title above its column, with its actions at the
    column's end. On a narrow row the header shows breadcrumbs of the pages (the current one
    last; tap one to go to it) and the current page's contextual actions when the window has no
    context drawer (its main, left and right actions float at the bottom of the page). While a
    layer is shown the header shows the layer's title and actions. A \c PageRow makes its own
    header; declare one only for a custom layout.

    \code
    Q.ApplicationHeader {
        pageRow: pageStack
        headerStyle: Q.ApplicationHeaderStyle.Titles
    }
    \endcode
*/
AbstractApplicationHeader {
    id: root

    /*!
        \qmlproperty int ApplicationHeader::headerStyle
        \c ApplicationHeaderStyle.Titles (one title per column), \c Breadcrumb or \c ToolBar
        (the current page's title and all its actions); follows the row's
        \c globalToolBar.actualStyle by default.
    */
    property int headerStyle: root.pageRow !== null ? root.pageRow.globalToolBar.actualStyle : Q.ApplicationHeaderStyle.Titles

    /*!
        \qmlproperty bool ApplicationHeader::backButtonEnabled
        Whether the back button can be used: a layer is shown or a page comes before the
        current one.
    */
    property bool backButtonEnabled: root.pageRow !== null && (root.pageRow.layers.depth > 1 || root.pageRow.currentIndex > 0)

    /*!
        \qmlproperty Component ApplicationHeader::pageDelegate
        The title of a page (each breadcrumb and column title); it can read \c page and
        \c current. Null for the page's own \c titleDelegate or a heading.
    */
    property Component pageDelegate: null

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Q.Units.smallSpacing
        anchors.rightMargin: Q.Units.smallSpacing
        spacing: Q.Units.smallSpacing

        QQC2.ToolButton {
            id: backButton
            objectName: "backButton"
            visible: __p.navigation & Q.ApplicationHeaderStyle.ShowBackButton
            enabled: root.backButtonEnabled
            icon.name: root.LayoutMirroring.enabled ? "go-previous-symbolic-rtl" : "go-previous"
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("Back")
            focusPolicy: Qt.TabFocus
            onClicked: root.pageRow.goBack()
            contentItem: Q.Icon {
                implicitWidth: Q.Units.iconSizes.smallMedium
                implicitHeight: Q.Units.iconSizes.smallMedium
                source: root.LayoutMirroring.enabled ? "go-next" : "go-previous"
                color: Q.Theme.textColor
                opacity: backButton.enabled ? 1 : 0.4
            }
            QQC2.ToolTip.visible: backHover.hovered
            QQC2.ToolTip.delay: Q.Units.toolTipDelay
            QQC2.ToolTip.text: backButton.text
            HoverHandler {
                id: backHover
                acceptedDevices: PointerDevice.Mouse
            }
        }
        QQC2.ToolButton {
            id: forwardButton
            objectName: "forwardButton"
            visible: __p.navigation & Q.ApplicationHeaderStyle.ShowForwardButton
            enabled: root.pageRow !== null && root.pageRow.layers.depth <= 1 && root.pageRow.currentIndex < root.pageRow.depth - 1
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("Forward")
            focusPolicy: Qt.TabFocus
            onClicked: root.pageRow.goForward()
            contentItem: Q.Icon {
                implicitWidth: Q.Units.iconSizes.smallMedium
                implicitHeight: Q.Units.iconSizes.smallMedium
                source: root.LayoutMirroring.enabled ? "go-previous" : "go-next"
                color: Q.Theme.textColor
                opacity: forwardButton.enabled ? 1 : 0.4
            }
        }

        // Wide: a title and the actions of each page in view, above its column.
        Item {
            id: titlesArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: __p.form === "titles"
            clip: true

            // Counted rather than listed, so that a segment stays while the row scrolls or
            // grows and only takes the page now at its place. The count lives in a model that
            // grows and shrinks at its end: a plain number would remake every segment each time
            // a page is pushed or popped.
            Repeater {
                model: ListModel {
                    id: segmentSlots
                }
                delegate: Item {
                    id: segment
                    readonly property Item page: root.pageRow.visibleItems[index] || null
                    // Where the page's column is, in the header's coordinates.
                    readonly property real columnX: segment.page !== null ? segment.page.x - root.pageRow.columnView.contentX - titlesArea.x : 0
                    x: Math.max(0, segment.columnX)
                    width: segment.page !== null ? Math.min(titlesArea.width, segment.columnX + segment.page.width) - segment.x : 0
                    visible: segment.page !== null
                    height: titlesArea.height

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: segment.columnX > 0 ? Q.Units.largeSpacing : 0
                        spacing: Q.Units.smallSpacing
                        // The title keeps its width; the actions take what is left.
                        PageTitle {
                            page: segment.page
                            current: segment.page === root.pageRow.currentItem
                            Layout.preferredWidth: implicitWidth
                            Layout.minimumWidth: Math.min(implicitWidth, Q.Units.gridUnit * 5)
                        }
                        Q.ActionToolBar {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            alignment: Qt.AlignRight
                            actions: __p.actionsOf(segment.page)
                        }
                    }
                }
            }
        }

        // Narrow: breadcrumbs of the pages up to the last one (made only in that form).
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: __p.form === "breadcrumbs"
            visible: active
            sourceComponent: ListView {
                id: breadcrumbs
                objectName: "breadcrumbs"
                orientation: ListView.Horizontal
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.pageRow.depth
                currentIndex: root.pageRow !== null ? root.pageRow.currentIndex : -1
                highlightFollowsCurrentItem: false
                // The current page's crumb stays in view, once the crumbs have their widths.
                onCurrentIndexChanged: Qt.callLater(breadcrumbs.showCurrent)
                onCountChanged: Qt.callLater(breadcrumbs.showCurrent)
                onWidthChanged: Qt.callLater(breadcrumbs.showCurrent)
                function showCurrent() {
                    // Called later: the crumbs may be gone by then.
                    if (breadcrumbs !== null && breadcrumbs.currentIndex >= 0)
                        breadcrumbs.positionViewAtIndex(breadcrumbs.currentIndex, ListView.Contain);
                }
                delegate: QQC2.AbstractButton {
                    id: crumb
                    readonly property Item page: root.pageRow.get(index)
                    height: breadcrumbs.height
                    implicitWidth: crumbRow.implicitWidth + crumb.leftPadding + crumb.rightPadding
                    // Room for the focus frame around the arrow and the title.
                    horizontalPadding: Q.Units.smallSpacing
                    focusPolicy: Qt.TabFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: crumb.page !== null && crumb.page.title ? crumb.page.title : ""
                    onClicked: root.pageRow.currentIndex = index
                    background: Rectangle {
                        color: crumbHover.hovered ? Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.2) : "transparent"
                        radius: Q.Units.smallSpacing
                        border.width: crumb.visualFocus ? 2 : 0
                        border.color: Q.Theme.focusColor
                    }
                    HoverHandler {
                        id: crumbHover
                        acceptedDevices: PointerDevice.Mouse
                    }
                    contentItem: RowLayout {
                        id: crumbRow
                        spacing: Q.Units.smallSpacing
                        Q.Icon {
                            objectName: "crumbSeparator"
                            visible: index > 0
                            implicitWidth: Q.Units.iconSizes.small
                            implicitHeight: Q.Units.iconSizes.small
                            source: crumb.mirrored ? "go-previous" : "go-next"
                            color: Q.Theme.textColor
                        }
                        PageTitle {
                            objectName: "crumbTitle"
                            page: crumb.page
                            current: crumb.page === root.pageRow.currentItem
                            opacity: current ? 1 : 0.7
                        }
                    }
                }
            }
        }

        // A layer or the ToolBar style: the one page's title and all its actions.
        PageTitle {
            id: singleTitle
            visible: __p.form === "single"
            active: singleTitle.visible
            page: root.page
            current: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: Math.min(implicitWidth, Q.Units.gridUnit * 5)
        }
        // The current page's actions beside the breadcrumbs or the single title.
        Loader {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.fillHeight: true
            active: __p.form !== "titles" && __p.form !== "" && __p.actionsOf(root.page).length > 0
            visible: active
            sourceComponent: Q.ActionToolBar {
                objectName: "headerActions"
                alignment: Qt.AlignRight
                actions: __p.actionsOf(root.page)
            }
        }
    }

    // A page's title: the header's pageDelegate, the page's titleDelegate or a heading.
    component PageTitle: Loader {
        property Item page
        property bool current
        Layout.alignment: Qt.AlignVCenter
        sourceComponent: root.pageDelegate !== null ? root.pageDelegate
                       : page !== null && page.titleDelegate !== undefined && page.titleDelegate !== null ? page.titleDelegate
                       : defaultTitle
    }

    Component {
        id: defaultTitle
        Q.Heading {
            level: 2
            text: parent && parent.page && parent.page.title ? parent.page.title : ""
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
            font.weight: parent && parent.current ? Font.DemiBold : Font.Normal
        }
    }

    QtObject {
        id: __p
        // How many segments the titles show: one per page in view.
        readonly property int segmentCount: titlesArea.visible ? root.pageRow.visibleItems.length : 0
        onSegmentCountChanged: __p.syncSegments()
        Component.onCompleted: __p.syncSegments()
        function syncSegments() {
            const count = __p.segmentCount;
            if (segmentSlots.count > count)
                segmentSlots.remove(count, segmentSlots.count - count);
            while (segmentSlots.count < count)
                segmentSlots.append({ slot: segmentSlots.count });
        }
        readonly property bool layered: root.pageRow !== null && root.pageRow.layers.depth > 1
        readonly property string form: root.pageRow === null ? ""
                                        : __p.layered || root.headerStyle === Q.ApplicationHeaderStyle.ToolBar ? "single"
                                        : root.pageRow.wideMode && root.headerStyle === Q.ApplicationHeaderStyle.Titles ? "titles"
                                        : "breadcrumbs"
        readonly property int navigation: root.pageRow === null ? 0
                                          : __p.layered ? Q.ApplicationHeaderStyle.ShowBackButton
                                          : root.pageRow.globalToolBar.showNavigationButtons
        readonly property QtObject window: root.QQC2.ApplicationWindow.window
        // The context drawer takes the contextual actions on a narrow window.
        readonly property bool contextDrawer: __p.window !== null && __p.window.contextDrawer !== undefined
                                              && __p.window.contextDrawer !== null && __p.window.contextDrawer.enabled !== false

        // What a page shows in the header: its main, left and right actions when wide (on a
        // narrow row they float over the page), then its contextual actions unless a context
        // drawer lists them.
        function actionsOf(page) {
            if (page === null || page === undefined || page.actions === undefined)
                return [];
            const wide = root.pageRow.wideMode;
            const result = wide ? [page.actions.main, page.actions.left, page.actions.right].filter(a => a !== null && a !== undefined) : [];
            if (wide || !__p.contextDrawer) {
                for (let i = 0; i < page.actions.contextualActions.length; ++i)
                    result.push(page.actions.contextualActions[i]);
            }
            return result;
        }
    }
}
