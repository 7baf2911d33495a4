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
