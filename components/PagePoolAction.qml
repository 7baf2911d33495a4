import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

// An action that shows a page of a PagePool: triggering it loads the page (the pool's cached
// one when it has it) and pushes it onto the page stack; the action is checked while that
// page is the current one.
Q.Action {
    id: root

    // URL of the page, resolved by the pool against its own document.
    property string page
    property Q.PagePool pagePool
    // A PageRow (anything with push, pop and currentItem) or a ColumnView.
    property Item pageStack
    // When set, the pages above it are popped before the page is pushed.
    property Item basePage
    // Initial properties of the page when the pool creates it.
    property var initialProperties: ({})
    // Push onto the stack's layers instead of its columns.
    property bool useLayers: false

    checked: root.__p.item !== null && root.__p.stack !== null && root.__p.stack.currentItem === root.__p.item

    onTriggered: root.__p.show()

    readonly property QtObject __p: QtObject {
        id: internal

        property Item item: null
        readonly property Item stack: root.useLayers && root.pageStack && root.pageStack.layers
                                      ? root.pageStack.layers : root.pageStack

        function indexIn(view, item) {
            for (let i = 0; i < view.count; ++i) {
                if (view.contentChildren[i] === item)
                    return i;
            }
            return -1;
        }

        function show() {
            const stack = internal.stack;
            if (!root.pagePool || !stack || !root.page)
                return;
            const item = root.pagePool.loadPageWithProperties(root.page, root.initialProperties || {});
            if (!item)
                return;
            internal.item = item;
            if (stack.currentItem === item)
                return;
            if (typeof stack.addItem === "function") {
                // A bare column view: bring the page to view if it is there already.
                const position = internal.indexIn(stack, item);
                if (position >= 0) {
                    stack.currentIndex = position;
                    return;
                }
                if (root.basePage && !root.useLayers)
                    stack.pop(root.basePage);
                stack.addItem(item);
                stack.currentIndex = stack.count - 1;
                return;
            }
            if (root.basePage && !root.useLayers)
                stack.pop(root.basePage);
            stack.push(item);
        }
    }
}
