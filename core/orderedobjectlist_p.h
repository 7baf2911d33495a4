#ifndef QUILLORA_ORDEREDOBJECTLIST_P_H
#define QUILLORA_ORDEREDOBJECTLIST_P_H

#include <QVector>
#include <QtGlobal>

#include <vector>

namespace Quillora
{

/**
 * An insertion-ordered list of distinct pointers with constant-time removal.
 *
 * Theme lists hold thousands of entries, and tearing down an item tree removes them one by
 * one: removal leaves a hole that iteration skips, and the holes are squeezed out once they
 * make up half the list, never while someone walks it by index.
 *
 * Each entry's position is kept in an open-addressing table that lives in one block. Every
 * theme that re-resolves leaves its record's list and joins it again, and with a node per
 * entry that would free and allocate a node each time, for every theme of a subtree.
 */
template<typename T>
class OrderedObjectList
{
public:
    void append(T *object)
    {
        Q_ASSERT(object);
        const int index = m_items.size();
        m_items.append(object);
        insert(object, index);
    }

    void remove(T *object)
    {
        const int slot = find(object);
        if (slot < 0) {
            return;
        }
        m_items[m_slots[slot].index] = nullptr;
        erase(slot);
        if (m_walkers == 0 && shouldCompact()) {
            compact();
        }
    }

    bool contains(T *object) const
    {
        return find(object) >= 0;
    }

    /// Calls @p function for every entry in order, also for entries appended on the way;
    /// entries removed on the way are skipped.
    template<typename Function>
    void forEach(Function function)
    {
        ++m_walkers;
        for (int i = 0; i < m_items.size(); ++i) {
            if (T *object = m_items.at(i)) {
                function(object);
            }
        }
        if (--m_walkers == 0 && shouldCompact()) {
            compact();
        }
    }

    QVector<T *> toVector() const
    {
        QVector<T *> result;
        result.reserve(m_count);
        for (T *object : m_items) {
            if (object) {
                result.append(object);
            }
        }
        return result;
    }

private:
    struct Slot {
        T *object;
        int index; // into m_items
    };

    static size_t hash(const T *object)
    {
        // Heap addresses share their low bits and often their high ones: mix them all.
        quint64 key = quint64(quintptr(object));
        key ^= key >> 33;
        key *= Q_UINT64_C(0xff51afd7ed558ccd);
        key ^= key >> 33;
        return size_t(key);
    }

    bool shouldCompact() const
    {
        return m_items.size() > 32 && m_count < m_items.size() / 2;
    }

    int find(const T *object) const
    {
        if (!object || m_count == 0) {
            return -1;
        }
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash(object) & mask;; i = (i + 1) & mask) {
            if (m_slots[i].object == object) {
                return int(i);
            }
            if (!m_slots[i].object) {
                return -1;
            }
        }
    }

    // The table is never more than half full, so every probe sequence reaches a free slot.
    void place(T *object, int index)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash(object) & mask;
        while (m_slots[i].object) {
            i = (i + 1) & mask;
        }
        m_slots[i] = Slot{object, index};
    }

    void insert(T *object, int index)
    {
        const int slot = find(object);
        if (slot >= 0) {
            m_slots[slot].index = index;
            return;
        }
        if (size_t(m_count + 1) * 2 > m_slots.size()) {
            std::vector<Slot> old(qMax<size_t>(16, m_slots.size() * 2), Slot{nullptr, 0});
            old.swap(m_slots);
            for (const Slot &entry : old) {
                if (entry.object) {
                    place(entry.object, entry.index);
                }
            }
        }
        place(object, index);
        ++m_count;
    }

    // Linear probing without tombstones: the entries after the freed slot that probed past
    // it move back, so that every entry stays reachable from its home slot.
    void erase(int slot)
    {
        const size_t mask = m_slots.size() - 1;
        size_t hole = size_t(slot);
        for (size_t next = (hole + 1) & mask; m_slots[next].object; next = (next + 1) & mask) {
            const size_t home = hash(m_slots[next].object) & mask;
            // The entry stays if its home lies cyclically after the hole, up to its slot.
            const bool stays = hole < next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Slot{nullptr, 0};
        --m_count;
    }

    void compact()
    {
        int next = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            if (T *object = m_items.at(i)) {
                m_items[next] = object;
                ++next;
            }
        }
        m_items.resize(next);
        // Rebuilt at the new positions, and smaller: the list has just lost half its entries.
        size_t capacity = 16;
        while (capacity < size_t(next) * 2) {
            capacity *= 2;
        }
        m_slots.assign(capacity, Slot{nullptr, 0});
        for (int index = 0; index < next; ++index) {
            place(m_items.at(index), index);
        }
    }

    QVector<T *> m_items;
    std::vector<Slot> m_slots; // empty, or a power of two in size
    int m_count = 0;
    int m_walkers = 0;
};

} // namespace Quillora

#endif
