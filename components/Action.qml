import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2

// A command shown by toolbars, drawers and menus. Sub-actions make it a menu of its own.
QQC2.Action {
    id: root

    property bool visible: true
    property alias iconName: root.icon.name
    property alias iconSource: root.icon.source
    property string tooltip
    property bool separator: false
    property bool expandible: false
    property QtObject parent: null
    default property list<QtObject> children
    property int displayHint: 0
    property Component displayComponent: null
    property var alternateShortcut

    onChildrenChanged: {
        for (let i = 0; i < root.children.length; ++i) {
            if ("parent" in root.children[i]) {
                root.children[i].parent = root;
            }
        }
    }
}
