import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q

/*!
   \qmltype CardsListView
   \inqmlmodule org.vesk.quillora
   \ingroup quillora-content
   \since org.vesk.quillora 2.4
   \brief A list of cards, one under the other, spaced and centred.

   The view lays its cards out in one column, the list's counterpart of CardsGridView, with the
   same names: a delegate is meant to be \l cellWidth wide, which is the view's width less its
   margins, up to \l maximumColumnWidth, and at \l cellX, which centres it. Delegates that use
   DelegateRecycler work as they do in any ListView.

   The view reuses the delegates that scroll out for those that scroll in (\c reuseItems), which
   keeps scrolling through many cards cheap: a delegate takes what it shows from its \c index and
   model data, and state of its own (a checked box, say) moves with it to another row. Set
   \c reuseItems to false for delegates that keep such state. Tab goes through the cards in the
   order they are shown in, however they were reused.

   \qml
   Q.CardsListView {
       model: 100
       delegate: Q.Card {
           x: ListView.view.cellX
           width: ListView.view.cellWidth
           banner.title: qsTr("Card %1").arg(index + 1)
       }
   }
   \endqml
 */
ListView {
    id: root

    /*!
       \qmlproperty int CardsListView::maximumColumns
       The most columns the view shows: always 1, as a list shows one card per row. Read-only; it
       is there so that code sizing a CardsGridView or a CardsListView reads the same.
     */
    readonly property int maximumColumns: 1
    /*!
       \qmlproperty real CardsListView::minimumColumnWidth
       The narrowest a card gets while the view is wide enough: in a view narrower than this and
       its margins, the card takes the margins too, up to the view's whole width, rather than get
       narrower still. Defaults to 12 grid units, as in CardsGridView.
     */
    property real minimumColumnWidth: Q.Units.gridUnit * 12
    /*!
       \qmlproperty real CardsListView::maximumColumnWidth
       The widest a card gets; wider views centre it. Defaults to 30 grid units: a single column
       reads well wider than the columns of a grid.
     */
    property real maximumColumnWidth: Q.Units.gridUnit * 30
    /*!
       \qmlproperty real CardsListView::cellWidth
       The width a delegate takes: the view's width less its margins, at least
       minimumColumnWidth (as far as the view's width goes) and at most maximumColumnWidth.
       Read-only.
     */
    readonly property real cellWidth: Math.max(0, Math.min(root.maximumColumnWidth,
                                                           Math.max(__p.available, Math.min(root.minimumColumnWidth, root.width))))
    /*!
       \qmlproperty real CardsListView::cellX
       The x of a delegate \l cellWidth wide that centres it: between the margins, or in the view
       once the card takes them. Read-only.
     */
    readonly property real cellX: Math.round((__p.available - root.cellWidth) / 2)

    spacing: Q.Units.largeSpacing
    topMargin: Q.Units.largeSpacing
    bottomMargin: Q.Units.largeSpacing
    leftMargin: Q.Units.largeSpacing
    rightMargin: Q.Units.largeSpacing
    clip: true
    reuseItems: true
    keyNavigationEnabled: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds

    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

    Q.Theme.colorSet: Q.Theme.Window
    Accessible.role: Accessible.List

    // Delegates are placed as the view moves, new or reused, but keep their place among the content
    // item's children, which is the order Tab follows: restack them in reading order once the view
    // has placed them.
    onContentYChanged: Qt.callLater(__p.orderFocusChain)
    onContentXChanged: Qt.callLater(__p.orderFocusChain)
    onCountChanged: Qt.callLater(__p.orderFocusChain)
    onContentHeightChanged: Qt.callLater(__p.orderFocusChain)
    Component.onCompleted: Qt.callLater(__p.orderFocusChain)

    // Delegates built in the background join the content item later.
    Connections {
        target: root.contentItem
        function onChildrenChanged() {
            Qt.callLater(__p.orderFocusChain);
        }
    }

    QtObject {
        id: __p

        readonly property real available: root.width - root.leftMargin - root.rightMargin

        function readsBefore(a, b) {
            if (a.y !== b.y)
                return a.y - b.y;
            return root.effectiveLayoutDirection === Qt.RightToLeft ? b.x - a.x : a.x - b.x;
        }

        // Only appending is open to QML (a new parent puts an item last): the items that already
        // stand in the wanted order from its start stay, the others move to the end in order. A
        // move goes through the view itself, in the same window, so the items keep their scene
        // graph nodes; the focus, which the move resets, is given back with its reason.
        function orderFocusChain() {
            const content = root.contentItem;
            const shown = [];
            for (let i = 0; i < content.children.length; ++i) {
                if (content.children[i].visible)
                    shown.push(content.children[i]);
            }
            // Items in one place (the highlight and its row) keep their order, or each pass would swap them.
            const wanted = shown.map((item, at) => ({ item: item, at: at }))
                .sort((a, b) => __p.readsBefore(a.item, b.item) || a.at - b.at).map(entry => entry.item);
            let kept = 0;
            for (let i = 0; i < shown.length && kept < wanted.length; ++i) {
                if (shown[i] === wanted[kept])
                    ++kept;
            }
            if (kept === wanted.length)
                return;
            const focused = root.Window.activeFocusItem;
            const reason = focused && focused.focusReason !== undefined ? focused.focusReason : Qt.OtherFocusReason;
            for (let i = kept; i < wanted.length; ++i) {
                wanted[i].parent = root;
                wanted[i].parent = content;
            }
            if (!focused)
                return;
            if (!focused.activeFocus)
                focused.forceActiveFocus(reason);
            else if (focused.focusReason !== undefined && focused.focusReason !== reason)
                focused.focusReason = reason; // a control shows visualFocus after Tab only
        }
    }
}
