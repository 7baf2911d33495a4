import QtQuick 2.15
import org.vesk.quillora 2.7 as Q

// Four columns 400 wide (the last fills 600) in a view 1000 wide, each covered by a mouse
// area that counts what reaches it.
Q.ColumnView {
    id: view
    width: 1000
    height: 400
    columnWidth: 400
    scrollDuration: 0

    component Page: Rectangle {
        id: page
        property alias area: area
        property int moves: 0
        property int releases: 0
        property int intentions: 0
        property point lastDelta
        property bool acceptIntentions: false
        color: Qt.hsla(Q.ColumnView.index / 4, 0.5, 0.5, 1)
        MouseArea {
            id: area
            objectName: page.objectName + "Area"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPositionChanged: page.moves++
            onReleased: page.releases++
        }
        Q.ColumnView.onScrollIntention: {
            page.intentions++;
            page.lastDelta = event.delta;
            if (page.acceptIntentions) {
                event.accepted = true;
            }
        }
    }

    Page {
        objectName: "A"
    }
    Page {
        objectName: "B"
    }
    Page {
        objectName: "C"
    }
    Page {
        objectName: "D"
    }
}
