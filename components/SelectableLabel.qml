import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
   \qmltype SelectableLabel
   \inqmlmodule org.vesk.quillora
   \ingroup quillora-content
   \since org.vesk.quillora 2.20
   \brief Text that looks like a Label but can be selected and copied.

   A read-only TextArea without a frame: the user selects with the mouse, by touch or with
   Shift and the arrow keys, copies with Ctrl+C or from its context menu, and activates links
   with a click. From the keyboard, Tab and Shift+Tab select the next and the previous link
   of the text (and leave the label after the last one), Enter or Return activates the
   selected link.

   \qml
   Q.SelectableLabel {
       Layout.fillWidth: true
       text: qsTr("Order number: 2027-0042")
   }
   \endqml
 */
QQC2.TextArea {
    id: root

    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    // The selection stays while the context menu has the focus.
    persistentSelection: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    background: null
    color: root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    selectedTextColor: Q.Theme.highlightedTextColor
    selectionColor: Q.Theme.highlightColor
    font: Q.Theme.defaultFont
    activeFocusOnTab: true
    Accessible.role: Accessible.StaticText
    Accessible.name: root.getText(0, root.length)
    Accessible.selectableText: true
    Accessible.editable: false

    onLinkActivated: Qt.openUrlExternally(link)

    // Reached with Tab, the links are walked from the start; with Shift+Tab, from the end.
    onActiveFocusChanged: {
        if (!root.activeFocus)
            return;
        if (root.focusReason === Qt.TabFocusReason) {
            root.deselect();
            root.cursorPosition = 0;
        } else if (root.focusReason === Qt.BacktabFocusReason) {
            root.deselect();
            root.cursorPosition = root.length;
        }
    }

    HoverHandler {
        acceptedDevices: PointerDevice.Mouse
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: contextMenu.popup()
    }

    // A long press is the touch way to the menu.
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        onLongPressed: contextMenu.popup()
    }

    Keys.onTabPressed: event => { event.accepted = __p.selectLink(1); }
    Keys.onBacktabPressed: event => { event.accepted = __p.selectLink(-1); }
    Keys.onReturnPressed: event => { event.accepted = __p.activateSelectedLink(); }
    Keys.onEnterPressed: event => { event.accepted = __p.activateSelectedLink(); }

    Keys.onMenuPressed: contextMenu.popup(root, root.cursorRectangle.x, root.cursorRectangle.y + root.cursorRectangle.height)

    QQC2.Menu {
        id: contextMenu

        QQC2.MenuItem {
            text: qsTr("Copy")
            icon.name: "edit-copy"
            enabled: root.selectedText.length > 0
            onTriggered: root.copy()
        }
        QQC2.MenuItem {
            text: qsTr("Select All")
            onTriggered: root.selectAll()
        }
    }

    QtObject {
        id: __p

        // The links of the text in reading order, as { start, end, url }: runs of characters
        // under the same link. Read when a key asks for them.
        function links() {
            const found = [];
            for (let position = 0; position < root.length; ++position) {
                // The character's own markup names its link; where it is drawn is not exact
                // enough at a link's edges.
                const anchor = /<a\s[^>]*href="([^"]*)"/.exec(root.getFormattedText(position, position + 1));
                const url = anchor !== null ? anchor[1].replace(/&amp;/g, "&") : "";
                const last = found.length > 0 ? found[found.length - 1] : null;
                if (url.length === 0)
                    continue;
                if (last !== null && last.url === url && last.end === position)
                    last.end = position + 1;
                else
                    found.push({ start: position, end: position + 1, url: url });
            }
            return found;
        }

        function selectedLink(links) {
            return links.findIndex(link => link.start === root.selectionStart && link.end === root.selectionEnd);
        }

        // Selects the link after (step 1) or before (step -1) the selected one or the cursor;
        // false when there is none, so that Tab moves the focus on.
        function selectLink(step) {
            const links = __p.links();
            let target = __p.selectedLink(links);
            if (target >= 0) {
                target += step;
            } else if (step > 0) {
                target = links.findIndex(link => link.start >= root.cursorPosition);
            } else {
                target = -1;
                for (let i = 0; i < links.length; ++i) {
                    if (links[i].end <= root.cursorPosition)
                        target = i;
                }
            }
            if (target < 0 || target >= links.length) {
                root.deselect();
                return false;
            }
            root.select(links[target].start, links[target].end);
            return true;
        }

        function activateSelectedLink() {
            const links = __p.links();
            const index = __p.selectedLink(links);
            if (index < 0)
                return false;
            root.linkActivated(links[index].url);
            return true;
        }
    }
}
