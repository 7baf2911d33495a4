import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype MenuDialog
    \inqmlmodule org.vesk.quillora
    \since 2.19
    \brief A dialog that offers a list of actions as large rows.

    Triggering a row triggers its action and closes the dialog. Hidden actions take no row,
    disabled ones are shown disabled. The arrow keys move between the rows.

    \code
    Q.MenuDialog {
        title: qsTr("Share")
        actions: [
            Q.Action { icon.name: "edit-copy"; text: qsTr("Copy link"); onTriggered: copyLink() },
            Q.Action { icon.name: "document-save"; text: qsTr("Save a copy"); onTriggered: save() }
        ]
    }
    \endcode
*/
Dialog {
    id: root

    /*!
        \qmlproperty list<Action> MenuDialog::actions
        The actions offered, one row each.
    */
    property list<QtObject> actions

    preferredWidth: Q.Units.gridUnit * 20
    padding: 0
    topPadding: 0
    bottomPadding: Q.Units.smallSpacing

    mainItem: ColumnLayout {
        spacing: 0
        Repeater {
            id: rows
            model: root.actions
            delegate: QQC2.ItemDelegate {
                id: row
                Layout.fillWidth: true
                action: modelData
                visible: modelData.visible !== false
                implicitHeight: Math.max(Q.Units.gridUnit * 2.5, row.implicitContentHeight + row.topPadding + row.bottomPadding)
                leftPadding: Q.Units.largeSpacing * 2
                rightPadding: Q.Units.largeSpacing * 2
                icon.width: Q.Units.iconSizes.smallMedium
                icon.height: Q.Units.iconSizes.smallMedium
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.MenuItem
                Accessible.name: row.text
                KeyNavigation.up: index > 0 ? rows.itemAt(index - 1) : null
                KeyNavigation.down: index < rows.count - 1 ? rows.itemAt(index + 1) : null
                Keys.onReturnPressed: __p.activate(row)
                Keys.onEnterPressed: __p.activate(row)
                onClicked: root.close()
            }
        }

        // The dialog's default property holds its content, so this helper lives here.
        QtObject {
            id: __p
            function activate(row) {
                if (!row.enabled)
                    return;
                row.action.trigger(row);
                root.close();
            }
        }
    }
}
