import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype DrawerActionDelegate
    \inqmlmodule org.vesk.quillora.private
    \internal

    One row of a drawer's menu: the action's icon and label, an arrow when it opens a sub-level,
    marked while the action is checked (a light tint of the highlight colour under the normal
    text, which stays readable, and a solid bar at the leading edge). Collapsed it shows the icon
    alone, with the label as a tool tip. With back set it is the row that returns to the parent
    level.
*/
QQC2.ItemDelegate {
    id: root

    property QtObject menuAction: null
    property bool back: false
    property bool collapsed: false
    property bool hasChildren: false
    // The row's letter is claimed only while the user can see the row.
    property bool mnemonicsEnabled: true

    // Click, Enter, Space or the row's mnemonic.
    signal activated()
    // Left arrow (right in right-to-left) or Backspace: the user asks for the parent level.
    signal backRequested()

    readonly property bool separator: !root.back && root.menuAction !== null && root.menuAction.separator === true

    // An action destroyed while listed leaves its row empty: hide it.
    visible: root.back || root.menuAction !== null
    Layout.fillWidth: true
    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: root.separator ? Q.Units.smallSpacing * 2 + 1
                                   : Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                                              root.implicitContentHeight + root.topPadding + root.bottomPadding)
    leftPadding: Q.Units.largeSpacing * 2
    rightPadding: Q.Units.largeSpacing * 2
    topPadding: root.separator ? Q.Units.smallSpacing : Q.Units.mediumSpacing
    bottomPadding: root.topPadding
    spacing: Q.Units.largeSpacing

    // Free of "&", so that Qt Quick Controls grabs no Alt shortcut of its own beside the one
    // MnemonicData reserves for the row.
    text: __p.label.replace(/&(?!&)/g, "")
    enabled: root.back || (root.menuAction !== null && root.menuAction.enabled !== false && !root.separator)
    highlighted: !root.back && root.menuAction !== null && root.menuAction.checked === true
    focusPolicy: root.separator ? Qt.NoFocus : Qt.StrongFocus

    Q.MnemonicData.enabled: root.mnemonicsEnabled && root.enabled && root.visible && !root.collapsed
    Q.MnemonicData.controlType: Q.MnemonicData.MenuItem
    Q.MnemonicData.label: __p.label

    Accessible.role: Accessible.MenuItem
    Accessible.name: root.Q.MnemonicData.mnemonicLabel
    Accessible.description: root.menuAction && root.menuAction.tooltip ? root.menuAction.tooltip : ""
    Accessible.checkable: !root.back && root.menuAction !== null && root.menuAction.checkable === true
    Accessible.checked: root.highlighted

    QQC2.ToolTip.visible: root.collapsed && !root.separator && (mouseHover.hovered || root.visualFocus)
    QQC2.ToolTip.delay: mouseHover.hovered ? Q.Units.toolTipDelay : 0
    QQC2.ToolTip.text: root.Q.MnemonicData.mnemonicLabel

    onClicked: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()
    Keys.onUpPressed: root.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    Keys.onDownPressed: root.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onRightPressed: root.mirrored ? root.backRequested() : (root.hasChildren ? root.activated() : undefined)
    Keys.onLeftPressed: root.mirrored ? (root.hasChildren ? root.activated() : undefined) : root.backRequested()
    Keys.onPressed: {
        if (event.key === Qt.Key_Backspace) {
            root.backRequested();
            event.accepted = true;
        }
    }

    contentItem: RowLayout {
        spacing: root.spacing

        Q.Separator {
            visible: root.separator
            Layout.fillWidth: true
            weight: Q.Separator.Weight.Light
        }
        Q.Icon {
            readonly property var iconSource: {
                if (root.back) {
                    return root.mirrored ? "go-next" : "go-previous";
                }
                if (!root.menuAction || !root.menuAction.icon) {
                    return "";
                }
                return root.menuAction.icon.name || root.menuAction.icon.source || "";
            }
            visible: !root.separator && (root.collapsed || iconSource !== "")
            source: iconSource !== "" ? iconSource : "unknown"
            color: Q.Theme.textColor
            Layout.preferredWidth: Q.Units.iconSizes.smallMedium
            Layout.preferredHeight: Q.Units.iconSizes.smallMedium
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.fillWidth: root.collapsed
        }
        Q.Label {
            visible: !root.collapsed && !root.separator
            text: root.Q.MnemonicData.richTextLabel
            textFormat: Text.StyledText
            // Set, not implicit, so that it mirrors with the layout.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            color: Q.Theme.textColor
            font.bold: root.back
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Q.Icon {
            visible: root.hasChildren && !root.collapsed
            source: root.mirrored ? "go-previous" : "go-next"
            color: Q.Theme.textColor
            Layout.preferredWidth: Q.Units.iconSizes.small
            Layout.preferredHeight: Q.Units.iconSizes.small
        }
    }

    background: Rectangle {
        visible: !root.separator
        color: {
            if (root.highlighted) {
                return Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, root.down ? 0.4 : 0.3);
            }
            if (root.down) {
                return Qt.rgba(Q.Theme.highlightColor.r, Q.Theme.highlightColor.g, Q.Theme.highlightColor.b, 0.3);
            }
            if (mouseHover.hovered) {
                return Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.2);
            }
            return "transparent";
        }
        border.width: root.visualFocus ? 2 : 0
        border.color: Q.Theme.focusColor

        // The checked row's mark at the leading edge.
        Rectangle {
            objectName: "currentIndicator"
            visible: root.highlighted
            x: root.mirrored ? parent.width - width : 0
            width: Q.Units.smallSpacing
            height: parent.height
            color: Q.Theme.highlightColor
        }
    }

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
    }

    Shortcut {
        sequence: root.Q.MnemonicData.sequence
        enabled: root.Q.MnemonicData.enabled
        onActivated: root.activated()
    }

    QtObject {
        id: __p
        readonly property string label: root.back ? qsTr("Back") : root.menuAction && root.menuAction.text !== undefined ? root.menuAction.text : ""
    }
}
