import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// The gallery is an application of the shell: a window whose page stack the router drives,
// with the list of pages in a drawer (a sidebar on wide windows).
Q.RouterWindow {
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
        { name: "shell", title: qsTr("Shell"), source: "pages/ShellPage.qml" },
    ]
    readonly property string firstPage: window.pages.some(p => p.name === window.initialPage)
                                        ? window.initialPage : window.pages[0].name
    // The route of a page: the gallery's wrapper page, told which file to show.
    function routeFor(name) {
        const page = window.pages.find(p => p.name === name);
        return { route: page.name, source: page.source, pageTitle: page.title };
    }

    // Gallery pages are kept once built: going back to one shows it as it was left. (The routes
    // are made from the list; objects declared inside a router window would be routes too.)
    readonly property Component routeComponent: Component {
        Q.PageRoute {
            cache: true
            component: window.galleryPage
        }
    }
    readonly property Component galleryPage: Component {
        GalleryPage {}
    }

    width: 1000
    height: 700
    visible: true
    title: qsTr("Quillora Gallery")

    initialRoute: window.routeFor(window.firstPage)
    routes: window.pages.map(p => window.routeComponent.createObject(window, { name: p.name }))

    pageStack.defaultColumnWidth: Q.Units.gridUnit * 22

    // The list of pages: a sidebar beside the pages on a wide window, a modal drawer that
    // slides in from the leading edge on a narrow one.
    globalDrawer: QQC2.Drawer {
        id: pagesDrawer
        edge: window.LayoutMirroring.enabled ? Qt.RightEdge : Qt.LeftEdge
        width: Math.min(Q.Units.gridUnit * 13, window.width * 0.8)
        height: window.height
        modal: !window.wideScreen
        interactive: !window.wideScreen
        position: window.wideScreen ? 1 : 0
        visible: window.wideScreen
        closePolicy: window.wideScreen ? QQC2.Popup.NoAutoClose : QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
        Q.Theme.colorSet: Q.Theme.View

        background: Rectangle {
            color: Q.Theme.backgroundColor
            Q.Separator {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
            }
        }

        ListView {
            id: pageList
            anchors.fill: parent
            clip: true
            model: window.pages
            // The gallery page at the bottom of the stack (the shell page pushes others on it).
            currentIndex: window.pageStack.depth > 0 ? window.pages.findIndex(p => p.source === window.pageStack.get(0).source)
                                                     : window.pages.findIndex(p => p.name === window.firstPage)
            header: Q.Heading {
                width: ListView.view.width
                padding: Q.Units.largeSpacing
                horizontalAlignment: Text.AlignLeft
                level: 2
                text: qsTr("Gallery")
            }
            delegate: QQC2.ItemDelegate {
                width: ListView.view.width
                text: modelData.title
                highlighted: ListView.isCurrentItem
                // The current page in the highlight colour, readable under every style.
                palette.light: Q.Theme.highlightColor
                palette.midlight: Qt.darker(Q.Theme.highlightColor, 1.1)
                onClicked: {
                    window.router.navigateToRoute(window.routeFor(modelData.name));
                    if (!window.wideScreen)
                        pagesDrawer.close();
                }
            }
        }
    }

}
