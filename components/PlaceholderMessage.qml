/*
 * \qmltype PlaceholderMessage
 * \inqmlmodule org.vesk.quillora
 * \since 2.12
 * \brief A centred message for a view that has nothing to show.
 *
 * An icon, a \l text, an optional \l explanation and an optional button for a
 * \l helpfulAction that fills the view. The \l type Actionable makes the message inviting
 * (full-strength text, for "Add your first account"); Informational (default) greys it out
 * (for "No results"). Centre it in the view and give it a width.
 *
 * \qml
 * ListView {
 *     model: accounts
 *     Q.PlaceholderMessage {
 *         anchors.centerIn: parent
 *         width: parent.width - Q.Units.gridUnit * 4
 *         visible: parent.count === 0
 *         icon.name: "list-add"
 *         text: qsTr("No accounts yet")
 *         type: Q.PlaceholderMessage.Type.Actionable
 *         helpfulAction: Q.Action { text: qsTr("Add Account"); iconName: "list-add" }
 *     }
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q
import "private" as P

ColumnLayout {
    id: root

    /*
     * \qmlproperty enumeration PlaceholderMessage::Type
     * \value Actionable the user can do something about it; the text is shown at full strength
     * \value Informational it is only a state; the text is greyed out
     */
    enum Type {
        Actionable,
        Informational
    }

    /*
     * \qmlproperty string PlaceholderMessage::text
     * The message, a short sentence.
     */
    property string text
    /*
     * \qmlproperty string PlaceholderMessage::explanation
     * More about it, in smaller text under the message (styled text; links emit linkActivated).
     */
    property string explanation
    /*
     * \qmlproperty group PlaceholderMessage::icon
     * \c icon.name or \c icon.source, \c icon.width, \c icon.height: the icon above the text.
     * None by default.
     */
    readonly property P.MessageIcon icon: P.MessageIcon {}
    /*
     * \qmlproperty enumeration PlaceholderMessage::type
     * PlaceholderMessage.Type.Informational (default) or Actionable.
     */
    property int type: PlaceholderMessage.Type.Informational
    /*
     * \qmlproperty Action PlaceholderMessage::helpfulAction
     * An action shown as a button under the text; hidden when null or not visible.
     */
    property QtObject helpfulAction

    /*
     * \qmlsignal PlaceholderMessage::linkActivated(string link)
     * A link in the explanation was activated.
     */
    signal linkActivated(string link)

    spacing: Q.Units.largeSpacing

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
    Accessible.description: root.explanation

    Q.Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: root.icon.width
        Layout.preferredHeight: root.icon.height
        visible: root.icon.name.length > 0 || root.icon.source.toString().length > 0
        source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
        color: Q.Theme.disabledTextColor
    }

    Q.Heading {
        Layout.fillWidth: true
        level: 2
        text: root.text
        visible: root.text.length > 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        type: root.type === PlaceholderMessage.Type.Actionable ? Q.Heading.Type.Normal : Q.Heading.Type.Secondary
    }

    Q.Label {
        Layout.fillWidth: true
        text: root.explanation
        visible: root.explanation.length > 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        opacity: root.type === PlaceholderMessage.Type.Actionable ? 1 : 0.7
        onLinkActivated: root.linkActivated(link)
    }

    Loader {
        Layout.alignment: Qt.AlignHCenter
        active: !!root.helpfulAction && (!("visible" in root.helpfulAction) || root.helpfulAction.visible)
        visible: active
        sourceComponent: QQC2.Button {
            action: root.helpfulAction
            Accessible.name: root.helpfulAction ? root.helpfulAction.text : ""
        }
    }

}
