#include "types/platformmenubar.h"

// Only Qt's platform abstraction knows whether menus are native, and only its private headers
// reach it: they are included here and nowhere else.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>

bool platformThemeCreatesMenuBar()
{
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    if (!theme) {
        return false;
    }
    QPlatformMenuBar *menuBar = theme->createPlatformMenuBar();
    if (!menuBar) {
        return false;
    }
    menuBar->deleteLater();
    return true;
}
