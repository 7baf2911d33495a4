import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "PagePool"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property string simple: "data/tst_pagepool/SimplePage.qml"
    readonly property url simpleUrl: Qt.resolvedUrl(simple)

    Component {
        id: poolComponent
        Q.PagePool {
            property var log: []
            onLastLoadedUrlChanged: log.push("url")
            onLastLoadedItemChanged: log.push("item")
            onItemsChanged: log.push("items")
            onUrlsChanged: log.push("urls")
            onCachePagesChanged: log.push("cachePages")
        }
    }
    Component { id: holderComponent; QtObject { property Item page } }
    Component { id: plainObject; QtObject {} }
    Item { id: shownArea }

    function createPool(properties) {
        return createTemporaryObject(poolComponent, testCase, properties || {});
    }

    function test_loadTwice_data() {
        return [
            { tag: "caching", cachePages: true, same: true,
              firstLog: ["items", "urls", "url", "item"], secondLog: ["url", "item"], count: 1 },
            { tag: "no caching", cachePages: false, same: false,
              firstLog: ["url", "item"], secondLog: ["url", "item"], count: 0 },
        ];
    }

    function test_loadTwice(data) {
        const pool = createPool({ cachePages: data.cachePages });
        pool.log = [];
        compare(pool.lastLoadedUrl, "");
        compare(pool.lastLoadedItem, null);
        const first = pool.loadPage(simple);
        verify(first);
        compare(pool.log, data.firstLog);
        pool.log = [];
        const second = pool.loadPage(simple);
        verify(second);
        compare(pool.log, data.secondLog);
        compare(first === second, data.same);
        compare(pool.lastLoadedUrl, simpleUrl);
        compare(pool.lastLoadedItem, second);
        compare(pool.items.length, data.count);
        compare(pool.urls.length, data.count);
        compare(pool.contains(first), data.same);
        compare(pool.contains(simple), data.same);
        compare(pool.urlForPage(first), data.same ? simpleUrl : "");
        compare(pool.pageForUrl(simple), data.same ? first : null);
        if (data.same) {
            compare(pool.items[0], first);
            compare(pool.urls[0], simpleUrl);
        }
        if (!data.same) {
            first.destroy();
            second.destroy();
        }
    }

    // The callback gets the page, also a cached one, and the call answers null.
    function test_callback_data() {
        return [
            { tag: "new page", preload: false, log: ["items", "urls", "url", "item", "callback"] },
            { tag: "cached page", preload: true, log: ["callback", "url", "item"] },
        ];
    }

    function test_callback(data) {
        const pool = createPool();
        const cached = data.preload ? pool.loadPage(simple) : null;
        pool.log = [];
        let received = null;
        const answer = pool.loadPage(simple, function(page) {
            received = page;
            pool.log.push("callback");
        });
        compare(answer, null);
        verify(received);
        if (data.preload)
            compare(received, cached);
        compare(pool.lastLoadedItem, received);
        compare(pool.log, data.log);
    }

    function test_properties() {
        const pool = createPool();
        const page = pool.loadPageWithProperties(simple, { value: 7, title: "Seven" });
        compare(page.value, 7);
        compare(page.title, "Seven");
        // A cached page keeps what it was created with.
        const again = pool.loadPageWithProperties(simple, { value: 8 });
        compare(again, page);
        compare(again.value, 7);
        let received = null;
        compare(pool.loadPageWithProperties(simple, { value: 9 }, function(p) { received = p; }), null);
        compare(received, page);

        const uncached = createPool({ cachePages: false });
        const fresh = uncached.loadPageWithProperties(simple, { value: 5 });
        compare(fresh.value, 5);
        fresh.destroy();
    }

    function test_loadFailures_data() {
        return [
            { tag: "not an item", file: "data/tst_pagepool/NotAnItem.qml",
              warning: "Storing Non-QQuickItem in PagePool not supported" },
            { tag: "broken file", file: "data/tst_pagepool/Broken.qml",
              warning: /Broken\.qml:4:5: Cannot assign to non-existent property "undefinedProperty"/ },
            { tag: "missing file", file: "data/tst_pagepool/Missing.qml",
              warning: /Missing\.qml: No such file or directory/ },
        ];
    }

    function test_loadFailures(data) {
        const pool = createPool();
        ignoreWarning(data.warning);
        let called = false;
        compare(pool.loadPage(data.file), null);
        compare(pool.items.length, 0);
        compare(pool.contains(data.file), false);
        compare(pool.lastLoadedUrl, "");
        compare(pool.log, []);
        ignoreWarning(data.warning);
        compare(pool.loadPage(data.file, function() { called = true; }), null);
        verify(!called);
    }

    function test_isLocalUrl_data() {
        return [
            { tag: "qrc", url: "qrc:/pages/Page.qml", local: true },
            { tag: "file", url: "file:///home/user/Page.qml", local: true },
            { tag: "no scheme", url: "pages/Page.qml", local: true },
            { tag: "web", url: "https://example.org/Page.qml", local: false },
            { tag: "other scheme", url: "ftp://example.org/Page.qml", local: false },
        ];
    }

    function test_isLocalUrl(data) {
        const pool = createPool();
        compare(pool.isLocalUrl(data.url), data.local);
    }

    function test_contains_data() {
        return [
            { tag: "cached item", value: "item", result: true },
            { tag: "relative url", value: "data/tst_pagepool/SimplePage.qml", result: true },
            { tag: "absolute url", value: "absolute", result: true },
            { tag: "other url", value: "data/tst_pagepool/Other.qml", result: false },
            { tag: "empty string", value: "", result: false },
            { tag: "number", value: 1, result: false },
            { tag: "item not in the pool", value: "other item", result: false },
            { tag: "object that is not an item", value: "object", result: false },
            { tag: "undefined", value: undefined, result: false },
        ];
    }

    function test_contains(data) {
        const pool = createPool();
        const page = pool.loadPage(simple);
        const values = {
            "item": page,
            "absolute": simpleUrl.toString(),
            "other item": shownArea,
            "object": createTemporaryObject(plainObject, testCase),
        };
        const value = values.hasOwnProperty(data.value) ? values[data.value] : data.value;
        compare(pool.contains(value), data.result);
    }

    function test_deletePage_data() {
        return [
            { tag: "by item", byItem: true },
            { tag: "by url", byItem: false },
        ];
    }

    function test_deletePage(data) {
        const pool = createPool();
        const holder = createTemporaryObject(holderComponent, testCase);
        holder.page = pool.loadPage(simple);
        pool.log = [];
        pool.deletePage("");
        pool.deletePage("data/tst_pagepool/Other.qml");
        pool.deletePage(shownArea);
        compare(pool.log, []);
        const page = holder.page;
        pool.deletePage(data.byItem ? page : simple);
        compare(pool.log, ["items", "urls"]);
        compare(pool.items.length, 0);
        compare(pool.urlForPage(page), "");
        compare(pool.contains(simple), false);
        tryCompare(holder, "page", null);
    }

    function test_cachePages() {
        const pool = createPool();
        const holder = createTemporaryObject(holderComponent, testCase);
        holder.page = pool.loadPage(simple);
        pool.log = [];
        pool.cachePages = true;
        compare(pool.log, []);
        pool.cachePages = false;
        compare(pool.log, ["url", "item", "items", "urls", "cachePages"]);
        compare(pool.lastLoadedUrl, "");
        compare(pool.lastLoadedItem, null);
        compare(pool.items.length, 0);
        tryCompare(holder, "page", null);
        pool.log = [];
        pool.cachePages = false;
        compare(pool.log, []);
    }

    // Clearing leaves a page that is shown somewhere to the collector instead of deleting it.
    function test_clearKeepsShownPages() {
        const pool = createPool();
        const shown = createTemporaryObject(holderComponent, testCase);
        const hidden = createTemporaryObject(holderComponent, testCase);
        shown.page = pool.loadPage(simple);
        shown.page.parent = shownArea;
        hidden.page = pool.loadPage("data/tst_pagepool/SimplePage.qml?second");
        compare(pool.items.length, 2);
        pool.clear();
        compare(pool.items.length, 0);
        compare(pool.urls.length, 0);
        tryCompare(hidden, "page", null);
        verify(shown.page);
        compare(shown.page.parent, shownArea);
        shown.page.destroy();
    }

    function test_resolvedUrl_data() {
        return [
            { tag: "relative", file: "data/tst_pagepool/SimplePage.qml", url: Qt.resolvedUrl("data/tst_pagepool/SimplePage.qml") },
            { tag: "with scheme", file: "qrc:/pages/Page.qml", url: "qrc:/pages/Page.qml" },
            { tag: "web", file: "https://example.org/a.qml", url: "https://example.org/a.qml" },
        ];
    }

    function test_resolvedUrl(data) {
        const pool = createPool();
        compare(pool.resolvedUrl(data.file), data.url);
    }
}
