import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "PageRouter"
    width: 800
    height: 400
    visible: true
    when: windowShown

    component RoutePage: Item {
        property string label
        property int value: 0
        property var extra
        property int serial: 0
    }

    Component {
        id: fixture
        Item {
            id: root
            anchors.fill: parent
            property alias router: router
            property alias view: view
            property alias otherView: otherView
            property int made: 0
            property Item lastMade: null

            function madePage(page) {
                page.serial = ++root.made;
                root.lastMade = page;
            }

            Q.ColumnView {
                id: view
                anchors.fill: parent
            }
            Q.ColumnView {
                id: otherView
            }
            Q.PageRouter {
                id: router
                pageStack: view
                initialRoute: "home"
                Q.PageRoute { name: "home"; RoutePage { label: "home" } }
                Q.PageRoute { name: "a"; cache: true; RoutePage { label: "a"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "b"; cache: true; RoutePage { label: "b"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "c"; cache: true; RoutePage { label: "c"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "big"; cache: true; cost: 3; RoutePage { label: "big"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "plain"; RoutePage { label: "plain"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute { name: "free"; cache: true; cost: 0; RoutePage { label: "free"; Component.onCompleted: root.madePage(this) } }
                Q.PageRoute {
                    name: "async"
                    component: Qt.createComponent("data/tst_pagerouter/AsyncPage.qml", Component.Asynchronous)
                }
            }
        }
    }

    Component { id: holderComponent; QtObject { property Item a; property Item b; property Item c } }
    Component { id: spyComponent; SignalSpy {} }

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

    function routeNames(router) {
        return router.currentRoutes().map(r => r.route);
    }

    function test_initialRoute() {
        const f = createRouter();
        compare(routeNames(f.router), ["home"]);
        compare(labels(f.view), ["home"]);
        compare(f.view.currentIndex, 0);
        compare(f.router.pageStack, f.view);
        compare(f.router.cacheCapacity, 10);
        compare(f.router.preloadedPoolCapacity, 10);
    }

    function test_pushAndPop() {
        const f = createRouter();
        const navigation = spy(f.router, "navigationChanged");
        f.router.pushRoute("a");
        compare(labels(f.view), ["home", "a"]);
        compare(f.view.currentIndex, 1);
        compare(navigation.count, 1);
        f.router.pushRoute({ route: "b", data: 4, value: 9 });
        compare(f.view.currentItem.value, 9);
        compare(f.view.currentIndex, 2);
        f.router.popRoute();
        compare(labels(f.view), ["home", "a"]);
        compare(navigation.count, 3);
        f.router.popRoute();
        f.router.popRoute();
        compare(f.view.count, 0);
        compare(routeNames(f.router), []);
        // Nothing left to pop: nothing happens.
        f.router.popRoute();
        compare(navigation.count, 5);
    }

    // Capacity 2, cost 1 each: leaving a, b, c keeps b and c and deletes a's page.
    function test_leastRecentPageEvicted() {
        const f = createRouter(2);
        const pages = createTemporaryObject(holderComponent, testCase);
        for (const name of ["a", "b", "c"]) {
            f.router.pushRoute(name);
            pages[name] = f.view.currentItem;
            f.router.popRoute();
        }
        tryCompare(pages, "a", null);
        verify(pages.b);
        verify(pages.c);
        compare(f.made, 3);
        f.router.pushRoute("b");
        compare(f.view.currentItem, pages.b);
        compare(f.made, 3);
        f.router.pushRoute("a");
        compare(f.made, 4);
    }

    function test_costlyPageEvictedAtOnce() {
        const f = createRouter(2);
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.pushRoute("big");
        pages.a = f.view.currentItem;
        compare(pages.a.label, "big");
        f.router.popRoute();
        tryCompare(pages, "a", null);
        f.router.pushRoute("big");
        compare(f.made, 2);
    }

    // A route that claims to cost nothing still counts 1 in the cache: pages of ever new data
    // leave it, least recent first, instead of piling up.
    function test_costlessPagesEvicted() {
        const f = createRouter(2);
        const pages = createTemporaryObject(holderComponent, testCase);
        for (const id of [1, 2, 3]) {
            f.router.pushRoute({ route: "free", data: id });
            pages[["a", "b", "c"][id - 1]] = f.view.currentItem;
            f.router.popRoute();
        }
        tryCompare(pages, "a", null);
        verify(pages.b);
        verify(pages.c);
        f.router.pushRoute({ route: "free", data: 3 });
        compare(f.view.currentItem, pages.c);
        compare(f.made, 3);
    }

    // A cached route revives its page with the new properties, and the page becomes current;
    // a route without caching makes a new page and lets the old one go.
    function test_revival_data() {
        return [
            { tag: "cached", route: "a", same: true },
            { tag: "not cached", route: "plain", same: false },
        ];
    }

    function test_revival(data) {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.pushRoute({ route: data.route, value: 1, extra: "one" });
        pages.a = f.view.currentItem;
        f.router.popRoute();
        compare(f.view.currentIndex, 0);
        f.router.pushRoute({ route: data.route, value: 2 });
        pages.b = f.view.currentItem;
        compare(pages.b.value, 2);
        compare(pages.a === pages.b, data.same);
        compare(f.made, data.same ? 1 : 2);
        compare(f.view.currentIndex, 1);
        compare(labels(f.view), ["home", data.route]);
        if (data.same) {
            compare(pages.b.extra, "one");
            compare(f.router.params.extra, "one");
        } else {
            tryCompare(pages, "a", null);
            compare(pages.b.extra, undefined);
        }
        compare(f.router.params.value, 2);
    }

    // The bottom routes that stay keep their pages; the ones that go are cached.
    function test_navigateToRoute() {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        const navigation = spy(f.router, "navigationChanged");
        f.router.navigateToRoute(["a", { route: "c", value: 3 }]);
        compare(navigation.count, 1);
        compare(labels(f.view), ["a", "c"]);
        compare(f.view.currentIndex, 1);
        pages.a = f.view.contentChildren[0];
        pages.c = f.view.contentChildren[1];
        compare(pages.c.value, 3);

        f.router.navigateToRoute(["a", "b"]);
        compare(navigation.count, 2);
        compare(routeNames(f.router), ["a", "b"]);
        compare(labels(f.view), ["a", "b"]);
        compare(f.view.contentChildren[0], pages.a);
        compare(f.view.currentIndex, 1);
        compare(f.made, 3);
        verify(f.router.routeActive("a"));
        verify(!f.router.routeActive(["b"]));
        // c waited in the cache.
        verify(pages.c);
        f.router.pushRoute("c");
        compare(f.view.currentItem, pages.c);
        compare(f.made, 3);
        compare(pages.c.value, 3);
    }

    // Navigating to the stack that is shown, with new properties, keeps every page and gives
    // each the properties of its entry.
    function test_navigateToSameStackWithProperties_data() {
        return [
            { tag: "the initial page", first: [], again: { route: "home", value: 1, extra: "x" }, labels: ["home"] },
            { tag: "two pages", first: ["a", "b"], again: [{ route: "a", value: 2 }, { route: "b", value: 3, extra: "y" }],
              labels: ["a", "b"] },
        ];
    }

    function test_navigateToSameStackWithProperties(data) {
        const f = createRouter();
        if (data.first.length > 0)
            f.router.navigateToRoute(data.first);
        const before = [];
        for (let i = 0; i < f.view.count; ++i)
            before.push(f.view.contentChildren[i]);
        const made = f.made;

        f.router.navigateToRoute(data.again);
        const wanted = Array.isArray(data.again) ? data.again : [data.again];
        compare(labels(f.view), data.labels);
        compare(f.made, made);
        for (let i = 0; i < wanted.length; ++i) {
            compare(f.view.contentChildren[i], before[i]);
            compare(f.view.contentChildren[i].value, wanted[i].value);
        }
        const top = wanted[wanted.length - 1];
        compare(f.router.params.value, top.value);
        compare(f.router.params.extra, top.extra);
        compare(f.router.currentRoutes()[wanted.length - 1].value, top.value);

        // And once more with the same description: nothing changes.
        f.router.navigateToRoute(data.again);
        compare(labels(f.view), data.labels);
        compare(f.made, made);
        compare(f.router.params.value, top.value);
    }

    function test_navigateReplacesChangedData() {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.navigateToRoute([{ route: "a", data: 1 }]);
        pages.a = f.view.currentItem;
        f.router.navigateToRoute([{ route: "a", data: 2 }]);
        verify(f.view.currentItem !== pages.a);
        compare(f.made, 2);
        compare(f.router.currentRoutes()[0].data, 2);
        f.router.navigateToRoute([{ route: "a", data: 1 }]);
        compare(f.view.currentItem, pages.a);
        compare(f.made, 2);
        f.router.navigateToRoute([]);
        compare(f.view.count, 0);
        compare(routeNames(f.router), []);
    }

    function test_routeActive_data() {
        return [
            { tag: "name", route: "a", active: true },
            { tag: "name with data", route: { route: "a", data: 1 }, active: true },
            { tag: "other data", route: { route: "a", data: 2 }, active: false },
            { tag: "prefix", route: [{ route: "a" }, { route: "b", data: { id: 2 } }], active: true },
            { tag: "prefix with other data", route: ["a", { route: "b", data: { id: 3 } }], active: false },
            { tag: "longer than the stack", route: ["a", "b", "c"], active: false },
            { tag: "not at the bottom", route: ["b"], active: false },
            { tag: "empty list", route: [], active: true },
            { tag: "undefined", route: undefined, active: false },
        ];
    }

    function test_routeActive(data) {
        const f = createRouter();
        f.router.navigateToRoute([{ route: "a", data: 1 }, { route: "b", data: { id: 2 } }]);
        compare(f.router.routeActive(data.route), data.active);
    }

    // One name with other data is another entry; equal data, also built apart, is the same.
    function test_dataKeys() {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.pushRoute({ route: "a", data: { id: 1, tags: ["x"] } });
        pages.a = f.view.currentItem;
        f.router.popRoute();
        f.router.pushRoute({ route: "a", data: { id: 2, tags: ["x"] } });
        pages.b = f.view.currentItem;
        verify(pages.a !== pages.b);
        f.router.popRoute();
        const data = { tags: ["x"] };
        data.id = 1;
        f.router.pushRoute({ route: "a", data: data });
        compare(f.view.currentItem, pages.a);
        compare(f.made, 2);
    }

    // Data compare as variants do: a number and its string are the same data, so the route
    // is active under either, and either finds the cached page.
    function test_dataComparedAsVariants_data() {
        return [
            { tag: "number, then its string", first: 1, second: "1" },
            { tag: "string, then its number", first: "1", second: 1 },
            { tag: "fraction and its string", first: 2.5, second: "2.5" },
            { tag: "inside objects", first: { id: 7 }, second: { id: "7" } },
        ];
    }

    function test_dataComparedAsVariants(data) {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.pushRoute({ route: "c", data: data.first });
        pages.c = f.view.currentItem;
        verify(f.router.routeActive(["home", { route: "c", data: data.second }]));
        f.router.bringToView(0);
        f.router.bringToView({ route: "c", data: data.second });
        compare(f.view.currentIndex, 1);

        f.router.popRoute();
        f.router.pushRoute({ route: "c", data: data.second });
        compare(f.view.currentItem, pages.c);
        compare(f.made, 1);

        // Other data is still another page.
        f.router.popRoute();
        f.router.pushRoute({ route: "c", data: "2" });
        verify(f.view.currentItem !== pages.c);
        compare(f.made, 2);
    }

    function test_params() {
        const f = createRouter();
        f.router.pushRoute({ route: "a", x: 1 });
        f.router.pushRoute({ route: "b", x: 2, y: 3 });
        compare(f.router.params.x, 2);
        compare(f.router.params.y, 3);
        f.router.popRoute();
        compare(f.router.params.x, 1);
        compare(f.router.params.y, undefined);
        verify(f.router.params.keys().indexOf("y") >= 0);
    }

    function test_bringToView() {
        const f = createRouter();
        f.router.navigateToRoute(["a", { route: "b", data: 5 }, "c"]);
        compare(f.view.currentIndex, 2);
        f.router.bringToView(1);
        compare(f.view.currentIndex, 1);
        f.router.bringToView(0.9);
        compare(f.view.currentIndex, 0);
        f.router.bringToView({ route: "b", data: 5 });
        compare(f.view.currentIndex, 1);
        f.router.bringToView("c");
        compare(f.view.currentIndex, 2);
        ignoreWarning('Route "b" with data QVariant(Invalid) is not on the current stack of routes.');
        f.router.bringToView("b");
        ignoreWarning('Route "b" with data QVariant(int, 6) is not on the current stack of routes.');
        f.router.bringToView({ route: "b", data: 6 });
        compare(f.view.currentIndex, 2);
    }

    function test_currentRoutes() {
        const f = createRouter();
        f.router.navigateToRoute([{ route: "a", data: { id: 1 }, value: 4, extra: "e" }, "b"]);
        const routes = f.router.currentRoutes();
        compare(routes.length, 2);
        compare(routes[0].route, "a");
        compare(routes[0].data.id, 1);
        compare(routes[0].value, 4);
        compare(routes[0].extra, "e");
        compare(routes[1].route, "b");
        compare(routes[1].data, undefined);
        verify(!routes[1].hasOwnProperty("value"));
    }

    // The router relays the view's index changes exactly once, and only from the view it
    // drives now, however often the view was announced.
    function test_currentIndexRelay() {
        const f = createRouter();
        f.router.navigateToRoute(["a", "b"]);
        const relayed = spy(f.router, "currentIndexChanged");
        f.view.currentIndex = 0;
        compare(relayed.count, 1);

        f.router.pageStack = f.otherView;
        f.router.pageStack = f.view;
        relayed.clear();
        f.view.currentIndex = 1;
        compare(relayed.count, 1);

        f.router.pageStack = f.otherView;
        relayed.clear();
        f.view.currentIndex = 0;
        compare(relayed.count, 0);
    }

    function test_loadingComponent() {
        const f = createRouter();
        f.router.pushRoute("async");
        tryCompare(f.view, "count", 2);
        compare(f.view.currentItem.label, "async");
        compare(f.view.currentIndex, 1);
        compare(routeNames(f.router), ["home", "async"]);
    }

    // Pages go with the router whatever holds them: the stack, the cache or the view first.
    function test_destruction_data() {
        return [
            { tag: "router with the view", viewFirst: false },
            { tag: "view first", viewFirst: true },
        ];
    }

    function test_destruction(data) {
        const f = createRouter();
        const pages = createTemporaryObject(holderComponent, testCase);
        f.router.navigateToRoute(["a", "b"]);
        pages.a = f.view.contentChildren[0];
        f.router.pushRoute("c");
        pages.c = f.view.currentItem;
        f.router.popRoute();
        pages.b = f.view.currentItem;
        if (data.viewFirst)
            f.view.destroy();
        wait(0);
        f.destroy();
        tryCompare(pages, "a", null);
        tryCompare(pages, "b", null);
        tryCompare(pages, "c", null);
    }
}
