import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype AbstractItemViewHeader
    \inqmlmodule org.vesk.quillora
    \since 2.1
    \brief The header of a ListView, in the Header colours, spanning the view.

    Set it as a \c ListView's \c header: it takes the Header colours and holds the content
    declared inside it. With the view's \c headerPositioning set to \c ListView.PullBackHeader
    it scrolls away with the content and pulls back in as soon as the view scrolls up. (The
    header leaves that setting to the view: changing it from the header while the view shows
    the header leaks memory inside Qt Quick 5.15.)

    \code
    ListView {
        headerPositioning: ListView.PullBackHeader
        header: Q.AbstractItemViewHeader {
            Q.Heading { anchors.centerIn: parent; text: qsTr("Recent") }
        }
    }
    \endcode
*/
QQC2.Control {
    id: root

    /*!
        \qmlproperty real AbstractItemViewHeader::maximumHeight
        The height of the header; 5 grid units by default.
    */
    property real maximumHeight: Q.Units.gridUnit * 5

    /*!
        \qmlproperty ListView AbstractItemViewHeader::view
        The view the header belongs to; the one it is the header of by default.
    */
    property ListView view: root.ListView.view

    /*!
        \qmlproperty list<QtObject> AbstractItemViewHeader::content
        What the header shows (the default property), filling it within its padding.
    */
    default property alias content: holder.data

    width: root.view !== null ? root.view.width : implicitWidth
    implicitHeight: root.maximumHeight
    padding: Q.Units.largeSpacing
    focusPolicy: Qt.NoFocus
    Q.Theme.colorSet: Q.Theme.Header
    Q.Theme.inherit: false
    palette: Q.Theme.palette

    background: Rectangle {
        color: Q.Theme.backgroundColor
        Q.Separator {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    contentItem: Item {
        id: holder
    }
}
