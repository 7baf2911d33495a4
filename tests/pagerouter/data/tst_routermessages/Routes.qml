import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Item {
    id: root
    width: 400
    height: 300

    property alias router: router
    property alias view: view
    property alias outsider: outsider
    property int made: 0
    property int objects: 0
    property int navigated: 0
    property Item lastMade: null

    function madePage(page) {
        ++root.made;
        root.lastMade = page;
    }

    Q.ColumnView {
        id: view
        anchors.fill: parent
    }

    // Outside every page and every router.
    Item {
        id: outsider
    }

    Q.PageRouter {
        id: router
        pageStack: view
        initialRoute: "home"
        onNavigationChanged: ++root.navigated

        Q.PageRoute {
            name: "home"
            Item {
                readonly property QtObject group: Q.PageRouter.preload
            }
        }
        Q.PageRoute { name: "a"; cache: true; Item { Component.onCompleted: root.madePage(this) } }
        Q.PageRoute { name: "plain"; Item { Component.onCompleted: root.madePage(this) } }
        Q.PageRoute {
            name: "object"
            QtObject {
                Component.onCompleted: ++root.objects
                Component.onDestruction: --root.objects
            }
        }
        Q.PageRoute {
            name: "cachedObject"
            cache: true
            QtObject {
                Component.onCompleted: ++root.objects
                Component.onDestruction: --root.objects
            }
        }
        Q.PageRoute { name: "broken"; component: Qt.createComponent("Broken.qml") }
        // Pages that navigate while they are being completed.
        Q.PageRoute { name: "selfPop"; cache: true; Item { Component.onCompleted: router.popRoute() } }
        Q.PageRoute { name: "selfReplace"; Item { Component.onCompleted: router.navigateToRoute("home") } }
        Q.PageRoute {
            name: "preloader"
            Item {
                Q.PageRouter.preload.route: "a"
                Q.PageRouter.preload.when: true
            }
        }
    }
}
