import QtQuick 2.15

// The icon a drawer shows on its handle: a theme name or URL, and an optional colour
// (transparent keeps the icon's own colours or the theme's text colour for masks).
QtObject {
    property var source
    property color color: "transparent"
}
