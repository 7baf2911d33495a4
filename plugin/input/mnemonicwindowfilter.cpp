/*
 * Delivers a window's Alt key presses and releases to the mnemonics subscribed to that window. The
 * first subscription creates the filter, and later calls find it again among the window's direct
 * children, so there is no separate registry to maintain. A vector holds the delivery order and a
 * hash maps each mnemonic to its slot; the two must change together. Delivery runs over a
 * snapshot, so subscribers may leave while it is under way.
 */
#include "input/mnemonicwindowfilter.h"

#include "input/mnemonicattached.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

MnemonicWindowFilter::MnemonicWindowFilter(QWindow *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

MnemonicWindowFilter::~MnemonicWindowFilter() = default;

MnemonicWindowFilter *MnemonicWindowFilter::of(QWindow *window)
{
    return window->findChild<MnemonicWindowFilter *>(QString(), Qt::FindDirectChildrenOnly);
}

void MnemonicWindowFilter::subscribe(QWindow *window, MnemonicAttached *mnemonic)
{
    MnemonicWindowFilter *filter = of(window);
    if (!filter) {
        filter = new MnemonicWindowFilter(window);
    }
    if (filter->m_index.contains(mnemonic)) {
        return;
    }
    // The slot number is the size before the push, so these two lines must keep their order.
    filter->m_index.insert(mnemonic, filter->m_subscribers.size());
    filter->m_subscribers.push_back(mnemonic);
}

void MnemonicWindowFilter::unsubscribe(QWindow *window, MnemonicAttached *mnemonic)
{
    MnemonicWindowFilter *filter = of(window);
    if (!filter) {
        return;
    }
    const auto it = filter->m_index.find(mnemonic);
    if (it == filter->m_index.end()) {
        return;
    }
    // Leaving a hole keeps the slot numbers of all later subscribers valid.
    filter->m_subscribers[it.value()] = nullptr;
    filter->m_index.erase(it);
    std::vector<MnemonicAttached *> &subscribers = filter->m_subscribers;
    // With 5 slots and 2 subscribers left, 4 < 5 closes the holes; with 4 slots and 2 left it
    // waits. The pass keeps the order and renumbers each survivor.
    if (size_t(filter->m_index.size()) * 2 < subscribers.size()) {
        size_t kept = 0;
        for (MnemonicAttached *subscriber : subscribers) {
            if (subscriber) {
                filter->m_index[subscriber] = kept;
                subscribers[kept++] = subscriber;
            }
        }
        subscribers.resize(kept);
    }
}

bool MnemonicWindowFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Alt) {
        return QObject::eventFilter(watched, event);
    }
    // Handlers of the mnemonics' signals may destroy mnemonics or make them leave; the last
    // to subscribe goes first, as with filters of their own.
    std::vector<QPointer<MnemonicAttached>> subscribers;
    subscribers.reserve(m_subscribers.size());
    for (auto it = m_subscribers.rbegin(); it != m_subscribers.rend(); ++it) {
        if (*it) {
            subscribers.emplace_back(*it);
        }
    }
    for (const QPointer<MnemonicAttached> &subscriber : subscribers) {
        // The pointer is null if a handler destroyed the mnemonic; the index check skips one that
        // still lives but has unsubscribed since the snapshot.
        if (subscriber && m_index.contains(subscriber)) {
            subscriber->windowKeyEvent(static_cast<QKeyEvent *>(event));
        }
    }
    // Never consumed.
    return QObject::eventFilter(watched, event);
}
