import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype GenericSettingsPage
    \inqmlmodule org.vesk.quillora
    \since 2.18
    \brief A settings page that hosts a settings module and scrolls it.

    The title comes from the \l action that opened it; \l module is the content, a URL of a
    QML file or a Component, made when the page is shown.

    \code
    Q.SettingAction {
        text: qsTr("General")
        page: Component {
            Q.GenericSettingsPage { module: Qt.resolvedUrl("GeneralSettings.qml") }
        }
    }
    \endcode
*/
QQC2.Page {
    id: root

    /*!
        \qmlproperty var GenericSettingsPage::module
        The settings content: a URL of a QML file or a Component.
    */
    property var module: null

    /*!
        \qmlproperty Action GenericSettingsPage::action
        The action whose text is the page's title.
    */
    property QtObject action: null

    title: root.action && typeof root.action.text === "string" ? root.action.text : ""
    padding: Q.Units.gridUnit
    Q.Theme.colorSet: Q.Theme.View
    palette: Q.Theme.palette

    background: Rectangle {
        color: Q.Theme.backgroundColor
    }

    QQC2.ScrollView {
        id: scrollView
        anchors.fill: parent
        contentWidth: scrollView.availableWidth
        contentHeight: moduleLoader.implicitHeight
        clip: true

        Loader {
            id: moduleLoader
            width: scrollView.availableWidth
            active: root.module !== null && root.module !== undefined && root.module !== ""
            source: __p.isComponent || !moduleLoader.active ? "" : String(root.module)
            sourceComponent: __p.isComponent ? root.module : null
        }
    }

    QtObject {
        id: __p
        readonly property bool isComponent: root.module !== null && typeof root.module === "object"
                                            && typeof root.module.createObject === "function"
    }
}
