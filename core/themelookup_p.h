#ifndef QUILLORA_THEMELOOKUP_P_H
#define QUILLORA_THEMELOOKUP_P_H

#include <QQuickItem>

namespace Quillora
{
class PlatformTheme;

/// The theme already attached to @p object, or null; never creates one.
PlatformTheme *existingTheme(QObject *object);

/// Whether @p object goes with an item being destroyed: it is one, or a QObject descendant of one.
bool goesWithDestroyedItem(QObject *object);

/// The next object up from @p object whose theme is a candidate source: the parent item of an
/// item, the QObject parent of anything else.
QObject *nextThemeCandidate(QObject *object);

/**
 * The candidates above an object, nearest first: nextThemeCandidate() applied again and
 * again. Searches walk up deep item trees many times over, and a parent item needs no
 * asking whether it is an item; only objects reached as QObject parents are cast.
 */
class ThemeCandidates
{
public:
    explicit ThemeCandidates(QObject *object)
        : m_current(object)
        , m_item(qobject_cast<QQuickItem *>(object))
    {
        next();
    }

    /// The candidate reached, or null past the top.
    QObject *current() const
    {
        return m_current;
    }

    void next()
    {
        if (m_item) {
            m_item = m_item->parentItem();
            m_current = m_item;
        } else {
            m_current = m_current ? m_current->parent() : nullptr;
            m_item = qobject_cast<QQuickItem *>(m_current);
        }
    }

private:
    QObject *m_current;
    QQuickItem *m_item; // m_current if that is an item, else null
};

} // namespace Quillora

#endif
