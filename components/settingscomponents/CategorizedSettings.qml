import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype CategorizedSettings
    \inqmlmodule org.vesk.quillora
    \since 2.18
    \brief A settings window: a list of categories and the page of the chosen one.

    Wide, the list stands beside the page of the current category. Narrow, the list fills
    the view and choosing a category shows its page instead, with a back button (Escape and
    Alt+Left go back too). A page that cannot be loaded leaves the list usable.

    \code
    Q.CategorizedSettings {
        actions: [
            Q.SettingAction { text: qsTr("General"); icon.name: "configure"; page: "GeneralPage.qml" },
            Q.SettingAction { text: qsTr("About"); icon.name: "help-about"; page: aboutComponent }
        ]
    }
    \endcode
*/
QQC2.Page {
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
        Whether the list stands beside the page; true when wider than forty grid units.
    */
    property bool wideMode: root.width > Q.Units.gridUnit * 40

    /*!
        \qmlproperty Item CategorizedSettings::currentPage
        The page of the current category, or null while none is shown.
    */
    readonly property Item currentPage: pageLoader.item

    title: qsTr("Settings")
    padding: 0
    Q.Theme.colorSet: Q.Theme.View
    palette: Q.Theme.palette

    background: Rectangle {
        color: Q.Theme.backgroundColor
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: categories
            Layout.fillHeight: true
            Layout.fillWidth: !root.wideMode
            Layout.preferredWidth: root.wideMode ? Q.Units.gridUnit * 12 : -1
            visible: root.wideMode || !__p.showingPage
            clip: true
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

        Q.Separator {
            Layout.fillHeight: true
            visible: root.wideMode
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            visible: root.wideMode || __p.showingPage

            // The way back to the list when the page covers it.
            QQC2.ToolBar {
                Layout.fillWidth: true
                visible: !root.wideMode
                Q.Theme.colorSet: Q.Theme.Header
                Q.Theme.inherit: false
                palette: Q.Theme.palette
                RowLayout {
                    anchors.fill: parent
                    QQC2.ToolButton {
                        id: backButton
                        icon.name: backButton.mirrored ? "go-next" : "go-previous"
                        text: qsTr("Back")
                        display: QQC2.AbstractButton.IconOnly
                        Accessible.name: backButton.text
                        onClicked: __p.showingPage = false
                    }
                    Q.Heading {
                        Layout.fillWidth: true
                        level: 2
                        text: __p.currentAction ? __p.currentAction.text : ""
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }

            Loader {
                id: pageLoader
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: __p.currentAction !== null && (root.wideMode || __p.showingPage)
                source: __p.pageUrl
                sourceComponent: __p.pageComponent
                onLoaded: {
                    if (pageLoader.item.action !== undefined && pageLoader.item.action === null)
                        pageLoader.item.action = __p.currentAction;
                }
                onStatusChanged: {
                    if (pageLoader.status === Loader.Error)
                        console.warn("CategorizedSettings: cannot load the page of", __p.currentAction ? __p.currentAction.text : "");
                }
            }
        }
    }

    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        enabled: !root.wideMode && __p.showingPage
        onActivated: __p.showingPage = false
    }

    QtObject {
        id: __p
        property bool showingPage: false
        readonly property var visibleActions: Array.prototype.filter.call(root.actions, action => action.visible !== false)
        readonly property QtObject currentAction: root.currentIndex >= 0 && root.currentIndex < __p.visibleActions.length
                                                  ? __p.visibleActions[root.currentIndex] : null
        readonly property var page: __p.currentAction && __p.currentAction.page !== undefined ? __p.currentAction.page : null
        readonly property bool pageIsComponent: __p.page !== null && typeof __p.page === "object" && typeof __p.page.createObject === "function"
        readonly property Component pageComponent: __p.pageIsComponent ? __p.page : null
        readonly property string pageUrl: __p.page !== null && !__p.pageIsComponent ? String(__p.page) : ""

        function choose(index) {
            root.currentIndex = index;
            __p.showingPage = true;
        }
    }
}
