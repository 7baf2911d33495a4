import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import org.vesk.quillora.private 2.3 as QP

/*!
    \qmltype FormLayout
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.3
    \brief A two-column form built from the FormData of its children.

    Each child item is a field; its attached \c FormData gives the label shown for it. When the
    form is wide enough for both columns, labels stand right-aligned beside their fields, on the
    baseline of the field (or of the field's \c FormData.buddyFor item), and the form is centred
    in its width. When it is narrower, each label stands above its field and fields take the
    whole width. A child with \c FormData.isSection starts a section headed by its label; a
    child with \c FormData.checkable gets a check box as its label, which enables the field.

    A field that has no accessible name of its own takes its label, without mnemonic marks,
    as its name (the \c FormData.buddyFor item, when that is set, for a group); clicking a
    label gives its field the keyboard focus.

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
    readonly property real implicitLabelWidth: engine.implicitLabelWidth

    /*!
        \qmlproperty real FormLayout::implicitFieldWidth
        The width this form's widest field needs; twinned forms share the largest as their
        field column, so that centred forms line up.
    */
    readonly property real implicitFieldWidth: Math.max(engine.implicitFieldWidth, Q.Units.gridUnit * 8)

    // Below a field column of eight grid units the fields are too cramped to stand beside
    // their labels: hence the minimum in implicitFieldWidth.
    implicitWidth: __p.wideWidth
    implicitHeight: engine.implicitHeight

    Accessible.role: Accessible.Form

    // Lays out every other child of the form as a field, with the label it makes for it.
    QP.FormLayoutEngine {
        id: engine
        anchors.fill: parent
        wideMode: root.wideMode
        mirrored: engine.LayoutMirroring.enabled
        labelColumnWidth: __p.labelWidth
        fieldColumnWidth: __p.fieldColumnWidth
        rowSpacing: Q.Units.smallSpacing
        columnSpacing: Q.Units.largeSpacing
        sectionSpacing: Q.Units.largeSpacing * 2
        // Labels in body text, as Heading's level 5 writes it, in the form's colours.
        labelFont.family: root.Q.Theme.defaultFont.family
        labelFont.pointSize: root.Q.Theme.defaultFont.pointSize
        labelColor: root.Q.Theme.textColor
        disabledLabelColor: root.Q.Theme.disabledTextColor
        sectionDelegate: Component {
            // Level 3: a heading above the rows of its section.
            Q.Heading {
                id: heading
                // Set by the engine.
                property Item field: null
                property QtObject formData: null
                level: 3
                text: heading.formData ? heading.formData.label : ""
            }
        }
        checkDelegate: Component {
            QQC2.CheckBox {
                id: box
                // Set by the engine.
                property Item field: null
                property QtObject formData: null
                text: box.formData ? box.formData.label : ""
                checked: box.formData ? box.formData.checked : false
                enabled: box.formData ? box.formData.enabled : true
                palette: root.Q.Theme.palette
                Accessible.role: Accessible.CheckBox
                Accessible.name: box.text
                onToggled: box.formData.checked = box.checked
            }
        }
    }

    QtObject {
        id: __p
        readonly property real labelWidth: Math.max(root.implicitLabelWidth,
                                                    ...Array.prototype.map.call(root.twinFormLayouts,
                                                                                twin => twin.implicitLabelWidth || 0))
        readonly property real fieldColumnWidth: Math.max(root.implicitFieldWidth,
                                                          ...Array.prototype.map.call(root.twinFormLayouts,
                                                                                      twin => twin.implicitFieldWidth || 0))
        readonly property real wideWidth: __p.labelWidth + Q.Units.largeSpacing + __p.fieldColumnWidth
    }
}
