import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype MessageIcon
    \inqmlmodule org.vesk.quillora.private
    \internal

    The icon group of messages and placeholders: a theme name or a source, and a size.
*/
QtObject {
    property string name
    property url source
    property int width: Q.Units.iconSizes.huge
    property int height: Q.Units.iconSizes.huge
}
