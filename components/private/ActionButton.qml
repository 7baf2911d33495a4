import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ActionButton
    \inqmlmodule org.vesk.quillora.private
    \internal

    A tool button for one action: its icon drawn by Icon, its text with a mnemonic that no other
    control of the window claims, a menu of its sub-actions, and a tooltip when the text is not shown.
*/
QQC2.ToolButton {
    id: control

    // Show the text beside the icon (false: icon only).
    property bool showText: true
    // Open the menu below the button (false: above it, for footers).
    property bool menuBelow: true
    // Actions of a menu the button opens instead of its action's sub-actions (the overflow).
    property var menuActions: null
    // The menu of the sub-actions (or menuActions), made when it is first opened.
    readonly property QQC2.Menu menu: __p.menu

    // The button's own text stays free of "&" so that Qt Quick Controls grabs no Alt shortcut of
    // its own beside the one MnemonicData reserves.
    text: control.action ? control.action.text.replace(/&(?!&)/g, "") : ""
    display: control.showText ? QQC2.AbstractButton.TextBesideIcon : QQC2.AbstractButton.IconOnly
    visible: control.action !== null && control.action.visible !== false
    // Pressed while its menu is open.
    down: control.pressed || __p.menu !== null && __p.menu.visible

    implicitWidth: Math.max(control.implicitBackgroundWidth + control.leftInset + control.rightInset,
                            control.implicitContentWidth + control.leftPadding + control.rightPadding)
    implicitHeight: Math.max(control.implicitBackgroundHeight + control.topInset + control.bottomInset,
                             control.implicitContentHeight + control.topPadding + control.bottomPadding)
    padding: Q.Units.smallSpacing
    spacing: Q.Units.smallSpacing

    Q.MnemonicData.enabled: control.visible && control.enabled && control.showText
    Q.MnemonicData.controlType: Q.MnemonicData.ActionElement
    Q.MnemonicData.label: control.action ? control.action.text : ""

    Accessible.name: control.text
    Accessible.description: control.action && control.action.tooltip !== undefined ? control.action.tooltip : ""

    QQC2.ToolTip.visible: __p.hovered && (!control.showText || __p.tooltip.length > 0) && !control.pressed
    QQC2.ToolTip.delay: Q.Units.toolTipDelay
    QQC2.ToolTip.text: __p.tooltip.length > 0 ? __p.tooltip : control.text

    // A Row, not a RowLayout: the toolbar never stretches a button beyond its implicit width,
    // so nothing needs to fill, and a positioner costs far less than a layout per button. Sizes
    // round up and centres round as a layout's would, so the label sits on whole pixels.
    contentItem: Row {
        spacing: control.spacing

        Q.Icon {
            y: Math.round((parent.height - height) / 2)
            width: Q.Units.iconSizes.smallMedium
            height: Q.Units.iconSizes.smallMedium
            visible: __p.iconSource !== ""
            source: __p.iconSource
            color: control.icon.color.a > 0 ? control.icon.color : Q.Theme.textColor
            active: __p.hovered
        }
        // Icon-only buttons (every action has one, for when room runs short) make no label.
        Loader {
            y: Math.round((parent.height - height) / 2)
            active: control.showText && control.text.length > 0
            visible: active
            sourceComponent: QQC2.Label {
                width: Math.ceil(implicitWidth)
                height: Math.ceil(implicitHeight)
                text: control.Q.MnemonicData.richTextLabel
                textFormat: Text.StyledText
                font: control.font
                color: Q.Theme.textColor
                elide: Text.ElideRight
            }
        }
        Loader {
            y: Math.round((parent.height - height) / 2)
            active: __p.hasChildren && control.menuActions === null && !(control.action.displayHint & Q.DisplayHint.HideChildIndicator)
            visible: active
            sourceComponent: Q.Icon {
                implicitWidth: Q.Units.iconSizes.small
                implicitHeight: Q.Units.iconSizes.small
                source: "arrow-down"
                color: Q.Theme.textColor
            }
        }
    }

    onClicked: {
        if (!__p.hasChildren)
            return;
        if (!__p.menu) {
            // One compiled component for every button of the window, looked up on the first click
            // only: most buttons never open a menu.
            const menuComponent = Qt.createComponent(Qt.resolvedUrl("ActionMenu.qml"));
            __p.menu = control.menuActions !== null
                ? menuComponent.createObject(control, { actions: Qt.binding(() => control.menuActions) })
                : menuComponent.createObject(control, { actions: control.action.children, ancestors: [control.action] });
        }
        __p.menu.popup(control, control.mirrored ? control.width - __p.menu.width : 0,
                       control.menuBelow ? control.height : -__p.menu.height);
    }

    Shortcut {
        sequence: control.Q.MnemonicData.sequence
        enabled: control.Q.MnemonicData.enabled
        onActivated: {
            control.action.trigger(control);
            control.clicked();
        }
    }

    // The content drawn here replaces the style's, and with it the only focus cue some styles
    // give a tool button (Default colours its label): a frame shows focus in every style.
    Loader {
        anchors.fill: parent
        active: control.visualFocus
        sourceComponent: Rectangle {
            color: "transparent"
            border.width: 2
            border.color: Q.Theme.focusColor
            radius: 2
        }
    }

    HoverHandler {
        id: hoverHandler
        acceptedDevices: PointerDevice.Mouse
    }

    QtObject {
        id: __p
        property QQC2.Menu menu: null
        readonly property bool hovered: hoverHandler.hovered
        readonly property bool hasChildren: control.menuActions !== null
                                            || control.action !== null && control.action.children !== undefined
                                               && control.action.children.length > 0
        readonly property string tooltip: control.action && control.action.tooltip ? control.action.tooltip : ""
        readonly property string iconSource: control.icon.name !== "" ? control.icon.name : control.icon.source.toString()
    }
}
