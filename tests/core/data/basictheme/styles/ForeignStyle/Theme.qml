// A theme file of the old kind: any object with the colour properties.
import QtQml 2.15

QtObject {
    property color textColor: themeControl.text
    property color disabledTextColor: "#9931363b"
    property color highlightColor: "#2196F3"
    property color highlightedTextColor: "#eff0fa"
    property color backgroundColor: "#eff0f1"
    property color alternateBackgroundColor: "#bdc3c7"
    property color linkColor: "#2196F3"
    property color visitedLinkColor: "#2196F3"
    property color buttonTextColor: "#31363b"
    property color buttonBackgroundColor: "#eff0f1"
    property color buttonAlternateBackgroundColor: "#bdc3c7"
    property color buttonHoverColor: "#2196F3"
    property color buttonFocusColor: "#2196F3"
    property color viewTextColor: "#31363b"
    property color viewBackgroundColor: themeControl.viewBackground
    property color viewAlternateBackgroundColor: "#eff0f1"
    property color viewHoverColor: "#2196F3"
    property color viewFocusColor: "#2196F3"
    property color complementaryTextColor: "#eff0f1"
    // Not a colour: read as an invalid one.
    property string complementaryBackgroundColor: "no colour"
    property color complementaryAlternateBackgroundColor: "#3b4045"
    property color complementaryHoverColor: "#2196F3"
    property color complementaryFocusColor: "#2196F3"

    function __propagateColorSet(object, value) { themeControl.record("colorSet " + object.objectName + " " + value) }
    function __propagateTextColor(object, value) { themeControl.record("text " + object.objectName + " " + value) }
    function __propagateBackgroundColor(object, value) { themeControl.record("background " + object.objectName + " " + value) }
    function __propagatePrimaryColor(object, value) { themeControl.record("primary " + object.objectName + " " + value) }
    function __propagateAccentColor(object, value) { themeControl.record("accent " + object.objectName + " " + value) }
}
