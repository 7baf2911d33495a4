import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// The software scene graph draws no texture into a rounded shape: the pictures must show anyway,
// inside their painted border.
TestCase {
    id: testCase
    name: "ContentSoftware"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: imageComponent
        Q.ShadowedImage {
            width: 64
            height: 64
            radius: 16
            border.width: 4
            border.color: "#00ff00"
            source: Qt.resolvedUrl("../data/tst_content/red.png")
        }
    }

    Component {
        id: avatarComponent
        Q.Avatar {
            width: 64
            height: 64
            name: "Ada Lovelace"
            source: Qt.resolvedUrl("../data/tst_content/red.png")
        }
    }

    QtObject { id: colorProbe; property color value }

    function sameColor(actual, expected, tolerance) {
        colorProbe.value = expected;
        const e = { r: colorProbe.value.r, g: colorProbe.value.g, b: colorProbe.value.b };
        colorProbe.value = actual;
        const a = { r: colorProbe.value.r, g: colorProbe.value.g, b: colorProbe.value.b };
        return ["r", "g", "b"].every(c => Math.abs(a[c] - e[c]) <= (tolerance || 2) / 255);
    }

    function initTestCase() {
        if (testCase.GraphicsInfo.api !== GraphicsInfo.Software)
            skip("Needs the software scene graph (QT_QUICK_BACKEND=software)");
    }

    function test_shadowedImage() {
        const image = createTemporaryObject(imageComponent, testCase, { x: 10, y: 10 });
        tryCompare(image, "status", Image.Ready);
        tryVerify(() => sameColor(grabImage(testCase).pixel(42, 42), "#ff0000"), 2000, "the picture shows");
        // The whole window: grabbing one item leaks in Qt's software renderer.
        const pixels = grabImage(testCase);
        if (pixels.pixel(0, 0) === undefined)
            skip("the window's pixels cannot be read on this platform");
        verify(sameColor(pixels.pixel(42, 42), "#ff0000"), "the picture shows: " + pixels.pixel(42, 42));
        verify(sameColor(pixels.pixel(42, 11), "#00ff00", 40), "inside its border: " + pixels.pixel(42, 11));
        verify(sameColor(pixels.pixel(11, 42), "#00ff00", 40), "on every side: " + pixels.pixel(11, 42));
        verify(sameColor(pixels.pixel(15, 42), "#ff0000"), "right inside the border: " + pixels.pixel(15, 42));
    }

    function test_avatar() {
        const avatar = createTemporaryObject(avatarComponent, testCase, { x: 100, y: 10 });
        tryCompare(avatar, "shownContent", "image");
        tryVerify(() => sameColor(grabImage(testCase).pixel(132, 42), "#ff0000"), 2000, "the picture shows");
        const pixels = grabImage(testCase);
        if (pixels.pixel(0, 0) === undefined)
            skip("the window's pixels cannot be read on this platform");
        verify(sameColor(pixels.pixel(132, 42), "#ff0000"), "the picture shows: " + pixels.pixel(132, 42));
    }
}
