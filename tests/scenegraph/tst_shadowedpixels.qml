import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.12 as Q

// Pixels of ShadowedRectangle on the OpenGL scene graph, row after row across its edges, its
// corners and its shadow, also translucent, rotated and scaled, against values recorded from a
// single distance-field quad over card and shadow. An opaque card's interior is drawn without
// distance fields, and the shaders only draw the ring around it: every sample must come out as
// on the one quad, on either side of the seam, in the border, in the edge ramp and in the shadow.
//
// Each run is [x, y, dx, dy, colours]: the colour of pixel (x + i dx, y + i dy) is the i-th of
// the list, as rrggbb on the window's #eff0f1.
TestCase {
    id: testCase
    name: "ShadowedPixels"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        z: -1
        color: "#eff0f1"
    }

    Component {
        id: rectangleComponent
        Q.ShadowedRectangle {}
    }

    function init() {
        if (testCase.GraphicsInfo.api !== GraphicsInfo.OpenGL) {
            skip("The distance-field shaders need OpenGL")
        }
    }

    // Channels in 0..255 of rrggbb.
    function channels(hex) {
        return [parseInt(hex.substr(0, 2), 16), parseInt(hex.substr(2, 2), 16), parseInt(hex.substr(4, 2), 16)]
    }

    function test_pixels_data() {
        return [
            { tag: "card", properties: { x: 40, y: 40, width: 120, height: 80, radius: 12, color: "white",
              "border.width": 1, "border.color": "#c0c0c0", "shadow.size": 8, "shadow.yOffset": 2, "shadow.color": "#60000000" },
              runs: [
                [26, 80, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e9eaeb e1e2e3 d6d7d7 c8c9ca c2c2c2 fdfdfd ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [146, 80, 1, 0, "ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff fdfdfd c2c2c2 c8c9ca d6d7d7 e1e2e3 e9eaeb eeeff0 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 26, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e9eaeb dfe0e1 c3c3c3 fdfdfd ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [100, 106, 0, 1, "ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff fdfdfd c2c2c2 afafb0 bbbcbd c9c9ca d6d7d7 e1e2e3 e9eaeb eeeff0 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [34, 34, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 cdcece f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [165, 34, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 cdcece f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [34, 125, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 d9dadb c7c8c8 bababb f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [165, 125, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 d9dadb c7c8c8 bababb f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
              ] },
            { tag: "offset shadow", properties: { x: 50, y: 50, width: 100, height: 100, radius: 20, color: "blue",
              "shadow.size": 10, "shadow.xOffset": 4, "shadow.yOffset": -3, "shadow.color": "black" },
              runs: [
                [36, 100, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ebeced d9dae2 0606fe 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff"],
                [136, 100, 1, 0, "0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000f8 202027 363737 4f4f4f 6a6a6b 858686 a0a1a2 b9b9ba cfd0d1 e0e1e2 ebeced eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 36, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ebeced e0e1e2 cfd0d1 b9b9ba a0a1a2 858686 6a6a6b 4f4f4f 34353c 0101f9 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff"],
                [100, 136, 0, 1, "0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff 0606fe c9c9d1 e0e1e2 ebeced eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [44, 44, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e4e5e6 cccdce 9898b8 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff"],
                [155, 44, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 ecedee dddedf c2c3c4 9fa0a1 7a7a7b 535454 303030 121231 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff"],
                [44, 155, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 d0d1f1 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff"],
                [155, 155, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e4e5e6 cccdce adaeaf 787898 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff"],
              ] },
            { tag: "own corners", properties: { x: 50, y: 50, width: 160, height: 100, radius: 10, color: "green",
              "border.width": 3, "border.color": "red", "corners.topLeftRadius": 0, "corners.topRightRadius": 30,
              "corners.bottomLeftRadius": 5, "corners.bottomRightRadius": 80, "shadow.size": 6, "shadow.color": "#80000080" },
              runs: [
                [36, 100, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e9eaee d9d9e6 c2bbd4 fd0506 ff0000 f80400 077c00 008000 008000 008000 008000 008000 008000 008000 008000 008000 008000"],
                [196, 100, 1, 0, "008000 008000 008000 008000 008000 008000 008000 008000 008000 008000 097c00 f70400 ff0000 fc0607 c3bbd4 d9d9e6 e9eaee eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [130, 36, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e9eaee d9d9e6 c2bbd4 fd0506 ff0000 f80400 077c00 008000 008000 008000 008000 008000 008000 008000 008000 008000 008000"],
                [130, 136, 0, 1, "008000 008000 008000 008000 008000 008000 008000 008000 008000 008000 077c00 f80400 ff0000 fd0506 c2bbd4 d9d9e6 e9eaee eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [44, 44, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e4d0d8 ff0000 ff0000 ff0000 376400 008000 008000 008000 008000 008000 008000 008000 008000"],
                [215, 44, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e1e2eb cb9fb4 ff0000 ec0a00 018000"],
                [44, 155, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e2e3eb e35965 ff0000 973400 008000 008000 008000 008000 008000 008000 008000 008000"],
                [215, 155, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
              ] },
            { tag: "low power", properties: { x: 50, y: 50, width: 100, height: 80, radius: 16, color: "#3daee9",
              renderType: Q.ShadowedRectangle.LowQuality, "border.width": 2, "border.color": "#202020", "shadow.size": 10,
              "shadow.color": "black" },
              runs: [
                [36, 90, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 202020 263c48 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9"],
                [136, 90, 1, 0, "3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 263c48 202020 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 36, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 202020 263c48 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9"],
                [100, 116, 0, 1, "3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9 263c48 202020 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [44, 44, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 5f5f60 22292c 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9"],
                [155, 44, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 5f5f60 22292c 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9"],
                [44, 135, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 5f5f60 22292c 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9"],
                [155, 135, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 5f5f60 22292c 3daee9 3daee9 3daee9 3daee9 3daee9 3daee9"],
              ] },
            { tag: "translucent fill", properties: { x: 50, y: 50, width: 100, height: 100, radius: 10,
              color: Qt.rgba(1, 0, 0, 0.5), "shadow.size": 12, "shadow.color": "black" },
              runs: [
                [36, 100, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ecedee e4e5e6 d7d8d8 c6c7c7 b1b2b3 9c9c9d 878484 f37878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878"],
                [136, 100, 1, 0, "f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f37878 878484 9c9c9d b1b2b3 c6c7c7 d7d8d8 e4e5e6 ecedee eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 36, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ecedee e4e5e6 d7d8d8 c6c7c7 b1b2b3 9c9c9d 878484 f37878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878"],
                [100, 136, 0, 1, "f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f37878 878484 9c9c9d b1b2b3 c6c7c7 d7d8d8 e4e5e6 ecedee eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [44, 44, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e4e5e6 cfd0d1 b5b6b6 9a9494 f57878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878"],
                [155, 44, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e4e5e6 cfd0d1 b5b6b6 9a9494 f57878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878"],
                [44, 155, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e4e5e6 cfd0d1 b5b6b6 9a9494 f57878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878"],
                [155, 155, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e4e5e6 cfd0d1 b5b6b6 9a9494 f57878 f77878 f77878 f77878 f77878 f77878 f77878 f77878 f77878"],
              ] },
            { tag: "scaled to half", properties: { x: 40, y: 40, width: 200, height: 160, scale: 0.5,
              transformOrigin: Item.TopLeft, radius: 24, color: "white", "border.width": 2, "border.color": "#c0c0c0",
              "shadow.size": 16, "shadow.yOffset": 4, "shadow.color": "#60000000" },
              runs: [
                [26, 80, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e9eaeb e1e2e3 d6d7d7 c8c9ca c2c2c2 fdfdfd ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [126, 80, 1, 0, "ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff fdfdfd c2c2c2 c8c9ca d6d7d7 e1e2e3 e9eaeb eeeff0 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [90, 26, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e9eaeb dfe0e1 c3c3c3 fdfdfd ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [90, 106, 0, 1, "ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff ffffff fdfdfd c2c2c2 afafb0 bbbcbd c9c9ca d6d7d7 e1e2e3 e9eaeb eeeff0 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [34, 34, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 cdcece f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [145, 34, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 cdcece f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [34, 125, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 d9dadb c7c8c8 bababb f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
                [145, 125, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e7e8e9 d9dadb c7c8c8 bababb f4f4f4 ffffff ffffff ffffff ffffff ffffff ffffff ffffff"],
              ] },
            { tag: "thick border, square", properties: { x: 50, y: 50, width: 100, height: 60, color: "yellow",
              "border.width": 10, "border.color": "red", "shadow.size": 4, "shadow.color": "black" },
              runs: [
                [36, 80, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 dddedf a19a9b fa0202 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0700 fff800 ffff00 ffff00 ffff00"],
                [136, 80, 1, 0, "ffff00 ffff00 ffff00 fff800 ff0700 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 fa0202 a19a9b dddedf eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 36, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 dddedf a19a9b fa0202 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0700 fff800 ffff00 ffff00 ffff00"],
                [100, 96, 0, 1, "ffff00 ffff00 ffff00 fff800 ff0700 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 fa0202 a19a9b dddedf eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [44, 44, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e1cdce ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff3700 ffff00 ffff00"],
                [155, 44, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e1cdce ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff3700 ffff00 ffff00"],
                [44, 115, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e1cdce ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff3700 ffff00 ffff00"],
                [155, 115, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 e1cdce ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff0000 ff3700 ffff00 ffff00"],
              ] },
            { tag: "half opacity", properties: { x: 40, y: 40, width: 120, height: 80, radius: 12, color: "white",
              opacity: 0.5, "border.width": 1, "border.color": "#c0c0c0", "shadow.size": 8, "shadow.yOffset": 2,
              "shadow.color": "#60000000" },
              runs: [
                [26, 80, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ecedee e8e9ea e2e3e4 dcddde d8d8d9 f6f7f7 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8"],
                [146, 80, 1, 0, "f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f6f7f7 d8d8d9 dcddde e2e3e4 e7e8e9 ecedee eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 26, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ecedee e8e9ea d9d9da f6f7f7 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8"],
                [100, 106, 0, 1, "f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f6f7f7 d8d8d9 cfd0d1 d5d6d7 dcddde e2e3e4 e7e8e9 ecedee eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [34, 34, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ebeced dddedf f1f2f2 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8"],
                [165, 34, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ebeced dddedf f1f2f2 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8"],
                [34, 125, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ebeced e4e5e6 dbdcdd d4d5d5 f1f2f2 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8"],
                [165, 125, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 ebeced e4e5e6 dbdcdd d4d5d5 f1f2f2 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8 f7f8f8"],
              ] },
            { tag: "rotated", properties: { x: 60, y: 70, width: 120, height: 80, rotation: 30, radius: 12,
              color: "#e0e0ff", "border.width": 1, "border.color": "#8080c0", "shadow.size": 8, "shadow.yOffset": 2,
              "shadow.color": "#60000000" },
              runs: [
                [46, 110, 1, 0, "eff0f1 edeeef e7e8e9 dedfe0 d2d3d4 c5c6c6 9898bc b7b7e4 e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff"],
                [166, 110, 1, 0, "e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff b5b5e2 a5a5c9 dedfe0 e7e8e9 edeeef eff0f1 eff0f1 eff0f1"],
                [120, 56, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 edeeef e8e9ea d7d8df 9595c7 c2c2eb e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff"],
                [120, 136, 0, 1, "e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff e0e0ff dedefe a3a3d7 9596b5 b3b4b5 bebfc0 cacbcc d6d7d7 dfe0e1 e7e8e9 edeeef"],
                [54, 64, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e7e8e8 d9d9da b8b9c7 b1b1e0 e0e0ff e0e0ff"],
                [185, 64, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [54, 155, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [185, 155, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eeeff0 e7e8e8 d9d9da b8b9c7 b1b1e0 e0e0ff e0e0ff"],
              ] },
            { tag: "plain square", properties: { x: 60, y: 60, width: 80, height: 80, color: "#336699" },
              runs: [
                [46, 100, 1, 0, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 396a9c 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699"],
                [126, 100, 1, 0, "336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 396a9c eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [100, 46, 0, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 396a9c 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699"],
                [100, 126, 0, 1, "336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 396a9c eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1"],
                [54, 54, 1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699"],
                [145, 54, -1, 1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699"],
                [54, 145, 1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699"],
                [145, 145, -1, -1, "eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 eff0f1 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699 336699"],
              ] },
        ]
    }
    function test_pixels(data) {
        // Rasterisers differ in the last bit of a blend; a seam or a lost ramp is far more.
        var tolerance = 2
        var item = createTemporaryObject(rectangleComponent, testCase, data.properties)
        verify(item)
        var image = grabImage(testCase)
        var failures = []
        data.runs.forEach(function(run) {
            var expected = run[4].split(" ")
            for (var i = 0; i < expected.length; ++i) {
                var x = run[0] + i * run[2], y = run[1] + i * run[3]
                var pixel = image.pixel(x, y)
                var actual = [Math.round(pixel.r * 255), Math.round(pixel.g * 255), Math.round(pixel.b * 255)]
                var wanted = channels(expected[i])
                for (var c = 0; c < 3; ++c) {
                    if (Math.abs(actual[c] - wanted[c]) > tolerance) {
                        failures.push("(" + x + ", " + y + ") is " + actual + ", expected " + wanted)
                        break
                    }
                }
            }
        })
        verify(failures.length === 0, failures.length + " pixels differ: " + failures.slice(0, 8).join("; "))
    }
}
