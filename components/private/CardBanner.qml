import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype CardBanner
    \inqmlmodule org.vesk.quillora.private
    \internal

    The banner of a Card: an optional image across the card's top, with the title over it on a
    shaded band that keeps the text readable, or the title alone when there is no image.
*/
Q.ShadowedImage {
    id: root

    property string title
    property var titleIcon
    property int titleAlignment: Qt.AlignLeft | Qt.AlignBottom
    property int titleLevel: 1
    property int titleWrapMode: Text.NoWrap
    // The card's corner radius: the banner rounds its top corners to it.
    property real cardRadius: 0
    // Beside the content rather than above it: the rounded corners are the leading ones.
    property bool horizontal: false
    property bool mirrored: false
    readonly property bool hasImage: root.source.toString().length > 0 && root.status !== Image.Error
    readonly property alias titleItem: titleLabel

    visible: root.hasImage || root.title.length > 0
    implicitWidth: Math.max(titleRow.implicitWidth + 2 * Q.Units.largeSpacing,
                            root.hasImage ? Q.Units.gridUnit * 8 : 0)
    // Beside the content the banner takes the card's height, so its own height must not follow
    // its width (which follows the card's): only the title asks for room then.
    implicitHeight: root.hasImage && !root.horizontal
        ? Math.max(titleRow.implicitHeight + 2 * Q.Units.largeSpacing,
                   root.imageItem.implicitWidth > 0
                       ? Math.round(Math.min(root.width * root.imageItem.implicitHeight / root.imageItem.implicitWidth, Q.Units.gridUnit * 10))
                       : Q.Units.gridUnit * 8)
        : root.hasImage ? titleRow.implicitHeight + 2 * Q.Units.largeSpacing
        : (root.title.length > 0 ? titleRow.implicitHeight + Q.Units.largeSpacing : 0)
    radius: 0
    corners.topLeftRadius: !root.horizontal || !root.mirrored ? root.cardRadius : 0
    corners.topRightRadius: !root.horizontal || root.mirrored ? root.cardRadius : 0
    corners.bottomLeftRadius: root.horizontal && !root.mirrored ? root.cardRadius : 0
    corners.bottomRightRadius: root.horizontal && root.mirrored ? root.cardRadius : 0
    fillMode: Image.PreserveAspectCrop
    asynchronous: true

    Accessible.ignored: true

    // From transparent to the complementary (dark) background under the title, so that the
    // complementary text colour of the title reads on any photo.
    Rectangle {
        id: scrim

        visible: root.hasImage && root.title.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(parent.height, titleRow.height + Q.Units.largeSpacing * 4)
        y: (root.titleAlignment & Qt.AlignTop) ? 0 : parent.height - scrim.height
        Q.Theme.colorSet: Q.Theme.Complementary
        Q.Theme.inherit: false
        gradient: Gradient {
            GradientStop {
                position: 0
                color: (root.titleAlignment & Qt.AlignTop) ? Qt.rgba(scrim.Q.Theme.backgroundColor.r, scrim.Q.Theme.backgroundColor.g, scrim.Q.Theme.backgroundColor.b, 0.85)
                                                            : "transparent"
            }
            GradientStop {
                position: 0.35
                color: Qt.rgba(scrim.Q.Theme.backgroundColor.r, scrim.Q.Theme.backgroundColor.g, scrim.Q.Theme.backgroundColor.b, 0.85)
            }
            GradientStop {
                position: 0.65
                color: Qt.rgba(scrim.Q.Theme.backgroundColor.r, scrim.Q.Theme.backgroundColor.g, scrim.Q.Theme.backgroundColor.b, 0.85)
            }
            GradientStop {
                position: 1
                color: (root.titleAlignment & Qt.AlignTop) ? "transparent"
                                                            : Qt.rgba(scrim.Q.Theme.backgroundColor.r, scrim.Q.Theme.backgroundColor.g, scrim.Q.Theme.backgroundColor.b, 0.85)
            }
        }
    }

    // Placed with anchors rather than a RowLayout: a wrapping title's height follows its width,
    // which a layout's implicit height would feed back into.
    Item {
        id: titleRow

        // Over a photo, the light text of the shade; otherwise the card's own text colour.
        readonly property color textColor: root.hasImage ? scrim.Q.Theme.textColor : root.Q.Theme.textColor

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Q.Units.largeSpacing
        y: !root.hasImage ? Q.Units.largeSpacing
         : (root.titleAlignment & Qt.AlignTop) ? Q.Units.largeSpacing
         : (root.titleAlignment & Qt.AlignVCenter) ? Math.round((parent.height - titleRow.height) / 2)
         : parent.height - titleRow.height - Q.Units.largeSpacing
        implicitWidth: (titleIcon.visible ? titleIcon.width + Q.Units.smallSpacing : 0) + titleLabel.implicitWidth
        implicitHeight: Math.max(titleIcon.visible ? titleIcon.height : 0, titleLabel.implicitHeight)
        height: titleRow.implicitHeight
        visible: root.title.length > 0

        Q.Icon {
            id: titleIcon

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Q.Units.iconSizes.medium
            height: Q.Units.iconSizes.medium
            visible: !!root.titleIcon && root.titleIcon.toString().length > 0
            source: root.titleIcon ? root.titleIcon : ""
            color: titleRow.textColor
        }

        Q.Heading {
            id: titleLabel

            anchors.left: titleIcon.visible ? titleIcon.right : parent.left
            anchors.leftMargin: titleIcon.visible ? Q.Units.smallSpacing : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            level: root.titleLevel
            text: root.title
            wrapMode: root.titleWrapMode
            elide: root.titleWrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
            horizontalAlignment: (root.titleAlignment & Qt.AlignRight) ? Text.AlignRight
                               : (root.titleAlignment & Qt.AlignHCenter) ? Text.AlignHCenter : Text.AlignLeft
            color: titleRow.textColor
        }
    }
}
