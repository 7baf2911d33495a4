// The posted event queue of Qt's thread data is read and written here, and only here: it
// alone tells whether the last event posted on the thread is still our own, due no sooner
// than a new one would be, so that a new update can join it instead of posting (and waking
// the event dispatcher) again; and it lets the updates of one event go back to the front of
// the queue, where a nested event loop started by one of them finds the others.
#include "themeupdatequeue_p.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThreadStorage>
#include <private/qobject_p.h>
#include <private/qthread_p.h>

#include <memory>
#include <utility>

namespace Quillora
{

namespace
{
// Qt deletes what a thread keeps here when the thread finishes, and for the main thread when
// the application object goes: together with the posted events still addressed to it.
Q_GLOBAL_STATIC(QThreadStorage<ThemeUpdateQueue *>, threadQueues)

QEvent::Type batchType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// The queue of this thread once it exists, without the look-up in the thread storage that
// every update would otherwise make, twice.
thread_local ThemeUpdateQueue *currentQueue = nullptr;
} // namespace

// The posted event of updates asked for one after the other, in that order.
class ThemeUpdateQueue::Batch : public QEvent
{
public:
    Batch()
        : QEvent(batchType())
    {
    }

    ~Batch() override
    {
        // Dropped unrun, with the queue.
        while (Entry *entry = takeFirst()) {
            delete entry;
        }
    }

    void append(Entry *entry)
    {
        if (m_last) {
            m_last->m_next = entry;
        } else {
            m_first = entry;
        }
        m_last = entry;
    }

    Entry *takeFirst()
    {
        Entry *entry = m_first;
        if (entry) {
            m_first = entry->m_next;
            entry->m_next = nullptr;
            if (!m_first) {
                m_last = nullptr;
            }
        }
        return entry;
    }

    bool isEmpty() const
    {
        return !m_first;
    }

    void takeAll(Batch *other)
    {
        m_first = std::exchange(other->m_first, nullptr);
        m_last = std::exchange(other->m_last, nullptr);
    }

private:
    Entry *m_first = nullptr;
    Entry *m_last = nullptr;
};

ThemeUpdateQueue::Entry::Entry(PlatformTheme *theme, Update update, Entry **pending, Tick scheduledAt)
    : m_theme(theme)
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
    {
        QPostEventList &events = threadEvents();
        // Other threads post to this one too.
        const QMutexLocker locker(&events.mutex);
        if (!events.isEmpty()) {
            const QPostEvent &last = events.constLast();
            // A turn in progress delivers only what was posted before it began: our event
            // may join only if it waits for a later turn, as a new one would.
            const bool dueLater = events.recursion == 0 || events.size() - 1 >= events.insertionOffset;
            if (last.receiver == this && last.event && last.event->type() == batchType() && dueLater) {
                static_cast<Batch *>(last.event)->append(entry);
                return;
            }
        }
    }
    auto batch = new Batch;
    batch->append(entry);
    QCoreApplication::postEvent(this, batch);
}

void ThemeUpdateQueue::cancel(Entry **pending)
{
    if (Entry *entry = *pending) {
        entry->m_pending = nullptr;
        *pending = nullptr;
    }
}

QPostEventList &ThemeUpdateQueue::threadEvents()
{
    // The queue lives on the thread whose updates it runs, so its thread data is that thread's.
    return QObjectPrivate::get(this)->threadData.loadRelaxed()->postEventList;
}

bool ThemeUpdateQueue::putFirst(Batch *batch)
{
    QPostEventList &events = threadEvents();
    const QMutexLocker locker(&events.mutex);
    // A turn delivers the event at startOffset - 1 and has blanked it: that must be ours.
    const int at = events.startOffset;
    if (events.recursion == 0 || at <= 0 || at > events.size()) {
        return false;
    }
    const QPostEvent &delivered = events.at(at - 1);
    if (delivered.receiver != this || delivered.event) {
        return false;
    }
    static_cast<QVector<QPostEvent> &>(events).insert(at, QPostEvent(this, batch, Qt::NormalEventPriority));
    if (events.insertionOffset >= at) {
        ++events.insertionOffset;
    }
    ++d_ptr->postedEvents;
    return true;
}

void ThemeUpdateQueue::run(Entry *entry)
{
    const std::unique_ptr<Entry> owned(entry);
    if (Entry **pending = entry->m_pending) {
        // Cleared first: whatever the update changes may ask for it again.
        *pending = nullptr;
        entry->m_pending = nullptr;
        entry->m_update(entry->m_theme, entry->m_scheduledAt);
    }
}

bool ThemeUpdateQueue::event(QEvent *event)
{
    if (event->type() != batchType()) {
        return QObject::event(event);
    }
    auto batch = static_cast<Batch *>(event);
    while (Entry *entry = batch->takeFirst()) {
        // Updates dropped before their turn need none.
        while (!batch->isEmpty() && !entry->m_pending) {
            delete entry;
            entry = batch->takeFirst();
        }
        if (!batch->isEmpty()) {
            // The rest goes back to the front of the turn before this update runs: a nested
            // event loop that it starts runs them, where their own events would have run.
            auto rest = new Batch;
            rest->takeAll(batch);
            if (putFirst(rest)) {
                run(entry);
                return true;
            }
            batch->takeAll(rest);
            delete rest;
        }
        run(entry);
    }
    return true;
}

} // namespace Quillora
