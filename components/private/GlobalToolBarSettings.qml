import QtQml 2.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype GlobalToolBarSettings
    \inqmlmodule org.vesk.quillora.private
    \internal

    The grouped "globalToolBar" property of a page row: which header it shows above its pages.
*/
QtObject {
    // The wished style (ApplicationHeaderStyle): Auto picks titles when wide and breadcrumbs
    // when narrow.
    property int style: Q.ApplicationHeaderStyle.Auto
    // The style in use, Auto resolved.
    readonly property int actualStyle: style !== Q.ApplicationHeaderStyle.Auto ? style
                                       : wideMode ? Q.ApplicationHeaderStyle.Titles : Q.ApplicationHeaderStyle.Breadcrumb
    // Which navigation buttons the header shows (ApplicationHeaderStyle.NavigationButton flags).
    property int showNavigationButtons: Q.ApplicationHeaderStyle.ShowBackButton
    // Whether the header shows a line under it.
    property bool separatorVisible: true
    // The header's height bounds.
    property real minimumHeight: 0
    property real preferredHeight: Q.Units.gridUnit * 2 + Q.Units.smallSpacing * 2
    property real maximumHeight: preferredHeight
    // Set by the row.
    property bool wideMode: false
}
