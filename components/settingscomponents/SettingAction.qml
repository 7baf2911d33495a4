import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype SettingAction
    \inqmlmodule org.vesk.quillora
    \since 2.18
    \brief A category of a CategorizedSettings window.

    Its \c text and \c icon show in the list of categories; \l page is shown when the
    category is chosen.

    \code
    Q.SettingAction {
        actionName: "appearance"
        text: qsTr("Appearance")
        icon.name: "configure"
        page: Qt.resolvedUrl("AppearancePage.qml")
    }
    \endcode
*/
Q.Action {
    id: root

    /*!
        \qmlproperty var SettingAction::page
        The page of the category: a URL of a QML file or a Component.
    */
    property var page: null

    /*!
        \qmlproperty string SettingAction::actionName
        A name for the category that does not change with the language, to choose it from
        code.
    */
    property string actionName
}
