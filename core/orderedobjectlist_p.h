#ifndef QUILLORA_ORDEREDOBJECTLIST_P_H
#define QUILLORA_ORDEREDOBJECTLIST_P_H

#include <QHash>
#include <QVector>
#include <QtGlobal>

namespace Quillora
{

/**
 * An insertion-ordered list of distinct pointers with constant-time removal.
 *
 * Theme lists hold thousands of entries: every theme of a subtree joins its record's list,
 * and leaves it and joins it again each time it re-resolves, and tearing down an item tree
 * removes them one by one. So the list is a doubly linked one whose nodes live inside the
 * objects themselves (see Node and NodeOf): joining and leaving touch no table and allocate
 * nothing, and the list never holds a block of memory that grows with it.
 *
 * An object whose node is taken by another list, and any object of a type without a node,
 * gets a node of its own from the heap, found through a table.
 */
template<typename T>
class OrderedObjectList
{
public:
    /// An object's place in one list; embed one per kind of list the object joins.
    struct Node {
        T *object = nullptr;
        Node *previous = nullptr;
        Node *next = nullptr;
        OrderedObjectList *list = nullptr; // the list it is linked into, if any
        bool allocated = false; // by the list, for an object whose own node was taken
    };
    /// The node embedded in @p object for lists of this kind.
    using NodeOf = Node *(*)(T *object);

    explicit OrderedObjectList(NodeOf nodeOf = nullptr)
        : m_nodeOf(nodeOf)
    {
    }

    ~OrderedObjectList()
    {
        // Embedded nodes are released so that their objects may join another list later,
        // one at this address included.
        for (Node *node = m_head; node;) {
            Node *next = node->next;
            if (node->allocated) {
                delete node;
            } else {
                *node = Node();
            }
            node = next;
        }
    }

    OrderedObjectList(const OrderedObjectList &) = delete;
    OrderedObjectList &operator=(const OrderedObjectList &) = delete;

    /// Appends @p object; an object already in the list moves to its end.
    void append(T *object)
    {
        Q_ASSERT(object);
        Node *node = find(object);
        if (node) {
            unlink(node);
        } else {
            node = m_nodeOf ? m_nodeOf(object) : nullptr;
            if (!node || node->list) {
                node = new Node;
                node->allocated = true;
                m_extraNodes.insert(object, node);
            }
            node->object = object;
            node->list = this;
            ++m_count;
        }
        node->previous = m_tail;
        node->next = nullptr;
        (m_tail ? m_tail->next : m_head) = node;
        m_tail = node;
    }

    void remove(T *object)
    {
        Node *node = find(object);
        if (!node) {
            return;
        }
        unlink(node);
        --m_count;
        if (node->allocated) {
            m_extraNodes.remove(object);
            delete node;
        } else {
            *node = Node();
        }
    }

    /// Takes the object of @p node, an embedded node, out of the list it is in, if any.
    static void leave(Node *node)
    {
        if (node->list) {
            node->list->remove(node->object);
        }
    }

    bool contains(T *object) const
    {
        return find(object);
    }

    /// Calls @p function for every entry in order, also for entries appended on the way;
    /// entries removed on the way are skipped.
    template<typename Function>
    void forEach(Function function)
    {
        // The walk stands on the entry it reached last. When that one leaves the list, the
        // walk steps back to the entry before it, so that it goes on where the leaver stood.
        Walker walker{nullptr, m_walkers};
        m_walkers = &walker;
        while (Node *next = walker.at ? walker.at->next : m_head) {
            walker.at = next;
            function(next->object);
        }
        m_walkers = walker.outer;
    }

    QVector<T *> toVector() const
    {
        QVector<T *> result;
        result.reserve(m_count);
        for (const Node *node = m_head; node; node = node->next) {
            result.append(node->object);
        }
        return result;
    }

private:
    struct Walker {
        Node *at; // null before the first entry
        Walker *outer;
    };

    Node *find(T *object) const
    {
        if (!object || m_count == 0) {
            return nullptr;
        }
        if (m_nodeOf) {
            Node *node = m_nodeOf(object);
            if (node->list == this) {
                return node;
            }
        }
        return m_extraNodes.isEmpty() ? nullptr : m_extraNodes.value(object);
    }

    void unlink(Node *node)
    {
        for (Walker *walker = m_walkers; walker; walker = walker->outer) {
            if (walker->at == node) {
                walker->at = node->previous;
            }
        }
        (node->previous ? node->previous->next : m_head) = node->next;
        (node->next ? node->next->previous : m_tail) = node->previous;
    }

    NodeOf m_nodeOf;
    Node *m_head = nullptr;
    Node *m_tail = nullptr;
    int m_count = 0;
    Walker *m_walkers = nullptr;
    QHash<T *, Node *> m_extraNodes;
};

} // namespace Quillora

#endif
