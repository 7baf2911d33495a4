import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
   \qmltype InlineMessage
   \inqmlmodule org.vesk.quillora
   \ingroup quillora-content
   \since org.vesk.quillora 2.4
   \brief A coloured bar that tells the user something about the content around it.

   The \l type picks the colour and the default icon: Information, Positive, Warning or Error
   (the theme's active, positive, neutral and negative colours). \l text may hold styled text
   with links, which emit \l linkActivated(), by mouse or, with the message's text focused, by
   Enter (Left and Right choose among several links). \l actions are buttons in a row that folds
   into an overflow menu when narrow. Setting \c visible opens and closes the message with an
   animation of its height, so that what sits under it in a layout moves rather than jumps.

   \qml
   Q.InlineMessage {
       Layout.fillWidth: true
       type: Q.MessageType.Warning
       text: qsTr("The file changed on disk. <a href=\"diff\">Show changes</a>")
       showCloseButton: true
       actions: [ Q.Action { text: qsTr("Reload"); iconName: "view-refresh" } ]
       onLinkActivated: showDiff()
   }
   \endqml
 */
QQC2.Control {
    id: root

    /*!
       \qmlproperty enumeration InlineMessage::Position
       \value Inline a framed, rounded bar among other content (default)
       \value Header a bar across the top of a page or window, with a line under it
       \value Footer a bar across the bottom, with a line above it
     */
    enum Position {
        Inline,
        Header,
        Footer
    }

    /*!
       \qmlproperty enumeration InlineMessage::type
       A MessageType: Information (default), Positive, Warning or Error.
     */
    property int type: Q.MessageType.Information
    /*!
       \qmlproperty string InlineMessage::text
       The message, as styled text; links in it emit linkActivated().
     */
    property string text
    /*!
       \qmlproperty group InlineMessage::icon
       \c icon.name or \c icon.source: the icon at the leading side; by default the type's icon.
     */
    readonly property P.MessageIcon icon: P.MessageIcon {}
    /*!
       \qmlproperty list<QtObject> InlineMessage::actions
       Actions shown as buttons under the text, folding into an overflow menu when narrow.
     */
    property list<QtObject> actions
    /*!
       \qmlproperty bool InlineMessage::showCloseButton
       Whether a close button hides the message. False by default.
     */
    property bool showCloseButton: false
    /*!
       \qmlproperty enumeration InlineMessage::position
       Where the message sits: InlineMessage.Position.Inline, Header or Footer.
     */
    property int position: InlineMessage.Position.Inline
    /*!
       \qmlproperty string InlineMessage::hoveredLink
       The link under the mouse, or empty. Read-only.
     */
    readonly property alias hoveredLink: label.hoveredLink
    /*!
       \qmlproperty bool InlineMessage::animating
       Whether the message is opening or closing. Read-only.
     */
    readonly property bool animating: openAnimation.running

    /*!
       \qmlsignal InlineMessage::linkActivated(string link)
       The link \a link of the text was clicked or activated with Enter.
     */
    signal linkActivated(string link)

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    // Scaled while the message opens and closes.
    implicitHeight: Math.round(__p.openness * Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                                                         root.implicitContentHeight + root.topPadding + root.bottomPadding))
    opacity: __p.openness
    clip: root.animating
    padding: Q.Units.largeSpacing
    topPadding: Q.Units.smallSpacing
    bottomPadding: Q.Units.smallSpacing

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.plainText
    Accessible.description: [qsTr("Information"), qsTr("Success"), qsTr("Warning"), qsTr("Error")][Math.max(0, Math.min(3, root.type))]

    // Opens from nothing and closes to nothing: the Behavior keeps the item visible while it
    // closes and hides it at the end, without breaking a binding on visible.
    Component.onCompleted: __p.completed = true

    Behavior on visible {
        id: visibleBehavior
        enabled: __p.completed
        SequentialAnimation {
            id: openAnimation
            // A hidden message opens from nothing; one that is closing turns back from where it is.
            PropertyAction { target: __p; property: "openness"; value: visibleBehavior.targetValue && !root.visible ? 0 : __p.openness }
            PropertyAction { target: root; property: "visible"; value: true }
            NumberAnimation {
                target: __p
                property: "openness"
                to: visibleBehavior.targetValue ? 1 : 0
                duration: Q.Units.longDuration
                easing.type: Easing.InOutQuad
            }
            PropertyAction { target: root; property: "visible"; value: visibleBehavior.targetValue }
        }
    }

    background: Q.ShadowedRectangle {
        radius: root.position === InlineMessage.Position.Inline ? Q.Units.smallSpacing : 0
        color: Qt.tint(Q.Theme.backgroundColor, Qt.rgba(__p.typeColor.r, __p.typeColor.g, __p.typeColor.b, 0.2))
        border.width: root.position === InlineMessage.Position.Inline ? 1 : 0
        border.color: __p.typeColor

        Rectangle {
            visible: root.position !== InlineMessage.Position.Inline
            anchors.left: parent.left
            anchors.right: parent.right
            y: root.position === InlineMessage.Position.Header ? parent.height - 1 : 0
            height: 1
            color: __p.typeColor
        }
    }

    contentItem: GridLayout {
        columns: 3
        columnSpacing: Q.Units.largeSpacing
        rowSpacing: 0

        Q.Icon {
            Layout.preferredWidth: Q.Units.iconSizes.smallMedium
            Layout.preferredHeight: Q.Units.iconSizes.smallMedium
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, Math.round((closeButton.implicitHeight - Q.Units.iconSizes.smallMedium) / 2))
            source: root.icon.name.length > 0 ? root.icon.name
                  : root.icon.source.toString().length > 0 ? root.icon.source
                  : ["emblem-information", "emblem-positive", "emblem-warning", "emblem-error"][Math.max(0, Math.min(3, root.type))]
            color: __p.typeColor
        }

        Q.Label {
            id: label

            property int currentLink: 0
            // The text without markup, for assistive technology.
            readonly property string plainText: root.text.replace(/<[^>]*>/g, "")

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumHeight: closeButton.implicitHeight
            text: root.text
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            // Set, so that it mirrors with the layout.
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            // Kept while focused: an item that has the focus cannot give up being a tab stop.
            activeFocusOnTab: __p.links.length > 0 || label.activeFocus
            Accessible.role: __p.links.length > 0 ? Accessible.Link : Accessible.StaticText
            Accessible.name: label.plainText
            Accessible.onPressAction: __p.activateLink(label.currentLink)
            onLinkActivated: root.linkActivated(link)
            Keys.onPressed: {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    __p.activateLink(label.currentLink);
                    event.accepted = true;
                } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Left) {
                    const step = (event.key === Qt.Key_Right) !== root.mirrored ? 1 : -1;
                    label.currentLink = (label.currentLink + step + __p.links.length) % Math.max(1, __p.links.length);
                    event.accepted = true;
                }
            }

            HoverHandler {
                acceptedDevices: PointerDevice.Mouse
                cursorShape: label.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: -2
                visible: label.activeFocus
                color: "transparent"
                border.width: 1
                border.color: Q.Theme.focusColor
                radius: 2
            }
        }

        QQC2.ToolButton {
            id: closeButton

            Layout.alignment: Qt.AlignTop
            visible: root.showCloseButton
            icon.name: "dialog-close"
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("Close")
            Accessible.name: qsTr("Close")
            QQC2.ToolTip.visible: closeButton.hovered
            QQC2.ToolTip.text: qsTr("Close")
            QQC2.ToolTip.delay: Q.Units.toolTipDelay
            onClicked: root.visible = false

            // Not every style shows focus on an icon-only tool button.
            Loader {
                anchors.fill: parent
                active: closeButton.visualFocus
                sourceComponent: Rectangle {
                    color: "transparent"
                    border.width: 2
                    border.color: Q.Theme.focusColor
                    radius: 2
                }
            }
        }

        Q.ActionToolBar {
            id: actionBar

            Layout.row: 1
            Layout.column: 1
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.bottomMargin: Q.Units.smallSpacing
            visible: __p.hasActions
            actions: root.actions
            alignment: Qt.AlignRight
        }
    }


    QtObject {
        id: __p

        property real openness: 1
        property bool completed: false
        readonly property color typeColor: [Q.Theme.activeTextColor, Q.Theme.positiveTextColor,
                                            Q.Theme.neutralTextColor, Q.Theme.negativeTextColor][Math.max(0, Math.min(3, root.type))]
        readonly property bool hasActions: Array.prototype.some.call(root.actions,
            action => !!action && (!("visible" in action) || action.visible))
        // The targets of the text's links, in order.
        readonly property var links: {
            const found = [];
            const pattern = /<a\s[^>]*href\s*=\s*["']([^"']*)["']/gi;
            let match;
            while ((match = pattern.exec(root.text)) !== null)
                found.push(match[1]);
            return found;
        }

        function activateLink(index) {
            if (index >= 0 && index < __p.links.length)
                root.linkActivated(__p.links[index]);
        }
    }

}
