import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ItemViewHeader
    \inqmlmodule org.vesk.quillora
    \since 2.1
    \brief A ListView header with a title over an optional background image.

    \code
    ListView {
        header: Q.ItemViewHeader {
            title: qsTr("Holiday photos")
            backgroundImage.source: "beach.jpg"
        }
    }
    \endcode
*/
AbstractItemViewHeader {
    id: root

    /*!
        \qmlproperty string ItemViewHeader::title
        The title, at the bottom of the header.
    */
    property string title

    /*!
        \qmlproperty Image ItemViewHeader::backgroundImage
        The image filling the header behind the title (set its \c source).
    */
    readonly property alias backgroundImage: image

    background: Rectangle {
        color: Q.Theme.backgroundColor
        clip: true

        Image {
            id: image
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: image.status === Image.Ready
        }
        // Keeps the title readable over any picture: it fades into the dark colours the title
        // takes there.
        Rectangle {
            anchors.fill: parent
            visible: image.visible
            gradient: Gradient {
                GradientStop { position: 0.4; color: Qt.rgba(__p.darkBackground.r, __p.darkBackground.g, __p.darkBackground.b, 0) }
                GradientStop { position: 1.0; color: Qt.rgba(__p.darkBackground.r, __p.darkBackground.g, __p.darkBackground.b, 0.7) }
            }
        }
    }

    Q.Heading {
        id: titleHeading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        level: 1
        text: root.title
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        color: image.visible ? darkColors.Q.Theme.textColor : Q.Theme.textColor
    }

    // The colours of a dark area, for the title over a picture.
    Item {
        id: darkColors
        Q.Theme.colorSet: Q.Theme.Complementary
        Q.Theme.inherit: false
    }

    QtObject {
        id: __p
        readonly property color darkBackground: darkColors.Q.Theme.backgroundColor
    }
}
