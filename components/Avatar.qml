import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import org.vesk.quillora.private 2.14 as QP

/*!
   \qmltype Avatar
   \inqmlmodule org.vesk.quillora
   \ingroup quillora-content
   \since org.vesk.quillora 2.13
   \brief A round picture of a person, with initials or an icon when there is no picture.

   Without a usable picture the avatar shows the initials of \l name on a colour derived from
   the name, or \l iconSource when the name gives no initials (empty, a number, a script that
   initials do not suit) or \l initialsMode asks for the icon. A picture that fails to load
   falls back the same way. \l actions gives the avatar a main action, run when it is clicked,
   and a secondary one on a small badge button. The initials and the icon take whichever of the
   theme's text and background colours reads better on the avatar's colour.

   \qml
   Q.Avatar {
       name: "Ada Lovelace"
       source: "ada.jpg"
       actions.main: Q.Action { text: qsTr("Show profile"); onTriggered: showProfile() }
   }
   \endqml
 */
// A button underneath: screen readers take a control's role from its type, so a clickable
// avatar must be one to read as a button.
QQC2.AbstractButton {
    id: root

    /*!
       \qmlproperty enumeration Avatar::ImageMode
       \value AlwaysShowImage the picture takes the avatar as soon as \l source is set, also while
              it loads; only a picture that failed to load gives way to the initials
       \value AdaptiveImageOrInitals the picture once it has loaded, the initials until then
       \value AlwaysShowInitials never the picture
     */
    enum ImageMode {
        AlwaysShowImage,
        AdaptiveImageOrInitals,
        AlwaysShowInitials
    }

    /*!
       \qmlproperty enumeration Avatar::InitialsMode
       \value UseInitials the initials of \l name where it has some
       \value UseIcon always \l iconSource instead of initials
     */
    enum InitialsMode {
        UseInitials,
        UseIcon
    }

    /*!
       \qmlproperty string Avatar::name
       The person's name: the initials, the colour and the accessible name come from it.
     */
    property string name
    /*!
       \qmlproperty url Avatar::source
       The picture.
     */
    property url source
    /*!
       \qmlproperty var Avatar::iconSource
       The icon shown in place of initials (a theme name or a URL). Defaults to "user".
     */
    property var iconSource: "user"
    /*!
       \qmlproperty enumeration Avatar::initialsMode
       Initials or the icon when no picture is shown. Defaults to Avatar.InitialsMode.UseInitials.
     */
    property int initialsMode: Avatar.InitialsMode.UseInitials
    /*!
       \qmlproperty enumeration Avatar::imageMode
       When the picture is shown. Defaults to Avatar.ImageMode.AdaptiveImageOrInitals.
     */
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    /*!
       \qmlproperty bool Avatar::cache
       Whether the decoded picture is kept in the shared image cache.
     */
    property bool cache: true
    /*!
       \qmlproperty color Avatar::color
       The colour behind the initials or the icon. Defaults to a colour derived from \l name.
     */
    property color color: Q.NameUtils.colorsFromString(root.name)
    /*!
       \qmlproperty BorderGroup Avatar::border
       The ring around the avatar: width and color. None by default.
     */
    readonly property alias border: frame.border
    /*!
       \qmlproperty AvatarGroup Avatar::actions
       \c actions.main runs on a click (or Space and Enter); \c actions.secondary is shown as a
       small button at the avatar's trailing bottom edge. Both take an Action.
     */
    property QP.AvatarGroup actions: QP.AvatarGroup {}

    /*!
       \qmlproperty string Avatar::shownContent
       What the avatar shows: "image", "initials" or "icon". Read-only.
     */
    readonly property string shownContent: __p.showImage ? "image" : (__p.useInitials ? "initials" : "icon")

    implicitWidth: Q.Units.iconSizes.large + root.leftPadding + root.rightPadding
    implicitHeight: Q.Units.iconSizes.large + root.topPadding + root.bottomPadding
    padding: 0
    hoverEnabled: true
    focusPolicy: __p.mainAction ? Qt.StrongFocus : Qt.NoFocus
    activeFocusOnTab: !!__p.mainAction

    Accessible.role: __p.mainAction ? Accessible.Button : Accessible.Graphic
    Accessible.name: root.name.length > 0 ? root.name : qsTr("Avatar")
    Accessible.description: __p.mainAction && __p.mainAction.text ? __p.mainAction.text : ""
    Accessible.onPressAction: __p.triggerMain()

    onClicked: __p.triggerMain()

    Keys.onPressed: {
        if (__p.mainAction && (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                               || event.key === Qt.Key_Enter || event.key === Qt.Key_Select)) {
            __p.triggerMain();
            event.accepted = true;
        }
    }

    background: Q.ShadowedRectangle {
        id: frame

        radius: Math.min(frame.width, frame.height) / 2
        color: __p.showImage ? "transparent" : root.color
        border.color: Q.Theme.textColor
        // A focus or a mouse over a clickable avatar shows as a ring.
        Q.ShadowedRectangle {
            anchors.fill: parent
            anchors.margins: -Math.max(1, Q.Units.smallSpacing / 2)
            radius: Math.min(width, height) / 2
            color: "transparent"
            border.width: Math.max(1, Q.Units.smallSpacing / 2)
            border.color: root.visualFocus ? Q.Theme.focusColor : Q.Theme.hoverColor
            visible: !!__p.mainAction && (root.visualFocus || mouseHover.hovered || root.down)
        }
    }

    contentItem: Item {
        Loader {
            id: imageLoader

            anchors.fill: parent
            active: root.imageMode !== Avatar.ImageMode.AlwaysShowInitials && root.source.toString().length > 0
            visible: __p.showImage
            sourceComponent: Q.ShadowedImage {
                source: root.source
                cache: root.cache
                asynchronous: true
                radius: Math.min(width, height) / 2
                border.width: frame.border.width
                border.color: frame.border.color
                color: root.color
                sourceSize.width: width * Screen.devicePixelRatio
                sourceSize.height: height * Screen.devicePixelRatio
            }
        }

        Loader {
            anchors.fill: parent
            active: !__p.showImage
            sourceComponent: __p.useInitials ? initialsComponent : iconComponent
        }

        Component {
            id: initialsComponent
            Text {
                text: Q.NameUtils.initialsFromString(root.name)
                color: __p.foreground
                font.family: Q.Theme.defaultFont.family
                font.pixelSize: Math.max(1, Math.round(height * 0.42))
                fontSizeMode: Text.Fit
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }

        Component {
            id: iconComponent
            Item {
                Q.Icon {
                    anchors.centerIn: parent
                    width: Math.round(parent.width * 0.6)
                    height: width
                    source: root.iconSource
                    color: __p.foreground
                    isMask: true
                }
            }
        }

        Loader {
            id: secondaryLoader

            // Half in the avatar, half outside, at the trailing bottom corner.
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -Math.round(width / 4)
            anchors.bottomMargin: -Math.round(height / 4)
            // Never below a finger's smallest target (24 px), however small the avatar.
            width: Math.max(Q.Units.iconSizes.smallMedium + Q.Units.smallSpacing, Math.round(parent.width / 2.5))
            height: width
            active: !!__p.secondaryAction
            sourceComponent: QQC2.RoundButton {
                action: __p.secondaryAction
                display: QQC2.AbstractButton.IconOnly
                padding: Math.round(width / 6)
                Q.Theme.colorSet: Q.Theme.Button
                Q.Theme.inherit: false
                Accessible.name: __p.secondaryAction && __p.secondaryAction.text ? __p.secondaryAction.text : ""
                QQC2.ToolTip.visible: hovered && text.length > 0
                QQC2.ToolTip.text: text
                QQC2.ToolTip.delay: Q.Units.toolTipDelay
            }
        }
    }

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
        enabled: !!__p.mainAction
        cursorShape: Qt.PointingHandCursor
    }


    QtObject {
        id: __p

        readonly property QtObject mainAction: root.actions && root.actions.main ? root.actions.main : null
        readonly property QtObject secondaryAction: root.actions && root.actions.secondary ? root.actions.secondary : null
        readonly property int imageStatus: imageLoader.item ? imageLoader.item.status : Image.Null
        readonly property bool showImage: imageLoader.active
            && (root.imageMode === Avatar.ImageMode.AlwaysShowImage ? __p.imageStatus !== Image.Error
                                                                    : __p.imageStatus === Image.Ready)
        readonly property bool useInitials: root.initialsMode === Avatar.InitialsMode.UseInitials
            && !Q.NameUtils.isStringUnsuitableForInitials(root.name)
        // Of the theme's text and background colours the one with the higher contrast on the
        // avatar's colour (a threshold of brightness misjudges saturated mid colours); black or
        // white where neither reaches 4.5:1.
        readonly property color foreground: __p.readableOn(root.color, Q.Theme.textColor, Q.Theme.backgroundColor)

        // The relative luminance and contrast ratio of the Web Content Accessibility Guidelines.
        function luminance(c) {
            const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
        }
        function contrast(a, b) {
            const la = __p.luminance(a);
            const lb = __p.luminance(b);
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
        }
        function readableOn(background, one, other) {
            const best = __p.contrast(one, background) >= __p.contrast(other, background) ? one : other;
            if (__p.contrast(best, background) >= 4.5)
                return best;
            return __p.contrast(Qt.rgba(0, 0, 0, 1), background) >= __p.contrast(Qt.rgba(1, 1, 1, 1), background)
                ? Qt.rgba(0, 0, 0, 1) : Qt.rgba(1, 1, 1, 1);
        }

        function triggerMain() {
            if (!__p.mainAction)
                return;
            if (typeof __p.mainAction.trigger === "function")
                __p.mainAction.trigger(root);
        }
    }
}
