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

    function test_separator() {
        const separator = createTemporaryObject(separatorComponent, testCase);
        verify(separator);
        compare(separator.implicitWidth, 1);
        compare(separator.implicitHeight, 1);
        verify(separator.color.a > 0);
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
