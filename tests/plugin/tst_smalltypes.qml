import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q
import org.vesk.quillora.private 2.6 as P

TestCase {
    id: testCase
    name: "SmallTypes"
    width: 200
    height: 200
    visible: true
    when: windowShown

    QtObject { id: withHint; property int displayHint: Q.DisplayHint.KeepVisible | Q.DisplayHint.IconOnly }
    QtObject { id: withHiddenHint; property int displayHint: Q.DisplayHint.AlwaysHide }
    QtObject { id: withoutHint; property int hint: Q.DisplayHint.IconOnly }

    TextInput { id: source; text: "from the probe" }
    TextInput { id: target }

    function test_enums_data() {
        return [
            { tag: "Status.Auto", value: Q.ApplicationHeaderStyle.Auto, expected: 0 },
            { tag: "Status.Breadcrumb", value: Q.ApplicationHeaderStyle.Breadcrumb, expected: 1 },
            { tag: "Status.Titles", value: Q.ApplicationHeaderStyle.Titles, expected: 2 },
            { tag: "Status.TabBar", value: Q.ApplicationHeaderStyle.TabBar, expected: 3 },
            { tag: "Status.ToolBar", value: Q.ApplicationHeaderStyle.ToolBar, expected: 4 },
            { tag: "Status.None", value: Q.ApplicationHeaderStyle.None, expected: 5 },
            { tag: "NoNavigationButtons", value: Q.ApplicationHeaderStyle.NoNavigationButtons, expected: 0 },
            { tag: "ShowBackButton", value: Q.ApplicationHeaderStyle.ShowBackButton, expected: 1 },
            { tag: "ShowForwardButton", value: Q.ApplicationHeaderStyle.ShowForwardButton, expected: 2 },
            { tag: "Information", value: Q.MessageType.Information, expected: 0 },
            { tag: "Positive", value: Q.MessageType.Positive, expected: 1 },
            { tag: "Warning", value: Q.MessageType.Warning, expected: 2 },
            { tag: "Error", value: Q.MessageType.Error, expected: 3 },
            { tag: "NoPreference", value: Q.DisplayHint.NoPreference, expected: 0 },
            { tag: "IconOnly", value: Q.DisplayHint.IconOnly, expected: 1 },
            { tag: "KeepVisible", value: Q.DisplayHint.KeepVisible, expected: 2 },
            { tag: "AlwaysHide", value: Q.DisplayHint.AlwaysHide, expected: 4 },
            { tag: "HideChildIndicator", value: Q.DisplayHint.HideChildIndicator, expected: 8 },
        ];
    }

    function test_enums(data) {
        compare(data.value, data.expected);
    }

    function test_uncreatable_data() {
        return [
            { tag: "ApplicationHeaderStyle", version: "2.0", message: "Cannot create objects of type ApplicationHeaderStyle" },
            { tag: "MessageType", version: "2.4", message: "Cannot create objects of type MessageType" },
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

    function test_displayHintSetValues_data() {
        const H = Q.DisplayHint;
        return [
            { tag: "keep visible overrides always hide", values: H.KeepVisible | H.AlwaysHide, hint: H.AlwaysHide, expected: false },
            { tag: "keep visible asked with always hide", values: H.KeepVisible | H.AlwaysHide, hint: H.KeepVisible, expected: true },
            { tag: "always hide alone", values: H.AlwaysHide, hint: H.AlwaysHide, expected: true },
            { tag: "always hide with icon only", values: H.AlwaysHide | H.IconOnly, hint: H.AlwaysHide, expected: true },
            { tag: "icon only set", values: H.IconOnly | H.HideChildIndicator, hint: H.IconOnly, expected: true },
            { tag: "child indicator set", values: H.IconOnly | H.HideChildIndicator, hint: H.HideChildIndicator, expected: true },
            { tag: "not set", values: H.IconOnly, hint: H.KeepVisible, expected: false },
            { tag: "no values", values: H.NoPreference, hint: H.IconOnly, expected: false },
            { tag: "no preference, all values", values: 15, hint: H.NoPreference, expected: false },
            { tag: "no preference, no values", values: 0, hint: H.NoPreference, expected: false },
        ];
    }

    function test_displayHintSetValues(data) {
        compare(Q.DisplayHint.displayHintSet(data.values, data.hint), data.expected);
    }

    function test_displayHintSetObject_data() {
        const H = Q.DisplayHint;
        return [
            { tag: "property has the hint", object: withHint, hint: H.IconOnly, expected: true },
            { tag: "property lacks the hint", object: withHint, hint: H.HideChildIndicator, expected: false },
            { tag: "keep visible wins", object: withHint, hint: H.KeepVisible, expected: true },
            { tag: "always hide on its own", object: withHiddenHint, hint: H.AlwaysHide, expected: true },
            { tag: "no displayHint property", object: withoutHint, hint: H.IconOnly, expected: false },
            { tag: "no displayHint property, no preference", object: withoutHint, hint: H.NoPreference, expected: false },
            { tag: "null object", object: null, hint: H.IconOnly, expected: false },
        ];
    }

    function test_displayHintSetObject(data) {
        compare(Q.DisplayHint.displayHintSet(data.object, data.hint), data.expected);
    }

    // The check through the object follows later changes of its property.
    function test_displayHintSetFollowsObject() {
        const action = createTemporaryQmlObject("import QtQml 2.15; QtObject { property int displayHint: 0 }", testCase);
        verify(!Q.DisplayHint.displayHintSet(action, Q.DisplayHint.AlwaysHide));
        action.displayHint = Q.DisplayHint.AlwaysHide;
        verify(Q.DisplayHint.displayHintSet(action, Q.DisplayHint.AlwaysHide));
        action.displayHint = Q.DisplayHint.AlwaysHide | Q.DisplayHint.KeepVisible;
        verify(!Q.DisplayHint.displayHintSet(action, Q.DisplayHint.AlwaysHide));
    }

    function test_copyToClipboard() {
        // The platform must have a working clipboard at all: try it with plain Qt first.
        source.selectAll();
        source.copy();
        target.text = "";
        target.paste();
        if (target.text !== "from the probe")
            skip("no usable clipboard on this platform");

        P.CopyHelperPrivate.copyTextToClipboard("copied by the helper");
        target.text = "";
        target.paste();
        compare(target.text, "copied by the helper");
    }
}
