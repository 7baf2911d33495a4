import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype AboutPage
    \inqmlmodule org.vesk.quillora
    \since 2.6
    \brief A page showing an AboutItem, scrolling when it is long.

    A ScrollablePage for a PageRow or its layers. Its title reads "About" and the
    application's name; the information stays at a readable width on a wide page.

    \code
    pageStack.layers.push(aboutPageComponent)
    Component {
        id: aboutPageComponent
        Q.AboutPage { aboutData: myAboutData }
    }
    \endcode
*/
Q.ScrollablePage {
    id: root

    /*!
        \qmlproperty var AboutPage::aboutData
        The information shown; see AboutItem::aboutData.
    */
    property alias aboutData: aboutItem.aboutData

    title: typeof root.aboutData === "object" && root.aboutData !== null && typeof root.aboutData.displayName === "string"
           ? qsTr("About %1").arg(root.aboutData.displayName) : qsTr("About")

    // The page makes its one content item as wide as itself; the information inside keeps a
    // readable width and stands at the leading edge (the right in right-to-left layouts).
    Item {
        implicitHeight: aboutItem.height

        Q.AboutItem {
            id: aboutItem
            anchors.left: parent.left
            width: Math.min(parent.width, Q.Units.gridUnit * 40)
        }
    }
}
