import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2

// The label of one row of a FormLayout. The form's engine makes it for a field with a label,
// places it, sizes it and sets its horizontal alignment; the field stays a child of the form.
// A plain label, one beside every field, coloured by the form: Label reads as static text named by
// its text to a screen reader of its own.
QQC2.Label {
    id: labelText

    // Set by the engine on creation.
    property Item field: null
    property QtObject formData: null
    property bool section: false
    text: labelText.formData ? labelText.formData.label : ""
    // Labels keep their natural width and wrap only in a row narrower than that, so that a change
    // of the row's width lays out no text.
    wrapMode: Text.Wrap
    enabled: labelText.formData !== null && labelText.formData.enabled && (labelText.field === null || labelText.field.enabled)
}
