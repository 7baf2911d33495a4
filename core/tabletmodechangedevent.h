#ifndef QUILLORA_TABLETMODECHANGEDEVENT_H
#define QUILLORA_TABLETMODECHANGEDEVENT_H

#include <QEvent>

#include <Quillora/quillora_export.h>

namespace Quillora
{

/**
 * Sent to every object registered with TabletModeWatcher::addWatcher() when the device
 * enters or leaves tablet mode.
 */
class QUILLORA_EXPORT TabletModeChangedEvent : public QEvent
{
public:
    explicit TabletModeChangedEvent(bool tablet);
    ~TabletModeChangedEvent() override;

    /// The new tablet-mode state.
    bool tablet = false;

    /// The event type; registered when the first watcher is constructed, QEvent::None before.
    static QEvent::Type type;
};

} // namespace Quillora

#endif
