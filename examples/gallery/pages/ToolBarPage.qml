import QtQml.Models 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// A toolbar that shows as many actions as fit and folds the rest into its overflow menu.
Item {
    id: page

    readonly property var toolActions: [openAction, saveAction, editAction, copyAction, searchAction, previewAction,
        addAction, removeAction, refreshAction, clearAction, configureAction, deleteAction, aboutAction]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Q.Units.largeSpacing
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            text: qsTr("Toolbar")
        }

        Q.Label {
            Layout.fillWidth: true
            text: qsTr("Narrow the toolbar with the slider. Actions that do not fit move into the overflow menu, last "
                       + "first; “Search” and “Delete” stay, as icons when space runs short; “Configure” only ever "
                       + "shows its icon, “About” always sits in the menu and “Preview” shows only when switched on.")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Q.Units.largeSpacing

            QQC2.Label {
                text: qsTr("Width")
            }
            QQC2.Slider {
                id: widthSlider
                Layout.fillWidth: true
                Accessible.name: qsTr("Width")
                from: 60
                to: 900
                value: 560
            }
            QQC2.Switch {
                id: previewSwitch
                text: qsTr("Preview")
            }
            QQC2.Switch {
                id: rtlSwitch
                // Against the window's direction, so that either direction can be tried in both.
                text: qsTr("Mirror")
            }
        }

        // The frame shows the width the toolbar is given.
        Rectangle {
            Layout.preferredWidth: Math.min(widthSlider.value, parent.width)
            Layout.preferredHeight: toolbar.implicitHeight + 2 * Q.Units.smallSpacing
            color: "transparent"
            border.color: Q.Theme.disabledTextColor
            radius: Q.Units.smallSpacing

            Q.ToolBarLayout {
                id: toolbar
                anchors.fill: parent
                anchors.margins: Q.Units.smallSpacing
                spacing: Q.Units.smallSpacing
                layoutDirection: rtlSwitch.checked !== toolbar.LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight
                actions: page.toolActions

                fullDelegate: QQC2.ToolButton {
                    action: Q.ToolBarLayout.action
                    display: QQC2.AbstractButton.TextBesideIcon
                }
                iconDelegate: QQC2.ToolButton {
                    action: Q.ToolBarLayout.action
                    display: QQC2.AbstractButton.IconOnly
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.text: Q.ToolBarLayout.action.text
                }
                moreButton: QQC2.ToolButton {
                    icon.name: "overflow-menu"
                    checked: menu.visible
                    onClicked: menu.open()
                    Accessible.name: qsTr("More actions")

                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.text: qsTr("More actions")

                    QQC2.Menu {
                        id: menu
                        y: parent.height

                        Instantiator {
                            model: toolbar.hiddenActions
                            delegate: QQC2.MenuItem {
                                action: modelData
                            }
                            onObjectAdded: menu.insertItem(index, object)
                            onObjectRemoved: menu.removeItem(object)
                        }
                    }
                }
            }
        }

        Q.Label {
            Layout.fillWidth: true
            text: qsTr("Row width %1 px, %2 of %3 actions in the menu")
                .arg(Math.round(toolbar.visibleWidth)).arg(toolbar.hiddenActions.length).arg(page.toolActions.length)
        }

        Q.Label {
            id: status
            Layout.fillWidth: true
            text: qsTr("Trigger an action.")
        }

        Item {
            Layout.fillHeight: true
        }
    }

    Q.Action { id: openAction; text: qsTr("Open"); iconName: "document-open"; onTriggered: status.text = qsTr("Open triggered") }
    Q.Action { id: saveAction; text: qsTr("Save"); iconName: "document-save"; onTriggered: status.text = qsTr("Save triggered") }
    Q.Action { id: editAction; text: qsTr("Edit"); iconName: "document-edit"; onTriggered: status.text = qsTr("Edit triggered") }
    Q.Action { id: copyAction; text: qsTr("Copy"); iconName: "edit-copy"; onTriggered: status.text = qsTr("Copy triggered") }
    Q.Action {
        id: searchAction
        text: qsTr("Search")
        iconName: "search"
        displayHint: Q.DisplayHint.KeepVisible
        onTriggered: status.text = qsTr("Search triggered")
    }
    Q.Action {
        id: previewAction
        text: qsTr("Preview")
        iconName: "view-visible"
        visible: previewSwitch.checked
        onTriggered: status.text = qsTr("Preview triggered")
    }
    Q.Action { id: addAction; text: qsTr("Add"); iconName: "list-add"; onTriggered: status.text = qsTr("Add triggered") }
    Q.Action { id: removeAction; text: qsTr("Remove"); iconName: "list-remove"; onTriggered: status.text = qsTr("Remove triggered") }
    Q.Action { id: refreshAction; text: qsTr("Refresh"); iconName: "view-refresh"; onTriggered: status.text = qsTr("Refresh triggered") }
    Q.Action { id: clearAction; text: qsTr("Clear"); iconName: "edit-clear"; onTriggered: status.text = qsTr("Clear triggered") }
    Q.Action {
        id: configureAction
        text: qsTr("Configure")
        iconName: "configure"
        displayHint: Q.DisplayHint.IconOnly
        onTriggered: status.text = qsTr("Configure triggered")
    }
    Q.Action {
        id: deleteAction
        text: qsTr("Delete")
        iconName: "edit-delete"
        displayHint: Q.DisplayHint.KeepVisible
        onTriggered: status.text = qsTr("Delete triggered")
    }
    Q.Action {
        id: aboutAction
        text: qsTr("About")
        iconName: "help-about"
        displayHint: Q.DisplayHint.AlwaysHide
        onTriggered: status.text = qsTr("About triggered")
    }
}
