#include "tabletmodechangedevent.h"

namespace Quillora
{

QEvent::Type TabletModeChangedEvent::type = QEvent::None;

TabletModeChangedEvent::TabletModeChangedEvent(bool tablet)
    : QEvent(TabletModeChangedEvent::type)
    , tablet(tablet)
{
}

TabletModeChangedEvent::~TabletModeChangedEvent() = default;

} // namespace Quillora

/*!
    \class Quillora::TabletModeChangedEvent
    \inmodule QN5Quillora2
    \inheaderfile Quillora/tabletmodechangedevent.h
    \brief Sent to objects registered with TabletModeWatcher::addWatcher() when tablet mode changes.

    It tells whether the device entered or left tablet mode.
*/

/*!
    \fn Quillora::TabletModeChangedEvent::TabletModeChangedEvent(bool tablet)

    Constructs an event of type \l type that reports the new state \a tablet: true when the
    device entered tablet mode, false when it left it.
*/

/*!
    \fn Quillora::TabletModeChangedEvent::~TabletModeChangedEvent()

    Destroys the event.
*/

/*!
    \variable Quillora::TabletModeChangedEvent::tablet
    \brief whether the device is in tablet mode now.
*/

/*!
    \variable Quillora::TabletModeChangedEvent::type
    \brief the event type of every TabletModeChangedEvent.

    Registered with QEvent::registerEventType() when TabletModeWatcher::self() first creates
    the watcher; QEvent::None before. Compare an event's QEvent::type() with it in an event
    handler.
*/
