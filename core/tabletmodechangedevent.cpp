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
