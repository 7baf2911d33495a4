import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.14 as Q
import org.vesk.quillora.private 2.14 as P

// The singletons and the avatar group as an application reaches them; the rules themselves
// are tested natively.
TestCase {
    id: testCase
    name: "ColorsAndNames"

    P.AvatarGroup { id: group }
    QtObject { id: someAction; property string text: "open" }
    SignalSpy { id: mainSpy; target: group; signalName: "mainActionChanged" }
    SignalSpy { id: secondarySpy; target: group; signalName: "secondaryActionChanged" }

    function test_brightnessEnum() {
        compare(Q.ColorUtils.Dark, 0);
        compare(Q.ColorUtils.Light, 1);
        compare(Q.ColorUtils.brightnessForColor("white"), Q.ColorUtils.Light);
        compare(Q.ColorUtils.brightnessForColor("#04c26d"), Q.ColorUtils.Dark);
    }

    function test_scriptAdjustments_data() {
        return [
            { tag: "adjust red", op: "adjustColor", color: "#646464", adjustments: { red: 20 }, expected: "#786464" },
            { tag: "adjust alpha", op: "adjustColor", color: "#0a141e", adjustments: { alpha: 128 }, expected: "#800a141e" },
            { tag: "adjust string ignored", op: "adjustColor", color: "#0a141e", adjustments: { red: "20" }, expected: "#0a141e" },
            { tag: "scale red up", op: "scaleColor", color: "#0a141e", adjustments: { red: 100 }, expected: "#ff141e" },
            { tag: "scale red down", op: "scaleColor", color: "#c9141e", adjustments: { red: -50 }, expected: "#64141e" },
        ];
    }

    function test_scriptAdjustments(data) {
        const result = Q.ColorUtils[data.op](data.color, data.adjustments);
        compare(result.toString(), data.expected);
    }

    function test_blendAndTint() {
        compare(Q.ColorUtils.alphaBlend(Qt.rgba(1, 0, 0, 128 / 255), "blue").toString(), "#80007f");
        compare(Q.ColorUtils.tintWithAlpha("#102030", "red", 0).toString(), "#102030");
        compare(Q.ColorUtils.linearInterpolation("transparent", "white", 0.5).toString(), "#7fffffff");
        verify(Q.ColorUtils.chroma("#808080") < 0.01);
        fuzzyCompare(Q.ColorUtils.grayForColor("white"), 1.0, 1e-9);
    }

    function test_names_data() {
        return [
            { tag: "two words", name: "ab cd", initials: "AC", unsuitable: false },
            { tag: "accent", name: "Émile", initials: "E", unsuitable: false },
            { tag: "Hangul", name: "김민수", initials: "김", unsuitable: false },
            { tag: "number", name: "3.14", initials: "3", unsuitable: true },
            { tag: "Cyrillic", name: "Иван", initials: "И", unsuitable: true },
            { tag: "empty", name: "", initials: "", unsuitable: true },
        ];
    }

    function test_names(data) {
        compare(Q.NameUtils.initialsFromString(data.name), data.initials);
        compare(Q.NameUtils.isStringUnsuitableForInitials(data.name), data.unsuitable);
    }

    function test_nameColours() {
        // No Qt Quick Controls style is set in the test run: the default list.
        compare(Q.NameUtils.colorsFromString("abc").toString(), "#3dd425");
        compare(Q.NameUtils.colorsFromString("Ann Smith"), Q.NameUtils.colorsFromString("Ann Smith"));
    }

    function test_avatarGroup() {
        mainSpy.clear();
        secondarySpy.clear();
        compare(group.main, undefined);
        group.main = someAction;
        compare(mainSpy.count, 1);
        group.main = someAction;
        compare(mainSpy.count, 1);
        group.secondary = "call";
        group.secondary = "call";
        compare(secondarySpy.count, 1);
        compare(mainSpy.count, 1);
        group.main = undefined;
        compare(mainSpy.count, 2);
        compare(group.main, undefined);
    }
}
