import QtQuick 2.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype FormLayout
    \inqmlmodule org.vesk.quillora
    \since 2.3
    \brief A two-column form built from the FormData of its children.

    Each child item is a field; its attached \c FormData gives the label shown for it. When the
    form is wide enough for both columns, labels stand right-aligned beside their fields, on the
    baseline of the field (or of the field's \c FormData.buddyFor item), and the form is centred
    in its width. When it is narrower, each label stands above its field and fields take the
    whole width. A child with \c FormData.isSection starts a section headed by its label; a
    child with \c FormData.checkable gets a check box as its label, which enables the field.

    Hidden children take no row. Children may be added, removed or resized at any time, also
    with \c createObject(form).

    \code
    Q.FormLayout {
        QQC2.TextField { Q.FormData.label: qsTr("Name:") }
        Item { Q.FormData.isSection: true; Q.FormData.label: qsTr("Network") }
        QQC2.SpinBox { Q.FormData.label: qsTr("Port:"); Q.FormData.checkable: true }
    }
    \endcode
*/
Item {
    id: root

    /*!
        \qmlproperty bool FormLayout::wideMode
        Whether labels stand beside their fields. Follows the width: true when both columns
        fit at their natural widths. Assigning a value fixes the mode.
    */
    property bool wideMode: root.width >= __p.wideWidth

    /*!
        \qmlproperty list<Item> FormLayout::twinFormLayouts
        Other forms whose label column this form shares, so that forms stacked on one page
        align their fields. List the forms in each other.
    */
    property list<Item> twinFormLayouts

    /*!
        \qmlproperty real FormLayout::implicitLabelWidth
        The width this form's own labels need beside their fields; twinned forms take the
        largest of theirs as their common label column.
    */
    readonly property real implicitLabelWidth: labelSizes.implicitWidth

    /*!
        \qmlproperty real FormLayout::implicitFieldWidth
        The width this form's widest field needs; twinned forms share the largest as their
        field column, so that centred forms line up.
    */
    readonly property real implicitFieldWidth: Math.max(fieldSizes.implicitWidth, Q.Units.gridUnit * 8)

    // Below a field column of eight grid units the fields are too cramped to stand beside
    // their labels: hence the minimum in implicitFieldWidth.
    implicitWidth: __p.wideWidth
    implicitHeight: rows.implicitHeight

    Accessible.role: Accessible.Form

    // Everything the form draws itself lives in this item; every other child is a field.
    Item {
        id: internals
        anchors.fill: parent

        // Natural widths of the labels and of the fields: the widest of one empty proxy item
        // per row. Positioners measure in the polish step, so reading them starts no layout.
        Column {
            id: labelSizes
        }
        Column {
            id: fieldSizes
        }

        Column {
            id: rows
            x: (root.width - rows.width) / 2
            width: root.wideMode ? Math.min(root.width, __p.wideWidth) : root.width
            spacing: Q.Units.smallSpacing

            Repeater {
                model: __p.fields
                delegate: P.FormLayoutRow {
                    width: rows.width
                    field: modelData
                    firstRow: index === 0
                    wideMode: root.wideMode
                    labelWidth: __p.labelWidth
                    originX: rows.x
                    originY: rows.y
                    labelMeasure: labelSizes
                    fieldMeasure: fieldSizes
                }
            }
        }
    }

    QtObject {
        id: __p
        // The fields in the order they were declared or added.
        readonly property var fields: Array.prototype.filter.call(root.children, child => child !== internals)
        readonly property real labelWidth: Math.max(root.implicitLabelWidth,
                                                    ...Array.prototype.map.call(root.twinFormLayouts,
                                                                                twin => twin.implicitLabelWidth || 0))
        readonly property real fieldColumnWidth: Math.max(root.implicitFieldWidth,
                                                          ...Array.prototype.map.call(root.twinFormLayouts,
                                                                                      twin => twin.implicitFieldWidth || 0))
        readonly property real wideWidth: __p.labelWidth + Q.Units.largeSpacing + __p.fieldColumnWidth
    }
}
