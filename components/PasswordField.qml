import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype PasswordField
    \inqmlmodule org.vesk.quillora
    \since 2.8
    \brief A field for a password, hidden unless the user shows it.

    The eye button at the trailing edge shows and hides the text.

    \code
    Q.PasswordField {
        onAccepted: login(text)
    }
    \endcode
*/
ActionTextField {
    id: root

    /*!
        \qmlproperty bool PasswordField::showPassword
        Whether the password is shown in clear. False by default.
    */
    property bool showPassword: false

    echoMode: root.showPassword ? TextInput.Normal : TextInput.Password
    placeholderText: qsTr("Password")
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    Accessible.name: qsTr("Password")
    Accessible.passwordEdit: !root.showPassword

    rightActions: Q.Action {
        icon.name: root.showPassword ? "view-hidden" : "view-visible"
        text: root.showPassword ? qsTr("Hide password") : qsTr("Show password")
        onTriggered: root.showPassword = !root.showPassword
    }
}
