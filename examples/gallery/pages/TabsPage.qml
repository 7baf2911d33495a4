import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

QQC2.Page {
    id: page

    padding: 0

    // The bar of tabs stands in the page's column rather than in its footer, so that Tab
    // reaches it after the navigator, in the order in which they read.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Q.SwipeNavigator {
            id: navigator
            Layout.fillWidth: true
            Layout.fillHeight: true

            Q.Page {
                title: qsTr("Inbox")
                property var icon: ({ name: "document-open" })
                property bool needsAttention: true
                Q.Label { anchors.centerIn: parent; text: qsTr("Three new messages") }
            }
            Q.Page {
                id: downloads
                title: qsTr("Downloads")
                property var icon: ({ name: "go-down" })
                property real progress: 0.35
                ColumnLayout {
                    anchors.centerIn: parent
                    Q.Label { text: qsTr("Swipe, click the tabs or press Ctrl+Tab.") }
                    QQC2.Slider {
                        Layout.fillWidth: true
                        Accessible.name: qsTr("Download progress")
                        from: 0
                        to: 1
                        value: downloads.progress
                        onMoved: downloads.progress = value
                    }
                }
            }
            Q.Page {
                title: qsTr("Settings")
                property var icon: ({ name: "configure" })
                QQC2.Button {
                    anchors.centerIn: parent
                    text: qsTr("Open a layer")
                    onClicked: navigator.layers.push(layerComponent)
                }
            }
        }

        Q.NavigationTabBar {
            Layout.fillWidth: true
            actions: [
                Q.Action { icon.name: "go-home"; text: qsTr("Home"); checkable: true; checked: true },
                Q.Action { icon.name: "search"; text: qsTr("Search"); checkable: true },
                Q.Action { property int badgeText: 3; icon.name: "user"; text: qsTr("Friends"); checkable: true },
                Q.Action { icon.name: "application-menu"; text: qsTr("More"); checkable: true }
            ]
        }
    }

    Component {
        id: layerComponent
        Q.Page {
            QQC2.Button {
                anchors.centerIn: parent
                icon.name: "go-previous"
                text: qsTr("Back to the tabs")
                onClicked: navigator.layers.pop()
            }
        }
    }
}
