import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

// The label of one row of a FormLayout, or the heading of a section. The form's engine makes it
// for a field with a label, places it, sizes it and sets its horizontal alignment; the field
// stays a child of the form. Level 5 is the size of body text.
Q.Heading {
    id: labelText

    // Set by the engine on creation.
    property Item field: null
    property QtObject formData: null
    property bool section: false

    level: labelText.section ? 3 : 5
    text: labelText.formData ? labelText.formData.label : ""
    // Labels keep their natural width and wrap only in a row narrower than that, so that a change
    // of the row's width lays out no text.
    wrapMode: Text.Wrap
    enabled: labelText.section || (labelText.formData !== null && labelText.formData.enabled
                                    && (labelText.field === null || labelText.field.enabled))
    Accessible.role: labelText.section ? Accessible.Heading : Accessible.StaticText
}
