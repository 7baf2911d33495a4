import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "PagePoolAction"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: fixture
        Item {
            property alias pool: pool
            property alias stack: stack
            property alias first: first
            property alias second: second
            property alias base: base
            Q.PagePool { id: pool }
            width: 400
            height: 300
            Q.PageRow {
                id: stack
                anchors.fill: parent
            }
            Item { id: base }
            Q.PagePoolAction {
                id: first
                pagePool: pool
                pageStack: stack
                page: "data/tst_pagepoolaction/ActionPage.qml"
                initialProperties: ({ value: 3 })
            }
            Q.PagePoolAction {
                id: second
                pagePool: pool
                pageStack: stack
                page: "data/tst_pagepoolaction/ActionPage.qml?second"
            }
        }
    }

    function test_pushAndCheck() {
        const f = createTemporaryObject(fixture, testCase);
        verify(!f.first.checked);
        f.first.trigger();
        compare(f.stack.depth, 1);
        const page = f.stack.currentItem;
        compare(page, f.pool.pageForUrl("data/tst_pagepoolaction/ActionPage.qml"));
        compare(page.value, 3);
        verify(f.first.checked);
        // Triggering the shown page again pushes nothing.
        f.first.trigger();
        compare(f.stack.depth, 1);
        compare(f.stack.currentItem, page);

        f.second.trigger();
        compare(f.stack.depth, 2);
        verify(f.second.checked);
        verify(!f.first.checked);
        // The pool's cached page comes back.
        f.first.trigger();
        compare(f.stack.currentItem, page);
        verify(f.first.checked);
        verify(!f.second.checked);
    }

    function test_basePage() {
        const f = createTemporaryObject(fixture, testCase);
        f.stack.push(f.base);
        f.first.basePage = f.base;
        f.second.basePage = f.base;
        f.first.trigger();
        f.second.trigger();
        f.first.trigger();
        compare(f.stack.depth, 2);
        compare(f.stack.get(0), f.base);
        verify(f.first.checked);
    }

    function test_layers() {
        const f = createTemporaryObject(fixture, testCase);
        f.first.useLayers = true;
        f.first.trigger();
        compare(f.stack.depth, 0);
        compare(f.stack.layers.depth, 2);
        verify(f.first.checked);
    }

    Component {
        id: viewFixture
        Item {
            width: 400
            height: 300
            property alias pool: pool
            property alias view: view
            property alias first: first
            property alias second: second
            Q.PagePool { id: pool }
            Q.ColumnView { id: view; anchors.fill: parent }
            Q.PagePoolAction {
                id: first
                pagePool: pool
                pageStack: view
                page: "data/tst_pagepoolaction/ActionPage.qml"
            }
            Q.PagePoolAction {
                id: second
                pagePool: pool
                pageStack: view
                page: "data/tst_pagepoolaction/ActionPage.qml?second"
            }
        }
    }

    // On a bare column view a page that is there already is brought to view, not added again.
    function test_columnView() {
        const f = createTemporaryObject(viewFixture, testCase);
        f.first.trigger();
        f.second.trigger();
        compare(f.view.count, 2);
        compare(f.view.currentIndex, 1);
        verify(f.second.checked);
        f.first.trigger();
        compare(f.view.count, 2);
        compare(f.view.currentIndex, 0);
        verify(f.first.checked);
        verify(!f.second.checked);
        f.first.basePage = f.view.contentChildren[0];
        f.second.trigger();
        compare(f.view.currentIndex, 1);
    }

    function test_incomplete_data() {
        return [
            { tag: "no pool", pool: false, stack: true, page: "data/tst_pagepoolaction/ActionPage.qml" },
            { tag: "no stack", pool: true, stack: false, page: "data/tst_pagepoolaction/ActionPage.qml" },
            { tag: "no page", pool: true, stack: true, page: "" },
        ];
    }

    function test_incomplete(data) {
        const f = createTemporaryObject(fixture, testCase);
        if (!data.pool)
            f.first.pagePool = null;
        if (!data.stack)
            f.first.pageStack = null;
        f.first.page = data.page;
        f.first.trigger();
        compare(f.stack.depth, 0);
        compare(f.pool.items.length, 0);
        verify(!f.first.checked);
    }
}
