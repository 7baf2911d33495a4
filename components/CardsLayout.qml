/*
 * \qmltype CardsLayout
 * \inqmlmodule org.vesk.quillora
 * \since 2.4
 * \brief A grid of cards whose column count follows its width.
 *
 * The layout shows as many columns as fit at \l minimumColumnWidth, up to \l maximumColumns,
 * and never fewer than one. Cards fill their cells up to \l maximumColumnWidth, and the cards of
 * one row are equally tall.
 *
 * \qml
 * Q.CardsLayout {
 *     width: parent.width
 *     Q.Card { banner.title: qsTr("One") }
 *     Q.Card { banner.title: qsTr("Two") }
 *     Q.Card { banner.title: qsTr("Three") }
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q
import "private" as P

GridLayout {
    id: root

    /*
     * \qmlproperty int CardsLayout::maximumColumns
     * The most columns the layout shows, however wide it is. Unlimited by default.
     */
    property int maximumColumns: Q.Units.maximumInteger
    /*
     * \qmlproperty real CardsLayout::minimumColumnWidth
     * The narrowest a column may get: the layout drops a column rather than go below it.
     * Defaults to 12 grid units.
     */
    property real minimumColumnWidth: Q.Units.gridUnit * 12
    /*
     * \qmlproperty real CardsLayout::maximumColumnWidth
     * The widest a card gets in its cell. Defaults to 20 grid units.
     */
    property real maximumColumnWidth: Q.Units.gridUnit * 20

    // Cards capped at maximumColumnWidth would cap the layout at its current columns, and the
    // layout would never widen to more of them.
    Layout.fillWidth: true
    Layout.maximumWidth: Number.POSITIVE_INFINITY
    columns: columnRule.columns
    rowSpacing: Q.Units.largeSpacing
    columnSpacing: Q.Units.largeSpacing

    P.CardColumns {
        id: columnRule
        width: root.width
        spacing: root.columnSpacing
        minimumColumnWidth: root.minimumColumnWidth
        maximumColumns: root.maximumColumns
    }
}
