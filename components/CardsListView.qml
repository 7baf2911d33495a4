/*
 * \qmltype CardsListView
 * \inqmlmodule org.vesk.quillora
 * \since 2.4
 * \brief A list of cards, one under the other, spaced and centred.
 *
 * The cards get the spacing of cards and margins around the list; each delegate is meant to be
 * \l cardWidth wide, which is the view's width less its margins, up to \l maximumCardWidth, and
 * centred. Delegates that use DelegateRecycler work as they do in any ListView.
 *
 * The view reuses the delegates that scroll out for those that scroll in (\c reuseItems), which
 * keeps scrolling through many cards cheap: a delegate takes what it shows from its \c index and
 * model data, and state of its own (a checked box, say) moves with it to another row. Set
 * \c reuseItems to false for delegates that keep such state.
 *
 * \qml
 * Q.CardsListView {
 *     model: 100
 *     delegate: Q.Card {
 *         x: ListView.view.cardX
 *         width: ListView.view.cardWidth
 *         banner.title: qsTr("Card %1").arg(index + 1)
 *     }
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

ListView {
    id: root

    /*
     * \qmlproperty real CardsListView::maximumCardWidth
     * The widest a card gets. Defaults to 30 grid units.
     */
    property real maximumCardWidth: Q.Units.gridUnit * 30
    /*
     * \qmlproperty real CardsListView::cardWidth
     * The width of a card: the view's width less its margins, up to maximumCardWidth. Read-only.
     */
    readonly property real cardWidth: Math.max(0, Math.min(root.maximumCardWidth,
                                                           root.width - root.leftMargin - root.rightMargin))
    /*
     * \qmlproperty real CardsListView::cardX
     * The x of a card that centres it in the view. Read-only.
     */
    readonly property real cardX: Math.round((root.width - root.leftMargin - root.rightMargin - root.cardWidth) / 2)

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
}
