import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

QQC2.ApplicationWindow {
    id: window

    property string initialPage

    readonly property var pages: [
        { name: "basics", title: qsTr("Text and actions"), source: "pages/BasicsPage.qml" },
        { name: "theme", title: qsTr("Colours and units"), source: "pages/ThemePage.qml" },
        { name: "columns", title: qsTr("Columns"), source: "pages/ColumnsPage.qml" },
        { name: "scrolling", title: qsTr("Scrolling"), source: "pages/ScrollingPage.qml" },
        { name: "mnemonics", title: qsTr("Mnemonics"), source: "pages/MnemonicsPage.qml" },
        { name: "toolbar", title: qsTr("Toolbar"), source: "pages/ToolBarPage.qml" },
        { name: "longlist", title: qsTr("Long list"), source: "pages/LongListPage.qml" },
        { name: "shadows", title: qsTr("Shadows"), source: "pages/ShadowsPage.qml" },
        { name: "icons", title: qsTr("Icons"), source: "pages/IconsPage.qml" },
        { name: "colours", title: qsTr("Colours"), source: "pages/ColoursPage.qml" },
    ]

    width: 1000
    height: 700
    visible: true
    title: qsTr("Quillora Gallery")

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: pageList
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            model: window.pages
            currentIndex: Math.max(0, window.pages.findIndex(p => p.name === window.initialPage))
            delegate: QQC2.ItemDelegate {
                width: ListView.view.width
                text: modelData.title
                highlighted: ListView.isCurrentItem
                onClicked: pageList.currentIndex = index
            }
        }

        Q.Separator {
            Layout.fillHeight: true
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: window.pages[pageList.currentIndex].source
        }
    }
}
