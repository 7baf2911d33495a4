import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype RouterWindow
    \inqmlmodule org.vesk.quillora
    \since 2.12
    \brief An ApplicationWindow whose pages are chosen by route names through a PageRouter.

    The routes are declared inside the window; \l initialRoute is shown first and
    \c router.navigateToRoute() or \c router.pushRoute() go on from there.

    \code
    Q.RouterWindow {
        initialRoute: "home"
        Q.PageRoute { name: "home"; Q.Page { title: qsTr("Home") } }
        Q.PageRoute { name: "details"; cache: true; Q.Page { title: qsTr("Details") } }
    }
    \endcode
*/
ApplicationWindow {
    id: root

    /*!
        \qmlproperty var RouterWindow::initialRoute
        The route (a name, an object with \c route and \c data, or an array of them) shown when
        the window is created. The router is made once this is set.
    */
    property var initialRoute

    /*!
        \qmlproperty list<PageRoute> RouterWindow::routes
        The routes (the default property). Other objects declared inside the window (drawers,
        items, timers) are handed on to the window as usual.
    */
    default property list<QtObject> routes

    /*!
        \qmlproperty PageRouter RouterWindow::router
        The router that drives the window's page stack; null until \l initialRoute is set.
    */
    readonly property Q.PageRouter router: __p.router

    onInitialRouteChanged: __p.start()
    Component.onCompleted: {
        __p.completed = true;
        __p.start();
    }

    QtObject {
        id: __p
        property Q.PageRouter router: null
        property bool completed: false

        // A router without a first route could only complain: it is made when there is one.
        function start() {
            if (__p.router !== null) {
                __p.router.navigateToRoute(root.initialRoute);
                return;
            }
            if (!__p.completed || root.initialRoute === undefined)
                return;
            const routes = [];
            for (const entry of Array.from(root.routes)) {
                if (entry instanceof Q.PageRoute)
                    routes.push(entry);
                else if (entry instanceof Item)
                    entry.parent = root.contentItem;
                else if (entry instanceof QQC2.Popup && entry.parent === null)
                    entry.parent = root.overlay;
            }
            const routerComponent = Qt.createComponent(Qt.resolvedUrl("private/WindowRouter.qml")).createObject(root);
            __p.router = routerComponent.createObject(root, {
                pageStack: root.pageStack.columnView,
                routes: routes,
                initialRoute: root.initialRoute,
            });
        }
    }
}
