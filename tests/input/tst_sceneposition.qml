import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "ScenePosition"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: treeComponent
        Item {
            id: root
            property alias grandparent: grandparent
            property alias parentItem: parentItem
            property alias leaf: leaf
            property alias otherBranch: otherBranch
            x: 0
            y: 0
            Item {
                id: grandparent
                x: 0
                y: 50
                Item {
                    id: parentItem
                    x: 5.6
                    y: 0.9
                    Item {
                        id: leaf
                        x: 10.6
                        y: -0.5
                    }
                }
            }
            Item {
                id: otherBranch
                x: 20
                y: 30
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    // Sums in double precision, then truncates toward zero.
    function test_position() {
        const tree = createTemporaryObject(treeComponent, testCase);
        // 10.6 in 5.6: 16.2.
        compare(tree.leaf.Q.ScenePosition.x, 16);
        compare(tree.leaf.Q.ScenePosition.y, 50);
        // -120.4 + 10.6 = -109.8, toward zero.
        tree.parentItem.x = -120.4;
        compare(tree.leaf.Q.ScenePosition.x, -109);
    }

    function test_ancestorMoves() {
        const tree = createTemporaryObject(treeComponent, testCase);
        const position = tree.leaf.Q.ScenePosition;
        const xSpy = spyOn(position, "xChanged");
        const ySpy = spyOn(position, "yChanged");
        tree.grandparent.x = 200;
        compare(xSpy.count, 1);
        compare(ySpy.count, 0);
        compare(position.x, 216);
        tree.y = 10;
        compare(ySpy.count, 1);
        compare(position.y, 60);
        tree.leaf.x = 0;
        compare(xSpy.count, 2);
    }

    function test_reparenting() {
        const tree = createTemporaryObject(treeComponent, testCase);
        const position = tree.leaf.Q.ScenePosition;
        const xSpy = spyOn(position, "xChanged");
        const ySpy = spyOn(position, "yChanged");
        tree.parentItem.parent = tree.otherBranch;
        compare(xSpy.count, 1);
        compare(ySpy.count, 1);
        compare(position.x, 36);
        compare(position.y, 30);

        // The old grandparent is no ancestor any more.
        tree.grandparent.x = 500;
        tree.grandparent.y = 500;
        compare(xSpy.count, 1);
        compare(ySpy.count, 1);
        // The new one is.
        tree.otherBranch.x = 40;
        compare(xSpy.count, 2);
        compare(position.x, 56);
    }

    function test_notAnItem() {
        const object = createTemporaryQmlObject(
            "import QtQml 2.15; import org.vesk.quillora 2.5 as Q; QtObject { property int sx: Q.ScenePosition.x; property int sy: Q.ScenePosition.y }",
            testCase);
        compare(object.sx, 0);
        compare(object.sy, 0);
    }
}
