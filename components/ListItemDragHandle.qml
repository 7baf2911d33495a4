import QtQuick 2.15
// After QtQuick, whose older Binding would hide this one's restoreMode.
import QtQml 2.15
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ListItemDragHandle
    \inqmlmodule org.vesk.quillora
    \since 2.5
    \brief A grip that reorders the rows of a ListView by dragging.

    Put the handle into a row and give it the row (\l listItem) and its view (\l listView).
    Dragging it with a mouse or a finger asks for a move each time the pointer crosses into
    another row, with \l moveRequested; the application moves the row in its model, and the
    row follows the pointer from then on. Near the top and bottom edges of the view the view
    scrolls on its own. With the keyboard, Up and Down ask to move the row by one. The handle
    copes with a model that refuses a move (it asks again only for another row) and with a
    view destroyed during the drag.

    \code
    ListView {
        id: view
        model: ListModel { id: fruit }
        delegate: Q.SwipeListItem {
            id: row
            width: ListView.view.width
            contentItem: Row {
                Q.ListItemDragHandle {
                    listItem: row
                    listView: view
                    onMoveRequested: fruit.move(oldIndex, newIndex, 1)
                }
                Q.Label { text: model.name }
            }
        }
    }
    \endcode
*/
Item {
    id: root

    /*!
        \qmlproperty Item ListItemDragHandle::listItem
        The row the handle moves.
    */
    property Item listItem: null

    /*!
        \qmlproperty ListView ListItemDragHandle::listView
        The view whose rows the handle reorders and scrolls.
    */
    property ListView listView: null

    /*!
        \qmlproperty bool ListItemDragHandle::dragging
        True while the handle is held.
    */
    readonly property bool dragging: dragArea.active

    /*!
        \qmlsignal ListItemDragHandle::moveRequested(int oldIndex, int newIndex)
        The row at \a oldIndex should move to \a newIndex; move it in the model.
    */
    signal moveRequested(int oldIndex, int newIndex)

    /*!
        \qmlsignal ListItemDragHandle::dropped()
        The handle has been let go.
    */
    signal dropped()

    implicitWidth: __p.narrow ? Q.Units.gridUnit * 2.5 : Q.Units.iconSizes.smallMedium
    implicitHeight: root.implicitWidth

    activeFocusOnTab: true

    Accessible.role: Accessible.Grip
    Accessible.name: qsTr("Move")
    Accessible.description: qsTr("Drag to move the row, or press Up or Down")

    Keys.onUpPressed: __p.step(-1)
    Keys.onDownPressed: __p.step(1)

    Q.Icon {
        anchors.centerIn: root
        width: Q.Units.iconSizes.small
        height: Q.Units.iconSizes.small
        source: "application-menu"
        selected: root.dragging
    }

    Rectangle {
        anchors.fill: root
        visible: root.activeFocus
        color: "transparent"
        border.width: 1
        border.color: Q.Theme.focusColor
        radius: Q.Units.smallSpacing
    }

    DragHandler {
        id: dragArea
        target: null
        xAxis.enabled: false
        enabled: root.listItem !== null && root.listView !== null
        // Taken at the first move, before the view would start a flick, and never given up to
        // it: the drag is the row's, not the view's.
        dragThreshold: 0
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        cursorShape: Qt.ClosedHandCursor
        onActiveChanged: {
            if (dragArea.active)
                __p.lastRequest = "";
            else
                __p.finish();
        }
        onCentroidChanged: {
            if (dragArea.active)
                __p.follow();
        }
    }

    // A view may start a flick with the same finger; it stands still while a row is dragged.
    Binding {
        target: root.listView
        property: "interactive"
        value: false
        when: dragArea.active && root.listView !== null
        restoreMode: Binding.RestoreBindingOrValue
    }

    HoverHandler {
        enabled: dragArea.enabled
        cursorShape: Qt.OpenHandCursor
    }

    Timer {
        interval: 16
        repeat: true
        running: dragArea.active && __p.scrollStep !== 0 && root.listView !== null
        onTriggered: __p.scroll()
    }

    // A row keeps its size while it has no window (parked in a recycler's pool, or its window
    // going away): sizes that flip during a teardown only cause needless relayouts.
    Window.onWindowChanged: __p.followWindow()
    // A moment after the row it sits in: changed in the same signal, the row would read its
    // content's layout while the handle's new size is still pending there, and loop on its height.
    Window.onWidthChanged: Qt.callLater(__p.followWindow)
    Component.onCompleted: __p.followWindow()

    QtObject {
        id: __p

        // A narrow window asks for finger-sized rows; see followWindow().
        property bool narrow: false
        // The row's index comes from the delegate's context; its place in the view stands in
        // where there is none.
        readonly property int contextIndex: typeof index === "number" ? index : -1
        // The pointer in the view's coordinates: it stays put while the view scrolls under it.
        property real pointerX: 0
        property real pointerY: 0
        // Pixels per tick the view scrolls while the pointer is near one of its edges.
        property real scrollStep: 0
        // The last move asked for, so that a model that refuses it is not asked again and again.
        property string lastRequest: ""

        function ownIndex() {
            if (__p.contextIndex >= 0)
                return __p.contextIndex;
            const view = root.listView;
            if (view === null || root.listItem === null)
                return -1;
            const centre = root.listItem.mapToItem(view.contentItem, root.listItem.width / 2, root.listItem.height / 2);
            return view.indexAt(centre.x, centre.y);
        }

        function request(from, to) {
            if (from < 0 || to < 0 || from === to)
                return;
            const key = from + ":" + to;
            if (key === __p.lastRequest)
                return;
            __p.lastRequest = key;
            root.moveRequested(from, to);
        }

        function follow() {
            const view = root.listView;
            if (view === null)
                return;
            const p = view.mapFromItem(null, dragArea.centroid.scenePosition.x, dragArea.centroid.scenePosition.y);
            __p.pointerX = p.x;
            __p.pointerY = p.y;
            const edge = Q.Units.gridUnit * 2;
            if (p.y < edge)
                __p.scrollStep = -Math.min(edge, edge - p.y) / edge * Q.Units.gridUnit;
            else if (p.y > view.height - edge)
                __p.scrollStep = Math.min(edge, p.y - view.height + edge) / edge * Q.Units.gridUnit;
            else
                __p.scrollStep = 0;
            __p.retarget();
        }

        function retarget() {
            const view = root.listView;
            if (view === null)
                return;
            const inContent = view.mapToItem(view.contentItem, __p.pointerX, Math.max(0, Math.min(view.height - 1, __p.pointerY)));
            __p.request(__p.ownIndex(), view.indexAt(inContent.x, inContent.y));
        }

        function scroll() {
            const view = root.listView;
            const top = view.originY;
            const bottom = view.originY + Math.max(0, view.contentHeight - view.height);
            const contentY = Math.max(top, Math.min(bottom, view.contentY + __p.scrollStep));
            if (contentY === view.contentY)
                return;
            view.contentY = contentY;
            // Lay the rows out at the new position now, so that the row under the pointer is
            // found and the dragged row keeps up instead of falling out of the created rows.
            view.forceLayout();
            __p.retarget();
        }

        function step(delta) {
            const from = __p.ownIndex();
            if (root.listView === null || from < 0)
                return;
            const to = from + delta;
            if (to < 0 || to >= root.listView.count)
                return;
            __p.lastRequest = "";
            __p.request(from, to);
        }

        function finish() {
            __p.scrollStep = 0;
            __p.lastRequest = "";
            root.dropped();
        }

        function followWindow() {
            if (root.Window.window !== null)
                __p.narrow = root.Window.width < Q.Units.gridUnit * 40;
        }
    }
}
