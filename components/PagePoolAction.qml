import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype PagePoolAction
    \inqmlmodule org.vesk.quillora
    \since 2.11
    \brief An action that shows a page of a PagePool.

    Triggering it loads the page from the pool (the pool's cached item when it has one) and
    shows it on \l pageStack: a page already in the stack becomes current, any other is
    appended, after the pages above \l basePage were removed when that is set. With
    \l useLayers the page goes onto the row's layers instead. The action is checked while its
    page is the current one (the pool must cache its pages, the default, to tell).

    \code
    Q.PagePool { id: pool }
    Q.PagePoolAction {
        text: qsTr("Settings")
        page: "SettingsPage.qml"
        pagePool: pool
        pageStack: applicationWindow().pageStack
    }
    \endcode
*/
Q.Action {
    id: root

    /*!
        \qmlproperty string PagePoolAction::page
        The URL of the page, resolved by the pool against its own document.
    */
    property string page

    /*!
        \qmlproperty PagePool PagePoolAction::pagePool
        The pool that loads and keeps the page.
    */
    property Q.PagePool pagePool

    /*!
        \qmlproperty Item PagePoolAction::pageStack
        A \l PageRow or a bare \l ColumnView.
    */
    property Item pageStack

    /*!
        \qmlproperty Item PagePoolAction::basePage
        When set, the pages after it are removed before the page is shown.
    */
    property Item basePage

    /*!
        \qmlproperty var PagePoolAction::initialProperties
        Properties of the page when the pool creates it.
    */
    property var initialProperties: ({})

    /*!
        \qmlproperty bool PagePoolAction::useLayers
        Push the page onto the row's layers instead of its columns (a PageRow only).
    */
    property bool useLayers: false

    // The pool's urls list changes whenever it caches or forgets a page.
    checked: root.pagePool !== null && root.pageStack !== null && root.page !== "" && root.pagePool.urls.length >= 0
             && (root.useLayers ? (root.pageStack.layers !== undefined ? root.pageStack.layers.currentItem : null)
                                : (root.pageStack instanceof Q.ColumnView ? root.pageStack : root.pageStack.columnView).currentItem)
                === root.pagePool.pageForUrl(root.pagePool.resolvedUrl(root.page))
             && root.pagePool.pageForUrl(root.pagePool.resolvedUrl(root.page)) !== null

    onTriggered: {
        // Until page, pool and stack are all set there is nothing to show.
        if (root.pagePool === null || root.pageStack === null || root.page === "")
            return;
        // A row is driven through its column view, like a bare one: one path for both.
        const view = root.pageStack instanceof Q.ColumnView ? root.pageStack : root.pageStack.columnView;
        const layers = root.useLayers ? root.pageStack.layers : null;
        if (root.useLayers && (layers === undefined || layers === null)) {
            console.warn("PagePoolAction: useLayers needs a PageRow as pageStack");
            return;
        }
        const item = root.pagePool.loadPageWithProperties(root.page, root.initialProperties || {});
        if (item === null)
            return;
        if (layers !== null) {
            if (layers.currentItem !== item)
                layers.push(item);
            return;
        }
        if (view.containsItem(item)) {
            // Already there: bring it to view (and drop what lies beyond the base page).
            if (root.basePage !== null && view.containsItem(root.basePage) && item !== root.basePage)
                view.pop(root.basePage);
            if (!view.containsItem(item))
                view.addItem(item);
        } else {
            if (root.basePage !== null && view.containsItem(root.basePage))
                view.pop(root.basePage);
            view.addItem(item);
        }
        for (let i = 0; i < view.count; ++i) {
            if (view.contentChildren[i] === item)
                view.currentIndex = i;
        }
    }
}
