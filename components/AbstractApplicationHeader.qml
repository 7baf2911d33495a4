import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Controls.Material 2.15 as Material
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype AbstractApplicationHeader
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief The base of the headers above a PageRow's pages: colours, size and hiding on scroll.

    It draws the header background in the theme's Header colours (which its controls take
    through their palette) and holds whatever content is declared inside it. On a narrow row
    it follows the current page's \c flickable: scrolling the content down slides the header
    away to \l minimumHeight, scrolling up brings it back.

    \code
    Q.AbstractApplicationHeader {
        pageRow: applicationWindow().pageStack
        Q.Heading { anchors.centerIn: parent; text: qsTr("Welcome") }
    }
    \endcode
*/
Item {
    id: root

    /*!
        \qmlproperty real AbstractApplicationHeader::minimumHeight
        The height the header shrinks to while the content scrolls down on a narrow row
        (0 by default: it goes away entirely).
    */
    property real minimumHeight: root.pageRow !== null ? root.pageRow.globalToolBar.minimumHeight : 0

    /*!
        \qmlproperty real AbstractApplicationHeader::preferredHeight
        The height of the shown header.
    */
    property real preferredHeight: root.pageRow !== null ? root.pageRow.globalToolBar.preferredHeight
                                                         : Q.Units.gridUnit * 2 + Q.Units.smallSpacing * 2

    /*!
        \qmlproperty real AbstractApplicationHeader::maximumHeight
        The largest height the header takes.
    */
    property real maximumHeight: Math.max(root.preferredHeight, root.pageRow !== null ? root.pageRow.globalToolBar.maximumHeight : 0)

    /*!
        \qmlproperty Page AbstractApplicationHeader::page
        The page the header is about: the top layer, or the row's current page.
    */
    readonly property Item page: root.pageRow === null ? null
                                 : root.pageRow.layers.depth > 1 ? root.pageRow.layers.currentItem : root.pageRow.currentItem

    /*!
        \qmlproperty PageRow AbstractApplicationHeader::pageRow
        The row whose pages the header shows.
    */
    property Item pageRow: null

    /*!
        \qmlproperty int AbstractApplicationHeader::position
        \c QQC2.ToolBar.Header (default) or \c QQC2.ToolBar.Footer: where the separator line is.
    */
    property int position: QQC2.ToolBar.Header

    /*!
        \qmlproperty Item AbstractApplicationHeader::background
        What is drawn behind the content.
    */
    property Item background: P.HeaderBackground {
        parent: root
        anchors.fill: parent
        z: -1
        separatorVisible: root.separatorVisible
        footer: root.position === QQC2.ToolBar.Footer
    }

    /*!
        \qmlproperty bool AbstractApplicationHeader::separatorVisible
        Whether a line separates the header from the content.
    */
    property bool separatorVisible: root.pageRow !== null ? root.pageRow.globalToolBar.separatorVisible : true

    /*!
        \qmlproperty list<Item> AbstractApplicationHeader::contentItem
        The header's content (the default property), filling it.
    */
    default property alias contentItem: content.data

    implicitHeight: root.preferredHeight
    height: Math.min(root.maximumHeight, Math.max(root.minimumHeight, root.preferredHeight - __p.scrolledAway))
    clip: root.height < root.preferredHeight

    Q.Theme.colorSet: Q.Theme.Header
    Q.Theme.inherit: false
    Material.Material.foreground: Q.Theme.textColor
    Material.Material.background: Q.Theme.backgroundColor
    Material.Material.accent: Q.Theme.highlightColor
    Material.Material.primary: Q.Theme.backgroundColor

    Accessible.role: Accessible.ToolBar

    // A control holds the content so that the Qt Quick Controls inside take the Header colours
    // through its palette. The content keeps its height and slides up as the header goes.
    QQC2.Control {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.preferredHeight
        padding: 0
        palette: Q.Theme.palette
        focusPolicy: Qt.NoFocus
        contentItem: Item {
            id: content
        }
    }

    // Hiding on scroll, only on a narrow row: the header gives way by as much as the content
    // scrolled down and comes back as it scrolls up.
    Connections {
        target: __p.flickable
        enabled: __p.hides
        function onContentYChanged() {
            const flickable = __p.flickable;
            const y = flickable.contentY - flickable.originY;
            const delta = y - __p.lastY;
            __p.lastY = y;
            // Overshoot at either end and the end moving as the header resizes are no scrolling.
            if (y < 0 || y > flickable.contentHeight - flickable.height || (flickable.atYEnd && delta < 0))
                return;
            __p.scrolledAway = Math.max(0, Math.min(root.preferredHeight - root.minimumHeight, __p.scrolledAway + delta));
        }
    }

    QtObject {
        id: __p
        readonly property bool hides: root.pageRow !== null && !root.pageRow.wideMode && __p.flickable !== null
        readonly property Flickable flickable: root.page !== null && root.page.flickable !== undefined ? root.page.flickable : null
        property real lastY: 0
        property real scrolledAway: 0
        readonly property var reset: [root.page, __p.hides]
        onResetChanged: {
            __p.scrolledAway = 0;
            __p.lastY = __p.flickable !== null ? __p.flickable.contentY - __p.flickable.originY : 0;
        }
    }
}
