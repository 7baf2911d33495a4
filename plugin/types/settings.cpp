#include "types/settings.h"

#include "types/platformmenubar.h"
#include "types/veskglobals_p.h"

#include <Quillora/tabletmodewatcher.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QStandardPaths>

using namespace Quillora;

namespace
{
constexpr int defaultScrollLines = 3;

// The desktop's shared settings file; the framework has no configuration file of its own.
// Only the user's copy counts, not those of the system configuration directories.
int readScrollLines()
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    const QString path = directory + QStringLiteral("/veskglobals");
    if (directory.isEmpty() || !QFileInfo(path).isFile()) {
        return defaultScrollLines;
    }
    return readWheelScrollLines(path, defaultScrollLines);
}
} // namespace

struct Settings::Private {
    QString style;
    int scrollLines = defaultScrollLines;
    bool tabletModeAvailable = false;
    bool tabletMode = false;
    bool isMobile = true;
    bool transientTouchInput = false;
    bool hasPlatformMenuBar = false;
};

Q_GLOBAL_STATIC(Settings, s_settings)

Settings *Settings::self()
{
    return s_settings.isDestroyed() ? nullptr : s_settings();
}

Settings::Settings(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    if (TabletModeWatcher *watcher = TabletModeWatcher::self()) {
        d->tabletModeAvailable = watcher->isTabletModeAvailable();
        d->tabletMode = watcher->isTabletMode();
        connect(watcher, &TabletModeWatcher::tabletModeAvailableChanged, this, &Settings::setTabletModeAvailable);
        connect(watcher, &TabletModeWatcher::tabletModeChanged, this, &Settings::setTabletMode);
    }

    d->hasPlatformMenuBar = platformThemeCreatesMenuBar();

    d->scrollLines = readScrollLines();
}

Settings::~Settings() = default;

bool Settings::isTabletModeAvailable() const
{
    return d->tabletModeAvailable;
}

void Settings::setTabletModeAvailable(bool available)
{
    if (d->tabletModeAvailable == available) {
        return;
    }
    d->tabletModeAvailable = available;
    Q_EMIT tabletModeAvailableChanged();
}

bool Settings::isMobile() const
{
    return d->isMobile;
}

bool Settings::tabletMode() const
{
    return d->tabletMode;
}

void Settings::setTabletMode(bool tablet)
{
    if (d->tabletMode == tablet) {
        return;
    }
    const bool touchBefore = hasTransientTouchInput();
    d->tabletMode = tablet;
    Q_EMIT tabletModeChanged();
    // Tablet mode implies touch input: bindings on the derived value must follow it.
    if (hasTransientTouchInput() != touchBefore) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::hasPlatformMenuBar() const
{
    return d->hasPlatformMenuBar;
}

bool Settings::hasTransientTouchInput() const
{
    return d->transientTouchInput || d->tabletMode;
}

void Settings::setTransientTouchInput(bool touch)
{
    if (d->transientTouchInput == touch) {
        return;
    }
    d->transientTouchInput = touch;
    // In tablet mode the reported value is true whatever the last input was.
    if (!d->tabletMode) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

QString Settings::style() const
{
    return d->style;
}

void Settings::setStyle(const QString &style)
{
    d->style = style;
}

int Settings::mouseWheelScrollLines() const
{
    return d->scrollLines;
}

QStringList Settings::information() const
{
    return {
        //: %1 is the version of the frameworks
        tr("Vesk Frameworks %1").arg(QStringLiteral(QUILLORA_FRAMEWORK_VERSION)),
        //: %1 is the name of the windowing system, such as "xcb" or "android"
        tr("The %1 windowing system").arg(QGuiApplication::platformName()),
        // The Qt release this framework release is built and supported against.
        //: %2 is the Qt version in use, %3 the one the frameworks were built with
        tr("Qt %2 (built against %3)").arg(QString::fromLatin1(qVersion()), QStringLiteral("5.15.10")),
    };
}

QVariant Settings::applicationWindowIcon() const
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) {
        return QVariant();
    }
    return QVariant(icon);
}

bool Settings::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        setTransientTouchInput(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        // Qt turns touches into mouse events too; only a real mouse ends touch input.
        if (static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized) {
            setTransientTouchInput(false);
        }
        break;
    case QEvent::Wheel:
        setTransientTouchInput(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

/*!
    \qmltype Settings
    \instantiates Settings
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-theme
    \since org.vesk.quillora 2.0
    \brief What QML needs to know about the platform: tablet mode, touch, style and versions.

    A singleton. Choose a layout by the window's width rather than by \l isMobile or
    \l tabletMode, and hover affordances by the input actually in use.

    \qml
    Q.Label {
        text: qsTr("Style: %1").arg(Q.Settings.style)
    }
    \endqml
*/

/*!
    \qmlproperty bool Settings::tabletModeAvailable
    \readonly
    Whether the system can switch between tablet and desktop mode.
*/

/*!
    \qmlproperty bool Settings::isMobile
    \readonly
    Whether the application runs on a phone or tablet platform.
*/

/*!
    \qmlproperty bool Settings::tabletMode
    \readonly
    Whether the system is in tablet mode, with touch as the main input.
*/

/*!
    \qmlproperty bool Settings::hasPlatformMenuBar
    \readonly
    Whether the platform shows a menu bar of its own, outside the window.
*/

/*!
    \qmlproperty bool Settings::hasTransientTouchInput
    \readonly
    Whether the last input came from touch, or touch is the only input (tablet mode).
*/

/*!
    \qmlproperty string Settings::style
    \readonly
    The name of the style in use.
*/

/*!
    \qmlproperty int Settings::mouseWheelScrollLines
    \readonly
    The lines one wheel notch scrolls, from the desktop's shared settings (\c WheelScrollLines
    in group \c{[Vesk]} of \c veskglobals in the user's configuration directory): 3 when absent,
    at least 1.
*/

/*!
    \qmlproperty list<string> Settings::information
    \readonly
    The framework, windowing system and Qt versions, one translated line each, for about pages
    and bug reports.
*/

/*!
    \qmlproperty var Settings::applicationWindowIcon
    \readonly
    The application's window icon, or undefined without one.
*/
