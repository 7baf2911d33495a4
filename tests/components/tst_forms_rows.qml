import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// How a FormLayout sizes its labels and fields beyond the two columns: fields that fill their
// row, label alignments, labels that wrap only when the form is narrower than they are, and
// rows that follow changes of their FormData.
TestCase {
    id: testCase
    name: "FormLayoutRows"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: rowsForm
        Q.FormLayout {
            property alias filled: filledField
            property alias narrow: narrowField
            property alias plain: plainField
            property alias leading: leftField
            property alias centred: centredField
            QQC2.TextField { id: plainField; Q.FormData.label: "Plain:" }
            // Narrower than the field column, filling it or not.
            Rectangle { id: narrowField; implicitWidth: 50; implicitHeight: 20; Q.FormData.label: "Narrow:" }
            Rectangle { id: filledField; implicitWidth: 50; implicitHeight: 20; Layout.fillWidth: true; Q.FormData.label: "Filled:" }
            QQC2.TextField { id: leftField; Q.FormData.label: "Left:"; Q.FormData.labelAlignment: Qt.AlignLeft }
            QQC2.TextField { id: centredField; Q.FormData.label: "Centred:"; Q.FormData.labelAlignment: Qt.AlignHCenter }
            QQC2.TextField { Q.FormData.label: "A label long enough to need two lines in a narrow form:" }
        }
    }

    function findLabel(item, text) {
        if (item.text === text && item.hasOwnProperty("font"))
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findLabel(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    function createForm(width) {
        const form = createTemporaryObject(rowsForm, testCase, { width: width });
        verify(form);
        waitForRendering(form);
        // Laid out: a frame may come late on a busy machine.
        tryVerify(() => form.implicitHeight > 0);
        return form;
    }

    function x(item, form) {
        return item.mapToItem(form, 0, 0).x;
    }

    // A form knows its size as soon as it is made, before any frame: a layout around it or a
    // flickable's content size can count on it at once.
    function test_sizedWhenMade() {
        const form = createTemporaryObject(rowsForm, testCase, { width: 800 });
        verify(form);
        verify(form.implicitHeight > 0);
        verify(form.implicitLabelWidth > 0);
        verify(form.wideMode);
        const label = findLabel(form, "Plain:");
        verify(label);
        verify(form.plain.x > label.x);
    }

    // Beside labels, a field keeps its implicit width unless it fills its row.
    function test_fillWidth() {
        const form = createForm(800);
        verify(form.wideMode);
        compare(form.plain.width, form.plain.implicitWidth);
        compare(form.narrow.width, 50);
        compare(x(form.filled, form), x(form.plain, form));
        // The row spans the form's implicit width, centred; the filled field reaches its end,
        // as wide as the widest field.
        fuzzyCompare(x(form.filled, form) + form.filled.width, (form.width + form.implicitWidth) / 2, 0.5);
        compare(form.filled.width, form.plain.width);
        verify(form.filled.width > 50);
    }

    function test_labelAlignment_data() {
        return [
            { tag: "right (default)", label: "Plain:", side: "right" },
            { tag: "left", label: "Left:", side: "left" },
            { tag: "centre", label: "Centred:", side: "centre" },
        ];
    }

    function test_labelAlignment(data) {
        const form = createForm(800);
        const label = findLabel(form, data.label);
        verify(label);
        // The label column starts where the wide row does and ends before the fields.
        const columnStart = (form.width - form.implicitWidth) / 2;
        const columnEnd = columnStart + form.implicitLabelWidth;
        const start = x(label, form);
        if (data.side === "right")
            fuzzyCompare(start + label.width, columnEnd, 0.5);
        else if (data.side === "left")
            fuzzyCompare(start, columnStart, 0.5);
        else
            fuzzyCompare(start + label.width / 2, (columnStart + columnEnd) / 2, 0.5);
        // Narrow, every label stands at the leading edge above its field.
        form.width = 200;
        waitForRendering(form);
        tryCompare(form, "wideMode", false);
        tryVerify(() => x(label, form) === 0);
    }

    // A long label keeps one line while it fits and wraps in a form narrower than itself.
    function test_wrapOnlyWhenNarrow() {
        const form = createForm(800);
        const label = findLabel(form, "A label long enough to need two lines in a narrow form:");
        verify(label);
        const oneLine = label.height;
        compare(label.width, label.implicitWidth);
        form.width = label.implicitWidth / 2;
        waitForRendering(form);
        tryVerify(() => label.height > oneLine);
        compare(label.width, form.width);
        verify(label.lineCount > 1);
        form.width = 800;
        waitForRendering(form);
        tryCompare(label, "height", oneLine);
        compare(label.width, label.implicitWidth);
    }

    // A label that grows widens the label column; one that goes takes its row's label away.
    function test_labelChanges() {
        const form = createForm(800);
        const width = form.implicitLabelWidth;
        form.plain.Q.FormData.label = "A much longer label than any other label in this form, made to widen its label column:";
        waitForRendering(form);
        tryVerify(() => form.implicitLabelWidth > width);
        verify(findLabel(form, "A much longer label than any other label in this form, made to widen its label column:"));
        form.plain.Q.FormData.label = "";
        waitForRendering(form);
        tryVerify(() => !findLabel(form, "A much longer label than any other label in this form, made to widen its label column:"));
        compare(form.plain.Accessible.name, "");
    }
}
