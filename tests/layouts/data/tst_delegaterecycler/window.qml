import QtQuick 2.15
import QtQuick.Window 2.15

// A window showing page.qml.
Window {
    property alias page: loader.item
    property alias source: loader.source

    width: 200
    height: 300
    visible: true

    Loader {
        id: loader
        anchors.fill: parent
        source: "page.qml"
    }
}
