import QtQuick 2.15
import QtTest 1.15

// The input types' rows of the registration table: names, versions and refusals.
TestCase {
    id: testCase
    name: "InputRegistration"

    function test_uncreatable_data() {
        return [
            { tag: "MnemonicData", version: "2.3", message: "Cannot create objects of type MnemonicData, use it as an attached property" },
            { tag: "ScenePosition", version: "2.5", message: "Cannot create objects of type ScenePosition, use it as an attached property" },
            { tag: "WheelEvent", version: "2.9", message: "Cannot create objects of type WheelEvent." },
        ];
    }

    function test_uncreatable(data) {
        let error = null;
        try {
            Qt.createQmlObject("import org.vesk.quillora " + data.version + "\n" + data.tag + " {}", testCase, "uncreatable");
        } catch (e) {
            error = e;
        }
        verify(error !== null, "creation must fail");
        compare(error.qmlErrors.length, 1);
        compare(error.qmlErrors[0].message, data.message);
    }

    // Qualified, since QtQuick has a WheelHandler of its own; attached types are assigned to,
    // which the engine resolves when it compiles the object.
    function test_versions_data() {
        return [
            { tag: "WheelHandler in 2.9", qml: "Q.WheelHandler {}", version: "2.9", available: true },
            { tag: "WheelHandler not in 2.8", qml: "Q.WheelHandler {}", version: "2.8", available: false },
            { tag: "SpellChecking in 2.18", qml: "Q.SpellChecking {}", version: "2.18", available: true },
            { tag: "SpellChecking not in 2.17", qml: "Q.SpellChecking {}", version: "2.17", available: false },
            { tag: "attached SpellChecking in 2.18", qml: "Item { Q.SpellChecking.enabled: true }", version: "2.18", available: true },
            { tag: "MnemonicData in 2.3", qml: "Item { Q.MnemonicData.label: \"x\" }", version: "2.3", available: true },
            { tag: "MnemonicData not in 2.2", qml: "Item { Q.MnemonicData.label: \"x\" }", version: "2.2", available: false },
            { tag: "ScenePosition in 2.5", qml: "Item { property int sx: Q.ScenePosition.x }", version: "2.5", available: true },
            { tag: "ScenePosition not in 2.4", qml: "Item { Q.ScenePosition.onXChanged: {} }", version: "2.4", available: false },
        ];
    }

    function test_versions(data) {
        let object = null;
        try {
            object = Qt.createQmlObject("import QtQuick 2.15\nimport org.vesk.quillora " + data.version + " as Q\n" + data.qml,
                                        testCase, "versions");
        } catch (e) {
            object = null;
        }
        compare(object !== null, data.available);
        if (object)
            object.destroy();
    }
}
