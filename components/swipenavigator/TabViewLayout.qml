import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2

/*!
    \qmltype TabViewLayout
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-navigation
    \since org.vesk.quillora 2.17
    \brief The layout of a tabbed view: a bar along the top or the bottom, content filling the rest.

    \code
    Q.TabViewLayout {
        position: QQC2.TabBar.Footer
        bar: QQC2.TabBar { QQC2.TabButton { text: "One" } }
        contentItem: QQC2.SwipeView { Item {} }
    }
    \endcode
*/
Item {
    id: root

    /*!
        \qmlproperty Item TabViewLayout::bar
        The bar of tabs, as tall as its implicit height and as wide as the layout.
    */
    property Item bar: null

    /*!
        \qmlproperty Item TabViewLayout::contentItem
        The content, filling what the bar leaves.
    */
    property Item contentItem: null

    /*!
        \qmlproperty enumeration TabViewLayout::position
        Where the bar stands: \c QQC2.TabBar.Header (the default) or \c QQC2.TabBar.Footer.
    */
    property int position: QQC2.TabBar.Header

    implicitWidth: Math.max(root.bar ? root.bar.implicitWidth : 0, root.contentItem ? root.contentItem.implicitWidth : 0)
    implicitHeight: (root.bar ? root.bar.implicitHeight : 0) + (root.contentItem ? root.contentItem.implicitHeight : 0)

    // Tab follows the order of the children: the bar stands in the slot before the content
    // above it, in the one after the content below it. The slots cover the layout, so the
    // coordinates below are the layout's own.
    Item { id: headSlot; anchors.fill: root }
    Item { id: contentSlot; anchors.fill: root }
    Item { id: footSlot; anchors.fill: root }

    Binding {
        target: root.bar
        property: "parent"
        value: root.position === QQC2.TabBar.Footer ? footSlot : headSlot
        when: root.bar !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding { target: root.bar; property: "x"; value: 0; when: root.bar !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: root.bar; property: "width"; value: root.width; when: root.bar !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: root.bar; property: "height"; value: root.bar ? root.bar.implicitHeight : 0; when: root.bar !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding {
        target: root.bar
        property: "y"
        value: root.position === QQC2.TabBar.Footer ? root.height - root.bar.height : 0
        when: root.bar !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding { target: root.contentItem; property: "parent"; value: contentSlot; when: root.contentItem !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: root.contentItem; property: "x"; value: 0; when: root.contentItem !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: root.contentItem; property: "width"; value: root.width; when: root.contentItem !== null; restoreMode: Binding.RestoreBindingOrValue }
    Binding {
        target: root.contentItem
        property: "y"
        value: root.position === QQC2.TabBar.Footer || !root.bar || !root.bar.visible ? 0 : root.bar.height
        when: root.contentItem !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root.contentItem
        property: "height"
        value: root.height - (root.bar && root.bar.visible ? root.bar.height : 0)
        when: root.contentItem !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
}
