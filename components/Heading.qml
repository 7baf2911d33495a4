import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype Heading
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-content
    \since org.vesk.quillora 2.0
    \inherits QtQuick.Controls::Label
    \brief A title, in five sizes from the largest to the size of body text.

    Themed like Label and wrapping at word boundaries; screen readers read it as a heading.

    \qml
    Q.Heading {
        level: 2
        text: qsTr("Recent files")
    }
    \endqml
*/
QQC2.Label {
    id: root

    enum Type {
        Normal,
        Primary,
        Secondary
    }

    /*!
        \qmlproperty int Heading::level
        The size: 1 (the default) is the largest, 5 the size of body text.
    */
    property int level: 1
    /*!
        \qmlproperty enumeration Heading::type
        The emphasis:
        \value Heading.Type.Normal    the default
        \value Heading.Type.Primary   in a heavier weight
        \value Heading.Type.Secondary fainter
    */
    property int type: Heading.Type.Normal

    color: root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor
    linkColor: Q.Theme.linkColor
    font.family: Q.Theme.defaultFont.family
    font.pointSize: Q.Theme.defaultFont.pointSize * __p.factor
    font.weight: root.type === Heading.Type.Primary ? Font.DemiBold : Font.Normal
    opacity: root.type === Heading.Type.Secondary ? 0.7 : 1.0
    wrapMode: Text.WordWrap
    // Centred in a taller box whatever its line count: an alignment that followed the line count
    // fed back into the layout that counts the lines when the width was short.
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    QtObject {
        id: __p
        readonly property real factor: [1.35, 1.20, 1.15, 1.10, 1.0][Math.max(1, Math.min(5, root.level)) - 1]
    }
}
