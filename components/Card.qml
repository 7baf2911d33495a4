import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
   \qmltype Card
   \inqmlmodule org.vesk.quillora
   \ingroup quillora-content
   \since org.vesk.quillora 2.4
   \brief A card with a banner, content and a row of actions.

   The \l banner shows an image across the card's top with a title over it (on a shaded band
   that keeps the title readable on any photo), or the title alone without an image. The
   \l actions are buttons in the footer; those that do not fit the card's width fold into an
   overflow menu, after which come the \l hiddenActions, which always sit in that menu.

   \qml
   Q.Card {
       banner.source: "harbour.jpg"
       banner.title: qsTr("Harbour")
       contentItem: Q.Label { text: qsTr("Boats at dawn.") }
       actions: [
           Q.Action { text: qsTr("Share"); iconName: "document-open" },
           Q.Action { text: qsTr("Edit"); iconName: "document-edit" }
       ]
       hiddenActions: [ Q.Action { text: qsTr("Delete"); iconName: "edit-delete" } ]
   }
   \endqml
 */
Q.AbstractCard {
    id: root

    /*!
       \qmlproperty list<QtObject> Card::actions
       The actions shown as buttons in the footer, folding into the overflow menu when narrow.
     */
    property list<QtObject> actions
    /*!
       \qmlproperty list<QtObject> Card::hiddenActions
       Actions that always sit in the overflow menu, after the folded ones.
     */
    property list<QtObject> hiddenActions
    /*!
       \qmlproperty Item Card::banner
       The banner across the top, an image with a title, grouped as:
       \list
       \li \c banner.source, \c banner.fillMode, \c banner.sourceSize: the image (none by default)
       \li \c banner.title, \c banner.titleIcon: the title and an icon beside it
       \li \c banner.titleAlignment: where the title sits over the image (Qt.AlignLeft | Qt.AlignBottom)
       \li \c banner.titleLevel: the title's Heading level (1)
       \li \c banner.titleWrapMode: Text.NoWrap (elided, default) or a wrapping mode
       \endlist
       The banner is hidden when it has neither image nor title.
     */
    readonly property alias banner: bannerItem

    header: P.CardBanner {
        id: bannerItem
        cardRadius: root.background ? root.background.radius : 0
        horizontal: root.headerOrientation === Qt.Horizontal
        mirrored: root.mirrored
    }

    footer: Q.ActionToolBar {
        id: actionBar
        visible: __p.hasActions
        actions: root.actions
        hiddenActions: root.hiddenActions
        // A vertical banner sits at the card's top: the actions line up from the trailing edge.
        alignment: Qt.AlignRight
    }

    Accessible.name: bannerItem.title

    QtObject {
        id: __p
        readonly property bool hasActions: root.hiddenActions.length > 0
            || Array.prototype.some.call(root.actions, action => !!action && (!("visible" in action) || action.visible))
    }
}
