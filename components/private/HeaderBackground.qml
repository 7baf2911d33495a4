import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype HeaderBackground
    \inqmlmodule org.vesk.quillora.private
    \internal

    The background of headers and footers: the header colour with a hairline towards the content.
*/
Rectangle {
    id: root

    // Whether the line is drawn.
    property bool separatorVisible: true
    // The line sits at the bottom edge of a header, at the top edge of a footer.
    property bool footer: false

    color: Q.Theme.backgroundColor

    Q.Separator {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: root.footer ? undefined : parent.bottom
        anchors.top: root.footer ? parent.top : undefined
        visible: root.separatorVisible
    }
}
