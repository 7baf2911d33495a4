/*
 * \qmltype AbstractCard
 * \inqmlmodule org.vesk.quillora
 * \since 2.4
 * \brief The frame of a card: a raised, rounded surface with a header, content and a footer.
 *
 * The header sits above the content, or at its leading side with \l headerOrientation
 * Qt.Horizontal; the footer sits under the content. Both span the card edge to edge
 * (the header) or the content's width (the footer). A card that reacts to clicks sets
 * \l showClickFeedback: it then highlights under a mouse and while pressed, takes keyboard
 * focus and emits \c clicked on Space and Enter.
 *
 * In a GridLayout (CardsLayout) a card fills its cell, so the cards of one row are equally tall.
 *
 * \qml
 * Q.AbstractCard {
 *     showClickFeedback: true
 *     contentItem: Q.Label { text: qsTr("Three new messages") }
 *     onClicked: openInbox()
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQml 2.15
import org.vesk.quillora 2.20 as Q

QQC2.ItemDelegate {
    id: root

    /*
     * \qmlproperty Item AbstractCard::header
     * Shown above the content (edge to edge) or at its leading side; null for none.
     */
    property Item header
    /*
     * \qmlproperty enumeration AbstractCard::headerOrientation
     * Qt.Vertical (default): the header above the content; Qt.Horizontal: at its leading side,
     * as tall as the card.
     */
    property int headerOrientation: Qt.Vertical
    /*
     * \qmlproperty Item AbstractCard::footer
     * Shown under the content, as wide as it; null for none.
     */
    property Item footer
    /*
     * \qmlproperty bool AbstractCard::showClickFeedback
     * Whether the card is a button: hover and press feedback, keyboard focus. False by default.
     */
    property bool showClickFeedback: false

    Layout.fillWidth: true
    Layout.fillHeight: !!root.parent && root.parent.columns !== undefined && root.parent.rowSpacing !== undefined
    // In a CardsLayout every card asks for the same width, so that the columns share the width
    // evenly, and gets no wider than the layout's maximum column width.
    Layout.preferredWidth: !!root.parent && root.parent.minimumColumnWidth !== undefined
                           ? root.parent.minimumColumnWidth : -1
    Layout.maximumWidth: !!root.parent && root.parent.maximumColumnWidth !== undefined
                         ? root.parent.maximumColumnWidth : Number.POSITIVE_INFINITY

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding,
                            __p.horizontal ? 0 : __p.headerImplicitWidth,
                            __p.footerImplicitWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding,
                             __p.horizontal ? __p.headerImplicitHeight : 0)

    padding: Q.Units.largeSpacing
    topPadding: root.padding + (__p.vertical ? __p.headerHeight : 0)
    bottomPadding: root.padding + (__p.footerShown ? root.footer.height + Q.Units.smallSpacing : 0)
    leftPadding: root.padding + (__p.horizontal && !root.mirrored ? __p.headerWidth : 0)
    rightPadding: root.padding + (__p.horizontal && root.mirrored ? __p.headerWidth : 0)

    hoverEnabled: root.showClickFeedback
    focusPolicy: root.showClickFeedback ? Qt.StrongFocus : Qt.NoFocus
    activeFocusOnTab: root.showClickFeedback
    highlighted: false

    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: false

    Accessible.role: root.showClickFeedback ? Accessible.Button : Accessible.Grouping
    Accessible.onPressAction: if (root.showClickFeedback) root.clicked()

    Keys.onPressed: {
        if (root.showClickFeedback && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            root.clicked();
            event.accepted = true;
        }
    }

    background: Q.ShadowedRectangle {
        radius: Q.Units.smallSpacing
        color: !root.showClickFeedback ? Q.Theme.backgroundColor
             : root.down ? Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.highlightColor.r, Q.Theme.highlightColor.g, Q.Theme.highlightColor.b, 0.3))
             : mouseHover.hovered ? Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.hoverColor.r, Q.Theme.hoverColor.g, Q.Theme.hoverColor.b, 0.15))
             : Q.Theme.backgroundColor
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Q.Theme.focusColor
                    : Qt.tint(Q.Theme.backgroundColor, Qt.rgba(Q.Theme.textColor.r, Q.Theme.textColor.g, Q.Theme.textColor.b, 0.2))
        shadow.size: root.showClickFeedback && mouseHover.hovered ? Q.Units.largeSpacing * 2 : Q.Units.largeSpacing
        shadow.yOffset: root.down ? 0 : 1
        // A darkened background colour, so that the shadow belongs to the colour scheme.
        shadow.color: Qt.rgba(Q.Theme.backgroundColor.r * 0.2, Q.Theme.backgroundColor.g * 0.2,
                              Q.Theme.backgroundColor.b * 0.2, 0.3)
    }

    // The header and the footer are placed here: the control places only its content item.
    Item {
        id: headerSlot

        x: __p.horizontal && root.mirrored ? root.width - headerSlot.width : 0
        y: 0
        width: __p.horizontal ? __p.headerWidth : root.width
        height: __p.horizontal ? root.height : __p.headerHeight
        children: root.header ? [root.header] : []
    }

    Item {
        id: footerSlot

        x: root.leftPadding
        y: root.height - root.padding - footerSlot.height
        width: root.availableWidth
        height: root.footer ? root.footer.height : 0
        children: root.footer ? [root.footer] : []
    }

    Binding {
        target: root.header
        when: !!root.header && !__p.horizontal
        property: "width"
        value: headerSlot.width
        restoreMode: Binding.RestoreBindingOrValue
    }

    Binding {
        target: root.header
        when: !!root.header && __p.horizontal
        property: "height"
        value: headerSlot.height
        restoreMode: Binding.RestoreBindingOrValue
    }

    Binding {
        target: root.footer
        when: !!root.footer
        property: "width"
        value: footerSlot.width
        restoreMode: Binding.RestoreBindingOrValue
    }

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
        enabled: root.showClickFeedback
    }

    QtObject {
        id: __p

        readonly property bool headerShown: !!root.header && root.header.visible
        readonly property bool footerShown: !!root.footer && root.footer.visible
        readonly property bool horizontal: root.headerOrientation === Qt.Horizontal && __p.headerShown
        readonly property bool vertical: root.headerOrientation !== Qt.Horizontal && __p.headerShown
        readonly property real headerImplicitWidth: __p.headerShown ? root.header.implicitWidth : 0
        readonly property real headerImplicitHeight: __p.headerShown ? root.header.implicitHeight : 0
        readonly property real footerImplicitWidth: __p.footerShown ? root.footer.implicitWidth : 0
        // A vertical header is as tall as it wants; a horizontal one as wide as it wants,
        // but never more than half the card.
        readonly property real headerHeight: __p.headerShown ? root.header.implicitHeight : 0
        readonly property real headerWidth: __p.headerShown ? Math.min(root.header.implicitWidth, root.width / 2) : 0
    }
}
