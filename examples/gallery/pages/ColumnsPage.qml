import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// A column view of coloured columns, the second pinned at the viewport's edge, with its
// layout controls and its list operations. Swipe with a finger or drag with the mouse; a
// click makes a column current; the back and forward mouse buttons step through them.
ColumnLayout {
    id: page

    // Light enough for the theme's dark text (at least 5:1).
    readonly property var colors: ["#ef9a9a", "#64b5f6", "#81c784", "#ffb74d", "#ce93d8", "#4db6ac", "#f48fb1", "#aed581"]
    property int made: 0
    // The resize mode chosen below; a view too narrow for two columns shows one at a time, as
    // a pinned column would leave no room for any other.
    property int chosenMode: Q.ColumnView.FixedColumns
    readonly property bool narrow: view.width < 2 * view.columnWidth
    // Columns made here have no parent of their own: hold them, or the collector takes them.
    property var columns: []

    function makeColumn() {
        const column = columnComponent.createObject(null, {number: page.made});
        page.made += 1;
        page.columns.push(column);
        return column;
    }

    spacing: 0

    Component {
        id: columnComponent

        Rectangle {
            id: column

            property int number

            implicitWidth: Q.Units.gridUnit * (10 + (column.number % 3) * 4)
            color: page.colors[column.number % page.colors.length]
            border.color: Qt.darker(column.color, 1.6)
            border.width: view.currentItem === column ? 4 : 0
            Q.ColumnView.pinned: column.number === 1

            // Presses on the column go through the view, which makes the column current; for a
            // screen reader this area is the column.
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Pane
                Accessible.name: qsTr("Column %1").arg(column.number + 1)
                Accessible.selectable: true
                Accessible.selected: view.currentItem === column
            }

            ColumnLayout {
                anchors.centerIn: parent
                width: column.width - Q.Units.largeSpacing * 2

                Q.Heading {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    level: 2
                    text: qsTr("Column %1").arg(column.number + 1)
                }
                Q.Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("index %1, %2 px").arg(column.Q.ColumnView.index).arg(Math.round(column.width))
                }
                QQC2.CheckBox {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Pinned")
                    checked: column.Q.ColumnView.pinned
                    onToggled: column.Q.ColumnView.pinned = checked
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.margins: Q.Units.largeSpacing
        spacing: Q.Units.largeSpacing

        QQC2.ComboBox {
            width: Q.Units.gridUnit * 11
            model: [qsTr("Fixed columns"), qsTr("Dynamic columns"), qsTr("Single column")]
            enabled: !page.narrow
            currentIndex: view.columnResizeMode
            onActivated: page.chosenMode = index
        }
        RowLayout {
            Q.Label {
                text: qsTr("Column width")
            }
            QQC2.Slider {
                Accessible.name: qsTr("Column width")
                from: Q.Units.gridUnit * 8
                to: Q.Units.gridUnit * 30
                value: view.columnWidth
                onMoved: view.columnWidth = Math.round(value)
            }
        }
        QQC2.CheckBox {
            text: qsTr("Separators")
            checked: view.separatorVisible
            onToggled: view.separatorVisible = checked
        }
        QQC2.Button {
            text: qsTr("Add")
            onClicked: view.addItem(page.makeColumn())
        }
        QQC2.Button {
            text: qsTr("Insert before current")
            onClicked: view.insertItem(Math.max(0, view.currentIndex), page.makeColumn())
        }
        QQC2.Button {
            text: qsTr("Remove current")
            enabled: view.currentIndex >= 0
            onClicked: view.removeItem(view.currentIndex)
        }
        QQC2.Button {
            text: qsTr("Move current right")
            enabled: view.currentIndex >= 0 && view.currentIndex < view.count - 1
            onClicked: view.moveItem(view.currentIndex, view.currentIndex + 1)
        }
        Q.Label {
            topPadding: Q.Units.smallSpacing
            text: view.currentIndex < 0 ? qsTr("No current column, %1 columns").arg(view.count)
                                        : qsTr("Current column %1 of %2").arg(view.currentIndex + 1).arg(view.count)
        }
    }

    Q.Separator {
        Layout.fillWidth: true
    }

    Q.ColumnView {
        id: view

        Layout.fillWidth: true
        Layout.fillHeight: true
        // Columns scrolled out of the view must not draw over the rest of the window (the
        // gallery's page list, which sits beside the view on the left or, mirrored, the right).
        clip: true
        acceptsMouse: true
        columnResizeMode: page.narrow ? Q.ColumnView.SingleColumn : page.chosenMode

        Component.onCompleted: {
            for (let i = 0; i < 5; ++i) {
                view.addItem(page.makeColumn());
            }
            view.currentIndex = 0;
        }
    }
}
