import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

// One page of the gallery on the window's page stack: the page file is loaded inside, and
// when it is a Q.Page itself its title, actions and back handling are the ones shown.
Q.Page {
    id: root

    // The page file, relative to main.qml.
    property string source
    // The title from the gallery's list, for pages that have none of their own.
    property string pageTitle

    readonly property Item content: loader.item
    readonly property bool contentIsPage: loader.item !== null && loader.item.actions !== undefined
                                          && loader.item.backRequested !== undefined

    title: root.contentIsPage && loader.item.title !== "" ? loader.item.title : root.pageTitle
    padding: 0
    actions.main: root.contentIsPage ? loader.item.actions.main : null
    actions.left: root.contentIsPage ? loader.item.actions.left : null
    actions.right: root.contentIsPage ? loader.item.actions.right : null
    actions.contextualActions: root.contentIsPage ? loader.item.actions.contextualActions : []
    flickable: !loader.item ? null
               : loader.item.flickable !== undefined ? loader.item.flickable
               : loader.item instanceof Flickable ? loader.item
               : loader.item.contentItem instanceof Flickable ? loader.item.contentItem
               : null

    onBackRequested: event => {
        if (root.contentIsPage)
            loader.item.backRequested(event);
    }

    contentItem: Loader {
        id: loader
        source: root.source
        focus: true
    }
}
