import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype GenericSettingsPage
    \inqmlmodule org.vesk.quillora
    \since 2.18
    \brief A settings page that hosts a settings module and scrolls it.

    A ScrollablePage: the title comes from the \l action that opened it; \l module is the
    content, a URL of a QML file or a Component, made when the page is shown and as wide as
    the page.

    \code
    Q.SettingAction {
        text: qsTr("General")
        page: Component {
            Q.GenericSettingsPage { module: Qt.resolvedUrl("GeneralSettings.qml") }
        }
    }
    \endcode
*/
Q.ScrollablePage {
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

    // Made as wide as the page by the page itself; its height is the module's.
    Loader {
        id: moduleLoader
        active: root.module !== null && root.module !== undefined && root.module !== ""
        source: __p.isComponent || !moduleLoader.active ? "" : String(root.module)
        sourceComponent: __p.isComponent ? root.module : null
        onStatusChanged: {
            if (moduleLoader.status === Loader.Error)
                console.warn("GenericSettingsPage: cannot load the settings module", String(root.module));
        }
    }

    QtObject {
        id: __p
        readonly property bool isComponent: root.module !== null && typeof root.module === "object"
                                            && typeof root.module.createObject === "function"
    }
}
