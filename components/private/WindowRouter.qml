import QtQml 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype WindowRouter
    \inqmlmodule org.vesk.quillora.private
    \internal

    The router of a RouterWindow, as a component: the window makes it once it knows its first
    route and its page stack, since a router complains at once without them.
*/
Component {
    Q.PageRouter {}
}
