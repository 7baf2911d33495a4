#ifndef QUILLORA_THEMEUPDATEQUEUE_P_H
#define QUILLORA_THEMEUPDATEQUEUE_P_H

#include <QEvent>
#include <QObject>

class QPostEventList;

namespace Quillora
{
class PlatformTheme;

/**
 * The queued updates of the themes of one thread: descendant refreshes and colours
 * notifications.
 *
 * Each update runs exactly where a queued call posted when it was asked for would run: after
 * everything queued before it, before everything queued after it, including the queued work
 * of other code, and in a nested event loop as well. Updates asked for one after the other,
 * with nothing else posted between them, share one posted event: each post wakes the event
 * dispatcher, which costs more than the update itself.
 *
 * The events are addressed to this object, not to the themes. Qt scans the whole posted
 * event queue whenever an object with posted events of its own is destroyed, so posting to
 * the themes would make tearing down a themed tree cost the square of its size. A theme that
 * goes away with an update still due blanks its entry instead, in constant time.
 */
class ThemeUpdateQueue : public QObject
{
public:
    /// Where an update stands in the sequence of updates asked for and run on this thread.
    using Tick = quint64;
    using Update = void (*)(PlatformTheme *theme, Tick scheduledAt);
    class Entry;

    ~ThemeUpdateQueue() override;

    /// The queue of the calling thread, created on first use; null once the thread's data is gone.
    static ThemeUpdateQueue *forCurrentThread();

    /**
     * Posts @p update of @p theme. @p pending holds its entry until the update runs (it is
     * cleared just before), is cancelled, or is dropped unrun with the queue.
     */
    void schedule(PlatformTheme *theme, Update update, Entry **pending);
    /// Drops the update held in @p pending, if any.
    static void cancel(Entry **pending);

    /// A new tick, later than every tick handed out before on this thread.
    Tick tick()
    {
        return ++m_clock;
    }

protected:
    bool event(QEvent *event) override;

private:
    class Batch;

    ThemeUpdateQueue();
    // The posted events of the queue's thread.
    QPostEventList &threadEvents();
    // Puts @p batch first among the events this turn still delivers; false outside a turn.
    bool putFirst(Batch *batch);
    static void run(Entry *entry);

    Tick m_clock = 0;
};

/// One update, in the posted event it shares with the updates asked for right after it.
class ThemeUpdateQueue::Entry
{
public:
    Entry(PlatformTheme *theme, Update update, Entry **pending, Tick scheduledAt);
    ~Entry();

private:
    friend class ThemeUpdateQueue;

    PlatformTheme *m_theme;
    Update m_update;
    Entry **m_pending; // null once the update has run or was cancelled
    Tick m_scheduledAt;
    Entry *m_next = nullptr;
};

} // namespace Quillora

#endif
