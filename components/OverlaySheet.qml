import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype OverlaySheet
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A sheet over the page for content that may be long, such as a list.

    The sheet has a title row (the \l title, or an item of its own in \l header, and a close
    button), scrollable content and an optional \l footer. Its content may be a \c ListView,
    which then scrolls itself. On a wide window the sheet is centred and bounded by the
    window; on a narrow one it rises from the bottom edge across the whole width. A touch
    drag down on its title row closes it, as do Escape and a press outside.

    \code
    Q.OverlaySheet {
        id: sheet
        title: qsTr("Choose a colour")
        ListView {
            model: ["Red", "Green", "Blue"]
            delegate: QQC2.ItemDelegate { text: modelData; onClicked: sheet.close() }
        }
    }
    \endcode
*/
QQC2.Popup {
    id: root

    /*!
        \qmlproperty Item OverlaySheet::mainItem
        The content (default property). A \c Flickable or \c ListView scrolls itself; any
        other item is put into one.
    */
    default property Item mainItem: null

    /*!
        \qmlproperty string OverlaySheet::title
        The title shown in the title row when there is no \l header.
    */
    property string title

    /*!
        \qmlproperty Item OverlaySheet::header
        An item shown in the title row instead of the title, such as a search field.
    */
    property Item header: null

    /*!
        \qmlproperty Item OverlaySheet::footer
        An item shown below the content, such as a row of buttons.
    */
    property Item footer: null

    /*!
        \qmlproperty bool OverlaySheet::showCloseButton
        Whether the title row has a close button. True by default.
    */
    property bool showCloseButton: true

    /*!
        \qmlproperty bool OverlaySheet::sheetOpen
        Whether the sheet is open; setting it opens or closes the sheet.
    */
    property bool sheetOpen: false

    /*!
        \qmlproperty Flickable OverlaySheet::flickable
        The Flickable that scrolls the content: the content itself when it is one.
    */
    readonly property Flickable flickable: __p.ownFlickable ? __p.ownFlickable : wrapper

    parent: QQC2.Overlay.overlay
    modal: true
    focus: true
    padding: 0
    width: __p.bottomSheet ? __p.windowWidth
                           : Math.min(__p.windowWidth - Q.Units.gridUnit * 2,
                                      Math.max(Q.Units.gridUnit * 25, root.implicitWidth))
    height: Math.min(__p.windowHeight - (__p.bottomSheet ? Q.Units.gridUnit * 2 : Q.Units.gridUnit * 4), root.implicitHeight)
    x: __p.bottomSheet ? 0 : Math.round((__p.windowWidth - root.width) / 2)
    y: (__p.bottomSheet ? __p.windowHeight - root.height : Math.round((__p.windowHeight - root.height) / 2))
       + (swipe.active ? Math.max(0, swipe.translation.y) : 0)

    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: false
    palette: Q.Theme.palette

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Q.Units.shortDuration }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Q.Units.shortDuration }
    }

    background: P.DialogBackground {
        bottomSheet: __p.bottomSheet
        Q.Theme.colorSet: Q.Theme.View
    }

    // Parts stacked with anchors rather than a layout: the sheet's height follows the sum of
    // their implicit heights, which a layout would only report after laying them out.
    contentItem: Item {
        implicitWidth: Math.max(titleRow.implicitWidth, scrollSlot.implicitWidth, footerSlot.implicitWidth)
        implicitHeight: titleRow.implicitHeight + topSeparator.height + scrollSlot.implicitHeight
                        + (root.footer ? bottomSeparator.height + footerSlot.implicitHeight : 0)
        Q.Theme.colorSet: Q.Theme.View
        Q.Theme.inherit: false
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Item {
            id: titleRow
            anchors.left: parent.left
            anchors.right: parent.right
            height: titleRow.implicitHeight
            implicitHeight: Math.max(titleHeader.implicitHeight, headerSlot.implicitHeight + Q.Units.largeSpacing * 2)
            implicitWidth: titleHeader.implicitWidth + headerSlot.implicitWidth

            // A thumb swiping the title row down takes the sheet along and closes it when let go
            // far enough down.
            DragHandler {
                id: swipe
                target: null
                acceptedDevices: PointerDevice.TouchScreen
                yAxis.enabled: true
                xAxis.enabled: false
                onActiveChanged: {
                    if (!swipe.active && swipe.translation.y > Math.min(root.height / 4, Q.Units.gridUnit * 4))
                        root.close();
                }
            }

            P.DialogHeader {
                id: titleHeader
                anchors.fill: parent
                title: root.header ? "" : root.title
                showCloseButton: root.showCloseButton
                onCloseClicked: root.close()
            }
            Item {
                id: headerSlot
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Q.Units.largeSpacing * 2
                anchors.rightMargin: root.showCloseButton ? titleHeader.closeButton.width + Q.Units.largeSpacing * 2 : Q.Units.largeSpacing * 2
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: root.header ? root.header.implicitWidth : 0
                implicitHeight: root.header ? root.header.implicitHeight : 0
                height: headerSlot.implicitHeight
            }
        }

        Q.Separator {
            id: topSeparator
            anchors.top: titleRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            opacity: root.flickable.contentHeight > root.flickable.height ? 1 : 0
        }

        // The content's own Flickable, or one made for it.
        Item {
            id: scrollSlot
            anchors.top: topSeparator.bottom
            anchors.bottom: root.footer ? bottomSeparator.top : parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            implicitWidth: __p.ownFlickable ? Q.Units.gridUnit * 20
                                            : (root.mainItem ? root.mainItem.implicitWidth : 0) + Q.Units.largeSpacing * 4
            implicitHeight: __p.ownFlickable ? __p.ownFlickable.contentHeight
                                             : (root.mainItem ? root.mainItem.height : 0) + Q.Units.largeSpacing * 2
            Flickable {
                id: wrapper
                anchors.fill: parent
                visible: !__p.ownFlickable
                contentWidth: wrapper.width
                contentHeight: root.mainItem && !__p.ownFlickable ? root.mainItem.height + Q.Units.largeSpacing * 2 : 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
                Q.WheelHandler { target: wrapper }
            }
        }

        Q.Separator {
            id: bottomSeparator
            anchors.bottom: footerSlot.top
            anchors.left: parent.left
            anchors.right: parent.right
            visible: root.footer !== null
        }

        Item {
            id: footerSlot
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: root.footer ? footerSlot.implicitHeight : 0
            visible: root.footer !== null
            implicitWidth: root.footer ? root.footer.implicitWidth + Q.Units.largeSpacing * 4 : 0
            implicitHeight: root.footer ? root.footer.implicitHeight + Q.Units.largeSpacing * 2 : 0
        }

        // The default property holds the content, so the helpers live here.
        Binding {
            target: root.header
            property: "parent"
            value: headerSlot
            when: root.header !== null
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: root.header
            property: "width"
            value: headerSlot.width
            when: root.header !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.footer
            property: "parent"
            value: footerSlot
            when: root.footer !== null
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: root.footer
            property: "x"
            value: Q.Units.largeSpacing * 2
            when: root.footer !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.footer
            property: "y"
            value: Q.Units.largeSpacing
            when: root.footer !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.footer
            property: "width"
            value: footerSlot.width - Q.Units.largeSpacing * 4
            when: root.footer !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.mainItem
            property: "parent"
            value: __p.ownFlickable ? scrollSlot : wrapper.contentItem
            when: root.mainItem !== null
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: root.mainItem
            property: "x"
            value: __p.ownFlickable ? 0 : Q.Units.largeSpacing * 2
            when: root.mainItem !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.mainItem
            property: "y"
            value: __p.ownFlickable ? 0 : Q.Units.largeSpacing
            when: root.mainItem !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.mainItem
            property: "width"
            value: __p.ownFlickable ? scrollSlot.width : wrapper.width - Q.Units.largeSpacing * 4
            when: root.mainItem !== null
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.mainItem
            property: "height"
            value: scrollSlot.height
            when: __p.ownFlickable !== null
            restoreMode: Binding.RestoreBindingOrValue
        }

        QtObject {
            id: __p
            readonly property real windowWidth: root.parent ? root.parent.width : 0
            readonly property real windowHeight: root.parent ? root.parent.height : 0
            readonly property bool bottomSheet: __p.windowWidth > 0 && __p.windowWidth < Q.Units.gridUnit * 30
            // The content when it scrolls itself.
            readonly property Flickable ownFlickable: root.mainItem && root.mainItem.contentY !== undefined
                                                      && root.mainItem.flickableDirection !== undefined ? root.mainItem : null
        }
    }

    onSheetOpenChanged: {
        if (root.sheetOpen)
            root.open();
        else
            root.close();
    }
    onOpened: root.sheetOpen = true
    onClosed: root.sheetOpen = false
}
