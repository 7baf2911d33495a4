import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "Basics"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: separatorComponent; Q.Separator {} }
    Component { id: labelComponent; Q.Label { text: "Some text" } }
    Component { id: headingComponent; Q.Heading { text: "Title" } }
    Component { id: actionComponent; Q.Action { text: "Open"; Q.Action { text: "Child" } } }
    Component {
        id: complementaryArea
        Item {
            property alias label: areaLabel
            property alias heading: areaHeading
            property alias separator: areaSeparator
            Q.Theme.inherit: false
            Q.Theme.colorSet: Q.Theme.Complementary
            Q.Label { id: areaLabel; text: "On a dark area" }
            Q.Heading { id: areaHeading; text: "Dark title" }
            Q.Separator { id: areaSeparator }
        }
    }

    QtObject { id: colorProbe; property color value }

    function fuzzyCompareColor(actual, expected, message) {
        colorProbe.value = expected;
        const e = colorProbe.value;
        for (const channel of ["r", "g", "b", "a"])
            verify(Math.abs(actual[channel] - e[channel]) <= 1.5 / 255,
                   message + ": " + actual + " is not " + expected);
    }

    function test_separator() {
        const separator = createTemporaryObject(separatorComponent, testCase);
        verify(separator);
        compare(separator.implicitWidth, 1);
        compare(separator.implicitHeight, 1);
        // 20 % of the window's text colour over its background.
        fuzzyCompareColor(separator.color, "#c9cbcd", "normal weight");
        separator.weight = Q.Separator.Weight.Light;
        fuzzyCompareColor(separator.color, "#dcdddf", "light weight");
    }

    // The text components follow the theme of the area they sit in.
    function test_themeColors() {
        const area = createTemporaryObject(complementaryArea, testCase);
        verify(area);
        compare(area.label.color, "#eff0f1");
        compare(area.heading.color, "#eff0f1");
        // 20 % of #eff0f1 over #31363b.
        fuzzyCompareColor(area.separator.color, "#575b5f", "complementary separator");

        const label = createTemporaryObject(labelComponent, testCase);
        compare(label.color, "#31363b");
        label.enabled = false;
        compare(label.color, "#9931363b");
    }

    function test_label() {
        const label = createTemporaryObject(labelComponent, testCase);
        verify(label);
        compare(label.text, "Some text");
        verify(label.implicitWidth > 0);
    }

    function test_heading_data() {
        return [
            { tag: "level 1", level: 1 },
            { tag: "level 3", level: 3 },
            { tag: "level 5", level: 5 },
        ];
    }

    function test_heading(data) {
        const body = createTemporaryObject(labelComponent, testCase);
        const heading = createTemporaryObject(headingComponent, testCase, { level: data.level });
        verify(heading);
        if (data.level < 5)
            verify(heading.font.pointSize > body.font.pointSize);
        else
            compare(heading.font.pointSize, body.font.pointSize);
    }

    function test_headingLevelsShrink() {
        let previous = Infinity;
        for (let level = 1; level <= 5; ++level) {
            const heading = createTemporaryObject(headingComponent, testCase, { level: level });
            verify(heading.font.pointSize < previous, "level " + level);
            previous = heading.font.pointSize;
        }
    }

    function test_action() {
        const action = createTemporaryObject(actionComponent, testCase);
        verify(action);
        compare(action.text, "Open");
        compare(action.visible, true);
        compare(action.children.length, 1);
        compare(action.children[0].parent, action);
        action.iconName = "go-next";
        compare(action.icon.name, "go-next");
        let triggered = 0;
        action.triggered.connect(function() { ++triggered; });
        action.trigger();
        compare(triggered, 1);
    }
}
