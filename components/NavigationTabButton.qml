import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype NavigationTabButton
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-navigation
    \since org.vesk.quillora 2.19
    \brief A tab of a NavigationTabBar: an icon above its text.

    The checked tab is drawn on a light tint of the highlight colour with a bar along its top edge. A
    \l badgeText appears as a small count or mark beside the icon.

    \code
    Q.NavigationTabButton {
        icon.name: "go-home"
        text: qsTr("Home")
        badgeText: "3"
    }
    \endcode
*/
QQC2.TabButton {
    id: control

    /*!
        \qmlproperty string NavigationTabButton::badgeText
        A short text shown as a badge on the icon, such as a count; none when empty.
    */
    property string badgeText

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding, Q.Units.gridUnit * 4)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Q.Units.smallSpacing
    topPadding: Q.Units.largeSpacing
    bottomPadding: Q.Units.smallSpacing * 1.5
    display: QQC2.AbstractButton.TextUnderIcon
    icon.width: Q.Units.iconSizes.smallMedium
    icon.height: Q.Units.iconSizes.smallMedium
    focusPolicy: Qt.TabFocus
    // The bar decides which tab is checked.
    autoExclusive: false

    Q.Theme.colorSet: Q.Theme.Button
    Accessible.role: Accessible.PageTab
    Accessible.name: control.badgeText.length > 0 ? qsTr("%1 (%2)").arg(control.text).arg(control.badgeText) : control.text

    contentItem: Column {
        spacing: Q.Units.smallSpacing / 2
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: control.icon.width
            implicitHeight: control.icon.height
            width: control.icon.width
            height: control.icon.height
            Q.Icon {
                anchors.fill: parent
                source: control.icon.name || control.icon.source
                color: __p.foreground
            }
            // The badge hangs over the icon's top trailing corner.
            Rectangle {
                visible: control.badgeText.length > 0
                anchors.horizontalCenter: parent.right
                anchors.verticalCenter: parent.top
                width: Math.max(height, badgeLabel.implicitWidth + Q.Units.smallSpacing * 2)
                height: badgeLabel.implicitHeight
                radius: height / 2
                // Darker than the negative colour, so that its light text reads at 4.5:1.
                color: Qt.darker(Q.Theme.negativeTextColor, 1.25)
                Q.Label {
                    id: badgeLabel
                    anchors.centerIn: parent
                    text: control.badgeText
                    font: Q.Theme.smallFont
                    color: Q.Theme.highlightedTextColor
                }
            }
        }
        Q.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, control.availableWidth)
            text: control.text
            font: Q.Theme.smallFont
            color: __p.foreground
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }

    background: Item {
        // The checked tab: a light tint under the usual text colour, the solid bar marks it.
        Rectangle {
            anchors.fill: parent
            color: Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, 0.3)
            visible: control.checked
        }
        Rectangle {
            anchors.fill: parent
            color: Q.Theme.highlightColor
            opacity: control.down ? 0.2 : mouseHover.hovered ? 0.08 : 0
        }
        // The checked indicator.
        Rectangle {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.6
            height: Q.Units.smallSpacing / 2
            radius: height / 2
            color: Q.Theme.highlightColor
            visible: control.checked
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: control.visualFocus ? 1 : 0
            border.color: Q.Theme.focusColor
        }
    }

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
    }

    QtObject {
        id: __p
        readonly property color foreground: control.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    }
}
