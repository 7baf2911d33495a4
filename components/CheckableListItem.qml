import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype CheckableListItem
    \inqmlmodule org.vesk.quillora
    \since 2.14
    \brief A list row with a leading check box that shows and toggles \c checked.

    A click or tap on the row or on the box, Space and Enter toggle it and emit \c toggled().

    \code
    Q.CheckableListItem {
        width: ListView.view.width
        label: qsTr("Show hidden files")
        checked: settings.showHidden
        onToggled: settings.showHidden = checked
    }
    \endcode
*/
BasicListItem {
    id: root

    checkable: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked

    leading: QQC2.CheckBox {
        // The row owns the keyboard focus and the state; toggle() keeps an application's
        // binding of the row's checked intact.
        focusPolicy: Qt.NoFocus
        checked: root.checked
        enabled: root.enabled
        padding: 0
        onToggled: {
            root.toggle();
            root.toggled();
        }
        Accessible.ignored: true
    }
}
