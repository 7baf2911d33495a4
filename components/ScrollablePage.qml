import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ScrollablePage
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A page whose content scrolls.

    The page's content goes into a flickable that scrolls with the wheel, the keyboard and
    touch, with scroll bars at the page's edges and the page's padding around the content. A
    \c ListView or \c GridView given as the only child becomes the page's flickable itself,
    filling the page without padding. Give other content as one item (usually a layout): it is
    made as wide as the page and its implicit height is the height that scrolls.

    \code
    Q.ScrollablePage {
        title: qsTr("Contacts")
        supportsRefreshing: true
        onRefreshingChanged: if (refreshing) model.reload()
        ListView { model: contacts; delegate: QQC2.ItemDelegate { text: name } }
    }
    \endcode
*/
Page {
    id: root

    /*!
        \qmlproperty int ScrollablePage::verticalScrollBarPolicy
        \c QQC2.ScrollBar.AsNeeded (default), \c AlwaysOn or \c AlwaysOff.
    */
    property int verticalScrollBarPolicy: QQC2.ScrollBar.AsNeeded

    /*!
        \qmlproperty int ScrollablePage::horizontalScrollBarPolicy
        \c QQC2.ScrollBar.AsNeeded (default), \c AlwaysOn or \c AlwaysOff.
    */
    property int horizontalScrollBarPolicy: QQC2.ScrollBar.AsNeeded

    /*!
        \qmlproperty bool ScrollablePage::supportsRefreshing
        Whether pulling the content down past its top sets \l refreshing (pull to refresh).
    */
    property bool supportsRefreshing: false

    /*!
        \qmlproperty bool ScrollablePage::refreshing
        True while the content refreshes; set by a pull and reset by the application when
        it is done. A busy indicator shows at the top meanwhile.
    */
    property bool refreshing: false

    /*!
        \qmlproperty bool ScrollablePage::keyboardNavigationEnabled
        Whether the arrow keys, Page Up/Down and Home/End scroll the content.
    */
    property bool keyboardNavigationEnabled: true

    /*!
        \qmlproperty list<Item> ScrollablePage::content
        The content (the default property).
    */
    default property alias content: contentHolder.data

    flickable: __p.view !== null ? __p.view : defaultFlickable
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0

    contentItem: Item {
        Flickable {
            id: defaultFlickable
            anchors.fill: parent
            visible: __p.view === null
            focus: __p.view === null
            clip: true
            contentWidth: width
            contentHeight: contentHolder.implicitHeight + 2 * root.padding
            boundsBehavior: root.supportsRefreshing ? Flickable.DragOverBounds : Flickable.StopAtBounds

            Item {
                id: contentHolder
                x: root.padding
                y: root.padding
                width: defaultFlickable.width - 2 * root.padding
                // The one content item's height, which may itself follow the width.
                implicitHeight: contentHolder.children.length > 0 ? contentHolder.children[0].implicitHeight : 0
                height: contentHolder.implicitHeight
            }
        }

        QQC2.BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Q.Units.smallSpacing, -__p.overshoot - height)
            z: 2
            visible: root.refreshing || __p.pulled > 0
            running: root.refreshing
            opacity: root.refreshing ? 1 : __p.pulled
        }
    }

    QQC2.ScrollBar {
        id: verticalBar
        parent: root
        x: root.width - verticalBar.width
        y: root.contentItem.y
        height: root.contentItem.height
        LayoutMirroring.enabled: false
        orientation: Qt.Vertical
        policy: root.verticalScrollBarPolicy
        active: __p.moving || verticalBar.hovered || verticalBar.pressed
        visible: verticalBar.policy !== QQC2.ScrollBar.AlwaysOff && __p.heightRatio < 1
        size: __p.heightRatio
        position: root && root.flickable ? root.flickable.visibleArea.yPosition : 0
        onPositionChanged: if (verticalBar.pressed) root.flickable.contentY = verticalBar.position * root.flickable.contentHeight
    }
    QQC2.ScrollBar {
        id: horizontalBar
        parent: root
        y: root.height - horizontalBar.height
        x: root.contentItem.x
        width: root.contentItem.width
        orientation: Qt.Horizontal
        policy: root.horizontalScrollBarPolicy
        active: __p.moving || horizontalBar.hovered || horizontalBar.pressed
        visible: horizontalBar.policy !== QQC2.ScrollBar.AlwaysOff && __p.widthRatio < 1
        size: __p.widthRatio
        position: root && root.flickable ? root.flickable.visibleArea.xPosition : 0
        onPositionChanged: if (horizontalBar.pressed) root.flickable.contentX = horizontalBar.position * root.flickable.contentWidth
    }

    Q.WheelHandler {
        target: root.flickable
        keyNavigationEnabled: root.keyboardNavigationEnabled
    }

    // Pull to refresh: a drag that overshoots the top by a few grid units and is let go there.
    Connections {
        target: root.flickable
        enabled: root.supportsRefreshing
        function onDraggingChanged() {
            if (!root.flickable.dragging && __p.pulled >= 1)
                root.refreshing = true;
        }
    }

    Component.onCompleted: {
        // A list or grid view given as the content is the page's flickable itself.
        const first = contentHolder.children.length === 1 ? contentHolder.children[0] : null;
        if (first instanceof ListView || first instanceof GridView) {
            first.parent = root.contentItem;
            first.anchors.fill = root.contentItem;
            first.focus = true;
            if (first.boundsBehavior === Flickable.DragAndOvershootBounds && root.supportsRefreshing)
                first.boundsBehavior = Flickable.DragOverBounds;
            __p.view = first;
        } else if (first !== null) {
            // Content fills the width and scrolls vertically.
            first.width = Qt.binding(() => contentHolder.width);
        }
    }

    QtObject {
        id: __p
        property Flickable view: null
        // How far the content is pulled past its top, as a share of the distance that refreshes.
        readonly property real pulled: root && root.supportsRefreshing && __p.overshoot < 0
                                       ? Math.min(1, -__p.overshoot / (Q.Units.gridUnit * 4)) : 0
        // Read defensively: the bindings below run once more while the page is torn down.
        readonly property real overshoot: root && root.flickable ? root.flickable.verticalOvershoot : 0
        readonly property bool moving: root && root.flickable ? root.flickable.moving : false
        readonly property real heightRatio: root && root.flickable ? root.flickable.visibleArea.heightRatio : 1
        readonly property real widthRatio: root && root.flickable ? root.flickable.visibleArea.widthRatio : 1
    }
}
