import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// A small mail application navigated by a router of its own: the current routes, the merged
// page properties, and the pages the router keeps off the stack (cached or preloaded).
QQC2.ScrollView {
    id: page

    readonly property var subjects: [
        qsTr("Welcome aboard"), qsTr("Lunch on Friday?"), qsTr("Build results"),
        qsTr("Holiday photos"), qsTr("Quarterly report")
    ]
    // Demo pages alive right now, wherever the router holds them.
    property var livePages: []
    property var currentModel: []
    property var paramsModel: []
    property var keptModel: []

    function describe(value) {
        return value === undefined ? "—" : JSON.stringify(value);
    }

    function track(demoPage) {
        page.livePages = page.livePages.concat([demoPage]);
        Qt.callLater(page.refresh);
    }

    function untrack(demoPage) {
        page.livePages = page.livePages.filter(p => p !== demoPage);
        Qt.callLater(page.refresh);
    }

    function refresh() {
        page.currentModel = demoRouter.currentRoutes().map(r => {
            const properties = Object.keys(r).filter(k => k !== "route" && k !== "data");
            return r.route + "   data " + page.describe(r.data)
                + (properties.length > 0 ? "   " + properties.map(k => k + ": " + page.describe(r[k])).join(", ") : "");
        });
        page.paramsModel = demoRouter.params.keys().map(k => k + " = " + page.describe(demoRouter.params[k]));
        const onStack = [];
        for (let i = 0; i < demoView.count; ++i)
            onStack.push(demoView.contentChildren[i]);
        page.keptModel = page.livePages.filter(p => p && onStack.indexOf(p) < 0).map(p => {
            return p.routeName + "   data " + page.describe(p.routeData())
                + (p.shown ? qsTr("   (cached)") : qsTr("   (preloaded)"));
        });
    }

    contentWidth: availableWidth
    Component.onCompleted: page.refresh()

    ColumnLayout {
        width: page.availableWidth
        spacing: Q.Units.largeSpacing

        Q.Heading {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            Layout.bottomMargin: 0
            text: qsTr("Routing")
        }

        Q.Label {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            text: qsTr("Pages are named routes. A message left behind waits in the cache (three at most) and comes back "
                       + "as it was; the inbox preloads its first message before it is opened.")
        }

        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            spacing: Q.Units.smallSpacing

            QQC2.Button {
                text: qsTr("Inbox only")
                onClicked: demoRouter.navigateToRoute("inbox")
            }
            QQC2.Button {
                text: qsTr("Inbox and message 3")
                onClicked: demoRouter.navigateToRoute(["inbox", { route: "message", data: { id: 3 }, subject: page.subjects[2] }])
            }
            QQC2.Button {
                text: qsTr("Back")
                enabled: demoView.count > 1
                onClicked: demoRouter.popRoute()
            }
            QQC2.Button {
                text: qsTr("Show the inbox")
                onClicked: demoRouter.bringToView(0)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: Q.Units.gridUnit
            Layout.rightMargin: Q.Units.gridUnit
            Layout.preferredHeight: Q.Units.gridUnit * 14
            color: "transparent"
            border.color: Q.Theme.disabledTextColor
            border.width: 1

            Q.ColumnView {
                id: demoView
                anchors.fill: parent
                anchors.margins: 1
                columnWidth: Q.Units.gridUnit * 13
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: Q.Units.gridUnit
            columns: page.availableWidth > Q.Units.gridUnit * 40 ? 3 : 1
            columnSpacing: Q.Units.gridUnit
            rowSpacing: Q.Units.gridUnit

            Repeater {
                model: [
                    { title: qsTr("Current routes"), lines: page.currentModel },
                    { title: qsTr("params"), lines: page.paramsModel },
                    { title: qsTr("Kept off the stack"), lines: page.keptModel },
                ]
                delegate: ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    spacing: Q.Units.smallSpacing

                    Q.Heading {
                        level: 4
                        text: modelData.title
                    }
                    Repeater {
                        model: modelData.lines
                        delegate: Q.Label {
                            Layout.fillWidth: true
                            text: modelData
                            font.family: "monospace"
                        }
                    }
                    Q.Label {
                        visible: modelData.lines.length === 0
                        text: qsTr("(none)")
                        // Secondary, yet readable: the text colour a little towards the background.
                        color: Q.ColorUtils.tintWithAlpha(Q.Theme.textColor, Q.Theme.backgroundColor, 0.3)
                    }
                }
            }
        }
    }

    Q.PageRouter {
        id: demoRouter
        pageStack: demoView
        initialRoute: "inbox"
        cacheCapacity: 3
        onNavigationChanged: Qt.callLater(page.refresh)

        Q.PageRoute {
            name: "inbox"
            Rectangle {
                id: inbox
                readonly property string routeName: "inbox"
                property bool shown: false
                function routeData() { return Q.PageRouter.data; }

                color: Q.Theme.backgroundColor
                onParentChanged: if (parent) inbox.shown = true
                Component.onCompleted: page.track(inbox)
                Component.onDestruction: page.untrack(inbox)
                // The first message is the likeliest to be opened: have it ready.
                Q.PageRouter.preload.route: ({ route: "message", data: { id: 1 }, subject: page.subjects[0] })
                Q.PageRouter.preload.when: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Q.Units.smallSpacing
                    spacing: 0
                    Q.Heading {
                        level: 3
                        text: qsTr("Inbox")
                    }
                    Repeater {
                        model: page.subjects
                        delegate: QQC2.ItemDelegate {
                            Layout.fillWidth: true
                            text: modelData
                            onClicked: Q.PageRouter.pushFromHere({ route: "message", data: { id: index + 1 }, subject: modelData })
                        }
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }

        Q.PageRoute {
            name: "message"
            cache: true
            Rectangle {
                id: message
                readonly property string routeName: "message"
                property bool shown: false
                property string subject
                function routeData() { return Q.PageRouter.data; }

                color: Q.Theme.backgroundColor
                onParentChanged: if (parent) message.shown = true
                Component.onCompleted: page.track(message)
                Component.onDestruction: page.untrack(message)

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Q.Units.smallSpacing
                    Q.Heading {
                        Layout.fillWidth: true
                        level: 3
                        text: message.subject
                        elide: Text.ElideRight
                    }
                    Q.Label {
                        Layout.fillWidth: true
                        text: qsTr("Built once, kept in the cache when left, and revived when opened again.")
                    }
                    QQC2.Button {
                        text: qsTr("Reply")
                        onClicked: Q.PageRouter.pushFromHere({ route: "compose", to: message.subject })
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }

        Q.PageRoute {
            name: "compose"
            Rectangle {
                id: compose
                readonly property string routeName: "compose"
                property bool shown: false
                property string to
                function routeData() { return Q.PageRouter.data; }

                color: Q.Theme.backgroundColor
                onParentChanged: if (parent) compose.shown = true
                Component.onCompleted: page.track(compose)
                Component.onDestruction: page.untrack(compose)

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Q.Units.smallSpacing
                    Q.Heading {
                        Layout.fillWidth: true
                        level: 3
                        text: qsTr("Re: %1").arg(compose.to)
                        elide: Text.ElideRight
                    }
                    QQC2.TextArea {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        placeholderText: qsTr("Not kept: this route does not cache its pages.")
                    }
                    QQC2.Button {
                        text: qsTr("Discard")
                        onClicked: Q.PageRouter.popRoute()
                    }
                }
            }
        }
    }
}
