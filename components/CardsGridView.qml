/*
 * \qmltype CardsGridView
 * \inqmlmodule org.vesk.quillora
 * \since 2.4
 * \brief A grid view of cards whose column count follows its width.
 *
 * The view shows as many columns as fit at \l minimumColumnWidth, up to \l maximumColumns,
 * never fewer than one, each at most \l maximumColumnWidth wide; \c cellWidth follows. Delegates
 * fill their cell less the card spacing and are equally tall (\c cellHeight, which defaults to
 * the cell's width). Delegates that use DelegateRecycler work as in any GridView.
 *
 * The view reuses the delegates that scroll out for those that scroll in (\c reuseItems), which
 * keeps scrolling through many cards cheap: a delegate takes what it shows from its \c index and
 * model data, and state of its own (a checked box, say) moves with it to another row. Set
 * \c reuseItems to false for delegates that keep such state.
 *
 * \qml
 * Q.CardsGridView {
 *     model: 100
 *     cellHeight: Q.Units.gridUnit * 10
 *     delegate: Q.Card {
 *         width: GridView.view.cellWidth - GridView.view.spacing
 *         height: GridView.view.cellHeight - GridView.view.spacing
 *         banner.title: qsTr("Card %1").arg(index + 1)
 *     }
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

GridView {
    id: root

    /*
     * \qmlproperty int CardsGridView::maximumColumns
     * The most columns the view shows, however wide it is. Unlimited by default.
     */
    property int maximumColumns: Q.Units.maximumInteger
    /*
     * \qmlproperty real CardsGridView::minimumColumnWidth
     * The narrowest a column may get. Defaults to 12 grid units.
     */
    property real minimumColumnWidth: Q.Units.gridUnit * 12
    /*
     * \qmlproperty real CardsGridView::maximumColumnWidth
     * The widest a column gets. Defaults to 20 grid units.
     */
    property real maximumColumnWidth: Q.Units.gridUnit * 20
    /*
     * \qmlproperty real CardsGridView::spacing
     * The space between two cards, left free at the end of each cell.
     */
    property real spacing: Q.Units.largeSpacing
    /*
     * \qmlproperty int CardsGridView::columns
     * The number of columns shown. Read-only.
     */
    readonly property alias columns: columnRule.columns

    // The spacing trails each cell, so the margins hold one spacing less on the trailing side.
    leftMargin: Q.Units.largeSpacing
    rightMargin: Q.Units.largeSpacing - root.spacing
    topMargin: Q.Units.largeSpacing
    bottomMargin: Q.Units.largeSpacing - root.spacing
    cellWidth: Math.floor(Math.min(root.maximumColumnWidth + root.spacing,
                                   (root.width - root.leftMargin - root.rightMargin) / columnRule.columns))
    cellHeight: root.cellWidth
    clip: true
    reuseItems: true
    keyNavigationEnabled: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds

    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

    Q.Theme.colorSet: Q.Theme.Window
    Accessible.role: Accessible.List

    P.CardColumns {
        id: columnRule
        width: root.width - root.leftMargin - root.rightMargin
        spacing: 0
        minimumColumnWidth: root.minimumColumnWidth + root.spacing
        maximumColumns: root.maximumColumns
    }
}
