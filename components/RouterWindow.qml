import QtQuick 2.15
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
        the window is created.
    */
    property alias initialRoute: pageRouter.initialRoute

    /*!
        \qmlproperty list<PageRoute> RouterWindow::routes
        The routes (the default property).
    */
    default property alias routes: pageRouter.routes

    /*!
        \qmlproperty PageRouter RouterWindow::router
        The router that drives the window's page stack.
    */
    readonly property Q.PageRouter router: Q.PageRouter {
        id: pageRouter
        pageStack: root.pageStack.columnView
    }
}
