import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype PromptDialog
    \inqmlmodule org.vesk.quillora
    \since 2.19
    \brief A dialog asking a simple question, with an explanation.

    The \l subtitle explains the question; \l dialogType colours the dialog for information,
    a warning or an error and shows the matching icon. Content declared in the dialog stands
    below the subtitle. By default it offers OK and Cancel.

    \code
    Q.PromptDialog {
        title: qsTr("Delete the file?")
        subtitle: qsTr("The file cannot be recovered.")
        dialogType: Q.PromptDialog.Warning
        onAccepted: file.remove()
    }
    \endcode
*/
Dialog {
    id: root

    /*!
        \value PromptDialog.Default     no colour
        \value PromptDialog.Information the neutral colour and an information icon
        \value PromptDialog.Warning     the warning colour and a warning icon
        \value PromptDialog.Error       the error colour and an error icon
    */
    enum DialogType {
        Default,
        Information,
        Warning,
        Error
    }

    /*!
        \qmlproperty string PromptDialog::subtitle
        The explanation shown in the dialog.
    */
    property string subtitle

    /*!
        \qmlproperty enumeration PromptDialog::dialogType
        How the dialog is coloured: \c Default, \c Information, \c Warning or \c Error.
    */
    property int dialogType: PromptDialog.DialogType.Default

    /*!
        \qmlproperty Item PromptDialog::content
        More content below the subtitle, such as a check box (default property).
    */
    default property Item content: null

    standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
    preferredWidth: Q.Units.gridUnit * 22

    mainItem: ColumnLayout {
        spacing: Q.Units.largeSpacing
        RowLayout {
            Layout.fillWidth: true
            spacing: Q.Units.largeSpacing * 2
            Q.Icon {
                Layout.alignment: Qt.AlignTop
                implicitWidth: Q.Units.iconSizes.medium
                implicitHeight: Q.Units.iconSizes.medium
                visible: root.dialogType !== PromptDialog.DialogType.Default
                source: ["", "emblem-information", "emblem-warning", "emblem-error"][root.dialogType] || ""
                color: __p.accentColor
            }
            Q.Label {
                Layout.fillWidth: true
                text: root.subtitle
                visible: root.subtitle.length > 0
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Item {
            id: contentSlot
            Layout.fillWidth: true
            implicitHeight: root.content ? root.content.implicitHeight : 0
            implicitWidth: root.content ? root.content.implicitWidth : 0
            visible: root.content !== null
        }

        // The default property holds the extra content, so the helpers live here.
        // A tint of the type's colour over the dialog's surface.
        Binding {
            target: root.background
            property: "color"
            value: Qt.tint(root.background.Q.Theme.backgroundColor,
                           Qt.rgba(__p.accentColor.r, __p.accentColor.g, __p.accentColor.b, 0.08))
            when: root.background !== null && root.dialogType !== PromptDialog.DialogType.Default
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            target: root.content
            property: "parent"
            value: contentSlot
            when: root.content !== null
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: root.content
            property: "width"
            value: contentSlot.width
            when: root.content !== null
            restoreMode: Binding.RestoreBindingOrValue
        }

        QtObject {
            id: __p
            readonly property color accentColor: [Q.Theme.textColor, Q.Theme.neutralTextColor, Q.Theme.neutralTextColor,
                                                  Q.Theme.negativeTextColor][root.dialogType] || Q.Theme.textColor
        }
    }
}
