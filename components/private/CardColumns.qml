import QtQuick 2.15

/*!
    \qmltype CardColumns
    \inqmlmodule org.vesk.quillora.private
    \internal

    The column count of a card grid for a width: as many columns as fit at the minimum column
    width, spacing between them, up to maximumColumns; always at least one.
*/
QtObject {
    id: root

    property real width
    property real spacing
    property real minimumColumnWidth
    property int maximumColumns

    readonly property int columns: Math.max(1, Math.min(root.maximumColumns,
        Math.floor((root.width + root.spacing) / Math.max(1, root.minimumColumnWidth + root.spacing))))
}
