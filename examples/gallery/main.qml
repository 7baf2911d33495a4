import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

QQC2.ApplicationWindow {
    id: window

    property string initialPage

    // Every page of the gallery, in the order of the list. Each one is a route of the router.
    readonly property var pages: [
        { name: "basics", title: qsTr("Text and actions"), source: "pages/BasicsPage.qml" },
        { name: "theme", title: qsTr("Colours and units"), source: "pages/ThemePage.qml" },
        { name: "columns", title: qsTr("Columns"), source: "pages/ColumnsPage.qml" },
        { name: "scrolling", title: qsTr("Scrolling"), source: "pages/ScrollingPage.qml" },
        { name: "mnemonics", title: qsTr("Mnemonics"), source: "pages/MnemonicsPage.qml" },
        { name: "toolbar", title: qsTr("Toolbar"), source: "pages/ToolBarPage.qml" },
        { name: "longlist", title: qsTr("Long list"), source: "pages/LongListPage.qml" },
        { name: "shadows", title: qsTr("Shadows"), source: "pages/ShadowsPage.qml" },
        { name: "icons", title: qsTr("Icons"), source: "pages/IconsPage.qml" },
        { name: "colours", title: qsTr("Colours"), source: "pages/ColoursPage.qml" },
        { name: "routing", title: qsTr("Routing"), source: "pages/RoutingPage.qml" },
        { name: "forms", title: qsTr("Forms"), source: "pages/FormsPage.qml" },
        { name: "dialogs", title: qsTr("Dialogs"), source: "pages/DialogsPage.qml" },
        { name: "tabs", title: qsTr("Tabs"), source: "pages/TabsPage.qml" },
        { name: "about", title: qsTr("About"), source: "pages/AboutGalleryPage.qml" },
        { name: "cards", title: qsTr("Cards"), source: "pages/CardsPage.qml" },
        { name: "content", title: qsTr("Content"), source: "pages/ContentPage.qml" },
        { name: "lists", title: qsTr("Lists"), source: "pages/ListsPage.qml" },
    ]
    readonly property string firstPage: window.pages.some(p => p.name === window.initialPage)
                                        ? window.initialPage : window.pages[0].name

    width: 1000
    height: 700
    visible: true
    title: qsTr("Quillora Gallery")

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: pageList
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            model: window.pages
            currentIndex: window.pages.findIndex(p => p.name === window.firstPage)
            delegate: QQC2.ItemDelegate {
                width: ListView.view.width
                text: modelData.title
                highlighted: ListView.isCurrentItem
                onClicked: router.navigateToRoute(modelData.name)
            }
        }

        Q.Separator {
            Layout.fillHeight: true
        }

        Q.ColumnView {
            id: pageStack
            Layout.fillWidth: true
            Layout.fillHeight: true
            columnResizeMode: Q.ColumnView.SingleColumn
            separatorVisible: false
        }
    }

    // Gallery pages are kept once built: going back to one shows it as it was left.
    Q.PageRouter {
        id: router
        pageStack: pageStack
        initialRoute: window.firstPage
        cacheCapacity: window.pages.length
        routes: window.pages.map(p => routeComponent.createObject(router, { name: p.name, component: Qt.createComponent(p.source) }))
        onNavigationChanged: {
            const routes = router.currentRoutes();
            if (routes.length > 0)
                pageList.currentIndex = window.pages.findIndex(p => p.name === routes[0].route);
        }
    }

    Component {
        id: routeComponent
        Q.PageRoute {
            cache: true
        }
    }
}
