#include "themeupdatequeue_p.h"

#include <QCoreApplication>
#include <QThreadStorage>

namespace Quillora
{

namespace
{
// Qt deletes what a thread keeps here when the thread finishes, and for the main thread when
// the application object goes: together with the posted events still addressed to it.
Q_GLOBAL_STATIC(QThreadStorage<ThemeUpdateQueue *>, threadQueues)

QEvent::Type entryType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// The queue of this thread once it exists, without the look-up in the thread storage that
// every update would otherwise make, twice.
thread_local ThemeUpdateQueue *currentQueue = nullptr;
} // namespace

ThemeUpdateQueue::Entry::Entry(PlatformTheme *theme, Update update, Entry **pending, Tick scheduledAt)
    : QEvent(entryType())
    , m_theme(theme)
    , m_update(update)
    , m_pending(pending)
    , m_scheduledAt(scheduledAt)
{
}

ThemeUpdateQueue::Entry::~Entry()
{
    // Dropped unrun, with the queue: the theme may ask again.
    if (m_pending) {
        *m_pending = nullptr;
    }
}

ThemeUpdateQueue::ThemeUpdateQueue() = default;

ThemeUpdateQueue::~ThemeUpdateQueue()
{
    if (currentQueue == this) {
        currentQueue = nullptr;
    }
}

ThemeUpdateQueue *ThemeUpdateQueue::forCurrentThread()
{
    if (ThemeUpdateQueue *queue = currentQueue) {
        return queue;
    }
    QThreadStorage<ThemeUpdateQueue *> *queues = threadQueues();
    if (!queues) {
        return nullptr;
    }
    if (!queues->hasLocalData()) {
        queues->setLocalData(new ThemeUpdateQueue);
    }
    currentQueue = queues->localData();
    return currentQueue;
}

void ThemeUpdateQueue::schedule(PlatformTheme *theme, Update update, Entry **pending)
{
    auto entry = new Entry(theme, update, pending, tick());
    *pending = entry;
    QCoreApplication::postEvent(this, entry);
}

void ThemeUpdateQueue::cancel(Entry **pending)
{
    if (Entry *entry = *pending) {
        entry->m_pending = nullptr;
        *pending = nullptr;
    }
}

bool ThemeUpdateQueue::event(QEvent *event)
{
    if (event->type() != entryType()) {
        return QObject::event(event);
    }
    auto entry = static_cast<Entry *>(event);
    if (Entry **pending = entry->m_pending) {
        // Cleared first: whatever the update changes may ask for it again.
        *pending = nullptr;
        entry->m_pending = nullptr;
        entry->m_update(entry->m_theme, entry->m_scheduledAt);
    }
    return true;
}

} // namespace Quillora
