#include "virtualkeyboardwatcher.h"

namespace Quillora
{

Q_GLOBAL_STATIC(VirtualKeyboardWatcher, s_virtualKeyboardWatcher)

struct VirtualKeyboardWatcher::Private {
    bool available = false;
    bool enabled = false;
    bool active = false;
    bool visible = false;
    bool willShowOnActive = false;
};

VirtualKeyboardWatcher::VirtualKeyboardWatcher(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

VirtualKeyboardWatcher::~VirtualKeyboardWatcher() = default;

VirtualKeyboardWatcher *VirtualKeyboardWatcher::self()
{
    // Callers running during teardown must be ready for null.
    if (s_virtualKeyboardWatcher.isDestroyed()) {
        return nullptr;
    }
    return s_virtualKeyboardWatcher();
}

bool VirtualKeyboardWatcher::available() const
{
    return d->available;
}

bool VirtualKeyboardWatcher::enabled() const
{
    return d->enabled;
}

void VirtualKeyboardWatcher::setEnabled(bool enabled)
{
    if (d->enabled == enabled) {
        return;
    }
    // Stored before the signal, so a handler that calls enabled() reads the new value; setActive()
    // keeps the same order.
    d->enabled = enabled;
    Q_EMIT enabledChanged();
}

bool VirtualKeyboardWatcher::active() const
{
    return d->active;
}

void VirtualKeyboardWatcher::setActive(bool active)
{
    if (d->active == active) {
        return;
    }
    d->active = active;
    Q_EMIT activeChanged();
}

bool VirtualKeyboardWatcher::visible() const
{
    return d->visible;
}

bool VirtualKeyboardWatcher::willShowOnActive() const
{
    return d->willShowOnActive;
}

} // namespace Quillora

/*!
    \class Quillora::VirtualKeyboardWatcher
    \inmodule QN5Quillora2
    \inheaderfile Quillora/virtualkeyboardwatcher.h
    \brief The state of the platform's on-screen keyboard.

    Without a keyboard back-end everything reads false except what is written through
    setEnabled() and setActive().
*/

/*!
    \fn Quillora::VirtualKeyboardWatcher::VirtualKeyboardWatcher(QObject *parent)

    Constructs a watcher with the given \a parent, with every property false. The module
    uses the one that self() returns; a watcher of one's own shares no state with it.
*/

/*!
    \fn Quillora::VirtualKeyboardWatcher::~VirtualKeyboardWatcher()

    Destroys the watcher.
*/

/*!
    \fn Quillora::VirtualKeyboardWatcher *Quillora::VirtualKeyboardWatcher::self()

    Returns the watcher of the process, created on the first call; the \c InputMethod
    singleton reports its state to QML. Returns null once the watcher has been destroyed at
    process teardown.
*/

/*!
    \property Quillora::VirtualKeyboardWatcher::available
    \brief whether the platform has an on-screen keyboard at all.

    Without a keyboard back-end, as in this build, it is always false.
*/

/*!
    \property Quillora::VirtualKeyboardWatcher::enabled
    \brief whether the on-screen keyboard may be used.

    False until written; setEnabled() emits enabledChanged() when the value changes.
*/

/*!
    \property Quillora::VirtualKeyboardWatcher::active
    \brief whether the on-screen keyboard is wanted for the focused input.

    False until written; setActive() emits activeChanged() when the value changes. Without a
    keyboard back-end, writing it shows nothing.
*/

/*!
    \property Quillora::VirtualKeyboardWatcher::visible
    \brief whether the on-screen keyboard is on screen.

    Without a keyboard back-end, as in this build, it is always false.
*/

/*!
    \property Quillora::VirtualKeyboardWatcher::willShowOnActive
    \brief whether making the keyboard active would also show it.

    Without a keyboard back-end, as in this build, it is always false.
*/
