import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "SpellChecking"

    TextInput {
        id: field
    }

    TextInput {
        id: checkedField
        Q.SpellChecking.enabled: true
    }

    SignalSpy {
        id: spy
        target: field.Q.SpellChecking
        signalName: "enabledChanged"
    }

    function test_attached() {
        compare(field.Q.SpellChecking.enabled, false);
        compare(checkedField.Q.SpellChecking.enabled, true);
        field.Q.SpellChecking.enabled = true;
        field.Q.SpellChecking.enabled = true;
        compare(spy.count, 1);
        field.Q.SpellChecking.enabled = false;
        compare(spy.count, 2);
        compare(checkedField.Q.SpellChecking.enabled, true);
    }

    function test_creatable() {
        const object = createTemporaryQmlObject("import org.vesk.quillora 2.18; SpellChecking {}", testCase);
        verify(object);
        compare(object.enabled, false);
    }
}
