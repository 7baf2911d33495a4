import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.0 as Old
import org.vesk.quillora 2.2 as Q

TestCase {
    id: testCase
    name: "Theme"
    width: 200
    height: 200
    visible: true
    when: windowShown

    // Only the child reads its theme, so it owns its record and shows its colour set.
    Component {
        id: loneChild
        Item {
            property alias child: child
            Item {
                id: child
                Q.Theme.colorSet: Q.Theme.View
                readonly property color background: Q.Theme.backgroundColor
            }
        }
    }

    // Both read their themes: the child shares the parent's record unless it stops inheriting.
    Component {
        id: themedPair
        Item {
            property alias child: child
            readonly property color text: Q.Theme.textColor
            Item {
                id: child
                Q.Theme.colorSet: Q.Theme.View
                readonly property color background: Q.Theme.backgroundColor
            }
        }
    }

    Component {
        id: customText
        Item {
            Q.Theme.textColor: "#ff0000"
            readonly property color text: Q.Theme.textColor
        }
    }

    // Two items that own their records.
    Component {
        id: twoOwners
        Item {
            property alias first: first
            property alias second: second
            Item {
                id: first
                readonly property color text: Q.Theme.textColor
            }
            Item {
                id: second
                readonly property color text: Q.Theme.textColor
            }
        }
    }

    // Work queued with Qt.callLater between two theme changes runs between their
    // notifications, as it would between two queued calls.
    function test_callLaterBetweenThemeChanges() {
        const item = createTemporaryObject(twoOwners, testCase);
        for (let i = 0; i < 3; ++i)
            wait(0);
        let log = [];
        item.first.Q.Theme.colorsChanged.connect(() => log.push("first"));
        item.second.Q.Theme.colorsChanged.connect(() => log.push("second"));

        item.first.Q.Theme.textColor = "#ff0000";
        Qt.callLater(() => log.push("callLater"));
        item.second.Q.Theme.textColor = "#0000ff";
        compare(log, []);
        tryVerify(() => log.length === 3);
        compare(log, ["first", "callLater", "second"]);
        compare(item.first.text, "#ff0000");
        compare(item.second.text, "#0000ff");
    }

    function test_attachedTheme() {
        const item = createTemporaryObject(themedPair, testCase);
        compare(item.text, "#31363b");
        compare(item.Q.Theme.colorSet, Q.Theme.Window);
        compare(item.Q.Theme.viewBackgroundColor, undefined);
    }

    function test_colorSet_data() {
        return [
            { tag: "owning child", component: loneChild, inherit: true, expected: "#fcfcfc" },
            { tag: "inheriting child", component: themedPair, inherit: true, expected: "#eff0f1" },
            { tag: "child that stops inheriting", component: themedPair, inherit: false, expected: "#fcfcfc" },
        ];
    }

    function test_colorSet(data) {
        const item = createTemporaryObject(data.component, testCase);
        item.child.Q.Theme.inherit = data.inherit;
        // Records settle over the next event-loop turns.
        tryCompare(item.child, "background", data.expected);
        // And stay there once the refreshes are through.
        for (let i = 0; i < 5; ++i)
            wait(0);
        compare(item.child.background, data.expected);
    }

    function test_customColourAndReset() {
        const item = createTemporaryObject(customText, testCase);
        compare(item.text, "#ff0000");
        item.Q.Theme.textColor = undefined;
        // The owner's reset leaves the slot transparent.
        tryCompare(item, "text", "#00000000");
    }

    function test_uncreatable() {
        let message = "";
        try {
            Qt.createQmlObject("import org.vesk.quillora 2.2\nTheme {}", testCase, "uncreatable");
        } catch (error) {
            message = error.qmlErrors[0].message;
        }
        compare(message, "Cannot create objects of type Theme, use it as an attached property");
    }

    function test_definitionType_data() {
        return [
            { tag: "2.15", version: "2.15", created: false },
            { tag: "2.16", version: "2.16", created: true },
        ];
    }

    function test_definitionType(data) {
        let definition = null;
        try {
            definition = createTemporaryQmlObject("import org.vesk.quillora " + data.version
                                                  + "\nBasicThemeDefinition { viewTextColor: \"#010203\" }", testCase);
        } catch (error) {
        }
        compare(definition !== null, data.created);
        if (data.created) {
            compare(definition.viewTextColor, "#010203");
            compare(definition.headerFocusColor, "#93cee9");
        }
    }

    function test_deprecatedSingleton() {
        ignoreWarning("The Theme singleton is deprecated (since 5.39). Import Quillora 2.2 or higher and use the attached property instead.");
        compare(Old.Theme.viewBackgroundColor, "#fcfcfc");
        compare(Old.Theme.textColor, "#31363b");
        // One object per engine, writable like any definition.
        Old.Theme.textColor = "#010203";
        compare(Old.Theme.textColor, "#010203");
    }
}
