import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2

/*!
    \qmltype Action
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.0
    \inherits QtQuick.Controls::Action
    \brief A command shown by toolbars, drawers and menus; sub-actions make it a menu.

    \qml
    Q.Action {
        text: qsTr("Share")
        iconName: "document-share"
        displayHint: Q.DisplayHint.KeepVisible
        Q.Action { text: qsTr("By mail") }
        Q.Action { text: qsTr("As a link") }
    }
    \endqml
*/
QQC2.Action {
    id: root

    /*!
        \qmlproperty bool Action::visible
        Whether toolbars, drawers and menus show the action: \c true by default.
    */
    property bool visible: true
    /*!
        \qmlproperty string Action::iconName
        The name of the action's icon in the icon theme: the same as \c icon.name.
    */
    property alias iconName: root.icon.name
    /*!
        \qmlproperty url Action::iconSource
        The URL of the action's icon: the same as \c icon.source.
    */
    property alias iconSource: root.icon.source
    /*!
        \qmlproperty string Action::tooltip
        The tool tip of the items that show the action. Empty by default, for none.
    */
    property string tooltip
    /*!
        \qmlproperty bool Action::separator
        Whether the action stands for a separator in a menu or toolbar rather than a command:
        \c false by default.
    */
    property bool separator: false
    /*!
        \qmlproperty bool Action::expandible
        Whether the action's sub-actions are meant to show in place, expanded, rather than
        behind it: \c false by default. No component of the module reads it yet.
    */
    property bool expandible: false
    /*!
        \qmlproperty QtObject Action::parent
        The action this one is a sub-action of; set when it is declared in \l children. Null by
        default.
    */
    property QtObject parent: null
    /*!
        \qmlproperty list<QtObject> Action::children
        \default
        The sub-actions, which make the action a menu of its own.
    */
    default property list<QtObject> children
    /*!
        \qmlproperty int Action::displayHint
        Hints for toolbars on how to show the action, a combination of DisplayHint's flags:
        0 (none) by default.
    */
    property int displayHint: 0
    /*!
        \qmlproperty Component Action::displayComponent
        A component that toolbars show for the action instead of a button, such as a search
        field. Null by default.
    */
    property Component displayComponent: null
    /*!
        \qmlproperty var Action::alternateShortcut
        A second key sequence that triggers the action. Undefined by default.
    */
    property var alternateShortcut

    onChildrenChanged: {
        for (let i = 0; i < root.children.length; ++i) {
            if ("parent" in root.children[i]) {
                root.children[i].parent = root;
            }
        }
    }
}
