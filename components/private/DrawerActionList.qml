import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype DrawerActionList
    \inqmlmodule org.vesk.quillora.private
    \internal

    The menu of a drawer: one row per visible action of the current level, and above them a back
    row while a sub-level is open. An action with visible sub-actions opens their level; any
    other triggers. Rows are laid out in a column, so Tab visits them in reading order.
*/
ColumnLayout {
    id: root

    // The top-level actions: a list or an array. Null, destroyed and hidden entries are skipped.
    property var actions: []
    property bool collapsed: false
    property bool resetMenuOnTriggered: true
    property bool mnemonicsEnabled: true
    // Scrolled so that the row with the keyboard focus stays in view.
    property Flickable flickable: null

    // The action whose sub-actions are shown, null at the top level.
    readonly property QtObject currentSubMenu: __p.path.length > 0 ? __p.path[__p.path.length - 1] : null
    // The number of rows of the current level, the back row not counted.
    readonly property int count: __p.levelActions.length

    signal actionTriggered(QtObject action)

    function resetMenu() {
        __p.path = [];
    }

    function enterSubMenu(action) {
        if (__p.path.indexOf(action) >= 0) {
            console.warn("Drawer: the action \"" + action.text + "\" is listed among its own sub-actions; not opening it again");
            return;
        }
        __p.path = __p.path.concat([action]);
        root.focusFirst();
    }

    function back() {
        if (__p.path.length > 0) {
            __p.path = __p.path.slice(0, __p.path.length - 1);
            root.focusFirst();
        }
    }

    // Scrolls the row of the checked action (such as the current page's) into view.
    function showChecked() {
        const row = __p.checkedRow();
        if (row) {
            __p.scrollTo(row);
        }
    }

    // Gives the keyboard focus to the row of the checked action, else to the first row.
    function focusChecked() {
        const row = __p.checkedRow();
        if (row) {
            row.forceActiveFocus(Qt.OtherFocusReason);
        } else {
            root.focusFirst();
        }
    }

    // Gives the keyboard focus to the first row: the back row in a sub-level.
    function focusFirst() {
        const first = backRow.item ? backRow.item : rows.itemAt(0);
        if (first) {
            first.forceActiveFocus(Qt.OtherFocusReason);
        }
    }

    spacing: 0

    // The actions of the current level may drop what the open levels came from: a page changed
    // its contextual actions, an action was destroyed or hidden. Go back to the top then.
    onActionsChanged: __p.checkPath()

    Loader {
        id: backRow
        active: __p.path.length > 0
        visible: active
        Layout.fillWidth: true
        sourceComponent: DrawerActionDelegate {
            id: backDelegate
            back: true
            collapsed: root.collapsed
            mnemonicsEnabled: root.mnemonicsEnabled
            onActivated: root.back()
            onBackRequested: root.back()
            onActiveFocusChanged: __p.ensureVisible(backDelegate)
        }
    }

    Repeater {
        id: rows
        model: __p.levelActions

        DrawerActionDelegate {
            id: row
            menuAction: modelData
            collapsed: root.collapsed
            mnemonicsEnabled: root.mnemonicsEnabled
            hasChildren: __p.usableActions(modelData.children).length > 0
            onActivated: __p.activate(modelData, hasChildren)
            onBackRequested: root.back()
            onActiveFocusChanged: __p.ensureVisible(row)
            // An action checked from elsewhere (the application went to another page) shows its row.
            onHighlightedChanged: {
                if (row.highlighted) {
                    __p.scrollTo(row);
                }
            }
        }
    }

    QtObject {
        id: __p

        property var path: []
        readonly property var levelActions: __p.usableActions(root.currentSubMenu ? root.currentSubMenu.children : root.actions)

        // The entries of a list that can be shown: actions that exist and are not hidden. A single
        // action counts as a list of one, as it does for a QML list property.
        function usableActions(value) {
            const result = [];
            if (!value) {
                return result;
            }
            let list = value;
            if (typeof value.trigger === "function") {
                list = [value];
            } else if (!__p.isList(value)) {
                return result;
            }
            for (let i = 0; i < list.length; ++i) {
                const action = list[i];
                if (action && typeof action.trigger === "function" && action.visible !== false) {
                    result.push(action);
                }
            }
            return result;
        }

        function activate(action, hasChildren) {
            if (hasChildren) {
                root.enterSubMenu(action);
                return;
            }
            action.trigger();
            root.actionTriggered(action);
            if (root.resetMenuOnTriggered) {
                root.resetMenu();
            }
        }

        function isList(value) {
            return typeof value === "object" && typeof value.length === "number";
        }

        function checkPath() {
            const actions = root.actions;
            if (actions && typeof actions.trigger !== "function" && !__p.isList(actions)) {
                console.warn("Drawer: the actions are neither a list nor an action:", actions);
            }
            let level = __p.usableActions(root.actions);
            for (let i = 0; i < __p.path.length; ++i) {
                if (level.indexOf(__p.path[i]) < 0) {
                    root.resetMenu();
                    return;
                }
                level = __p.usableActions(__p.path[i].children);
            }
        }

        function checkedRow() {
            for (let i = 0; i < rows.count; ++i) {
                const row = rows.itemAt(i);
                if (row && row.highlighted && row.visible) {
                    return row;
                }
            }
            return null;
        }

        function ensureVisible(row) {
            if (row.activeFocus) {
                __p.scrollTo(row);
            }
        }

        function scrollTo(row) {
            const flickable = root.flickable;
            if (!flickable || !row.visible) {
                return;
            }
            const top = row.mapToItem(flickable.contentItem, 0, 0).y;
            if (top < flickable.contentY) {
                flickable.contentY = top;
            } else if (top + row.height > flickable.contentY + flickable.height) {
                flickable.contentY = top + row.height - flickable.height;
            }
        }
    }
}
