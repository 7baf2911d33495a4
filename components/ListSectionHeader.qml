import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype ListSectionHeader
    \inqmlmodule org.vesk.quillora
    \since 2.10
    \brief The header row of a section of a list: a title, an optional icon and trailing content.

    It gives no hover or press feedback and takes no focus; use it as a view's section
    delegate or as a row of its own.

    \code
    ListView {
        section.property: "group"
        section.delegate: Q.ListSectionHeader {
            width: ListView.view.width
            label: section
        }
    }
    \endcode
*/
AbstractListItem {
    id: root

    /*!
        \qmlproperty string ListSectionHeader::label
        The title of the section; the same as \c text.
    */
    property alias label: root.text

    /*!
        \qmlproperty Item ListSectionHeader::trailing
        An item shown after the title, at the trailing end (a button, a count).
    */
    property Item trailing: null

    supportsMouseEvents: false
    separatorVisible: false
    focusPolicy: Qt.NoFocus
    topPadding: Q.Units.largeSpacing
    background: null

    Accessible.role: Accessible.Heading

    contentItem: RowLayout {
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true
        spacing: root.spacing

        Q.Icon {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: Q.Units.iconSizes.smallMedium
            Layout.preferredHeight: Q.Units.iconSizes.smallMedium
            visible: root.icon.name !== "" || root.icon.source.toString() !== ""
            source: root.icon.name !== "" ? root.icon.name : root.icon.source
        }

        Q.Heading {
            Layout.alignment: Qt.AlignVCenter
            // The title takes its width first; the line gets the rest and gives way first.
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: Math.min(implicitWidth, Q.Units.gridUnit * 3)
            level: 4
            type: Q.Heading.Type.Primary
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }

        Q.Separator {
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        Item {
            Layout.alignment: Qt.AlignVCenter
            visible: root.trailing !== null
            implicitWidth: root.trailing !== null ? root.trailing.width : 0
            implicitHeight: root.trailing !== null ? root.trailing.height : 0
            children: root.trailing !== null ? [root.trailing] : []
        }
    }
}
