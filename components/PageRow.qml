import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype PageRow
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief The page stack of an application: one page on a narrow window, columns on a wide one.

    A row of pages on a \l ColumnView. On a narrow row one page fills the view and swipes (or
    back navigation) lead to the pages before it; as soon as two columns of
    \l defaultColumnWidth fit (\l wideMode), as many pages as fit are shown side by side, the
    last one filling the rest. Pages are pushed as components, URLs or items, with initial
    properties, like on a \c QQC2.StackView. \l layers is a stack view above the columns for
    pages that take the whole row (settings, a picture viewer). A header above the pages
    (\l globalToolBar) shows their titles and actions.

    \code
    Q.PageRow {
        anchors.fill: parent
        initialPage: Q.Page { title: qsTr("Albums") }
    }
    // later
    pageRow.push(Qt.resolvedUrl("AlbumPage.qml"), { album: id })
    \endcode
*/
QQC2.Control {
    id: root

    /*!
        \qmlproperty int PageRow::depth
        The number of pages in the row.
    */
    readonly property alias depth: columnView.count

    /*!
        \qmlproperty list<Item> PageRow::items
        The pages, first to last.
    */
    readonly property alias items: columnView.contentChildren

    /*!
        \qmlproperty int PageRow::currentIndex
        The index of the current page: the one that has the focus and whose actions the
        header shows.
    */
    property alias currentIndex: columnView.currentIndex

    /*!
        \qmlproperty Item PageRow::currentItem
        The current page, or null.
    */
    readonly property alias currentItem: columnView.currentItem

    /*!
        \qmlproperty Item PageRow::lastItem
        The last page, or null.
    */
    readonly property Item lastItem: columnView.count > 0 ? columnView.contentChildren[columnView.count - 1] : null

    /*!
        \qmlproperty list<Item> PageRow::visibleItems
        The pages that are at least partly in view.
    */
    readonly property alias visibleItems: columnView.visibleItems

    /*!
        \qmlproperty Item PageRow::firstVisibleItem
        The first page in view.
    */
    readonly property alias firstVisibleItem: columnView.firstVisibleItem

    /*!
        \qmlproperty Item PageRow::lastVisibleItem
        The last page in view.
    */
    readonly property alias lastVisibleItem: columnView.lastVisibleItem

    /*!
        \qmlproperty real PageRow::defaultColumnWidth
        The width of a column in wide mode; 20 grid units by default.
    */
    property real defaultColumnWidth: Q.Units.gridUnit * 20

    /*!
        \qmlproperty bool PageRow::wideMode
        True when more than one column fits.
    */
    readonly property bool wideMode: root.width >= root.defaultColumnWidth * 2

    /*!
        \qmlproperty bool PageRow::interactive
        Whether the pages can be swiped.
    */
    property alias interactive: columnView.interactive

    /*!
        \qmlproperty bool PageRow::separatorVisible
        Whether a line separates the columns.
    */
    property alias separatorVisible: columnView.separatorVisible

    /*!
        \qmlproperty ColumnView PageRow::columnView
        The column view that holds the pages.
    */
    readonly property alias columnView: columnView

    /*!
        \qmlproperty QtObject PageRow::globalToolBar
        The header above the pages, as a grouped property: \c style (an
        \c ApplicationHeaderStyle: Auto, Breadcrumb, Titles, ToolBar, None), the resolved
        \c actualStyle, \c showNavigationButtons (\c ApplicationHeaderStyle.NavigationButton
        flags), \c separatorVisible, \c minimumHeight, \c preferredHeight and \c maximumHeight.
    */
    readonly property P.GlobalToolBarSettings globalToolBar: P.GlobalToolBarSettings {
        wideMode: root.wideMode
    }

    /*!
        \qmlproperty StackView PageRow::layers
        A stack view above the columns for pages that take the whole row:
        \c layers.push(page, properties), \c layers.pop(). Its first item stands for the
        columns, so \c layers.depth is 1 while no layer is shown.
    */
    readonly property alias layers: layersView

    /*!
        \qmlproperty var PageRow::initialPage
        The page (or array of pages) pushed when the row is created.
    */
    property var initialPage

    /*!
        \qmlmethod Item PageRow::push(var page, object properties)
        Pushes \a page after the current page, removing the pages after the current one, and
        makes it current. \a page is a Component, the URL of a QML file or an Item; an array of
        these (or of \c {page, properties} objects) pushes several pages in order. \a properties
        are set on the (last) page. Returns the last page pushed, or null when nothing was
        pushed (the reason is printed as a warning).
    */
    function push(page, properties) {
        const pages = __p.makePages("push", page, properties);
        if (pages === null)
            return null;
        if (columnView.currentIndex >= 0 && columnView.currentIndex < columnView.count - 1)
            columnView.pop(columnView.currentItem);
        for (const item of pages)
            columnView.addItem(item);
        columnView.currentIndex = columnView.count - 1;
        return pages[pages.length - 1];
    }

    /*!
        \qmlmethod Item PageRow::pop(Item page)
        Without an argument, removes the last page unless it is the only one. With \a page,
        removes every page after it. Returns the last page removed, or null.
    */
    function pop(page) {
        if (page !== undefined && page !== null) {
            if (!columnView.containsItem(page)) {
                console.warn("PageRow.pop(): the page", page, "is not in this row; nothing was removed");
                return null;
            }
            return columnView.pop(page);
        }
        if (columnView.count <= 1)
            return null;
        return columnView.removeItem(columnView.count - 1);
    }

    /*!
        \qmlmethod Item PageRow::replace(var page, object properties)
        Replaces the current page and the pages after it with \a page (as for \l push).
        Returns the last page pushed, or null.
    */
    function replace(page, properties) {
        if (columnView.count === 0)
            return root.push(page, properties);
        const pages = __p.makePages("replace", page, properties);
        if (pages === null)
            return null;
        const index = Math.max(0, columnView.currentIndex);
        columnView.pop(columnView.contentChildren[index]);
        columnView.replaceItem(index, pages[0]);
        for (let i = 1; i < pages.length; ++i)
            columnView.addItem(pages[i]);
        columnView.currentIndex = columnView.count - 1;
        return pages[pages.length - 1];
    }

    /*!
        \qmlmethod void PageRow::clear()
        Removes every page.
    */
    function clear() {
        columnView.clear();
    }

    /*!
        \qmlmethod Item PageRow::insertPage(int position, var page, object properties)
        Inserts \a page (as for \l push) at \a position, bounded to the row, without changing
        the current page. Returns the last page inserted, or null.
    */
    function insertPage(position, page, properties) {
        const pages = __p.makePages("insertPage", page, properties);
        if (pages === null)
            return null;
        const start = Math.max(0, Math.min(position, columnView.count));
        for (let i = 0; i < pages.length; ++i)
            columnView.insertItem(start + i, pages[i]);
        return pages[pages.length - 1];
    }

    /*!
        \qmlmethod Item PageRow::removePage(var page)
        Removes \a page (an item of the row or its index). Returns it, or null when it is not
        in the row.
    */
    function removePage(page) {
        const item = typeof page === "number" ? root.get(page) : page;
        if (item === null || item === undefined || !columnView.containsItem(item)) {
            console.warn("PageRow.removePage():", page, "is not a page of this row; nothing was removed");
            return null;
        }
        return columnView.removeItem(item);
    }

    /*!
        \qmlmethod Item PageRow::get(int index)
        The page at \a index, or null.
    */
    function get(index) {
        return index >= 0 && index < columnView.count ? columnView.contentChildren[index] : null;
    }

    /*!
        \qmlmethod bool PageRow::goBack()
        Goes back one step: closes the top layer, or makes the page before the current one
        current. The pages after it stay until the next push, so that \l goForward returns to
        them. The page being left is asked first with its \c backRequested signal: when a
        handler accepts the event, nothing happens. Returns whether the request was handled
        (gone back, or refused by the page).
    */
    function goBack() {
        const layered = layersView.depth > 1;
        if (!layered && columnView.currentIndex <= 0)
            return false;
        const page = layered ? layersView.currentItem : columnView.currentItem;
        if (page !== null && page.backRequested !== undefined) {
            const event = { accepted: false };
            page.backRequested(event);
            if (event.accepted)
                return true;
        }
        if (layered)
            layersView.pop();
        else
            columnView.currentIndex = columnView.currentIndex - 1;
        return true;
    }

    /*!
        \qmlmethod bool PageRow::goForward()
        Makes the page after the current one current. Returns whether it went forward.
    */
    function goForward() {
        if (layersView.depth > 1 || columnView.currentIndex >= columnView.count - 1)
            return false;
        columnView.currentIndex = columnView.currentIndex + 1;
        return true;
    }

    /*!
        \qmlmethod void PageRow::flickBack()
        The same as \l goBack, for gestures.
    */
    function flickBack() {
        root.goBack();
    }

    padding: 0
    focusPolicy: Qt.NoFocus
    Q.Theme.colorSet: Q.Theme.View

    contentItem: Item {
        // Columns pushed in or swiped must not draw over what lies beside the row.
        clip: true

        Loader {
            id: headerLoader
            objectName: "globalToolBar"
            anchors.left: parent.left
            anchors.right: parent.right
            z: 2
            height: headerLoader.item ? headerLoader.item.height : 0
            sourceComponent: root.globalToolBar.actualStyle === Q.ApplicationHeaderStyle.ToolBar ? toolBarHeader
                           : root.globalToolBar.actualStyle === Q.ApplicationHeaderStyle.Titles
                             || root.globalToolBar.actualStyle === Q.ApplicationHeaderStyle.Breadcrumb ? titlesHeader
                           : null
        }

        Q.ColumnView {
            id: columnView
            // Lets pages find their row.
            readonly property Item pageRow: root

            anchors.fill: parent
            anchors.topMargin: headerLoader.height
            columnResizeMode: root.wideMode ? Q.ColumnView.FixedColumns : Q.ColumnView.SingleColumn
            columnWidth: root.defaultColumnWidth
            visible: layersView.depth <= 1 || layersView.busy
            focus: layersView.depth <= 1
            onItemRemoved: item => {
                const owned = __p.ownedPages.indexOf(item);
                if (owned >= 0)
                    __p.ownedPages.splice(owned, 1);
            }
        }

        QQC2.StackView {
            id: layersView
            // Lets pages find their row.
            readonly property Item pageRow: root

            anchors.fill: parent
            anchors.topMargin: headerLoader.height
            visible: layersView.depth > 1 || layersView.busy
            focus: layersView.depth > 1
            initialItem: Item {}
            onCurrentItemChanged: {
                if (layersView.depth > 1)
                    layersView.currentItem.forceActiveFocus(Qt.OtherFocusReason);
                else if (columnView.currentItem)
                    columnView.currentItem.forceActiveFocus(Qt.OtherFocusReason);
            }
        }
    }

    Component {
        id: titlesHeader
        Q.ApplicationHeader {
            pageRow: root
        }
    }
    Component {
        id: toolBarHeader
        Q.ToolBarApplicationHeader {
            pageRow: root
        }
    }

    Component.onCompleted: {
        if (root.initialPage !== undefined && root.initialPage !== null)
            root.push(root.initialPage);
    }

    QtObject {
        id: __p

        // Pages made from components and URLs, held here while they are in the view so that
        // the garbage collector leaves them alone; the view deletes them when it lets them go
        // (they have no parent of their own).
        property var ownedPages: []
        function makePage(operation, page, properties) {
            if (page === null || page === undefined) {
                console.warn("PageRow." + operation + "(): no page given; nothing was pushed");
                return null;
            }
            let item = null;
            if (page instanceof Item) {
                item = page;
                for (const key in properties)
                    item[key] = properties[key];
                return item;
            }
            const component = page instanceof Component ? page : Qt.createComponent(String(page), Component.PreferSynchronous);
            if (component.status === Component.Error) {
                console.warn("PageRow." + operation + "(): cannot load the page", String(page) + ":", component.errorString().trim());
                return null;
            }
            if (component.status !== Component.Ready) {
                console.warn("PageRow." + operation + "(): the page", String(page), "is not ready to create; nothing was pushed");
                return null;
            }
            item = component.createObject(null, properties || {});
            if (item !== null)
                __p.ownedPages.push(item);
            if (item === null)
                console.warn("PageRow." + operation + "(): creating the page", component.url || page, "failed:", component.errorString().trim());
            return item;
        }

        // The pages of a push: null when any of them cannot be made, in which case the ones
        // already made are destroyed again, so that the row is never half changed.
        function makePages(operation, page, properties) {
            const entries = Array.isArray(page) ? page : [page];
            const made = [];
            for (let i = 0; i < entries.length; ++i) {
                const entry = entries[i];
                const single = entry !== null && typeof entry === "object" && entry.page !== undefined
                             && !(entry instanceof Item) && !(entry instanceof Component);
                const last = i === entries.length - 1;
                const item = single ? __p.makePage(operation, entry.page, entry.properties)
                                    : __p.makePage(operation, entry, last ? properties : undefined);
                if (item === null) {
                    for (const done of made) {
                        const owned = __p.ownedPages.indexOf(done);
                        if (owned >= 0) {
                            __p.ownedPages.splice(owned, 1);
                            done.destroy();
                        }
                    }
                    return null;
                }
                made.push(item);
            }
            if (made.length === 0) {
                console.warn("PageRow." + operation + "(): no page given; nothing was pushed");
                return null;
            }
            return made;
        }
    }
}
