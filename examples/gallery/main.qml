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
    // The icon of each page in the drawer, which shows the icons alone when collapsed to a rail.
    readonly property var pageIcons: ({
        basics: "document-edit", theme: "configure", columns: "go-next", scrolling: "go-down",
        mnemonics: "edit-copy", toolbar: "overflow-menu", longlist: "view-refresh", shadows: "view-hidden",
        icons: "image-png", colours: "view-visible", routing: "go-home", forms: "document-save",
        dialogs: "emblem-information", tabs: "application-menu", about: "help-about", cards: "document-open",
        content: "emblem-positive", lists: "list-add", shell: "media-playback-start"
    })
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

    // The gallery page at the bottom of the stack (the shell page pushes others on it).
    readonly property string currentPage: {
        const bottom = window.pageStack.depth > 0 ? window.pageStack.get(0) : null;
        const page = bottom ? window.pages.find(p => p.source === bottom.source) : undefined;
        return page ? page.name : window.firstPage;
    }
    readonly property Component pageAction: Component {
        Q.Action {
            id: pageAction
            property string name
            icon.name: window.pageIcons[pageAction.name] || ""
            // Marks the current page; not checkable, so that triggering it cannot unmark it.
            checked: window.currentPage === pageAction.name
            onTriggered: window.router.navigateToRoute(window.routeFor(pageAction.name))
        }
    }

    width: 1000
    height: 700
    visible: true
    title: qsTr("Quillora Gallery")

    initialRoute: window.routeFor(window.firstPage)
    routes: window.pages.map(p => window.routeComponent.createObject(window, { name: p.name }))

    pageStack.defaultColumnWidth: Q.Units.gridUnit * 22

    // The list of pages: a collapsible sidebar beside the pages on a wide window, a modal
    // drawer with a handle on a narrow one. The page at the bottom of the stack is marked.
    globalDrawer: Q.GlobalDrawer {
        id: pagesDrawer
        title: qsTr("Gallery")
        modal: !window.wideScreen
        collapsible: true
        actions: window.pages.map(p => window.pageAction.createObject(pagesDrawer, { name: p.name, text: p.title }))
    }
    // The current page's contextual actions on a narrow window; the header shows them on a wide one.
    contextDrawer: Q.ContextDrawer {}
}
