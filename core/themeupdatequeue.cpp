#include "themeupdatequeue_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadStorage>

#include <limits>

namespace Quillora
{

namespace
{
// Qt deletes what a thread keeps here when the thread finishes, and for the main thread when
// the application object goes: together with the posted events the queue waits for, so a
// queue never waits for an event that no longer exists.
Q_GLOBAL_STATIC(QThreadStorage<ThemeUpdateQueue *>, threadQueues)

QEvent::Type sealEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}
} // namespace

ThemeUpdateQueue::ThemeUpdateQueue() = default;

ThemeUpdateQueue::~ThemeUpdateQueue() = default;

ThemeUpdateQueue *ThemeUpdateQueue::forCurrentThread()
{
    QThreadStorage<ThemeUpdateQueue *> *queues = threadQueues();
    if (!queues) {
        return nullptr;
    }
    if (!queues->hasLocalData()) {
        queues->setLocalData(new ThemeUpdateQueue);
    }
    return queues->localData();
}

ThemeUpdateQueue *ThemeUpdateQueue::existingForCurrentThread()
{
    QThreadStorage<ThemeUpdateQueue *> *queues = threadQueues();
    return queues && queues->hasLocalData() ? queues->localData() : nullptr;
}

ThemeUpdateQueue::Ticket ThemeUpdateQueue::schedule(PlatformTheme *theme, Update update)
{
    if (!m_open) {
        m_open = true;
        // The seal goes ahead of everything already waiting, so it arrives first in the next
        // turn: whatever that turn delivers before the run may schedule updates too, and
        // they must wait for the turn after, as they would with a posted call of their own.
        QCoreApplication::postEvent(this, new QEvent(sealEventType()), std::numeric_limits<int>::max());
        QMetaObject::invokeMethod(this, &ThemeUpdateQueue::runBatch, Qt::QueuedConnection);
    }
    m_entries.push_back({theme, update});
    return m_base + m_entries.size() - 1;
}

void ThemeUpdateQueue::cancel(Ticket ticket, PlatformTheme *theme)
{
    if (ticket < m_head || ticket - m_base >= m_entries.size()) {
        return;
    }
    Entry &entry = m_entries[ticket - m_base];
    if (entry.theme == theme) {
        entry.theme = nullptr;
    }
}

bool ThemeUpdateQueue::event(QEvent *event)
{
    if (event->type() == sealEventType()) {
        seal();
        return true;
    }
    return QObject::event(event);
}

void ThemeUpdateQueue::seal()
{
    if (m_open) {
        m_sealedEnds.push_back(m_base + m_entries.size());
        m_open = false;
    }
}

void ThemeUpdateQueue::runBatch()
{
    // Runs come in the order their batches opened. One whose seal has not arrived (a flush of
    // queued calls alone skips it) is the open batch, and closes now.
    if (m_sealedEnds.empty()) {
        seal();
    }
    if (m_sealedEnds.empty()) {
        return;
    }
    const Ticket end = m_sealedEnds.front();
    m_sealedEnds.pop_front();
    m_runEnd = qMax(m_runEnd, end);
    runUntil(end);
}

void ThemeUpdateQueue::resumeBatch()
{
    m_resumePosted = false;
    if (m_running > 0) {
        runUntil(m_runEnd);
    }
}

void ThemeUpdateQueue::runUntil(Ticket end)
{
    // An update may spin a nested event loop, a modal dialog say. The rest of this turn
    // belongs to that loop, as it would with a posted call per update: the resume call
    // carries on from the shared head there, and is a no-op if it arrives after the run.
    if (!m_resumePosted) {
        m_resumePosted = true;
        QMetaObject::invokeMethod(this, &ThemeUpdateQueue::resumeBatch, Qt::QueuedConnection);
    }
    ++m_running;
    while (m_head < end) {
        const Entry entry = m_entries[m_head - m_base];
        ++m_head;
        if (entry.theme) {
            entry.update(entry.theme);
        }
    }
    if (--m_running == 0) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + (m_head - m_base));
        m_base = m_head;
        // Tearing down a large tree schedules an update for every theme in it; the block
        // that took them need not stay once they are through.
        if (m_entries.empty() && m_entries.capacity() > 4096) {
            std::vector<Entry>().swap(m_entries);
        }
    }
}

} // namespace Quillora
