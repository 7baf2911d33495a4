import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// An integer outside an enumeration, written to an enumeration property from QML, is ignored
// with a warning: the property keeps its value. A number outside int's range given to
// PageRouter.bringToView is limited to that range.
TestCase {
    id: testCase
    name: "EnumValues"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Item {
        id: themed
        Q.Theme.inherit: false
    }
    Item {
        id: labelled
        Q.MnemonicData.label: "&Open"
    }
    Q.ColumnView {
        id: columnView
        width: 400
        height: 100
    }
    Q.ImageColors {
        id: imageColors
    }
    Q.ShadowedRectangle {
        id: shadowed
        width: 10
        height: 10
    }
    Q.SizeGroup {
        id: sizeGroup
    }
    // Complete enough to lay out: a layout pass may run while a row is being checked.
    Q.ToolBarLayout {
        id: toolBar
        width: 200
        height: 40
        fullDelegate: Item {}
        iconDelegate: Item {}
        moreButton: Item {}
    }

    Component {
        id: routerComponent
        Item {
            property alias router: router
            property alias view: view
            Q.ColumnView {
                id: view
                anchors.fill: parent
                scrollDuration: 0
            }
            Q.PageRouter {
                id: router
                pageStack: view
                initialRoute: "a"
                Q.PageRoute {
                    name: "a"
                    Item {}
                }
                Q.PageRoute {
                    name: "b"
                    Item {}
                }
                Q.PageRoute {
                    name: "c"
                    Item {}
                }
            }
        }
    }

    function targetOf(name) {
        switch (name) {
        case "Theme":
            return themed.Q.Theme;
        case "MnemonicData":
            return labelled.Q.MnemonicData;
        case "ColumnView":
            return columnView;
        case "ImageColors":
            return imageColors;
        case "ShadowedRectangle":
            return shadowed;
        case "SizeGroup":
            return sizeGroup;
        default:
            return toolBar;
        }
    }

    function test_invalidValue_data() {
        var rows = [];
        var properties = [
            // object, property, values outside the enumeration
            ["Theme", "colorSet", [1000, -1, 12]],
            ["Theme", "colorGroup", [1000, -1, 3]],
            ["ColumnView", "columnResizeMode", [1000, -1, 3]],
            ["ImageColors", "fallbackPaletteBrightness", [1000, -1, 2]],
            ["MnemonicData", "controlType", [1000, -1, 5]],
            ["ShadowedRectangle", "renderType", [1000, -1, 4]],
            ["SizeGroup", "mode", [1000, -1, 4]],
            ["ToolBarLayout", "layoutDirection", [1000, -1, 3]],
            ["ToolBarLayout", "heightMode", [1000, -1, 3]],
        ];
        for (var i = 0; i < properties.length; ++i) {
            var values = properties[i][2];
            for (var j = 0; j < values.length; ++j) {
                rows.push({
                    tag: properties[i][0] + "." + properties[i][1] + " = " + values[j],
                    object: properties[i][0],
                    property: properties[i][1],
                    value: values[j]
                });
            }
        }
        return rows;
    }

    function test_invalidValue(data) {
        var target = targetOf(data.object);
        verify(target);
        var before = target[data.property];
        ignoreWarning("Invalid value " + data.value + " for " + data.object + "." + data.property + " ignored.");
        target[data.property] = data.value;
        compare(target[data.property], before);
        // A valid value still goes through.
        var other = before === 0 ? 1 : 0;
        target[data.property] = other;
        compare(target[data.property], other);
        target[data.property] = before;
        compare(target[data.property], before);
    }

    function test_bringToView_data() {
        return [
            {tag: "1e12", value: 1e12, expected: 2},
            {tag: "-1e12", value: -1e12, expected: 2},
            {tag: "infinity", value: Infinity, expected: 2},
            {tag: "NaN, read as 0", value: NaN, expected: 0},
            {tag: "1.7, truncated", value: 1.7, expected: 1},
        ];
    }

    function test_bringToView(data) {
        var holder = createTemporaryObject(routerComponent, testCase, {width: 400, height: 100});
        verify(holder);
        holder.router.pushRoute("b");
        holder.router.pushRoute("c");
        compare(holder.view.count, 3);
        holder.view.currentIndex = 2;
        holder.router.bringToView(data.value);
        compare(holder.view.currentIndex, data.expected);
    }
}
