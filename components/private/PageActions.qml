import QtQml 2.15

/*!
    \qmltype PageActions
    \inqmlmodule org.vesk.quillora.private
    \internal

    The grouped "actions" property of a page: its main, left and right actions and the
    contextual ones.
*/
QtObject {
    // The page's most important action: a floating button at the bottom on narrow windows,
    // a button in the header toolbar on wide ones.
    property QtObject main
    // Actions beside the main one.
    property QtObject left
    property QtObject right
    // Actions about the page's content: the context drawer on narrow windows, the header's
    // toolbar on wide ones.
    property list<QtObject> contextualActions
}
