import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "PageRouterAttached"
    width: 800
    height: 400
    visible: true
    when: windowShown

    // A page with an item inside it; both reach the router through their attached objects.
    component RoutePage: Item {
        id: page
        property string label
        property int value: 0
        readonly property alias inner: inner
        function rootPushFromHere(route) { Q.PageRouter.pushFromHere(route); }
        function rootData() { return Q.PageRouter.data; }
        function rootIsCurrent() { return Q.PageRouter.isCurrent; }

        Item {
            id: inner
            readonly property QtObject router: Q.PageRouter.router
            property int dataChanges: 0
            Q.PageRouter.onDataChanged: ++inner.dataChanges
            readonly property QtObject group: Q.PageRouter.preload
            function pushFromHere(route) { Q.PageRouter.pushFromHere(route); }
            function popFromHere() { Q.PageRouter.popFromHere(); }
            function replaceFromHere(route) { Q.PageRouter.replaceFromHere(route); }
            function data() { return Q.PageRouter.data; }
            function setData(value) { Q.PageRouter.data = value; }
            function isCurrent() { return Q.PageRouter.isCurrent; }
            function pushRoute(route) { Q.PageRouter.pushRoute(route); }
            function popRoute() { Q.PageRouter.popRoute(); }
            function navigateToRoute(route) { Q.PageRouter.navigateToRoute(route); }
            function routeActive(route) { return Q.PageRouter.routeActive(route); }
            function bringToView(route) { Q.PageRouter.bringToView(route); }
            function watch(route) { Q.PageRouter.watchedRoute = route; return Q.PageRouter.watchedRouteActive; }
        }
    }

    Component {
        id: fixture
        Item {
            id: root
            anchors.fill: parent
            property alias router: router
            property alias view: view
            property alias outsider: outsider
            property int made: 0
            property Item lastMade: null

            function madePage(page) {
                ++root.made;
                root.lastMade = page;
            }

            Q.ColumnView {
                id: view
                anchors.fill: parent
            }
            Item {
                id: outsider
                Q.PageRouter.router: router
                function isCurrent() { return Q.PageRouter.isCurrent; }
            }
            Q.PageRouter {
                id: router
                pageStack: view
                initialRoute: "home"
                Q.PageRoute { name: "home"; RoutePage { label: "home" } }
                Q.PageRoute { name: "a"; cache: true; RoutePage { label: "a"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "b"; cache: true; RoutePage { label: "b"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "c"; cache: true; RoutePage { label: "c"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "plain"; RoutePage { label: "plain"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute {
                    name: "preloader"
                    RoutePage {
                        label: "preloader"
                        Q.PageRouter.preload.route: { "route": "b", "data": 7 }
                        Q.PageRouter.preload.when: true
                    }
                }
            }
        }
    }

    Component { id: holderComponent; QtObject { property Item a; property Item b; property Item c } }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: looseItem
        Item {
            readonly property QtObject router: Q.PageRouter.router
        }
    }

    function createRouter(cacheCapacity) {
        const f = createTemporaryObject(fixture, testCase);
        verify(f);
        if (cacheCapacity !== undefined)
            f.router.cacheCapacity = cacheCapacity;
        return f;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function labels(view) {
        const result = [];
        for (let i = 0; i < view.count; ++i)
            result.push(view.contentChildren[i].label);
        return result;
    }

    function page(f, index) {
        return f.view.contentChildren[index];
    }

    function test_routerFound() {
        const f = createRouter();
        const home = page(f, 0);
        compare(home.inner.router, f.router);
        // An item put into a page later finds the router through its new parent.
        const item = createTemporaryObject(looseItem, null);
        compare(item.router, null);
        item.parent = home.inner;
        compare(item.router, f.router);
    }

    // Three pages above: they leave from the lowest up (with capacity 2 the lowest is
    // evicted), then the new route is pushed, in one navigation.
    function test_pushFromHere() {
        const f = createRouter(2);
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.navigateToRoute(["home", "a", "b", "c"]);
        pages.a = page(f, 1);
        pages.b = page(f, 2);
        pages.c = page(f, 3);
        const navigation = spy(f.router, "navigationChanged");
        page(f, 0).inner.pushFromHere("plain");
        compare(navigation.count, 1);
        compare(labels(f.view), ["home", "plain"]);
        compare(f.view.currentIndex, 1);
        tryCompare(pages, "a", null);
        verify(pages.b && pages.c);
        f.router.pushRoute("b");
        compare(f.view.currentItem, pages.b);
    }

    function test_popFromHere() {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.navigateToRoute(["home", "a", "b"]);
        pages.a = page(f, 1);
        page(f, 0).inner.popFromHere();
        compare(labels(f.view), ["home"]);
        compare(f.router.currentRoutes().length, 1);
        compare(f.view.currentIndex, 0);
        f.router.pushRoute("a");
        compare(f.view.currentItem, pages.a);
    }

    // The replaced page leaves the view and is deleted, also when its route caches.
    function test_replaceFromHere_data() {
        return [
            { tag: "top", from: 2, route: "c", result: ["home", "a", "c"], cached: [] },
            { tag: "middle", from: 1, route: ["c", "plain"], result: ["home", "c", "plain"], cached: ["b"] },
        ];
    }

    function test_replaceFromHere(data) {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.navigateToRoute(["home", "a", "b"]);
        pages.a = page(f, 1);
        pages.b = page(f, 2);
        const replaced = data.from === 1 ? pages.a : pages.b;
        replaced.inner.replaceFromHere(data.route);
        compare(labels(f.view), data.result);
        compare(f.router.currentRoutes().map(r => r.route), data.result);
        compare(f.view.currentIndex, data.result.length - 1);
        tryVerify(() => !(data.from === 1 ? pages.a : pages.b));
        for (const name of data.cached) {
            const before = f.made;
            f.router.pushRoute(name);
            compare(f.made, before);
        }
    }

    function test_notInCurrentRoutes() {
        const f = createRouter();
        f.router.navigateToRoute(["home", "a"]);
        const navigation = spy(f.router, "navigationChanged");
        // The page's own attached object: its ancestors do not include the page.
        ignoreWarning(/^Object .* not in current routes$/);
        page(f, 0).rootPushFromHere("b");
        compare(labels(f.view), ["home", "a"]);
        compare(navigation.count, 0);
        ignoreWarning(/^Object .* not in current routes$/);
        compare(f.outsider.isCurrent(), false);
    }

    function test_isCurrent() {
        const f = createRouter();
        f.router.navigateToRoute(["home", "a", "b"]);
        compare(page(f, 2).inner.isCurrent(), true);
        compare(page(f, 1).inner.isCurrent(), false);
        compare(page(f, 2).rootIsCurrent(), true);
        f.router.bringToView(1);
        compare(page(f, 1).inner.isCurrent(), true);
        compare(page(f, 2).inner.isCurrent(), false);
    }

    // The data of the route whose page holds the item, also while the page waits in the cache;
    // writing data does not change what is read.
    function test_data() {
        const f = createRouter();
        f.router.pushRoute({ route: "a", data: { id: 5 } });
        const pageA = f.view.currentItem;
        compare(pageA.inner.data(), { id: 5 });
        compare(pageA.rootData(), { id: 5 });
        compare(page(f, 0).inner.data(), undefined);
        const changes = pageA.inner.dataChanges;
        pageA.inner.setData(8);
        compare(pageA.inner.dataChanges, changes + 1);
        pageA.inner.setData(8);
        compare(pageA.inner.dataChanges, changes + 1);
        compare(pageA.inner.data(), { id: 5 });
        f.router.popRoute();
        compare(pageA.inner.data(), { id: 5 });
    }

    function test_forwarding() {
        const f = createRouter();
        const inner = page(f, 0).inner;
        inner.pushRoute("a");
        compare(labels(f.view), ["home", "a"]);
        verify(inner.routeActive(["home", "a"]));
        verify(!inner.routeActive(["a"]));
        inner.bringToView(0);
        compare(f.view.currentIndex, 0);
        inner.navigateToRoute(["home", "b", "c"]);
        compare(labels(f.view), ["home", "b", "c"]);
        inner.popRoute();
        compare(labels(f.view), ["home", "b"]);
        compare(inner.watch(["home", "b"]), true);
        compare(inner.watch(["home", "c"]), false);
        compare(inner.watch("home"), true);
    }

    // A preloaded page is made off the stack and revived, as the current page, by a push.
    function test_preload() {
        const f = createRouter();
        const group = page(f, 0).inner.group;
        const changed = spy(group, "changed");
        compare(group.when, false);
        group.route = "b";
        group.when = true;
        compare(changed.count, 2);
        compare(f.made, 1);
        const preloaded = f.lastMade;
        compare(preloaded.label, "b");
        compare(labels(f.view), ["home"]);
        f.router.pushRoute("b");
        compare(f.view.currentItem, preloaded);
        compare(f.view.currentIndex, 1);
        compare(f.made, 1);
    }

    function test_preloadOnceForEqualRoutes() {
        const f = createRouter();
        const group = page(f, 0).inner.group;
        const changed = spy(group, "changed");
        group.route = { route: "b", data: { id: 1 } };
        group.when = true;
        group.when = true;
        compare(changed.count, 2);
        const first = f.lastMade;
        // The same route again asks again; an equal route keeps the first page.
        group.route = { route: "b", data: { id: 1 } };
        compare(changed.count, 3);
        compare(f.made, 1);
        compare(f.lastMade, first);
        // Other data is another page.
        f.router.pushRoute({ route: "b", data: { id: 2 } });
        compare(f.made, 2);
        f.router.pushRoute({ route: "b", data: { id: 1 } });
        compare(f.view.currentItem, first);
        compare(f.made, 2);
    }

    function test_unpreload() {
        const f = createRouter();
        const group = page(f, 0).inner.group;
        const pages = createTemporaryObject(holderComponent, testCase);
        group.route = "b";
        group.when = true;
        pages.b = f.lastMade;
        verify(pages.b);
        group.when = false;
        tryCompare(pages, "b", null);
        f.router.pushRoute("b");
        compare(f.made, 2);
    }

    function test_preloadedPoolCapacity() {
        const f = createRouter();
        f.router.preloadedPoolCapacity = 1;
        const pages = createTemporaryObject(holderComponent, testCase);
        const group = page(f, 0).inner.group;
        group.when = true;
        group.route = "a";
        pages.a = f.lastMade;
        group.route = "b";
        pages.b = f.lastMade;
        tryCompare(pages, "a", null);
        verify(pages.b);
    }

    // A preload declared in a page works from the start, and goes when the page goes.
    function test_preloadDeclaredInPage() {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.pushRoute("preloader");
        compare(f.made, 1);
        pages.b = f.lastMade;
        compare(pages.b.label, "b");
        compare(labels(f.view), ["home", "preloader"]);
        // Leaving the route deletes its page, whose group lets go of the preloaded page.
        f.router.popRoute();
        tryCompare(pages, "b", null);
        f.router.pushRoute({ route: "b", data: 7 });
        compare(f.made, 2);
    }

    function test_preloadedPageRevivedByPush() {
        const f = createRouter();
        f.router.pushRoute("preloader");
        const preloaded = f.lastMade;
        f.router.pushRoute({ route: "b", data: 7 });
        compare(f.view.currentItem, preloaded);
        compare(f.view.currentIndex, 2);
        compare(f.made, 1);
        compare(preloaded.inner.data(), 7);
    }
}
