import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.3 as Q

TestCase {
    id: testCase
    name: "FormData"

    Component {
        id: fieldComponent
        Item {
            property alias child: child
            property alias grandChild: grandChild
            Item {
                id: child
                Item { id: grandChild }
            }
        }
    }
    Component {
        id: plainComponent
        QtObject {}
    }
    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function test_defaults() {
        const field = createTemporaryObject(fieldComponent, testCase);
        compare(field.Q.FormData.label, "");
        compare(field.Q.FormData.labelAlignment, 0);
        compare(field.Q.FormData.isSection, false);
        compare(field.Q.FormData.checkable, false);
        compare(field.Q.FormData.checked, false);
        compare(field.Q.FormData.enabled, true);
        verify(field.Q.FormData.buddyFor === field);
        const plain = createTemporaryObject(plainComponent, testCase);
        compare(plain.Q.FormData.buddyFor, null);
    }

    function test_oneSignalPerChange_data() {
        return [
            { tag: "label", value: "Name:", other: "Surname:" },
            { tag: "labelAlignment", value: Qt.AlignRight, other: Qt.AlignTop },
            { tag: "isSection", value: true, other: false },
            { tag: "checkable", value: true, other: false },
            { tag: "checked", value: true, other: false },
            { tag: "enabled", value: false, other: true },
        ];
    }

    function test_oneSignalPerChange(data) {
        const field = createTemporaryObject(fieldComponent, testCase);
        const formData = field.Q.FormData;
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: formData, signalName: data.tag + "Changed" });
        formData[data.tag] = data.value;
        formData[data.tag] = data.value;
        compare(formData[data.tag], data.value);
        compare(spy.count, 1);
        formData[data.tag] = data.other;
        compare(spy.count, 2);
    }

    // The buddy starts at the field and only ever moves down into its descendants.
    function test_buddyForDescends() {
        const field = createTemporaryObject(fieldComponent, testCase);
        const unrelated = createTemporaryObject(fieldComponent, testCase);
        const formData = field.Q.FormData;
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: formData, signalName: "buddyForChanged" });

        formData.buddyFor = unrelated;
        verify(formData.buddyFor === field);
        formData.buddyFor = null;
        verify(formData.buddyFor === field);
        compare(spy.count, 0);

        formData.buddyFor = field.grandChild;
        verify(formData.buddyFor === field.grandChild);
        compare(spy.count, 1);
        formData.buddyFor = field.child;
        formData.buddyFor = field;
        verify(formData.buddyFor === field.grandChild);
        compare(spy.count, 1);
    }

    function test_uncreatable() {
        let error = null;
        try {
            Qt.createQmlObject("import org.vesk.quillora 2.3\nFormData {}", testCase, "uncreatable");
        } catch (e) {
            error = e;
        }
        verify(error !== null);
        compare(error.qmlErrors[0].message, "Cannot create objects of type FormData, use it as an attached property");
    }
}
