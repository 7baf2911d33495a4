import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

// The shell follows the application's layout direction from its root: run as is (left to
// right) and with -reverse (right to left), which mirrors every expectation here.
TestCase {
    id: testCase
    name: "ShellDirection"
    width: 1200
    height: 600
    visible: true
    when: windowShown

    readonly property bool rtl: Qt.application.layoutDirection === Qt.RightToLeft

    Component {
        id: shellComponent
        Q.ApplicationItem {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: pageComponent
        Q.Page {
            property int number: 0
            title: "Page " + number
            actions.main: Q.Action { text: "Main" }
            actions.left: Q.Action { text: "Left" }
            actions.right: Q.Action { text: "Right" }
        }
    }

    function find(item, objectName) {
        if (item.objectName === objectName)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], objectName);
            if (found)
                return found;
        }
        return null;
    }
    function sceneX(item) {
        return item.mapToItem(null, 0, 0).x;
    }

    function test_mirrored() {
        const shell = createTemporaryObject(shellComponent, testCase);
        verify(shell);
        compare(shell.LayoutMirroring.enabled, testCase.rtl);
        const row = shell.pageStack;
        row.push([pageComponent, { page: pageComponent, properties: { number: 1 } }]);
        tryVerify(() => row.visibleItems.length === 2);
        // The first page is on the leading side.
        const first = sceneX(row.get(0));
        const second = sceneX(row.get(1));
        verify(testCase.rtl ? first > second : first < second, "pages " + first + ", " + second);
        // The back button too.
        const back = find(shell, "backButton");
        verify(testCase.rtl ? sceneX(back) > shell.width / 2 : sceneX(back) < shell.width / 2);
    }

    function test_floatingButtonsMirrored() {
        const shell = createTemporaryObject(shellComponent, testCase, { width: 500 });
        const page = shell.pageStack.push(pageComponent);
        tryVerify(() => find(page, "mainActionButton") !== null);
        const left = sceneX(find(page, "leftActionButton"));
        const main = sceneX(find(page, "mainActionButton"));
        const right = sceneX(find(page, "rightActionButton"));
        verify(testCase.rtl ? left > main && main > right : left < main && main < right, [left, main, right].join());
    }

    // The arrow between two breadcrumbs points from the earlier page to the later one, which
    // lies after it in reading order, and sits between them.
    function test_breadcrumbArrowMirrored() {
        const shell = createTemporaryObject(shellComponent, testCase, { width: 500 });
        const row = shell.pageStack;
        row.push([pageComponent, { page: pageComponent, properties: { number: 1 } }]);
        const crumbs = find(shell, "breadcrumbs");
        verify(crumbs);
        tryCompare(crumbs, "count", 2);
        waitForItemPolished(crumbs);
        const first = crumbs.itemAtIndex(0);
        const second = crumbs.itemAtIndex(1);
        verify(first && second);
        waitForItemPolished(second.contentItem);
        const arrow = find(second, "crumbSeparator");
        verify(arrow && arrow.visible);
        compare(find(first, "crumbSeparator").visible, false, "no arrow before the first crumb");
        compare(String(arrow.source), testCase.rtl ? "go-previous" : "go-next");
        const arrowX = sceneX(arrow);
        const title = find(second, "crumbTitle");
        verify(title);
        if (testCase.rtl) {
            verify(sceneX(first) > sceneX(second), "the first crumb is on the right");
            verify(arrowX > sceneX(title), "the arrow leads the title: " + arrowX + ", " + sceneX(title));
        } else {
            verify(sceneX(first) < sceneX(second), "the first crumb is on the left");
            verify(arrowX < sceneX(title), "the arrow leads the title: " + arrowX + ", " + sceneX(title));
        }
    }
}
