import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// What a FormLayout's labels do for their fields beside placing them: they name them for
// screen readers and focus them when clicked.
TestCase {
    id: testCase
    name: "FormLayoutNames"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: fieldsForm
        Q.FormLayout {
            property alias text: textField
            property alias toggle: switchField
            property alias action: actionField
            property alias spin: spinField
            QQC2.TextField { id: textField; Q.FormData.label: "&Name:" }
            QQC2.Switch { id: switchField; Q.FormData.label: "Wi-&Fi:" }
            Q.ActionTextField { id: actionField; Q.FormData.label: "Tom && Jerry:" }
            QQC2.SpinBox { id: spinField; Q.FormData.label: "Port:"; Q.FormData.checkable: true }
        }
    }

    Component {
        id: ownNamesForm
        Q.FormLayout {
            property alias named: namedField
            property alias texted: textedSwitch
            property alias unlabelled: unlabelledField
            property alias section: sectionItem
            property alias search: searchField
            property alias password: passwordField
            property alias placeheld: placeheldField
            QQC2.TextField { id: namedField; Q.FormData.label: "Label:"; Accessible.name: "Own name" }
            QQC2.Switch { id: textedSwitch; text: "Bluetooth"; Q.FormData.label: "Radio:" }
            Q.SearchField { id: searchField; Q.FormData.label: "Find:" }
            // Shown, so that the name Qt hides while the text is hidden can be read.
            Q.PasswordField { id: passwordField; Q.FormData.label: "Pass&word:"; showPassword: true }
            Q.ActionTextField { id: placeheldField; Q.FormData.label: "City:"; placeholderText: "Where you live" }
            QQC2.TextField { id: unlabelledField }
            Q.Separator { id: sectionItem; Q.FormData.isSection: true; Q.FormData.label: "Advanced" }
        }
    }

    Component {
        id: buddyForm
        Q.FormLayout {
            property alias group: group
            property alias inner: innerField
            RowLayout {
                id: group
                Q.FormData.label: "Size:"
                Q.FormData.buddyFor: innerField
                QQC2.TextField { id: innerField }
                QQC2.Label { text: "px" }
            }
        }
    }

    Component {
        id: otherParent
        Item {}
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

    function createForm(component) {
        const form = createTemporaryObject(component, testCase, { width: 800 });
        verify(form);
        waitForRendering(form);
        // Laid out: a frame may come late on a busy machine.
        tryVerify(() => form.implicitHeight > 0);
        return form;
    }

    function test_fieldNamedByLabel_data() {
        return [
            { tag: "text field", field: "text", name: "Name:" },
            { tag: "switch without text", field: "toggle", name: "Wi-Fi:" },
            { tag: "action text field, doubled ampersand", field: "action", name: "Tom & Jerry:" },
            { tag: "field of a checkable label", field: "spin", name: "Port:" },
        ];
    }

    function test_fieldNamedByLabel(data) {
        const form = createForm(fieldsForm);
        compare(form[data.field].Accessible.name, data.name);
    }

    // The name follows the label, and goes when the label does or the field leaves the form.
    function test_nameFollowsLabel() {
        const form = createForm(fieldsForm);
        form.text.Q.FormData.label = "&Surname:";
        waitForRendering(form);
        compare(form.text.Accessible.name, "Surname:");
        form.text.Q.FormData.label = "";
        waitForRendering(form);
        compare(form.text.Accessible.name, "");

        compare(form.action.Accessible.name, "Tom & Jerry:");
        const elsewhere = createTemporaryObject(otherParent, testCase);
        form.action.parent = elsewhere;
        waitForRendering(form);
        compare(form.action.Accessible.name, "");
        // Back in the form, named again.
        form.action.parent = form;
        waitForRendering(form);
        compare(form.action.Accessible.name, "Tom & Jerry:");
    }

    // A name the field has of its own stays; a section heading names nothing.
    function test_ownNamesStay() {
        const form = createForm(ownNamesForm);
        compare(form.named.Accessible.name, "Own name");
        // A button names itself by its text once a screen reader is there; the label leaves it be.
        verify(form.texted.Accessible.name !== "Radio:");
        compare(form.search.Accessible.name, "Search");
        compare(form.password.Accessible.name, "Password");
        compare(form.placeheld.Accessible.name, "Where you live");
        compare(form.unlabelled.Accessible.name, "");
        compare(form.section.Accessible.name, "");
        // An application naming the field later wins over the label.
        form.named.Q.FormData.label = "Other label:";
        waitForRendering(form);
        compare(form.named.Accessible.name, "Own name");
    }

    // The label names the item it describes: the buddy inside a group.
    function test_buddyNamed() {
        const form = createForm(buddyForm);
        compare(form.inner.Accessible.name, "Size:");
        compare(form.group.Accessible.name, "");
    }

    function test_clickFocuses_data() {
        return [
            { tag: "field", component: fieldsForm, label: "&Name:", field: "text", enabled: true },
            { tag: "buddy inside a group", component: buddyForm, label: "Size:", field: "inner", enabled: true },
            { tag: "disabled row", component: fieldsForm, label: "&Name:", field: "text", enabled: false },
        ];
    }

    function test_clickFocuses(data) {
        const form = createForm(data.component);
        const field = form[data.field];
        const label = findLabel(form, data.label);
        verify(label);
        if (!data.enabled) {
            const target = data.field === "inner" ? form.group : field;
            target.Q.FormData.enabled = false;
            waitForRendering(form);
        }
        verify(!field.activeFocus);
        mouseClick(label);
        compare(field.activeFocus, data.enabled);
        // Pressing the label and letting go elsewhere focuses nothing.
        if (data.enabled) {
            field.focus = false;
            verify(!field.activeFocus);
            mousePress(label);
            mouseMove(form, 2, form.height - 2);
            mouseRelease(form, 2, form.height - 2);
            verify(!field.activeFocus);
        }
    }

    // A relayout moves the labels it has; it makes none anew.
    function test_labelsSurviveRelayout() {
        const form = createForm(fieldsForm);
        const label = findLabel(form, "&Name:");
        const wideX = label.mapToItem(form, 0, 0).x;
        form.width = 200;
        waitForRendering(form);
        verify(!form.wideMode);
        compare(findLabel(form, "&Name:"), label);
        verify(label.mapToItem(form, 0, 0).x !== wideX);
        form.width = 800;
        waitForRendering(form);
        compare(findLabel(form, "&Name:"), label);
        fuzzyCompare(label.mapToItem(form, 0, 0).x, wideX, 0.5);
    }
}
