import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.12 as Q

// Pixels of ShadowedRectangle on the OpenGL scene graph, sampled from the rendered window.
// A 100×100 item sits at (50, 50) on white unless a test places it elsewhere.
TestCase {
    id: testCase
    name: "ShadowedRectangle"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        z: -1
        color: "white"
    }

    Component {
        id: rectangleComponent
        Q.ShadowedRectangle {
            x: 50
            y: 50
            width: 100
            height: 100
            color: "blue"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    QtObject {
        id: colorHelper
        property color value
    }

    function init() {
        if (testCase.GraphicsInfo.api !== GraphicsInfo.OpenGL) {
            skip("The distance-field shaders need OpenGL")
        }
    }

    function make(properties) {
        var item = createTemporaryObject(rectangleComponent, testCase, properties)
        verify(item)
        return item
    }

    // The largest difference of a channel, in 0..255.
    function distance(actual, expected) {
        return Math.round(255 * Math.max(Math.abs(actual.r - expected.r), Math.abs(actual.g - expected.g),
                                         Math.abs(actual.b - expected.b)))
    }

    function comparePixel(image, x, y, expected, tolerance, what) {
        var actual = image.pixel(x, y)
        colorHelper.value = expected
        var wanted = colorHelper.value
        verify(distance(actual, wanted) <= tolerance,
               what + ": pixel (" + x + ", " + y + ") is " + actual + ", expected " + wanted)
    }

    function test_fill() {
        make({ radius: 20 })
        comparePixel(grabImage(testCase), 100, 100, "blue", 1, "middle")
    }

    function test_corners_data() {
        // Item (2, 2) from each corner: outside a radius of 20, inside a square corner.
        var topLeft = [52, 52], topRight = [147, 52], bottomLeft = [52, 147], bottomRight = [147, 147]
        return [
            { tag: "radius 20", radius: 20, corners: {}, filled: [], background: [topLeft, topRight, bottomLeft, bottomRight] },
            { tag: "radius 0", radius: 0, corners: {}, filled: [topLeft, topRight, bottomLeft, bottomRight], background: [] },
            { tag: "only top-left square", radius: 20, corners: { topLeftRadius: 0 }, filled: [topLeft],
              background: [topRight, bottomLeft, bottomRight] },
            { tag: "each corner set", radius: 0,
              corners: { topLeftRadius: 0, topRightRadius: 20, bottomLeftRadius: 30, bottomRightRadius: 0 },
              filled: [topLeft, bottomRight], background: [topRight, bottomLeft] },
        ]
    }
    function test_corners(data) {
        var item = make({ radius: data.radius })
        for (var name in data.corners) {
            item.corners[name] = data.corners[name]
        }
        var image = grabImage(testCase)
        data.filled.forEach(function(p) { comparePixel(image, p[0], p[1], "blue", 1, "square corner") })
        data.background.forEach(function(p) { comparePixel(image, p[0], p[1], "white", 1, "outside a rounded corner") })
        // The edge between corners is always filled.
        comparePixel(image, 100, 52, "blue", 1, "top edge")
    }

    function test_border_data() {
        return [
            { tag: "0.5", width: 0.5, bordered: true },
            { tag: "2", width: 2, bordered: true },
            { tag: "1e-13 is none", width: 1e-13, bordered: false },
        ]
    }
    function test_border(data) {
        make({ "border.width": data.width, "border.color": "red" })
        var image = grabImage(testCase)
        // The item's first column: red only from a border, blue or blended with white otherwise.
        var edge = image.pixel(50, 100)
        if (data.bordered) {
            verify(edge.r > 0.25, "border at the edge: " + edge)
        } else {
            verify(edge.r < 0.1, "no border at the edge: " + edge)
        }
        comparePixel(image, 100, 100, "blue", 1, "middle")
    }

    function test_thickBorder() {
        make({ "border.width": 10, "border.color": "red", radius: 0 })
        var image = grabImage(testCase)
        comparePixel(image, 54, 100, "red", 1, "inside the border")
        comparePixel(image, 66, 100, "blue", 1, "inside the fill")
    }

    function test_shadow_data() {
        return [
            { tag: "around", size: 10, xOffset: 0, right: "dark", left: "dark" },
            { tag: "moved right", size: 10, xOffset: 8, right: "darker", left: "none" },
            { tag: "size 0, opaque colour", size: 0, xOffset: 8, right: "none", left: "none" },
            { tag: "negative size", size: -10, xOffset: 0, right: "none", left: "none" },
        ]
    }
    function test_shadow(data) {
        make({ "shadow.size": data.size, "shadow.xOffset": data.xOffset, "shadow.color": "black" })
        var image = grabImage(testCase)
        // 3 px outside the right and the left edge, on the vertical middle.
        var right = image.pixel(153, 100).r
        var left = image.pixel(46, 100).r
        var check = function(value, expected, side) {
            if (expected === "none") {
                verify(value > 0.99, "no shadow " + side + ": " + value)
            } else if (expected === "dark") {
                verify(value < 0.9 && value > 0.5, "a soft shadow " + side + ": " + value)
            } else {
                verify(value < 0.3, "a dense shadow " + side + ": " + value)
            }
        }
        check(right, data.right, "right")
        check(left, data.left, "left")
        // Well beyond the shadow's reach.
        comparePixel(image, 190, 100, "white", 1, "far away")
        comparePixel(image, 100, 100, "blue", 1, "middle")
    }

    function test_halfTransparentFill() {
        make({ color: Qt.rgba(1, 0, 0, 0.5) })
        comparePixel(grabImage(testCase), 100, 100, Qt.rgba(1, 0.5, 0.5, 1), 3, "half-transparent red on white")
    }

    function test_lowPower() {
        // A full-quality item beside it, whose shaders must not be reused.
        make({ x: 200, y: 200, width: 50, height: 50, "shadow.size": 5, "border.width": 2 })
        make({ renderType: Q.ShadowedRectangle.LowQuality, radius: 20, "border.width": 4, "border.color": "red",
               "shadow.size": 10, "shadow.color": "black" })
        var image = grabImage(testCase)
        comparePixel(image, 100, 100, "blue", 1, "fill")
        comparePixel(image, 51, 100, "red", 20, "border")
        comparePixel(image, 52, 52, "white", 1, "rounded corner")
        comparePixel(image, 47, 100, "white", 1, "no shadow")
    }

    function test_shadersChosenOnce() {
        make({ x: 200, y: 200, width: 50, height: 50, renderType: Q.ShadowedRectangle.LowQuality })
        var item = make({ "shadow.size": 10, "shadow.color": "black" })
        verify(grabImage(testCase).pixel(153, 100).r < 0.9, "shadow drawn")
        item.renderType = Q.ShadowedRectangle.LowQuality
        verify(grabImage(testCase).pixel(153, 100).r < 0.9, "the node keeps its shaders")
    }

    function test_emptyDrawsNothing_data() {
        return [
            { tag: "zero width", width: 0, height: 100 },
            { tag: "zero height", width: 100, height: 0 },
        ]
    }
    function test_emptyDrawsNothing(data) {
        var item = make({ x: 100, y: 100, width: data.width, height: data.height, radius: 10, "border.width": 3,
                          "border.color": "red", "shadow.size": 20, "shadow.color": "black" })
        var image = grabImage(testCase)
        for (var x = 60; x <= 240; x += 10) {
            for (var y = 60; y <= 240; y += 10) {
                comparePixel(image, x, y, "white", 0, "nothing drawn")
            }
        }
        // And it draws again once it has a size.
        item.width = item.height = 50
        comparePixel(grabImage(testCase), 125, 125, "blue", 1, "resized")
    }

    function test_softwareRenderType() {
        var item = make({ renderType: Q.ShadowedRectangle.Software, radius: 10, "border.width": 2, "border.color": "red",
                          "shadow.size": 10, "shadow.color": "black" })
        verify(item.softwareRendering)
        compare(item.children.length, 1)
        verify(item.children[0].toString().indexOf("PaintedRectangleItem") === 0, item.children[0].toString())
        var image = grabImage(testCase)
        comparePixel(image, 100, 100, "blue", 1, "painted fill")
        comparePixel(image, 50, 100, "red", 1, "painted border")
        comparePixel(image, 47, 100, "white", 1, "no shadow")
    }

    function test_notifications_data() {
        return [
            { tag: "radius", property: "radius", signal: "radiusChanged", value: 5 },
            { tag: "color", property: "color", signal: "colorChanged", value: "red" },
            { tag: "renderType", property: "renderType", signal: "renderTypeChanged", value: Q.ShadowedRectangle.HighQuality },
        ]
    }
    function test_notifications(data) {
        var item = make({})
        var spy = createTemporaryObject(spyComponent, testCase, { target: item, signalName: data.signal })
        item[data.property] = data.value
        compare(spy.count, 1)
        item[data.property] = data.value
        compare(spy.count, 1)
    }

    function test_groupsNotify_data() {
        return [
            { tag: "border.width", group: "border", property: "width", value: 2 },
            { tag: "border.color", group: "border", property: "color", value: "red" },
            { tag: "shadow.size", group: "shadow", property: "size", value: 4 },
            { tag: "shadow.xOffset", group: "shadow", property: "xOffset", value: 1 },
            { tag: "shadow.yOffset", group: "shadow", property: "yOffset", value: 1 },
            { tag: "shadow.color", group: "shadow", property: "color", value: "red" },
            { tag: "corners.topLeftRadius", group: "corners", property: "topLeftRadius", value: 3 },
            { tag: "corners.topRightRadius", group: "corners", property: "topRightRadius", value: 3 },
            { tag: "corners.bottomLeftRadius", group: "corners", property: "bottomLeftRadius", value: 3 },
            { tag: "corners.bottomRightRadius", group: "corners", property: "bottomRightRadius", value: 3 },
        ]
    }
    function test_groupsNotify(data) {
        var item = make({})
        var spy = createTemporaryObject(spyComponent, testCase, { target: item[data.group], signalName: "changed" })
        item[data.group][data.property] = data.value
        compare(spy.count, 1)
        item[data.group][data.property] = data.value
        compare(spy.count, 1)
    }

    function test_defaults() {
        var item = make({})
        compare(item.radius, 0)
        compare(item.renderType, Q.ShadowedRectangle.Auto)
        compare(item.softwareRendering, false)
        compare(item.border.width, 0)
        verify(Qt.colorEqual(item.border.color, "black"))
        compare(item.shadow.size, 0)
        verify(Qt.colorEqual(item.shadow.color, "black"))
        compare(item.corners.topLeftRadius, -1)
        compare(item.corners.bottomRightRadius, -1)
        compare(item.children.length, 0)
        verify(Qt.colorEqual(createTemporaryQmlObject("import org.vesk.quillora 2.12; ShadowedRectangle {}", testCase).color,
                             "white"))
    }

    function test_groupsAreUncreatable_data() {
        return [{ tag: "BorderGroup" }, { tag: "ShadowGroup" }, { tag: "CornersGroup" }]
    }
    function test_groupsAreUncreatable(data) {
        var message = ""
        try {
            Qt.createQmlObject("import org.vesk.quillora 2.12; " + data.tag + " {}", testCase)
        } catch (e) {
            message = e.qmlErrors.map(function(error) { return error.message }).join("; ")
        }
        compare(message, "Used as grouped property")
    }
}
