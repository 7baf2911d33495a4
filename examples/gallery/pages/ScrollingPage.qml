import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// Wheel and keyboard scrolling of a long Flickable and of a ListView. Both scroll by the
// same steps; hold Control or Shift for a page, Alt to scroll sideways. Click a view and use
// the arrows, Page Up/Down and Home/End.
Item {
    id: page

    readonly property int pageModifiers: (controlBox.checked ? Qt.ControlModifier : 0)
                                         | (shiftBox.checked ? Qt.ShiftModifier : 0)
                                         | (metaBox.checked ? Qt.MetaModifier : 0)
    // Side by side when there is room, else one above the other.
    readonly property bool wide: page.width > Q.Units.gridUnit * 36

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Q.Units.gridUnit
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            text: qsTr("Scrolling")
        }

        Q.Label {
            Layout.fillWidth: true
            text: qsTr("One wheel notch scrolls by the step size below, which follows the system's wheel scroll lines until it is changed. Hold a page modifier for a page, Alt to scroll sideways. Click a view to give it the keyboard.")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: page.wide ? 4 : 2
            columnSpacing: Q.Units.largeSpacing

            QQC2.Label {
                text: qsTr("Step size")
            }
            QQC2.SpinBox {
                id: stepBox
                from: 0
                to: 400
                stepSize: 10
                value: 20 * Qt.styleHints.wheelScrollLines
                editable: true
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.text: qsTr("0 goes back to the system's step")
            }
            QQC2.Label {
                text: qsTr("Page modifiers")
            }
            // In a row when there is room, else one above the other.
            GridLayout {
                columns: page.wide ? 3 : 1
                rowSpacing: 0
                QQC2.CheckBox {
                    id: controlBox
                    text: qsTr("Control")
                    checked: true
                }
                QQC2.CheckBox {
                    id: shiftBox
                    text: qsTr("Shift")
                    checked: true
                }
                QQC2.CheckBox {
                    id: metaBox
                    text: qsTr("Meta")
                }
            }
            QQC2.CheckBox {
                id: keysBox
                Layout.columnSpan: 2
                text: qsTr("Keyboard navigation")
                checked: true
            }
            QQC2.CheckBox {
                id: touchBox
                Layout.columnSpan: 2
                text: qsTr("Thin scroll bars after touch input")
                checked: true
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: page.wide ? 2 : 1
            columnSpacing: Q.Units.largeSpacing
            rowSpacing: Q.Units.largeSpacing

            QQC2.Frame {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 1

                Flickable {
                    id: article
                    anchors.fill: parent
                    clip: true
                    focus: true
                    contentWidth: Math.max(width, 900)
                    contentHeight: column.implicitHeight
                    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
                    QQC2.ScrollBar.horizontal: QQC2.ScrollBar {}

                    Column {
                        id: column
                        width: article.contentWidth
                        padding: Q.Units.gridUnit
                        spacing: Q.Units.largeSpacing
                        // The article's text, which a tap gives the keyboard.
                        Accessible.role: Accessible.Document
                        Accessible.name: qsTr("Article")

                        TapHandler {
                            onTapped: article.forceActiveFocus()
                        }

                        Repeater {
                            model: 40
                            delegate: Q.Label {
                                width: column.width - 2 * column.padding
                                text: qsTr("Paragraph %1. A long article scrolls by whole steps of the wheel instead of gliding, lands on device pixels, and keeps its place when the mouse leaves it.").arg(index + 1)
                            }
                        }
                    }

                    Q.WheelHandler {
                        id: articleWheel
                        target: article
                        verticalStepSize: stepBox.value
                        horizontalStepSize: stepBox.value
                        pageScrollModifiers: page.pageModifiers
                        keyNavigationEnabled: keysBox.checked
                        filterMouseEvents: touchBox.checked
                        onWheel: status.text = qsTr("Wheel %1, %2 on the article").arg(wheel.angleDelta.x).arg(wheel.angleDelta.y)
                    }
                }
            }

            QQC2.Frame {
                Layout.preferredWidth: page.width / 3
                Layout.fillWidth: !page.wide
                Layout.fillHeight: true
                padding: 1

                ListView {
                    id: list
                    anchors.fill: parent
                    clip: true
                    model: 200
                    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
                    // The current row as a light tint of the highlight with a bar at the leading
                    // edge, under the row's own text: the styles' highlighted row writes light
                    // text on the full highlight colour, at less than 3:1.
                    highlightMoveDuration: 0
                    highlight: Rectangle {
                        color: Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, 0.3)

                        Rectangle {
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: 3
                            color: Q.Theme.highlightColor
                        }
                    }
                    delegate: QQC2.ItemDelegate {
                        width: ListView.view.width
                        text: qsTr("Row %1").arg(index + 1)
                        onClicked: {
                            list.currentIndex = index;
                            list.forceActiveFocus();
                        }
                    }

                    Q.WheelHandler {
                        target: list
                        verticalStepSize: stepBox.value
                        pageScrollModifiers: page.pageModifiers
                        keyNavigationEnabled: keysBox.checked
                        filterMouseEvents: touchBox.checked
                        onWheel: status.text = qsTr("Wheel %1, %2 on the list").arg(wheel.angleDelta.x).arg(wheel.angleDelta.y)
                    }
                }
            }
        }

        Q.Label {
            id: status
            Layout.fillWidth: true
            text: qsTr("Turn the wheel over a view.")
        }
    }
}
