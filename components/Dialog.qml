import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype Dialog
    \inqmlmodule org.vesk.quillora
    \since 2.19
    \brief A modal dialog with a title, scrollable content and buttons.

    The dialog opens over the whole window, centred and never larger than the window: content
    taller than the room it has scrolls. On a narrow window it opens as a sheet along the
    bottom edge, as wide as the window. The header shows the \c title and a close button; the
    footer the \c standardButtons and the \l customFooterActions. Escape closes the dialog.
    On opening, the keyboard focus moves to the first control of the content, and on closing
    it goes back to where it was.

    \code
    Q.Dialog {
        title: qsTr("Rename")
        standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
        QQC2.TextField { id: nameField }
        onAccepted: file.name = nameField.text
    }
    \endcode
*/
QQC2.Dialog {
    id: root

    /*!
        \qmlproperty Item Dialog::mainItem
        The content of the dialog (default property): one item, a layout for several. It is
        as wide as the dialog and scrolls when it is taller than the dialog can be.
    */
    default property Item mainItem: null

    /*!
        \qmlproperty list<Action> Dialog::customFooterActions
        Actions shown as buttons in the footer, before the standard buttons. Triggering one
        does not close the dialog.
    */
    property list<QtObject> customFooterActions

    /*!
        \qmlproperty bool Dialog::showCloseButton
        Whether the header has a close button. True by default.
    */
    property bool showCloseButton: true

    /*!
        \qmlproperty bool Dialog::flatFooterButtons
        Whether the footer buttons are flat. False by default.
    */
    property bool flatFooterButtons: false

    /*!
        \qmlproperty real Dialog::preferredWidth
        The width the dialog asks for; -1 (the default) for the width of its content.
    */
    property real preferredWidth: -1

    /*!
        \qmlproperty real Dialog::preferredHeight
        The height the dialog asks for; -1 (the default) for the height of its content.
    */
    property real preferredHeight: -1

    /*!
        \qmlproperty real Dialog::maximumWidth
        The largest width of the dialog; by default the window's width less a margin.
    */
    property real maximumWidth: __p.bottomSheet ? __p.windowWidth : __p.windowWidth - Q.Units.gridUnit * 2

    /*!
        \qmlproperty real Dialog::maximumHeight
        The largest height of the dialog; by default the window's height less a margin.
    */
    property real maximumHeight: __p.windowHeight - Q.Units.gridUnit * 2

    parent: QQC2.Overlay.overlay
    modal: true
    focus: true
    padding: Q.Units.largeSpacing * 2
    topPadding: root.header && root.header.visible ? 0 : Q.Units.largeSpacing * 2
    width: __p.bottomSheet ? __p.windowWidth : Math.max(0, Math.min(root.maximumWidth, root.preferredWidth >= 0 ? root.preferredWidth : root.implicitWidth))
    height: Math.max(0, Math.min(root.maximumHeight, root.preferredHeight >= 0 ? root.preferredHeight : root.implicitHeight))
    x: __p.bottomSheet ? 0 : Math.round((__p.windowWidth - root.width) / 2)
    y: __p.bottomSheet ? __p.windowHeight - root.height : Math.round((__p.windowHeight - root.height) / 2)

    // The theme of a popup reaches its controls through the palette; its items, which live
    // in the window's overlay, set their colour set themselves.
    Q.Theme.colorSet: Q.Theme.Window
    Q.Theme.inherit: false
    palette: Q.Theme.palette

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Q.Units.shortDuration }
        NumberAnimation {
            property: "y"
            from: __p.bottomSheet ? __p.windowHeight : root.y
            duration: __p.bottomSheet ? Q.Units.longDuration : 0
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Q.Units.shortDuration }
    }

    background: P.DialogBackground {
        bottomSheet: __p.bottomSheet
    }

    header: P.DialogHeader {
        title: root.title
        showCloseButton: root.showCloseButton
        onCloseClicked: root.reject()
    }

    contentItem: Flickable {
        id: flickable
        implicitWidth: root.mainItem ? root.mainItem.implicitWidth : 0
        implicitHeight: root.mainItem ? root.mainItem.height : 0
        contentWidth: flickable.width
        contentHeight: root.mainItem ? root.mainItem.height : 0
        Q.Theme.colorSet: Q.Theme.Window
        Q.Theme.inherit: false
        clip: flickable.contentHeight > flickable.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: flickable.contentHeight > flickable.height
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {
            id: scrollBar
            policy: flickable.interactive ? QQC2.ScrollBar.AsNeeded : QQC2.ScrollBar.AlwaysOff
        }
        Q.WheelHandler {
            target: flickable
            keyNavigationEnabled: false
        }

        // The dialog's default property holds its content, so its helpers live here.
        Binding {
            target: root.mainItem
            property: "parent"
            value: flickable.contentItem
            when: root.mainItem !== null
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: root.mainItem
            property: "width"
            value: flickable.width - (scrollBar.visible ? scrollBar.width : 0)
            when: root.mainItem !== null
            restoreMode: Binding.RestoreBindingOrValue
        }

        QtObject {
            id: __p
            property Item focusBefore: null
            readonly property real windowWidth: root.parent ? root.parent.width : 0
            readonly property real windowHeight: root.parent ? root.parent.height : 0
            // A window narrower than this shows dialogs as sheets along its bottom edge.
            readonly property bool bottomSheet: __p.windowWidth > 0 && __p.windowWidth < Q.Units.gridUnit * 30

            function isInside(item) {
                for (let i = item; i; i = i.parent) {
                    if (i === flickable.contentItem)
                        return true;
                }
                return false;
            }
            function containsFocus() {
                const focused = root.background.Window.activeFocusItem;
                return focused !== null && __p.isInside(focused);
            }
        }
    }

    footer: QQC2.DialogButtonBox {
        id: buttonBox
        // The dialog gives the box its standard buttons and reacts to their roles.
        visible: root.standardButtons !== QQC2.Dialog.NoButton || root.customFooterActions.length > 0
        padding: Q.Units.largeSpacing * 2
        topPadding: Q.Units.largeSpacing
        spacing: Q.Units.largeSpacing
        alignment: Qt.AlignRight
        Q.Theme.colorSet: Q.Theme.Window
        Q.Theme.inherit: false
        palette: Q.Theme.palette
        background: Item {}

        // Qt's box gives the standard buttons it makes no parent and never deletes them itself;
        // clearing them has it delete them.
        Component.onDestruction: buttonBox.standardButtons = QQC2.Dialog.NoButton

        Repeater {
            model: root.customFooterActions
            delegate: QQC2.Button {
                action: modelData
                visible: modelData.visible !== false
                flat: root.flatFooterButtons
                QQC2.DialogButtonBox.buttonRole: QQC2.DialogButtonBox.ActionRole
                Accessible.name: text
            }
        }
    }

    onAboutToShow: __p.focusBefore = root.background.Window.activeFocusItem
    onOpened: {
        // Keyboard users start on the first control of the content.
        if (root.mainItem && !__p.containsFocus()) {
            const first = root.mainItem.nextItemInFocusChain(true);
            if (first && __p.isInside(first))
                first.forceActiveFocus(Qt.TabFocusReason);
            else if (root.mainItem.activeFocusOnTab)
                root.mainItem.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    onClosed: {
        const previous = __p.focusBefore;
        __p.focusBefore = null;
        if (previous && previous.visible && previous.enabled)
            previous.forceActiveFocus(Qt.PopupFocusReason);
    }
}
