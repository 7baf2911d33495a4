#ifndef QUILLORA_ORDEREDOBJECTLIST_H
#define QUILLORA_ORDEREDOBJECTLIST_H

#include <QHash>
#include <QVector>

namespace Quillora
{

/**
 * An insertion-ordered list of distinct pointers with constant-time removal.
 *
 * Theme lists hold thousands of entries, and tearing down an item tree removes them one by
 * one: removal leaves a hole that iteration skips, and the holes are squeezed out once they
 * make up half the list, never while someone walks it by index.
 */
template<typename T>
class OrderedObjectList
{
public:
    void append(T *object)
    {
        m_index.insert(object, m_items.size());
        m_items.append(object);
    }

    void remove(T *object)
    {
        const auto it = m_index.find(object);
        if (it == m_index.end()) {
            return;
        }
        m_items[*it] = nullptr;
        m_index.erase(it);
        if (m_walkers == 0 && m_items.size() > 32 && m_index.size() < m_items.size() / 2) {
            compact();
        }
    }

    bool contains(T *object) const
    {
        return m_index.contains(object);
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
        if (--m_walkers == 0 && m_items.size() > 32 && m_index.size() < m_items.size() / 2) {
            compact();
        }
    }

    QVector<T *> toVector() const
    {
        QVector<T *> result;
        result.reserve(m_index.size());
        for (T *object : m_items) {
            if (object) {
                result.append(object);
            }
        }
        return result;
    }

private:
    void compact()
    {
        int next = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            if (T *object = m_items.at(i)) {
                m_items[next] = object;
                m_index[object] = next;
                ++next;
            }
        }
        m_items.resize(next);
    }

    QVector<T *> m_items;
    QHash<T *, int> m_index;
    int m_walkers = 0;
};

} // namespace Quillora

#endif
