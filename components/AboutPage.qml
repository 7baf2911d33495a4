import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype AboutPage
    \inqmlmodule org.vesk.quillora
    \since 2.6
    \brief A page showing an AboutItem, scrolling when it is long.

    Its title reads "About" and the application's name.

    \code
    pageStack.push(aboutPageComponent)
    Component {
        id: aboutPageComponent
        Q.AboutPage { aboutData: myAboutData }
    }
    \endcode
*/
QQC2.Page {
    id: root

    /*!
        \qmlproperty var AboutPage::aboutData
        The information shown; see AboutItem::aboutData.
    */
    property alias aboutData: aboutItem.aboutData

    title: typeof root.aboutData === "object" && root.aboutData !== null && typeof root.aboutData.displayName === "string"
           ? qsTr("About %1").arg(root.aboutData.displayName) : qsTr("About")
    padding: 0
    Q.Theme.colorSet: Q.Theme.View
    palette: Q.Theme.palette

    background: Rectangle {
        color: Q.Theme.backgroundColor
    }

    QQC2.ScrollView {
        id: scrollView
        anchors.fill: parent
        contentWidth: scrollView.availableWidth
        contentHeight: aboutItem.implicitHeight + Q.Units.gridUnit * 2
        clip: true

        Q.AboutItem {
            id: aboutItem
            // Anchored, so that it stands at the right in right-to-left layouts.
            anchors.left: parent.left
            anchors.leftMargin: Q.Units.gridUnit
            y: Q.Units.gridUnit
            width: Math.min(scrollView.availableWidth - Q.Units.gridUnit * 2, Q.Units.gridUnit * 40)
        }
    }
}
