import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

Item {
    property alias layout: layout
    property Component otherFull: otherFullComponent
    property Component otherMore: otherMoreComponent
    property var actions: [a, b, c]

    width: 400
    height: 100

    QtObject { id: a; objectName: "a" }
    QtObject { id: b; objectName: "b" }
    QtObject { id: c; objectName: "c" }

    Component { id: fullComponent; Rectangle { objectName: "full"; width: 100; implicitHeight: 30 } }
    Component { id: otherFullComponent; Rectangle { objectName: "otherFull"; width: 80; implicitHeight: 30 } }
    Component { id: iconComponent; Rectangle { objectName: "icon"; width: 40; implicitHeight: 30 } }
    Component { id: moreComponent; Rectangle { objectName: "more"; width: 40; implicitHeight: 30 } }
    Component { id: otherMoreComponent; Rectangle { objectName: "otherMore"; width: 30; implicitHeight: 30 } }

    ToolBarLayout {
        id: layout
        width: 300
        fullDelegate: fullComponent
        iconDelegate: iconComponent
        moreButton: moreComponent
        actions: [a, b, c]
    }
}
