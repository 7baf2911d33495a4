import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "FormLayout"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: simpleForm
        Q.FormLayout {
            property alias name: nameField
            property alias port: portField
            property alias check: checkField
            QQC2.TextField { id: nameField; Q.FormData.label: "Name:"; placeholderText: "Your name" }
            QQC2.SpinBox { id: portField; Q.FormData.label: "Port number:" }
            QQC2.CheckBox { id: checkField; text: "Remember"; Q.FormData.label: "Login:" }
        }
    }

    Component {
        id: buddyForm
        Q.FormLayout {
            property alias group: group
            property alias second: secondButton
            ColumnLayout {
                id: group
                Q.FormData.label: "Choice:"
                Q.FormData.buddyFor: secondButton
                QQC2.RadioButton { text: "First" }
                QQC2.RadioButton { id: secondButton; text: "Second" }
            }
        }
    }

    Component {
        id: outsideBuddyForm
        Q.FormLayout {
            property alias field: field
            QQC2.TextField { id: field; Q.FormData.label: "Field:"; Q.FormData.buddyFor: stranger; placeholderText: "Type here" }
            QQC2.Button { id: stranger; text: "Elsewhere"; Q.FormData.label: "Other:" }
        }
    }

    Component {
        id: sectionForm
        Q.FormLayout {
            property alias first: first
            property alias separator: separator
            property alias second: second
            QQC2.TextField { id: first; Q.FormData.label: "First:" }
            Q.Separator { id: separator; Q.FormData.isSection: true; Q.FormData.label: "Advanced" }
            QQC2.TextField { id: second; Q.FormData.label: "Second:" }
        }
    }

    Component {
        id: checkableForm
        Q.FormLayout {
            property alias proxy: proxyField
            QQC2.TextField { id: proxyField; Q.FormData.label: "Use a proxy"; Q.FormData.checkable: true }
        }
    }

    Component {
        id: twinForms
        ColumnLayout {
            property alias upper: topForm
            property alias lower: bottomForm
            property alias shortField: shortField
            property alias longField: longField
            width: 800
            Q.FormLayout {
                id: topForm
                Layout.fillWidth: true
                twinFormLayouts: [bottomForm]
                QQC2.TextField { id: shortField; Q.FormData.label: "A:" }
            }
            Q.FormLayout {
                id: bottomForm
                Layout.fillWidth: true
                twinFormLayouts: [topForm]
                QQC2.Slider { id: longField; Q.FormData.label: "A much longer label:" }
            }
        }
    }

    Component {
        id: plainChildren
        Q.FormLayout {
            property alias plain: plain
            property alias fixed: fixed
            Rectangle { id: plain; implicitWidth: 150; implicitHeight: 30 }
            Rectangle { id: fixed; width: 77; height: 20; Q.FormData.label: "Fixed:" }
            Repeater {
                model: 2
                QQC2.TextField { Q.FormData.label: "Repeated " + index }
            }
            Timer { }
        }
    }

    Component {
        id: extraField
        QQC2.TextField { Q.FormData.label: "Added:" }
    }

    // The label item a form shows for the given text (a text label, check box or heading).
    function findLabel(item, text) {
        if (item.text === text && item !== undefined && item.hasOwnProperty("font"))
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findLabel(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    // Keys reach the active window only, and tests running beside this one show windows that
    // take the focus: activate the window right before each group of keys.
    function activate(item) {
        const window = testCase.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            else if (item && !item.activeFocus)
                item.forceActiveFocus(Qt.TabFocusReason);
            return window.active && (!item || item.activeFocus);
        }, 10000);
    }

    function sceneRect(item) {
        const p = item.mapToItem(null, 0, 0);
        return Qt.rect(p.x, p.y, item.width, item.height);
    }

    function sceneBaseline(item) {
        return item.mapToItem(null, 0, item.baselineOffset).y;
    }

    function createForm(component, width) {
        const form = createTemporaryObject(component, testCase, { width: width });
        verify(form);
        waitForRendering(form);
        return form;
    }

    // At its implicit width the form has room for both columns; one pixel less puts the labels
    // above their fields.
    function test_wideNarrowSwitch_data() {
        return [
            { tag: "at the threshold", extra: 0, wide: true },
            { tag: "well above", extra: 300, wide: true },
            { tag: "one pixel below", extra: -1, wide: false },
            { tag: "phone width", extra: -150, wide: false },
        ];
    }

    function test_wideNarrowSwitch(data) {
        const form = createForm(simpleForm, 800);
        form.width = form.implicitWidth + data.extra;
        waitForRendering(form);
        compare(form.wideMode, data.wide);
        const label = findLabel(form, "Name:");
        verify(label);
        const l = sceneRect(label);
        const f = sceneRect(form.name);
        const formRect = sceneRect(form);
        if (data.wide) {
            // Beside each other, the label on the leading side and ending before the field.
            verify(l.x + l.width <= f.x, "label ends at " + (l.x + l.width) + ", field starts at " + f.x);
            verify(l.y >= f.y && l.y + l.height <= f.y + f.height);
            compare(label.width, label.implicitWidth);
            verify(label.width > 0);
            // Labels are right-aligned: the two label columns end at the same x.
            const port = sceneRect(findLabel(form, "Port number:"));
            fuzzyCompare(port.x + port.width, l.x + l.width, 1);
            // Fields share one column.
            compare(sceneRect(form.port).x, f.x);
            compare(sceneRect(form.check).x, f.x);
            // The form is centred: its label column ends half the spare width plus the
            // label column from the form's edge.
            fuzzyCompare(l.x + l.width, formRect.x + (form.width - form.implicitWidth) / 2 + form.implicitLabelWidth, 1);
        } else {
            verify(l.y + l.height <= f.y, "label bottom " + (l.y + l.height) + ", field top " + f.y);
            compare(f.x, formRect.x);
            compare(form.name.width, form.width);
            compare(l.x, formRect.x);
        }
        // Rows never overlap.
        verify(f.y + f.height <= sceneRect(form.port).y);
        verify(sceneRect(form.port).y + form.port.height <= sceneRect(form.check).y);
        compare(form.implicitHeight, form.height);
        verify(form.implicitHeight >= form.check.y + form.check.height);
    }

    function test_baselines_data() {
        return [
            { tag: "spin box", field: "port", label: "Port number:" },
            { tag: "check box", field: "check", label: "Login:" },
        ];
    }

    function test_baselines(data) {
        const form = createForm(simpleForm, 800);
        verify(form.wideMode);
        const label = findLabel(form, data.label);
        fuzzyCompare(sceneBaseline(label), sceneBaseline(form[data.field]), 1);
    }

    // The label stands on the line of text the user sees in the field, which the style centres
    // in a field taller than its text.
    function test_baselineOfTextField() {
        const form = createForm(simpleForm, 800);
        const placeholder = findLabel(form.name, "Your name");
        verify(placeholder);
        fuzzyCompare(sceneBaseline(findLabel(form, "Name:")), sceneBaseline(placeholder), 1);
        // Narrow, the label stands above.
        form.width = 150;
        waitForRendering(form);
        verify(sceneRect(findLabel(form, "Name:")).y + findLabel(form, "Name:").height <= sceneRect(form.name).y);
    }

    // The label of a group stands on the baseline of the group's second button.
    function test_buddyFor() {
        const form = createForm(buddyForm, 800);
        const label = findLabel(form, "Choice:");
        compare(form.group.Q.FormData.buddyFor, form.second);
        verify(form.second.y > 0);
        fuzzyCompare(sceneBaseline(label), sceneBaseline(form.second), 1);
        // The buddy moving inside its field carries the label along.
        form.group.spacing = 40;
        waitForRendering(form);
        fuzzyCompare(sceneBaseline(label), sceneBaseline(form.second), 1);
    }

    // A buddy outside its own field is refused: the label stays on its field's baseline.
    function test_buddyOutsideField() {
        const form = createForm(outsideBuddyForm, 800);
        compare(form.field.Q.FormData.buddyFor, form.field);
        fuzzyCompare(sceneBaseline(findLabel(form, "Field:")), sceneBaseline(findLabel(form.field, "Type here")), 1);
    }

    function test_sections_data() {
        return [
            { tag: "wide", width: 800 },
            { tag: "narrow", width: 200 },
        ];
    }

    function test_sections(data) {
        const form = createForm(sectionForm, data.width);
        const heading = findLabel(form, "Advanced");
        verify(heading);
        compare(heading.Accessible.role, Accessible.Heading);
        verify(heading.font.pointSize > form.first.font.pointSize);
        const h = sceneRect(heading);
        const s = sceneRect(form.separator);
        // Heading between the two rows, its separator below it across the whole form.
        verify(h.y >= sceneRect(form.first).y + form.first.height);
        verify(s.y >= h.y + h.height);
        verify(sceneRect(form.second).y >= s.y + s.height);
        compare(form.separator.width, data.width >= form.implicitWidth ? form.implicitWidth : data.width);
        compare(h.x, sceneRect(form).x + (form.width - form.separator.width) / 2);
        // The heading is no label of the label column.
        verify(findLabel(form, "First:").x + findLabel(form, "First:").width < 400);
    }

    function test_checkableLabel() {
        const form = createForm(checkableForm, 800);
        const box = findLabel(form, "Use a proxy");
        verify(box);
        compare(box.checked, false);
        compare(form.proxy.enabled, false);
        compare(box.Accessible.role, Accessible.CheckBox);
        mouseClick(box);
        compare(box.checked, true);
        compare(form.proxy.Q.FormData.checked, true);
        compare(form.proxy.enabled, true);
        // Checked from code, the check box follows.
        form.proxy.Q.FormData.checked = false;
        compare(box.checked, false);
        compare(form.proxy.enabled, false);
        // And by keyboard.
        activate(box);
        keyClick(Qt.Key_Space);
        compare(form.proxy.enabled, true);
        // A disabled row stays off whatever the check box says.
        form.proxy.Q.FormData.enabled = false;
        compare(form.proxy.enabled, false);
        compare(box.enabled, false);
    }

    function test_twinForms() {
        const forms = createTemporaryObject(twinForms, testCase);
        waitForRendering(forms);
        verify(forms.upper.wideMode && forms.lower.wideMode);
        verify(forms.upper.implicitLabelWidth < forms.lower.implicitLabelWidth);
        // Both fields start at the same x although the top label is much shorter.
        compare(sceneRect(forms.shortField).x, sceneRect(forms.longField).x);
        const a = sceneRect(findLabel(forms.upper, "A:"));
        const b = sceneRect(findLabel(forms.lower, "A much longer label:"));
        fuzzyCompare(a.x + a.width, b.x + b.width, 1);
        // Without twins, the top form's field moves to its own shorter label column.
        forms.upper.twinFormLayouts = [];
        waitForRendering(forms);
        verify(sceneRect(forms.shortField).x !== sceneRect(forms.longField).x);
    }

    function test_hideRow_data() {
        return [
            { tag: "wide", width: 800 },
            { tag: "narrow", width: 200 },
        ];
    }

    function test_hideRow(data) {
        const form = createForm(simpleForm, data.width);
        const portTop = form.port.y;
        const checkTop = form.check.y;
        const height = form.implicitHeight;
        const label = findLabel(form, "Port number:");
        form.port.visible = false;
        waitForRendering(form);
        verify(!label.visible || !label.parent.visible || label.width === 0 || !findVisible(label));
        compare(form.check.y, portTop);
        verify(form.implicitHeight < height);
        form.port.visible = true;
        waitForRendering(form);
        compare(form.check.y, checkTop);
        compare(form.implicitHeight, height);
    }

    function findVisible(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible)
                return false;
        }
        return true;
    }

    function test_childrenAppearAndResize() {
        const form = createForm(simpleForm, 800);
        const height = form.implicitHeight;
        const added = extraField.createObject(form);
        waitForRendering(form);
        verify(findLabel(form, "Added:"));
        verify(added.y >= form.check.y + form.check.height);
        compare(added.x, form.name.x);
        verify(form.implicitHeight > height);
        added.destroy();
        wait(0);
        waitForRendering(form);
        compare(form.implicitHeight, height);
        verify(!findLabel(form, "Added:"));
        // A field growing pushes the rows below it down.
        const checkTop = form.check.y;
        form.port.implicitHeight += 50;
        waitForRendering(form);
        compare(form.check.y, checkTop + 50);
    }

    // Children without FormData, a Repeater and a non-visual object all find their place.
    function test_childrenWithoutFormData() {
        const form = createForm(plainChildren, 800);
        compare(form.plain.width, 150);
        compare(form.fixed.width, 77);
        verify(findLabel(form, "Fixed:"));
        verify(findLabel(form, "Repeated 0"));
        verify(findLabel(form, "Repeated 1"));
        verify(form.fixed.y >= form.plain.y + form.plain.height);
        // The label of the unlabelled row takes no row of its own.
        compare(form.plain.y, 0);
    }

    function test_rightToLeft() {
        const form = createForm(simpleForm, 800);
        form.LayoutMirroring.enabled = true;
        form.LayoutMirroring.childrenInherit = true;
        waitForRendering(form);
        const l = sceneRect(findLabel(form, "Name:"));
        const f = sceneRect(form.name);
        verify(l.x >= f.x + f.width, "label starts at " + l.x + ", field ends at " + (f.x + f.width));
        // Fields hug their column's leading (right) edge.
        fuzzyCompare(f.x + f.width, sceneRect(form.port).x + form.port.width, 1);
    }
}
