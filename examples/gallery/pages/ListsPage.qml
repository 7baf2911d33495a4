import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// List rows: a long recycled list with sections, rows that reorder and swipe, checkable rows.
// A wide window shows the three lists side by side, a narrow one a tab for each.
Item {
    id: page

    readonly property bool wide: page.width > Q.Units.gridUnit * 40
    readonly property var icons: ["document-open", "document-edit", "image-png", "user", "help-about", "configure"]
    // The person last clicked; the view's current row is where the keyboard is.
    property int selectedPerson: -1

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // A tab in the theme's text colour on a light tint of the highlight colour when checked, with
    // a bar in the highlight colour under it and a focus frame that every style shows: the styles'
    // own tabs write the checked one in the highlight colour or on a dark background.
    component ListTab: QQC2.TabButton {
        id: tab
        background: Rectangle {
            implicitHeight: Q.Units.gridUnit * 2
            color: tab.checked ? Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, 0.3) : Q.Theme.backgroundColor
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: Q.Theme.highlightColor
                visible: tab.checked
            }
        }
        contentItem: Text {
            text: tab.text
            font: tab.font
            color: Q.Theme.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: Q.Theme.focusColor
            visible: tab.visualFocus
        }
    }

    ListModel { id: contacts }
    ListModel {
        id: tasks
        ListElement { title: qsTr("Water the plants") }
        ListElement { title: qsTr("Answer the letters") }
        ListElement { title: qsTr("Book the train") }
        ListElement { title: qsTr("Fix the bicycle") }
        ListElement { title: qsTr("Bake bread") }
        ListElement { title: qsTr("Call the plumber") }
        ListElement { title: qsTr("Sort the photos") }
        ListElement { title: qsTr("Tidy the cellar") }
    }
    ListModel {
        id: options
        ListElement { text: qsTr("Show hidden files"); done: false }
        ListElement { text: qsTr("Sort folders first"); done: true }
        ListElement { text: qsTr("Open files with a single click"); done: true }
        ListElement { text: qsTr("Remember the last folder"); done: false }
        ListElement { text: qsTr("Show previews"); done: true }
    }

    // A thousand people under the letters of their names.
    Component.onCompleted: {
        const first = ["Ada", "Bruno", "Clara", "Dario", "Edith", "Farid", "Greta", "Hugo", "Ines", "Jonas", "Karla",
                       "Lars", "Mila", "Nils", "Olga", "Paul", "Rosa", "Sven", "Tilda", "Ugo", "Vera", "Wim", "Yara", "Zeno"];
        const last = ["Berg", "Falk", "Horn", "Kiel", "Lind", "Moll", "Rau", "Stein", "Voss", "Wolf"];
        const rows = [];
        for (let i = 0; i < 1000; ++i) {
            const name = first[Math.floor(i * first.length / 1000)] + " " + last[i % last.length];
            rows.push({ name: name, letter: name.charAt(0), detail: qsTr("%1 messages").arg((i * 7) % 40),
                        icon: page.icons[i % page.icons.length] });
        }
        contacts.append(rows);
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Q.Units.largeSpacing
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Lists")
        }

        QQC2.TabBar {
            id: tabs
            Layout.fillWidth: true
            visible: !page.wide
            ListTab { text: qsTr("People") }
            ListTab { text: qsTr("Tasks") }
            ListTab { text: qsTr("Options") }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: page.wide ? 3 : 1
            columnSpacing: Q.Units.largeSpacing
            rowSpacing: Q.Units.largeSpacing

            // A thousand recycled rows: scrolling reuses idle rows instead of making new ones.
            ListView {
                id: people
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                visible: page.wide || tabs.currentIndex === 0
                clip: true
                // The rows share the view's colours instead of each keeping its own.
                Q.Theme.colorSet: Q.Theme.View
                Q.Theme.inherit: false
                Accessible.role: Accessible.List
                Accessible.name: qsTr("People")
                model: contacts
                section.property: "letter"
                section.delegate: Q.ListSectionHeader {
                    width: ListView.view.width
                    label: section
                }
                delegate: Q.DelegateRecycler {
                    width: ListView.view.width
                    sourceComponent: personRow
                }
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
            }

            // Rows with actions: hover with a mouse, swipe with a finger, drag the grip to reorder.
            ListView {
                id: taskList
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                visible: page.wide || tabs.currentIndex === 1
                clip: true
                // The rows share the view's colours instead of each keeping its own.
                Q.Theme.colorSet: Q.Theme.View
                Q.Theme.inherit: false
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Tasks")
                model: tasks
                moveDisplaced: Transition {
                    NumberAnimation { properties: "y"; duration: Q.Units.shortDuration }
                }
                header: Q.ListSectionHeader {
                    width: ListView.view.width
                    label: qsTr("Tasks")
                }
                delegate: Q.SwipeListItem {
                    id: taskRow
                    width: ListView.view.width
                    text: model.title
                    actions: [
                        Q.Action {
                            icon.name: "document-edit"
                            text: qsTr("Rename")
                            onTriggered: tasks.setProperty(index, "title", qsTr("%1 (again)").arg(model.title))
                        },
                        Q.Action {
                            icon.name: "edit-delete"
                            text: qsTr("Remove")
                            onTriggered: tasks.remove(index)
                        }
                    ]
                    contentItem: RowLayout {
                        spacing: Q.Units.largeSpacing
                        Q.ListItemDragHandle {
                            listItem: taskRow
                            listView: taskList
                            onMoveRequested: tasks.move(oldIndex, newIndex, 1)
                        }
                        Q.Label {
                            Layout.fillWidth: true
                            text: model.title
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            color: taskRow.textColor
                        }
                    }
                }
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
            }

            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                visible: page.wide || tabs.currentIndex === 2
                clip: true
                // The rows share the view's colours instead of each keeping its own.
                Q.Theme.colorSet: Q.Theme.View
                Q.Theme.inherit: false
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Options")
                model: options
                header: Q.ListSectionHeader {
                    width: ListView.view.width
                    label: qsTr("Options")
                }
                delegate: Q.CheckableListItem {
                    width: ListView.view.width
                    label: model.text
                    checked: model.done
                    fadeContent: !model.done
                    onToggled: options.setProperty(index, "done", checked)
                }
            }
        }
    }

    Component {
        id: personRow
        Q.BasicListItem {
            // Parked rows have no model.
            label: model ? model.name : ""
            subtitle: model ? model.detail : ""
            icon.name: model ? model.icon : ""
            onClicked: {
                page.selectedPerson = index;
                people.currentIndex = index;
            }
            highlighted: page.selectedPerson === index
            trailing: QQC2.ToolButton {
                icon.name: "overflow-menu"
                display: QQC2.AbstractButton.IconOnly
                text: qsTr("More")
                QQC2.ToolTip.text: qsTr("More")
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Q.Units.toolTipDelay
            }
        }
    }
}
