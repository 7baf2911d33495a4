import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype CategorizedSettings
    \inqmlmodule org.vesk.quillora
    \since 2.18
    \brief A settings window: a list of categories and the page of the chosen one.

    A Page holding a PageRow of two columns: the list of \l actions, then the page of the
    current category. Wide (when two columns fit), the list stands beside the page of the
    current category. Narrow, the list fills the view and choosing a category pushes its page,
    with the row's header to go back (Escape, Alt+Left and a swipe go back too). The page of a
    category is made when it is first shown; one that cannot be loaded is reported and leaves
    the list usable.

    \code
    Q.CategorizedSettings {
        actions: [
            Q.SettingAction { text: qsTr("General"); icon.name: "configure"; page: "GeneralPage.qml" },
            Q.SettingAction { text: qsTr("About"); icon.name: "help-about"; page: aboutComponent }
        ]
    }
    \endcode
*/
Q.Page {
    id: root

    /*!
        \qmlproperty list<SettingAction> CategorizedSettings::actions
        The categories, in the order of the list. Hidden ones are left out.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty int CategorizedSettings::currentIndex
        The index in the list of the current category.
    */
    property int currentIndex: 0

    /*!
        \qmlproperty bool CategorizedSettings::wideMode
        Whether the list stands beside the page: true when two columns of the row fit.
    */
    readonly property bool wideMode: row.wideMode

    /*!
        \qmlproperty Item CategorizedSettings::currentPage
        The page of the current category, or null while none is shown.
    */
    readonly property Item currentPage: row.depth > 1 && (root.wideMode || __p.showingPage) ? row.items[1] : null

    /*!
        \qmlproperty PageRow CategorizedSettings::pageRow
        The row of the list and the current page; its layers take pages over the whole window.
    */
    readonly property alias pageRow: row

    title: qsTr("Settings")
    padding: 0

    onWideModeChanged: __p.show()
    Component.onCompleted: {
        row.push(categoriesPage);
        __p.show();
    }

    Q.PageRow {
        id: row
        anchors.fill: parent
        focus: true
        defaultColumnWidth: Q.Units.gridUnit * 16
        // Beside the list there is nothing to go back to.
        globalToolBar.showNavigationButtons: row.wideMode ? Q.ApplicationHeaderStyle.NoNavigationButtons
                                                          : Q.ApplicationHeaderStyle.ShowBackButton
        onCurrentIndexChanged: {
            // A narrow row goes back by its header, a swipe or a key: the list is current again.
            if (!root.wideMode && row.depth > 1)
                __p.showingPage = row.currentIndex > 0;
        }
    }

    Q.ScrollablePage {
        id: categoriesPage
        title: root.title

        ListView {
            id: categories
            focus: true
            keyNavigationEnabled: true
            currentIndex: root.currentIndex
            model: __p.visibleActions
            Accessible.role: Accessible.List
            Accessible.name: root.title
            delegate: QQC2.ItemDelegate {
                id: category
                width: ListView.view.width
                text: modelData.text
                icon.name: modelData.icon ? modelData.icon.name : ""
                icon.source: modelData.icon ? modelData.icon.source : ""
                highlighted: root.wideMode && index === root.currentIndex
                focusPolicy: Qt.StrongFocus
                // The current category is tinted; its text keeps the normal colour.
                palette.highlightedText: Q.Theme.textColor
                background: Rectangle {
                    color: Q.Theme.highlightColor
                    opacity: category.highlighted ? 0.25 : category.down ? 0.15 : categoryHover.hovered ? 0.08 : 0
                    border.width: category.visualFocus ? 1 : 0
                    border.color: Q.Theme.focusColor
                }
                HoverHandler {
                    id: categoryHover
                    acceptedDevices: PointerDevice.Mouse
                }
                Accessible.role: Accessible.ListItem
                Accessible.name: category.text
                onClicked: __p.choose(index)
                Keys.onReturnPressed: __p.choose(index)
                Keys.onEnterPressed: __p.choose(index)
            }
        }
    }

    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        enabled: !root.wideMode && __p.showingPage && row.layers.depth <= 1
        onActivated: row.goBack()
    }

    QtObject {
        id: __p
        property bool showingPage: false
        // The action whose page the row holds (or failed to load), so that it is made once.
        property QtObject shownAction: null
        readonly property var visibleActions: Array.prototype.filter.call(root.actions, action => action.visible !== false)
        readonly property QtObject currentAction: root.currentIndex >= 0 && root.currentIndex < __p.visibleActions.length
                                                  ? __p.visibleActions[root.currentIndex] : null

        onCurrentActionChanged: __p.show()

        function choose(index) {
            root.currentIndex = index;
            __p.showingPage = true;
            __p.show();
        }

        // Puts the current category's page after the list, when it is to be seen.
        function show() {
            if (row.depth === 0)
                return;
            if (!root.wideMode && !__p.showingPage) {
                row.currentIndex = 0;
                return;
            }
            const action = __p.currentAction;
            if (action !== __p.shownAction) {
                if (row.depth > 1)
                    row.pop(row.get(0));
                __p.shownAction = action;
                const page = action !== null && action.page !== undefined ? action.page : null;
                const item = page !== null && page !== "" ? row.push(page) : null;
                if (item === null && action !== null)
                    console.warn("CategorizedSettings: cannot load the page of", action.text);
                else if (item !== null && item.action !== undefined && item.action === null)
                    item.action = action;
            }
            row.currentIndex = row.depth - 1;
        }
    }
}
