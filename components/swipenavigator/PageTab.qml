import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype PageTab
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-navigation
    \since org.vesk.quillora 2.17
    \brief The tab of one page of a SwipeNavigator.

    Shows the page's icon and title, a progress bar while \l progress is a number, and a
    marker while the page \l needsAttention. \l vertical puts the icon above the title, for
    big tabs.

    \code
    Q.PageTab {
        text: qsTr("Downloads")
        icon.name: "go-down"
        progress: 0.4
    }
    \endcode
*/
QQC2.AbstractButton {
    id: control

    /*!
        \qmlproperty var PageTab::progress
        A number from 0 to 1 shows a progress bar along the tab; anything else none.
    */
    property var progress: undefined

    /*!
        \qmlproperty bool PageTab::needsAttention
        Whether the tab shows a marker asking for the user's attention.
    */
    property bool needsAttention: false

    /*!
        \qmlproperty bool PageTab::vertical
        Whether the icon stands above the title instead of beside it.
    */
    property bool vertical: false

    checkable: true
    autoExclusive: false
    focusPolicy: Qt.TabFocus
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Q.Units.largeSpacing
    leftPadding: Q.Units.largeSpacing * 2
    rightPadding: Q.Units.largeSpacing * 2
    icon.width: control.vertical ? Q.Units.iconSizes.medium : Q.Units.iconSizes.small
    icon.height: control.vertical ? Q.Units.iconSizes.medium : Q.Units.iconSizes.small

    Accessible.role: Accessible.PageTab
    Accessible.name: control.needsAttention ? qsTr("%1, needs attention").arg(control.text) : control.text

    // The tab may be wider than its content (tabs share the bar's width): the content
    // stands in its middle.
    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Grid {
            id: content
            anchors.centerIn: parent
            columns: control.vertical ? 1 : 3
            spacing: Q.Units.smallSpacing * 1.5
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            Q.Icon {
                width: control.icon.width
                height: control.icon.height
                source: control.icon.name || control.icon.source
                visible: source !== ""
                color: __p.foreground
            }
            Q.Label {
                text: control.text
                color: __p.foreground
                elide: Text.ElideRight
                width: Math.min(implicitWidth, control.availableWidth)
                horizontalAlignment: Text.AlignHCenter
            }
            // The attention marker.
            Rectangle {
                width: Q.Units.smallSpacing * 2
                height: width
                radius: width / 2
                visible: control.needsAttention
                color: Q.Theme.negativeTextColor
            }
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
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Q.Units.smallSpacing / 2
            color: Q.Theme.highlightColor
            visible: control.checked
        }
        // Progress runs along the top edge.
        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            height: Q.Units.smallSpacing / 2
            width: parent.width * Math.max(0, Math.min(1, Number(control.progress)))
            visible: __p.showsProgress
            color: Q.Theme.positiveTextColor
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
        readonly property bool showsProgress: typeof control.progress === "number" && !isNaN(control.progress)
        readonly property color foreground: control.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    }
}
