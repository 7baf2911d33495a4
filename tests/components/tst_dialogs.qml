import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "Dialogs"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            id: win
            property alias dialog: dialog
            property alias opener: opener
            property alias field: field
            property int contentWidth: 200
            property int contentHeight: 100
            visible: true
            QQC2.Button { id: opener; text: "Open"; onClicked: dialog.open() }
            Q.Dialog {
                id: dialog
                title: "A dialog"
                standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
                ColumnLayout {
                    QQC2.TextField { id: field }
                    Rectangle {
                        color: "steelblue"
                        implicitWidth: win.contentWidth
                        implicitHeight: win.contentHeight
                    }
                }
            }
        }
    }

    // Keys go to the test's own window, so the keyboard is tested there.
    Component {
        id: focusFixture
        Item {
            property alias dialog: dialog
            property alias opener: opener
            property alias field: field
            anchors.fill: parent
            QQC2.Button { id: opener; text: "Open"; onClicked: dialog.open() }
            Q.Dialog {
                id: dialog
                title: "Focus"
                QQC2.TextField { id: field }
            }
        }
    }

    Component {
        id: actionsDialog
        Q.Dialog {
            id: dialog
            property int applied: 0
            property alias apply: applyAction
            title: "Custom"
            standardButtons: QQC2.Dialog.Close
            customFooterActions: [
                Q.Action { id: applyAction; text: "Apply"; onTriggered: ++dialog.applied },
                Q.Action { text: "Hidden"; visible: false }
            ]
            Q.Label { text: "Content" }
        }
    }

    Component {
        id: menuDialog
        Q.MenuDialog {
            id: dialog
            property string chosen
            title: "Share"
            actions: [
                Q.Action { text: "Copy"; icon.name: "edit-copy"; onTriggered: dialog.chosen = "copy" },
                Q.Action { text: "Invisible"; visible: false; onTriggered: dialog.chosen = "invisible" },
                Q.Action { text: "Save"; icon.name: "document-save"; onTriggered: dialog.chosen = "save" }
            ]
        }
    }

    Component {
        id: promptDialog
        Q.PromptDialog {
            title: "Delete?"
            subtitle: "It cannot be undone."
            QQC2.CheckBox { text: "Do not ask again" }
        }
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }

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

    function createWindow(width, height, contentWidth, contentHeight) {
        const window = createTemporaryObject(windowComponent, testCase, {
            width: width, height: height, contentWidth: contentWidth, contentHeight: contentHeight
        });
        verify(window);
        tryCompare(window, "visible", true);
        return window;
    }

    function openDialog(dialog) {
        dialog.open();
        tryCompare(dialog, "opened", true);
    }

    function findText(item, text) {
        if (item.text === text)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    function test_size_data() {
        return [
            { tag: "fits", width: 900, height: 700, content: [200, 100], sheet: false, scrolls: false },
            { tag: "taller than the window", width: 900, height: 400, content: [200, 2000], sheet: false, scrolls: true },
            { tag: "far larger than the window", width: 900, height: 400, content: [5000, 5000], sheet: false, scrolls: true },
            { tag: "narrow window: bottom sheet", width: 400, height: 600, content: [200, 100], sheet: true, scrolls: false },
            { tag: "narrow and tall content", width: 400, height: 300, content: [900, 900], sheet: true, scrolls: true },
        ];
    }

    function test_size(data) {
        const window = createWindow(data.width, data.height, data.content[0], data.content[1]);
        const dialog = window.dialog;
        openDialog(dialog);
        const overlay = dialog.parent;
        compare(overlay.width, data.width);
        // Inside the window.
        verify(dialog.x >= 0 && dialog.y >= 0, dialog.x + ", " + dialog.y);
        verify(dialog.x + dialog.width <= data.width);
        verify(dialog.y + dialog.height <= data.height);
        verify(dialog.height <= data.height - Q.Units.gridUnit * 2);
        if (data.sheet) {
            compare(dialog.x, 0);
            compare(dialog.width, data.width);
            compare(dialog.y + dialog.height, data.height);
        } else {
            fuzzyCompare(dialog.x + dialog.width / 2, data.width / 2, 1);
            fuzzyCompare(dialog.y + dialog.height / 2, data.height / 2, 1);
        }
        const flickable = dialog.contentItem;
        compare(flickable.interactive, data.scrolls);
        if (data.scrolls) {
            verify(flickable.contentHeight > flickable.height);
            // The wheel scrolls the content.
            mouseWheel(flickable, flickable.width / 2, flickable.height / 2, 0, -120);
            tryVerify(() => flickable.contentY > 0);
            // The content is never wider than the dialog: it wraps or clips, it does not scroll sideways.
            compare(flickable.contentWidth, flickable.width);
        }
        // Header and footer stay in view.
        verify(dialog.header.visible && dialog.footer.visible);
        verify(dialog.footer.mapToItem(overlay, 0, 0).y + dialog.footer.height <= data.height);
    }

    function test_headerAndClose() {
        const window = createWindow(900, 700, 200, 100);
        const dialog = window.dialog;
        openDialog(dialog);
        verify(findText(dialog.header, "A dialog"));
        const close = dialog.header.closeButton;
        verify(close.visible);
        compare(close.Accessible.name, "Close");
        rejectedSpy.target = dialog;
        rejectedSpy.clear();
        mouseClick(close);
        tryCompare(dialog, "visible", false);
        compare(rejectedSpy.count, 1);
        dialog.showCloseButton = false;
        openDialog(dialog);
        verify(!dialog.header.closeButton.visible);
    }

    function test_standardButtons() {
        const window = createWindow(900, 700, 200, 100);
        const dialog = window.dialog;
        acceptedSpy.target = dialog;
        acceptedSpy.clear();
        openDialog(dialog);
        const ok = dialog.standardButton(QQC2.Dialog.Ok);
        verify(ok);
        verify(dialog.standardButton(QQC2.Dialog.Cancel));
        mouseClick(ok);
        tryCompare(dialog, "visible", false);
        compare(acceptedSpy.count, 1);
        // No buttons, no footer.
        dialog.standardButtons = QQC2.Dialog.NoButton;
        openDialog(dialog);
        verify(!dialog.footer.visible);
    }

    function test_customFooterActions() {
        const dialog = createTemporaryObject(actionsDialog, testCase);
        openDialog(dialog);
        const apply = findText(dialog.footer, "Apply");
        verify(apply);
        verify(apply.visible);
        const hidden = findText(dialog.footer, "Hidden");
        verify(!hidden || !hidden.visible);
        mouseClick(apply);
        compare(dialog.applied, 1);
        // A custom action does not close the dialog; Close does.
        verify(dialog.opened);
        mouseClick(dialog.standardButton(QQC2.Dialog.Close));
        tryCompare(dialog, "visible", false);
        compare(dialog.applied, 1);
        dialog.flatFooterButtons = true;
        verify(apply.flat);
    }

    function test_escapeAndFocus() {
        const window = createTemporaryObject(focusFixture, testCase);
        activate();
        const dialog = window.dialog;
        activate(window.opener);
        keyClick(Qt.Key_Space);
        tryCompare(dialog, "opened", true);
        // Focus moved to the first control of the content.
        activate();
        tryVerify(() => window.field.activeFocus);
        activate(window.field);
        keyClick(Qt.Key_A);
        compare(window.field.text, "a");
        rejectedSpy.target = dialog;
        rejectedSpy.clear();
        activate();
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);
        // And back to where it was.
        activate();
        tryVerify(() => window.opener.activeFocus);
        verify(!window.field.activeFocus);
    }

    // The window going away while a dialog is open takes the dialog along quietly.
    function test_windowGoesAway() {
        const window = createWindow(900, 700, 200, 100);
        const dialog = window.dialog;
        openDialog(dialog);
        window.destroy();
        wait(50);
        verify(true);
    }

    function test_menuDialog_data() {
        return [
            { tag: "mouse", byKey: false, expected: "save" },
            { tag: "keyboard", byKey: true, expected: "save" },
        ];
    }

    function test_menuDialog(data) {
        activate();
        const dialog = createTemporaryObject(menuDialog, testCase);
        openDialog(dialog);
        const copy = findText(dialog.contentItem, "Copy");
        const save = findText(dialog.contentItem, "Save");
        verify(copy && save);
        verify(!findText(dialog.contentItem, "Invisible").visible);
        compare(save.Accessible.role, Accessible.MenuItem);
        verify(save.height >= Q.Units.gridUnit * 2);
        if (data.byKey) {
            activate(copy);
            keyClick(Qt.Key_Down);
            verify(save.activeFocus);
            keyClick(Qt.Key_Return);
        } else {
            mouseClick(save);
        }
        compare(dialog.chosen, data.expected);
        tryCompare(dialog, "visible", false);
    }

    function test_promptDialog_data() {
        return [
            { tag: "default", type: Q.PromptDialog.Default, icon: false },
            { tag: "information", type: Q.PromptDialog.Information, icon: true },
            { tag: "warning", type: Q.PromptDialog.Warning, icon: true },
            { tag: "error", type: Q.PromptDialog.Error, icon: true },
        ];
    }

    function test_promptDialog(data) {
        const plain = createTemporaryObject(promptDialog, testCase);
        const dialog = createTemporaryObject(promptDialog, testCase, { dialogType: data.type });
        openDialog(dialog);
        verify(findText(dialog.contentItem, "It cannot be undone.").visible);
        verify(findText(dialog.contentItem, "Do not ask again").visible);
        verify(dialog.standardButton(QQC2.Dialog.Ok) && dialog.standardButton(QQC2.Dialog.Cancel));
        const icons = [];
        const collect = item => {
            if (item.isMask !== undefined && item.source !== undefined)
                icons.push(item);
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i]);
        };
        collect(dialog.contentItem);
        compare(icons.length, 1);
        compare(icons[0].visible, data.icon);
        // Typed dialogs are tinted with their colour, the default one is not.
        plain.open();
        tryCompare(plain, "opened", true);
        if (data.icon)
            verify(!Qt.colorEqual(dialog.background.color, plain.background.color));
        else
            verify(Qt.colorEqual(dialog.background.color, plain.background.color));
        fuzzyCompare(plain.background.color.r, plain.background.Q.Theme.backgroundColor.r, 0.01);
        if (data.type === Q.PromptDialog.Error)
            verify(Qt.colorEqual(icons[0].color, dialog.background.Q.Theme.negativeTextColor));
    }
}
