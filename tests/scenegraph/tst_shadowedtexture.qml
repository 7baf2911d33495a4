import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.12 as Q

// ShadowedTexture on the OpenGL scene graph. The source image is red in its top half and blue
// in its bottom half; the 100×100 item sits at (50, 50) on white, filled with yellow.
TestCase {
    id: testCase
    name: "ShadowedTexture"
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
        id: textureComponent
        Q.ShadowedTexture {
            x: 50
            y: 50
            width: 100
            height: 100
            color: "yellow"
        }
    }

    Component {
        id: imageComponent
        Image {
            source: "data/tst_shadowedtexture/halves.png"
            visible: false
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

    function comparePixel(image, x, y, expected, tolerance, what) {
        var actual = image.pixel(x, y)
        colorHelper.value = expected
        var wanted = colorHelper.value
        var distance = Math.round(255 * Math.max(Math.abs(actual.r - wanted.r), Math.abs(actual.g - wanted.g),
                                                 Math.abs(actual.b - wanted.b)))
        verify(distance <= tolerance, what + ": pixel (" + x + ", " + y + ") is " + actual + ", expected " + wanted)
    }

    function makeImage(parent) {
        var image = createTemporaryObject(imageComponent, parent || null)
        verify(image)
        tryCompare(image, "status", Image.Ready)
        return image
    }

    function test_texels_data() {
        return [
            { tag: "plain", border: 0 },
            { tag: "bordered", border: 6 },
        ]
    }
    function test_texels(data) {
        var item = createTemporaryObject(textureComponent, testCase, { radius: 20, "border.width": data.border,
                                                                       "border.color": "green", source: makeImage() })
        var image = grabImage(testCase)
        comparePixel(image, 100, 70, "red", 2, "top half")
        comparePixel(image, 100, 130, "blue", 2, "bottom half")
        comparePixel(image, 52, 52, "white", 1, "outside the rounded corner")
        if (data.border) {
            comparePixel(image, 100, 52, "green", 2, "border over the texture")
        }
    }

    function test_parentlessSourceIsShownAsChild() {
        var source = makeImage()
        compare(source.parent, null)
        var item = createTemporaryObject(textureComponent, testCase, { source: source })
        compare(source.parent, item)

        // A source that has a parent keeps it.
        var placed = makeImage(testCase)
        item.source = placed
        compare(placed.parent, testCase)
    }

    function test_withoutTexture_data() {
        return [
            { tag: "no source", source: null },
            { tag: "a source that provides no texture", source: "item" },
        ]
    }
    function test_withoutTexture(data) {
        var source = data.source === "item" ? createTemporaryQmlObject("import QtQuick 2.15; Item {}", testCase) : null
        var item = createTemporaryObject(textureComponent, testCase, { radius: 20, source: source })
        var image = grabImage(testCase)
        comparePixel(image, 100, 70, "yellow", 1, "fill")
        comparePixel(image, 100, 130, "yellow", 1, "fill")
        comparePixel(image, 52, 52, "white", 1, "outside the rounded corner")
    }

    function test_sourceChangeReplacesTexture() {
        var item = createTemporaryObject(textureComponent, testCase, { source: makeImage() })
        comparePixel(grabImage(testCase), 100, 70, "red", 2, "with the image")
        item.source = null
        comparePixel(grabImage(testCase), 100, 70, "yellow", 1, "without")
        item.source = makeImage()
        comparePixel(grabImage(testCase), 100, 70, "red", 2, "with another image")
    }

    function test_destroyedSource() {
        var source = createTemporaryObject(imageComponent, null)
        tryCompare(source, "status", Image.Ready)
        var item = createTemporaryObject(textureComponent, testCase, { source: source })
        comparePixel(grabImage(testCase), 100, 70, "red", 2, "with the image")
        var spy = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "sourceChanged" })
        source.destroy()
        spy.wait()
        compare(spy.count, 1)
        compare(item.source, null)
        comparePixel(grabImage(testCase), 100, 70, "yellow", 1, "repainted without it")
    }

    function test_shadowAroundTexture() {
        createTemporaryObject(textureComponent, testCase, { "shadow.size": 10, "shadow.color": "black", source: makeImage() })
        var image = grabImage(testCase)
        verify(image.pixel(153, 100).r < 0.9, "shadow outside")
        comparePixel(image, 100, 70, "red", 2, "texture inside")
    }
}
