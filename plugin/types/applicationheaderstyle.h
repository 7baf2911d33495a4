#ifndef QUILLORA_PLUGIN_APPLICATIONHEADERSTYLE_H
#define QUILLORA_PLUGIN_APPLICATIONHEADERSTYLE_H

#include <QObject>

/// Enumerations of the application header: its presentation and its navigation buttons.
class ApplicationHeaderStyle : public QObject
{
    Q_OBJECT

public:
    enum Status {
        Auto = 0,
        Breadcrumb,
        Titles,
        TabBar,
        ToolBar,
        None,
    };
    Q_ENUM(Status)

    enum NavigationButton {
        NoNavigationButtons = 0,
        ShowBackButton = 1,
        ShowForwardButton = 2,
    };
    Q_ENUM(NavigationButton)

    using QObject::QObject;
};

#endif
