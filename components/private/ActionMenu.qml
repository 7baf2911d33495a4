import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ActionMenu
    \inqmlmodule org.vesk.quillora.private
    \internal

    A menu of actions: separators for separator actions, sub-menus for actions with children,
    hidden and null entries left out. Shared by toolbars, headers and drawers.
*/
QQC2.Menu {
    id: root

    // The actions listed, in order; null entries and invisible actions are skipped.
    property var actions: []
    // The actions whose menus contain this one: an action listed among its own descendants
    // gets a plain item instead of yet another sub-menu, so a cycle cannot recurse.
    property var ancestors: []

    Instantiator {
        id: entries
        model: __p.shown
        // A placeholder per action: the real entry depends on the action's kind.
        delegate: QtObject {
            property QtObject entry
        }
        onObjectAdded: {
            const action = entries.model[index];
            const hasChildren = action.children !== undefined && action.children.length > 0
                              && root.ancestors.indexOf(action) < 0;
            // Items get the menu's list as their owner (the menu itself is no item), which
            // keeps them from the garbage collector until the menu removes them.
            if (action.separator === true) {
                object.entry = separatorComponent.createObject(root.contentItem);
                root.insertItem(index, object.entry);
            } else if (hasChildren) {
                // Parented to this menu, so that this menu's destructor, which still talks to
                // its sub-menus, always runs before theirs.
                object.entry = Qt.createComponent(Qt.resolvedUrl("ActionMenu.qml")).createObject(root, {
                    title: action.text,
                    actions: action.children,
                    ancestors: root.ancestors.concat([action]),
                });
                root.insertMenu(index, object.entry);
            } else {
                object.entry = itemComponent.createObject(root.contentItem, { action: action });
                root.insertItem(index, object.entry);
            }
        }
        onObjectRemoved: {
            if (!object.entry)
                return;
            if (object.entry instanceof QQC2.Menu)
                root.removeMenu(object.entry);
            else
                root.removeItem(object.entry);
        }
    }

    Component {
        id: itemComponent
        QQC2.MenuItem {
            Accessible.name: action ? action.text.replace(/&(?!&)/g, "") : ""
        }
    }

    Component {
        id: separatorComponent
        QQC2.MenuSeparator {}
    }

    QtObject {
        id: __p
        // Toolbars hand over a new list on every layout pass: the entries are rebuilt only
        // when the list really changes, so that an open menu keeps its items.
        readonly property var wanted: root.actions ? Array.from(root.actions).filter(a => a && a.visible !== false) : []
        property var shown: __p.wanted
        onWantedChanged: {
            if (__p.wanted.length !== __p.shown.length || __p.wanted.some((a, i) => a !== __p.shown[i]))
                __p.shown = __p.wanted;
        }
    }
}
