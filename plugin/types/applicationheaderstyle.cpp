#include "types/applicationheaderstyle.h"

/*!
    \qmltype ApplicationHeaderStyle
    \instantiates ApplicationHeaderStyle
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-navigation
    \since org.vesk.quillora 2.0
    \brief The presentations of the application header and its navigation buttons.

    The presentation, as for the header style of a page row:
    \value ApplicationHeaderStyle.Auto       chosen by the page row
    \value ApplicationHeaderStyle.Breadcrumb the pages' titles as a breadcrumb trail
    \value ApplicationHeaderStyle.Titles     the title of each visible page above it
    \value ApplicationHeaderStyle.TabBar     a tab bar
    \value ApplicationHeaderStyle.ToolBar    a toolbar per page, with its actions
    \value ApplicationHeaderStyle.None       no header

    The navigation buttons, flags:
    \value ApplicationHeaderStyle.NoNavigationButtons no back or forward button
    \value ApplicationHeaderStyle.ShowBackButton      a back button
    \value ApplicationHeaderStyle.ShowForwardButton   a forward button
*/
