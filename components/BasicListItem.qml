import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype BasicListItem
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief A list row with an icon, a label, a subtitle and optional leading and trailing items.

    The icon comes from \c icon.name or \c icon.source and is drawn by \c Icon, which shows
    its fallback for a name the icon theme does not have. Rows without an icon can still keep
    its room with \l reserveSpaceForIcon, so that their labels line up with rows that have one.

    \code
    Q.BasicListItem {
        width: ListView.view.width
        icon.name: "document-open"
        label: qsTr("Open")
        subtitle: qsTr("Show a file from the disk")
        trailing: QQC2.ToolButton { icon.name: "configure" }
    }
    \endcode
*/
AbstractListItem {
    id: root

    /*!
        \qmlproperty string BasicListItem::label
        The main text of the row; the same as \c text.
    */
    property alias label: root.text

    /*!
        \qmlproperty string BasicListItem::subtitle
        A second, smaller line under the label; hidden when empty.
    */
    property string subtitle

    /*!
        \qmlproperty bool BasicListItem::bold
        Whether the label is bold. Default: false.
    */
    property bool bold: false

    /*!
        \qmlproperty bool BasicListItem::reserveSpaceForIcon
        Whether a row without an icon keeps the icon's room. Default: false.
    */
    property bool reserveSpaceForIcon: false

    /*!
        \qmlproperty int BasicListItem::iconSize
        The edge length of the icon. Default: \c Units.iconSizes.smallMedium.
    */
    property int iconSize: Q.Units.iconSizes.smallMedium

    /*!
        \qmlproperty bool BasicListItem::fadeContent
        Whether the row's content is shown faded, for entries that are there but not in
        effect: the label takes the secondary text colour and the other items are drawn lighter.
        The row stays interactive. Default: false.
    */
    property bool fadeContent: false

    /*!
        \qmlproperty Item BasicListItem::leading
        An item placed before the icon, vertically centred (a check box, an avatar).
    */
    property Item leading: null

    /*!
        \qmlproperty Item BasicListItem::trailing
        An item placed at the trailing end of the row, vertically centred (a button, a badge).
    */
    property Item trailing: null

    Accessible.description: root.subtitle

    // Anchors rather than layouts: a list has many rows, and a layout costs attached objects
    // and a polish pass per row. The label and subtitle take what the other parts leave; the
    // holders of the leading and trailing items are made only for a row that has them.
    contentItem: Item {
        id: content
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true
        implicitWidth: __p.leadingWidth + (iconItem.visible ? root.iconSize + root.spacing : 0)
                       + Math.max(labelText.implicitWidth, subtitleText.visible ? subtitleText.implicitWidth : 0)
                       + __p.trailingWidth
        implicitHeight: Math.max(__p.leadingBox !== null ? __p.leadingBox.height : 0, iconItem.visible ? root.iconSize : 0,
                                 labelText.implicitHeight + (subtitleText.visible ? subtitleText.implicitHeight : 0),
                                 __p.trailingBox !== null ? __p.trailingBox.height : 0)

        // Plain Text with the row's theme fonts: a list has many rows, and a themed
        // Label costs a theme and a control's font and palette resolution per line.
        Text {
            id: labelText
            anchors.left: iconItem.visible ? iconItem.right : parent.left
            anchors.leftMargin: iconItem.visible ? root.spacing : __p.leadingWidth
            anchors.right: parent.right
            anchors.rightMargin: __p.trailingWidth
            y: Math.round((parent.height - height - (subtitleText.visible ? subtitleText.height : 0)) / 2)
            text: root.text
            textFormat: Text.PlainText
            // An explicit alignment is what LayoutMirroring flips.
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.fadeContent ? __p.secondaryColor : root.textColor
            // Bold, the theme's font sized in points or in pixels as the theme's font is;
            // made only for a bold row.
            font: !root.bold ? root.Q.Theme.defaultFont
                : root.Q.Theme.defaultFont.pointSize > 0
                  ? Qt.font({ family: root.Q.Theme.defaultFont.family, pointSize: root.Q.Theme.defaultFont.pointSize, weight: Font.Bold })
                  : Qt.font({ family: root.Q.Theme.defaultFont.family, pixelSize: root.Q.Theme.defaultFont.pixelSize, weight: Font.Bold })
            Accessible.ignored: true
        }

        Q.Icon {
            id: iconItem
            anchors.left: parent.left
            anchors.leftMargin: __p.leadingWidth
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            opacity: __p.itemOpacity
            visible: __p.hasIcon || root.reserveSpaceForIcon
            source: root.icon.name !== "" ? root.icon.name : root.icon.source
        }

        Text {
            id: subtitleText
            anchors.left: labelText.left
            anchors.right: labelText.right
            anchors.top: labelText.bottom
            visible: root.subtitle !== ""
            text: root.subtitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            color: __p.secondaryColor
            font: root.Q.Theme.smallFont
            Accessible.ignored: true
        }
    }

    Component {
        id: leadingHolder
        Item {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            opacity: __p.itemOpacity
            visible: root.leading !== null
            width: root.leading !== null ? root.leading.width : 0
            height: root.leading !== null ? root.leading.height : 0
            children: root.leading !== null ? [root.leading] : []
        }
    }

    Component {
        id: trailingHolder
        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            opacity: __p.itemOpacity
            visible: root.trailing !== null
            width: root.trailing !== null ? root.trailing.width : 0
            height: root.trailing !== null ? root.trailing.height : 0
            children: root.trailing !== null ? [root.trailing] : []
        }
    }

    onLeadingChanged: __p.followParts()
    onTrailingChanged: __p.followParts()
    Component.onCompleted: __p.followParts()

    QtObject {
        id: __p
        readonly property bool hasIcon: root.icon.name !== "" || root.icon.source.toString() !== ""
        readonly property bool active: root.highlighted || (root.down && root.supportsMouseEvents)
        // Secondary text: the text colour a fifth of the way to the row's background, which
        // still reads at 4.5:1 on the tinted active colour and on the lighter tints of a
        // hovered or current row.
        readonly property color secondaryColor: Q.ColorUtils.tintWithAlpha(root.textColor,
                                                                            __p.active ? root.activeBackgroundColor : root.Q.Theme.backgroundColor, 0.2)
        // Icons and controls of a faded row; they need 3:1, not the 4.5:1 of text.
        readonly property real itemOpacity: root.fadeContent ? 0.6 : 1
        property Item leadingBox: null
        property Item trailingBox: null
        // The room the leading and trailing items take, with their spacing.
        readonly property real leadingWidth: __p.leadingBox !== null && __p.leadingBox.visible ? __p.leadingBox.width + root.spacing : 0
        readonly property real trailingWidth: __p.trailingBox !== null && __p.trailingBox.visible ? __p.trailingBox.width + root.spacing : 0

        // The content item is null when a derived row brings its own.
        function followParts() {
            if (!content)
                return;
            if (root.leading !== null && __p.leadingBox === null)
                __p.leadingBox = leadingHolder.createObject(content);
            if (root.trailing !== null && __p.trailingBox === null)
                __p.trailingBox = trailingHolder.createObject(content);
        }
    }
}
