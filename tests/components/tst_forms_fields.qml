import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "Fields"
    width: 500
    height: 300
    visible: true
    when: windowShown

    Component {
        id: actionField
        Q.ActionTextField {
            id: field
            property alias lead: leadAction
            property alias trail: trailAction
            property alias other: otherAction
            property int leadCount: 0
            property int trailCount: 0
            width: 300
            focusSequence: "Ctrl+K"
            leftActions: Q.Action { id: leadAction; icon.name: "go-home"; text: "Home"; onTriggered: ++field.leadCount }
            rightActions: [
                Q.Action { id: trailAction; icon.name: "edit-copy"; text: "Copy"; onTriggered: ++field.trailCount },
                Q.Action { id: otherAction; icon.name: "edit-delete"; text: "Delete" }
            ]
        }
    }
    Component {
        id: searchField
        Q.SearchField {
            width: 300
        }
    }
    Component {
        id: passwordField
        Q.PasswordField {
            width: 300
        }
    }
    Component {
        id: plainField
        Q.ActionTextField { width: 300 }
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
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

    // The buttons a field shows for its actions, in their order on screen.
    function actionButtons(field) {
        const buttons = [];
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.action !== undefined && child.display !== undefined)
                    buttons.push(child);
                else
                    collect(child);
            }
        };
        collect(field);
        return buttons;
    }

    function buttonFor(field, action) {
        return actionButtons(field).find(b => b.action === action);
    }

    function test_actionsInsideField() {
        const field = createTemporaryObject(actionField, testCase);
        const plain = createTemporaryObject(plainField, testCase, { y: 150 });
        waitForRendering(field);
        const lead = buttonFor(field, field.lead);
        const trail = buttonFor(field, field.trail);
        const other = buttonFor(field, field.other);
        verify(lead && trail && other);
        // Inside the field, the leading one at the left, the trailing ones at the right,
        // and the text between them.
        const x = button => button.mapToItem(field, 0, 0).x;
        verify(x(lead) >= 0 && x(other) + other.width <= field.width);
        verify(x(lead) + lead.width <= field.leftPadding);
        verify(x(trail) >= field.width - field.rightPadding);
        verify(x(trail) < x(other));
        verify(field.leftPadding > plain.leftPadding);
        compare(lead.Accessible.role, Accessible.Button);
        compare(lead.Accessible.name, "Home");

        mouseClick(trail);
        compare(field.trailCount, 1);
        mouseClick(lead);
        compare(field.leadCount, 1);
        compare(field.leadCount, 1);
        // Buttons take the keyboard focus from Tab only, not from a click in the field.
        compare(trail.focusPolicy, Qt.TabFocus);
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    // Each action button is a target of at least 24x24 pixels that the field holds whole: a
    // click near its far corner still triggers it.
    function test_actionTargets_data() {
        return [
            { tag: "action field, leading", component: actionField, index: 0, text: "" },
            { tag: "action field, trailing", component: actionField, index: 2, text: "" },
            { tag: "search field, search", component: searchField, index: 0, text: "" },
            { tag: "search field, clear", component: searchField, index: 1, text: "typed" },
            { tag: "password field, reveal", component: passwordField, index: 0, text: "" },
        ];
    }

    function test_actionTargets(data) {
        const field = createTemporaryObject(data.component, testCase, { text: data.text });
        waitForRendering(field);
        const button = actionButtons(field)[data.index];
        verify(button && button.visible);
        verify(button.width >= 24 && button.height >= 24, "a button of " + button.width + "x" + button.height);
        const place = button.mapToItem(field, 0, 0);
        verify(place.x >= 0 && place.x + button.width <= field.width, "inside the field across, at " + place.x);
        verify(place.y >= 0 && place.y + button.height <= field.height,
               "inside the field up and down: " + place.y + "+" + button.height + " in " + field.height);
        triggeredSpy.target = button.action;
        triggeredSpy.clear();
        mouseClick(button, button.width - 1, button.height - 1);
        compare(triggeredSpy.count, 1);
    }

    function test_actionVisibility() {
        const field = createTemporaryObject(actionField, testCase);
        const plain = createTemporaryObject(plainField, testCase, { y: 150 });
        waitForRendering(field);
        const right = field.rightPadding;
        const other = buttonFor(field, field.other);
        field.other.visible = false;
        waitForRendering(field);
        verify(!other.visible);
        verify(field.rightPadding < right);
        // The copy button moves to the trailing edge.
        const trail = buttonFor(field, field.trail);
        verify(trail.mapToItem(field, 0, 0).x > field.width - field.rightPadding);
        field.trail.visible = false;
        field.lead.visible = false;
        waitForRendering(field);
        compare(field.rightPadding, plain.rightPadding);
        compare(field.leftPadding, plain.leftPadding);
        field.other.visible = true;
        waitForRendering(field);
        verify(field.rightPadding > plain.rightPadding && field.rightPadding < right);
    }

    function test_actionsMirrored() {
        const field = createTemporaryObject(actionField, testCase);
        field.LayoutMirroring.enabled = true;
        field.LayoutMirroring.childrenInherit = true;
        waitForRendering(field);
        const lead = buttonFor(field, field.lead);
        verify(lead.mapToItem(field, 0, 0).x >= field.width - field.rightPadding);
        verify(buttonFor(field, field.other).mapToItem(field, 0, 0).x < field.leftPadding);
    }

    function test_focusSequence() {
        const field = createTemporaryObject(actionField, testCase);
        const other = createTemporaryObject(plainField, testCase, { y: 100 });
        activate(other);
        verify(!field.activeFocus);
        keySequence("Ctrl+K");
        verify(field.activeFocus);
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c);
    }

    function test_search_data() {
        return [
            { tag: "accept while typing", autoAccept: true, delay: false, afterTyping: 3, afterPause: 3, afterEnter: 4 },
            { tag: "debounced", autoAccept: true, delay: true, afterTyping: 0, afterPause: 1, afterEnter: 2 },
            { tag: "on Enter only", autoAccept: false, delay: false, afterTyping: 0, afterPause: 0, afterEnter: 1 },
            { tag: "on Enter only, delay ignored", autoAccept: false, delay: true, afterTyping: 0, afterPause: 0, afterEnter: 1 },
        ];
    }

    function test_search(data) {
        const field = createTemporaryObject(searchField, testCase, { autoAccept: data.autoAccept, delaySearch: data.delay });
        acceptedSpy.target = field;
        acceptedSpy.clear();
        compare(field.placeholderText, "Search…");
        activate(field);
        typeText("abc");
        compare(acceptedSpy.count, data.afterTyping);
        wait(field.searchFieldTimer.interval + 100);
        compare(acceptedSpy.count, data.afterPause);
        compare(field.text, "abc");
        // Typing and Enter before the pause ends searches once, at once.
        activate(field);
        keyClick("d");
        keyClick(Qt.Key_Return);
        compare(acceptedSpy.count, data.afterEnter + (data.autoAccept && !data.delay ? 1 : 0));
        const count = acceptedSpy.count;
        wait(field.searchFieldTimer.interval + 100);
        compare(acceptedSpy.count, count);
    }

    function test_searchClear_data() {
        return [
            { tag: "clear button", byKey: false, delay: false },
            { tag: "clear button, debounced", byKey: false, delay: true },
            { tag: "Escape", byKey: true, delay: true },
        ];
    }

    function test_searchClear(data) {
        activate();
        const field = createTemporaryObject(searchField, testCase, { delaySearch: data.delay });
        waitForRendering(field);
        const clear = actionButtons(field).find(b => b.text === "Clear search");
        verify(clear);
        verify(!clear.visible);
        activate(field);
        typeText("xy");
        wait(field.searchFieldTimer.interval + 100);
        verify(clear.visible);
        acceptedSpy.target = field;
        acceptedSpy.clear();
        activate(field);
        if (data.byKey)
            keyClick(Qt.Key_Escape);
        else
            mouseClick(clear);
        compare(field.text, "");
        // One search for the empty text, at once, and none later.
        compare(acceptedSpy.count, 1);
        verify(field.activeFocus);
        wait(field.searchFieldTimer.interval + 100);
        compare(acceptedSpy.count, 1);
        verify(!clear.visible);
    }

    function test_searchIconSearches() {
        activate();
        const field = createTemporaryObject(searchField, testCase, { autoAccept: false });
        waitForRendering(field);
        acceptedSpy.target = field;
        acceptedSpy.clear();
        const search = actionButtons(field).find(b => b.text === "Search");
        verify(search.visible);
        mouseClick(search);
        compare(acceptedSpy.count, 1);
        // Escape in an empty field is left to the window (a dialog closes on it).
        activate(field);
        keyClick(Qt.Key_Escape);
        compare(acceptedSpy.count, 1);
    }

    function test_passwordReveal() {
        activate();
        const field = createTemporaryObject(passwordField, testCase);
        waitForRendering(field);
        activate(field);
        typeText("secret");
        compare(field.echoMode, TextInput.Password);
        verify(field.displayText !== "secret");
        const reveal = actionButtons(field)[0];
        compare(reveal.Accessible.name, "Show password");
        mouseClick(reveal);
        compare(field.showPassword, true);
        compare(field.echoMode, TextInput.Normal);
        compare(field.displayText, "secret");
        compare(reveal.Accessible.name, "Hide password");
        mouseClick(reveal);
        compare(field.echoMode, TextInput.Password);
        field.showPassword = true;
        compare(field.displayText, "secret");
    }
}
