import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// MnemonicData as controls use it: label and control type from QML, a Shortcut bound to
// the sequence, the underlined label while active.
TestCase {
    id: testCase
    name: "MnemonicDataInQml"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        QQC2.Button {
            id: button
            property alias shortcut: shortcut
            property string label
            property int controlType: Q.MnemonicData.ActionElement
            Q.MnemonicData.label: label
            Q.MnemonicData.controlType: controlType
            Q.MnemonicData.enabled: enabled && visible
            text: Q.MnemonicData.richTextLabel
            Shortcut {
                id: shortcut
                sequence: button.Q.MnemonicData.sequence
            }
        }
    }

    function test_controlTypes_data() {
        return [
            { tag: "ActionElement", value: Q.MnemonicData.ActionElement, expected: 0 },
            { tag: "DialogButton", value: Q.MnemonicData.DialogButton, expected: 1 },
            { tag: "MenuItem", value: Q.MnemonicData.MenuItem, expected: 2 },
            { tag: "FormLabel", value: Q.MnemonicData.FormLabel, expected: 3 },
            { tag: "SecondaryControl", value: Q.MnemonicData.SecondaryControl, expected: 4 },
        ];
    }

    function test_controlTypes(data) {
        compare(data.value, data.expected);
    }

    function test_shortcutFollowsSequence() {
        const button = createTemporaryObject(buttonComponent, testCase, { label: "&File" });
        compare(button.shortcut.nativeText, "Alt+F");
        compare(button.text, "File");
        compare(button.Q.MnemonicData.mnemonicLabel, "File");

        // A heavier control with the same letter takes it; the shortcut moves along.
        const dialog = createTemporaryObject(buttonComponent, testCase,
                                             { label: "Find", controlType: Q.MnemonicData.DialogButton });
        compare(dialog.shortcut.nativeText, "Alt+F");
        compare(button.shortcut.nativeText, "Alt+I");

        // Disabled, the control gives its sequence up, and its shortcut no longer has one.
        dialog.enabled = false;
        compare(dialog.shortcut.nativeText, "");
        compare(button.shortcut.nativeText, "Alt+I");
        button.Q.MnemonicData.label = "Fold";
        compare(button.shortcut.nativeText, "Alt+F");
    }

    function test_activeFromQml() {
        const button = createTemporaryObject(buttonComponent, testCase, { label: "Open (&O)" });
        compare(button.text, "Open");
        button.Q.MnemonicData.active = true;
        compare(button.text, "Open (<u>O</u>)");
        compare(button.Q.MnemonicData.active, true);
        button.Q.MnemonicData.active = false;
        compare(button.text, "Open");
    }

    function test_altKey() {
        const button = createTemporaryObject(buttonComponent, testCase, { label: "Save" });
        keyPress(Qt.Key_Alt);
        compare(button.Q.MnemonicData.active, true);
        compare(button.text, "<u>S</u>ave");
        keyRelease(Qt.Key_Alt);
        compare(button.Q.MnemonicData.active, false);
        compare(button.text, "Save");
    }
}
