#ifndef QUILLORA_THEMEUPDATEQUEUE_P_H
#define QUILLORA_THEMEUPDATEQUEUE_P_H

#include <QObject>

#include <deque>
#include <vector>

namespace Quillora
{
class PlatformTheme;

/**
 * The queued updates of the themes of one thread: descendant refreshes and colours
 * notifications, run in the order they were scheduled, on the event-loop turn after the one
 * that scheduled them.
 *
 * A queued call per theme would put one posted event per theme in the thread's queue, and Qt
 * scans that whole queue whenever an object with posted events of its own is destroyed, so
 * tearing down a themed tree would cost the square of its size. Here the themes share the
 * posted events of a batch instead, and a theme that goes away with an update still due
 * just blanks its entry.
 *
 * Batches follow the turns of the event loop: a batch takes updates until a turn starts, and
 * the turn then runs it, while updates scheduled during that turn, by the batch itself or
 * by anything else the loop delivers, go to the next batch.
 */
class ThemeUpdateQueue : public QObject
{
public:
    using Update = void (*)(PlatformTheme *theme);
    using Ticket = quint64;

    ~ThemeUpdateQueue() override;

    /// The queue of the calling thread, created on first use.
    static ThemeUpdateQueue *forCurrentThread();
    /// The queue of the calling thread if it has one; null once the thread's data is gone.
    static ThemeUpdateQueue *existingForCurrentThread();

    /// Runs @p update on @p theme on the next turn, after every update scheduled before it.
    Ticket schedule(PlatformTheme *theme, Update update);
    /// Drops the update of @p theme that @p ticket stands for, unless it has already run.
    void cancel(Ticket ticket, PlatformTheme *theme);

protected:
    bool event(QEvent *event) override;

private:
    ThemeUpdateQueue();

    void seal();
    void runBatch();
    void resumeBatch();
    void runUntil(Ticket end);

    struct Entry {
        PlatformTheme *theme; // null once the theme is destroyed
        Update update;
    };

    // Entries in scheduling order; m_entries[0] holds ticket m_base. Entries before m_head
    // have run and are dropped once no batch is running.
    std::vector<Entry> m_entries;
    Ticket m_base = 0;
    Ticket m_head = 0;
    // The end of every sealed batch whose run is still due, oldest first.
    std::deque<Ticket> m_sealedEnds;
    // Whether the newest batch still takes updates; its posted events are on their way.
    bool m_open = false;
    // Batch runs in progress, more than one in nested event loops, and the furthest entry
    // any of them runs to.
    int m_running = 0;
    Ticket m_runEnd = 0;
    bool m_resumePosted = false;
};

} // namespace Quillora

#endif
