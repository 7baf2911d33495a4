#ifndef QUILLORA_PLATFORMTHEMEEVENTS_H
#define QUILLORA_PLATFORMTHEMEEVENTS_H

#include <QColor>
#include <QEvent>
#include <QFont>

#include <memory>

#include <Quillora/platformtheme.h>
#include <Quillora/quillora_export.h>

namespace Quillora
{
class PlatformThemeData;

namespace PlatformThemeEvents
{
/**
 * A change of a theme property, sent synchronously to every theme that shares the changed
 * colour record. Theme implementations recognise the five kinds by their `type` in their
 * `event()` overrides and must pass every event on to `PlatformTheme::event()`.
 */
template<typename T>
class PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *origin, const T &before, const T &after)
        : QEvent(PropertyChangedEvent<T>::type)
        , origin(origin)
        , before(before)
        , after(after)
    {
    }

    /// The theme that made the change.
    PlatformTheme *origin;
    T before;
    T after;

    static QEvent::Type type;
};

/// A theme has (re)chosen its colour record; both handles keep their records alive.
using DataChangedEvent = PropertyChangedEvent<std::shared_ptr<PlatformThemeData>>;
/// The owner changed its record's colour set.
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
/// The owner changed its record's colour group.
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;
/// The owner changed one colour slot.
using ColorChangedEvent = PropertyChangedEvent<QColor>;
/// The owner changed the default or the small font.
using FontChangedEvent = PropertyChangedEvent<QFont>;

// The event types are allocated when the library loads, in this order.
template<>
QUILLORA_EXPORT QEvent::Type DataChangedEvent::type;
template<>
QUILLORA_EXPORT QEvent::Type ColorSetChangedEvent::type;
template<>
QUILLORA_EXPORT QEvent::Type ColorGroupChangedEvent::type;
template<>
QUILLORA_EXPORT QEvent::Type ColorChangedEvent::type;
template<>
QUILLORA_EXPORT QEvent::Type FontChangedEvent::type;

} // namespace PlatformThemeEvents
} // namespace Quillora

#endif
