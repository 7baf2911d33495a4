#include "types/inputmethod.h"

#include <Quillora/virtualkeyboardwatcher.h>

using namespace Quillora;

struct InputMethod::Private {
    bool available = false;
    bool enabled = false;
    bool active = false;
    bool visible = false;
};

InputMethod::InputMethod(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
    if (!watcher) {
        // Without a watcher the four flags stay false and nothing is connected, but the setters
        // still work.
        return;
    }
    // With this as the context object, the connection ends when this object is destroyed, so the
    // lambda never runs on a dead one.
    connect(watcher, &VirtualKeyboardWatcher::availableChanged, this, [this, watcher]() {
        d->available = watcher->available();
        Q_EMIT availableChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::enabledChanged, this, [this, watcher]() {
        d->enabled = watcher->enabled();
        Q_EMIT enabledChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::activeChanged, this, [this, watcher]() {
        d->active = watcher->active();
        Q_EMIT activeChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::visibleChanged, this, [this, watcher]() {
        d->visible = watcher->visible();
        Q_EMIT visibleChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::willShowOnActiveChanged, this, &InputMethod::willShowOnActiveChanged);

    d->available = watcher->available();
    d->enabled = watcher->enabled();
    d->active = watcher->active();
    d->visible = watcher->visible();
}

InputMethod::~InputMethod() = default;

bool InputMethod::available() const
{
    return d->available;
}

bool InputMethod::enabled() const
{
    return d->enabled;
}

void InputMethod::setEnabled(bool enabled)
{
    if (d->enabled == enabled) {
        return;
    }
    d->enabled = enabled;
    Q_EMIT enabledChanged();
}

bool InputMethod::active() const
{
    return d->active;
}

void InputMethod::setActive(bool active)
{
    if (d->active == active) {
        return;
    }
    d->active = active;
    Q_EMIT activeChanged();
}

bool InputMethod::visible() const
{
    return d->visible;
}

bool InputMethod::willShowOnActive() const
{
    // Looked up and checked again here because the constructor keeps no pointer to the watcher.
    const VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
    return watcher && watcher->willShowOnActive();
}

/*!
    \qmltype InputMethod
    \instantiates InputMethod
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-input
    \since org.vesk.quillora 2.19
    \brief The on-screen keyboard, as the platform reports it.

    A singleton. Writes from QML stay with this object; the platform's own state is only
    reported.

    \qml
    Item {
        anchors.bottomMargin: Q.InputMethod.visible ? Q.Units.gridUnit * 10 : 0
    }
    \endqml
*/

/*!
    \qmlproperty bool InputMethod::available
    \readonly
    Whether the platform has an on-screen keyboard.
*/

/*!
    \qmlproperty bool InputMethod::enabled
    Whether the on-screen keyboard is enabled, as the platform reports it until written.
*/

/*!
    \qmlproperty bool InputMethod::active
    Whether the on-screen keyboard is active, as the platform reports it until written.
*/

/*!
    \qmlproperty bool InputMethod::visible
    \readonly
    Whether the on-screen keyboard shows.
*/

/*!
    \qmlproperty bool InputMethod::willShowOnActive
    \readonly
    Whether the on-screen keyboard shows when a text field gets focus.
*/
