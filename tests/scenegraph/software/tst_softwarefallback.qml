import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.12 as Q

// ShadowedRectangle on the software scene graph, where a painted child draws it: run with
// QT_QUICK_BACKEND=software. A 100×100 item sits at (50, 50) on white.
TestCase {
    id: testCase
    name: "SoftwareFallback"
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
            border.color: "red"
            shadow.size: 10
            shadow.color: "black"
        }
    }

    Component {
        id: textureComponent
        Q.ShadowedTexture {
            x: 50
            y: 50
            width: 100
            height: 100
            color: "yellow"
            // Not an Image: Qt's software renderer leaks an image texture at exit, which the
            // sanitizer run would report. Any item shows the rule.
            source: Rectangle {
                width: 16
                height: 16
                color: "red"
            }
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
        if (testCase.GraphicsInfo.api !== GraphicsInfo.Software) {
            skip("Needs the software scene graph (QT_QUICK_BACKEND=software)")
        }
        if (grabImage(testCase).width === 0) {
            skip("This platform cannot grab windows") // the offscreen platform, without a display
        }
    }

    function comparePixel(image, x, y, expected, tolerance, what) {
        var actual = image.pixel(x, y)
        colorHelper.value = expected
        var wanted = colorHelper.value
        var distance = Math.round(255 * Math.max(Math.abs(actual.r - wanted.r), Math.abs(actual.g - wanted.g),
                                                 Math.abs(actual.b - wanted.b)))
        verify(distance <= tolerance, what + ": pixel (" + x + ", " + y + ") is " + actual + ", expected " + wanted)
    }

    function fallbackOf(item) {
        var painted = []
        for (var i = 0; i < item.children.length; ++i) {
            if (item.children[i].toString().indexOf("PaintedRectangleItem") === 0) {
                painted.push(item.children[i])
            }
        }
        compare(painted.length, 1)
        return painted[0]
    }

    function test_fallback() {
        var item = createTemporaryObject(rectangleComponent, testCase, { radius: 10 })
        verify(item.softwareRendering)
        var fallback = fallbackOf(item)
        compare(fallback.width, 100)
        compare(fallback.height, 100)
        compare(fallback.z, -99)
        var image = grabImage(testCase)
        comparePixel(image, 100, 100, "blue", 0, "fill")
        comparePixel(image, 51, 51, "white", 0, "rounded corner")
        // No shadow in software.
        comparePixel(image, 153, 100, "white", 0, "outside")
    }

    function test_border_data() {
        return [
            { tag: "1.5 paints 1", width: 1.5, edge: "red", inside: "blue" },
            { tag: "0.9 paints none", width: 0.9, edge: "blue", inside: "blue" },
            { tag: "3 paints 3", width: 3, edge: "red", inside: "red" },
        ]
    }
    function test_border(data) {
        createTemporaryObject(rectangleComponent, testCase, { "border.width": data.width })
        var image = grabImage(testCase)
        comparePixel(image, 50, 100, data.edge, 0, "first column")
        comparePixel(image, 51, 100, data.inside, 0, "second column")
        comparePixel(image, 53, 100, "blue", 0, "fourth column")
    }

    function test_radiusClamped() {
        // 100×60 with radius 500: a half circle of radius 30 at each end. Unclamped, the painter
        // would use elliptic corners of 50 by 30, which leave this pixel empty.
        createTemporaryObject(rectangleComponent, testCase, { width: 100, height: 60, radius: 500 })
        var image = grabImage(testCase)
        comparePixel(image, 70, 54, "blue", 0, "inside the half circle")
        comparePixel(image, 52, 52, "white", 0, "outside the half circle")
        comparePixel(image, 100, 80, "blue", 0, "middle")
    }

    function test_followsChanges() {
        var item = createTemporaryObject(rectangleComponent, testCase, {})
        var fallback = fallbackOf(item)
        item.color = "green"
        item.border.width = 2
        item.width = 150
        compare(fallback.width, 150)
        var image = grabImage(testCase)
        comparePixel(image, 175, 100, "green", 0, "new colour and width")
        comparePixel(image, 51, 100, "red", 0, "new border")
        item.radius = 50
        comparePixel(grabImage(testCase), 52, 52, "white", 0, "new radius")
    }

    function test_enteringWindow() {
        var item = createTemporaryObject(rectangleComponent, null)
        compare(item.softwareRendering, false)
        compare(item.children.length, 0)
        var spy = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "softwareRenderingChanged" })
        item.parent = testCase
        compare(spy.count, 1)
        verify(item.softwareRendering)
        fallbackOf(item)
        comparePixel(grabImage(testCase), 100, 100, "blue", 0, "fill")
    }

    function test_texture() {
        var item = createTemporaryObject(textureComponent, testCase, {})
        verify(item.softwareRendering)
        compare(item.source.parent, item)
        fallbackOf(item)
        // The fallback paints the fill only, below the visible source image.
        item.source.visible = false
        comparePixel(grabImage(testCase), 100, 70, "yellow", 0, "fill")
    }
}
