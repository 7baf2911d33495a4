#include "platformthemeevents.h"

#include "platformthemedata.h"

namespace Quillora
{
namespace PlatformThemeEvents
{
// Explicit specialisations in one translation unit are initialised in the order written, so
// the five types are registered in this order at load time.
template<>
QEvent::Type DataChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorSetChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorGroupChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type FontChangedEvent::type = QEvent::Type(QEvent::registerEventType());
} // namespace PlatformThemeEvents
} // namespace Quillora
