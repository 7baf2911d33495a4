import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// The application shell: pages pushed onto the window's page stack (columns when wide, one
// page when narrow), layers above them, passive notifications, page actions and refusing to
// go back.
Q.ScrollablePage {
    id: page

    property int pushed: 0

    function pushPage() {
        page.pushed += 1;
        applicationWindow().pageStack.push(demoPage, { number: page.pushed });
    }

    title: qsTr("Shell")

    actions.main: Q.Action {
        text: qsTr("Push a page")
        iconName: "list-add"
        tooltip: qsTr("Push a page after this one")
        onTriggered: page.pushPage()
    }
    actions.left: Q.Action {
        text: qsTr("Notify")
        iconName: "emblem-information"
        onTriggered: applicationWindow().showPassiveNotification(qsTr("A short notification"))
    }
    actions.right: Q.Action {
        text: qsTr("Open a layer")
        iconName: "document-open"
        onTriggered: applicationWindow().pageStack.layers.push(layerPage)
    }
    actions.contextualActions: [
        Q.Action {
            text: qsTr("Push three pages")
            iconName: "go-next"
            onTriggered: {
                const pages = [];
                for (let i = 0; i < 3; ++i)
                    pages.push({ page: demoPage, properties: { number: ++page.pushed } });
                applicationWindow().pageStack.push(pages);
            }
        },
        Q.Action {
            text: qsTr("Notify with an action")
            iconName: "view-refresh"
            onTriggered: applicationWindow().showPassiveNotification(qsTr("Page removed"), "long", qsTr("Undo"),
                                                                     () => applicationWindow().showPassiveNotification(qsTr("Undone")))
        },
        Q.Action {
            text: qsTr("Refuse going back")
            iconName: "emblem-warning"
            checkable: true
            checked: refuseBack.checked
            onToggled: refuseBack.checked = checked
        }
    ]

    onBackRequested: event => {
        if (refuseBack.checked) {
            event.accepted = true;
            applicationWindow().showPassiveNotification(qsTr("This page refuses to be left"));
        }
    }

    ColumnLayout {
        spacing: Q.Units.largeSpacing

        // Aligned explicitly, so that the text mirrors in right-to-left layouts too.
        Q.Heading {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Application shell")
        }
        Q.Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("The window is %1 px wide: %2. Pages pushed here show side by side as columns when the window is wide "
                       + "and one at a time when it is narrow; Escape, Alt+Left and the mouse back button go back, Alt+Right "
                       + "forward. The header shows this page's actions when wide; when narrow the main ones float at the bottom "
                       + "and the others are in the context drawer at the trailing edge.")
                .arg(Math.round(applicationWindow().width))
                .arg(applicationWindow().wideScreen ? qsTr("wide") : qsTr("narrow"))
        }
        Flow {
            Layout.fillWidth: true
            spacing: Q.Units.smallSpacing
            QQC2.Button {
                text: qsTr("Push a page")
                onClicked: page.pushPage()
            }
            QQC2.Button {
                text: qsTr("Open a layer")
                onClicked: applicationWindow().pageStack.layers.push(layerPage)
            }
            QQC2.Button {
                text: qsTr("Short notification")
                onClicked: applicationWindow().showPassiveNotification(qsTr("Saved"), "short")
            }
            QQC2.Button {
                text: qsTr("Long notification")
                onClicked: applicationWindow().showPassiveNotification(qsTr("Three notifications stack; this one stays longer"), "long")
            }
            QQC2.Button {
                text: qsTr("Notification with a button")
                onClicked: applicationWindow().showPassiveNotification(qsTr("Message archived"), 6000, qsTr("Undo"),
                                                                       () => applicationWindow().showPassiveNotification(qsTr("Undone")))
            }
            QQC2.Button {
                text: qsTr("Hide notifications")
                onClicked: applicationWindow().hidePassiveNotification()
            }
        }
        QQC2.CheckBox {
            id: refuseBack
            // Fill, so that the long text does not make the column wider than the page.
            Layout.fillWidth: true
            text: qsTr("Refuse going back from this page (backRequested accepted)")
        }
        Q.Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("%1 pages on the stack, page %2 is current, %3 in view.")
                .arg(applicationWindow().pageStack.depth)
                .arg(applicationWindow().pageStack.currentIndex + 1)
                .arg(applicationWindow().pageStack.visibleItems.length)
        }
    }

    Component {
        id: demoPage
        Q.Page {
            id: demo
            property int number
            title: qsTr("Pushed page %1").arg(demo.number)
            actions.main: Q.Action {
                text: qsTr("Push another")
                iconName: "list-add"
                onTriggered: page.pushPage()
            }
            actions.contextualActions: [
                Q.Action {
                    text: qsTr("Close this page")
                    iconName: "dialog-close"
                    onTriggered: applicationWindow().pageStack.removePage(demo)
                }
            ]
            ColumnLayout {
                anchors.fill: parent
                Q.Heading {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    level: 2
                    text: demo.title
                }
                Q.Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: demo.isCurrentPage ? qsTr("This is the current page.") : qsTr("Click here to make this page current.")
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    Component {
        id: layerPage
        Q.Page {
            title: qsTr("A layer")
            actions.main: Q.Action {
                text: qsTr("Close the layer")
                iconName: "dialog-close"
                onTriggered: applicationWindow().pageStack.layers.pop()
            }
            Q.Label {
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("A layer covers the whole page stack. Back closes it.")
            }
        }
    }
}
