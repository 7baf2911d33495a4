/*
 * Carries the new tablet-mode state under an event type that must be registered before an event is
 * constructed.
 */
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
