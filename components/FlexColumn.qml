/*
 * \qmltype FlexColumn
 * \inqmlmodule org.vesk.quillora
 * \since 2.14
 * \brief A column of content that stays readable on wide screens.
 *
 * The column takes its parent's width less \l padding on both sides, but no more than
 * \l maximumWidth, and centres itself in its parent; on a narrow screen it is the parent's width
 * less the padding. Its children are laid out as in a ColumnLayout. Give it a width or anchors
 * of your own to place it otherwise.
 *
 * \qml
 * Flickable {
 *     contentHeight: column.implicitHeight + 2 * column.padding
 *     Q.FlexColumn {
 *         id: column
 *         Q.Heading { text: qsTr("Terms"); Layout.fillWidth: true }
 *         Q.Label { text: termsText; Layout.fillWidth: true }
 *     }
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

ColumnLayout {
    id: root

    /*
     * \qmlproperty real FlexColumn::maximumWidth
     * The widest the column gets. Defaults to 50 grid units.
     */
    property real maximumWidth: Q.Units.gridUnit * 50
    /*
     * \qmlproperty real FlexColumn::padding
     * The space kept free around the column in its parent. Defaults to Units.largeSpacing.
     */
    property real padding: Q.Units.largeSpacing

    x: root.parent ? Math.round((root.parent.width - root.width) / 2) : 0
    y: root.padding
    width: root.parent ? Math.max(0, Math.min(root.parent.width - 2 * root.padding, root.maximumWidth)) : root.implicitWidth
    spacing: Q.Units.largeSpacing
}
