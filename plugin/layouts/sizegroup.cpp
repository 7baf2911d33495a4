#include "layouts/sizegroup.h"

#include "loggingcategory.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

SizeGroup::SizeGroup(QObject *parent)
    : QObject(parent)
{
}

SizeGroup::Mode SizeGroup::mode() const
{
    return m_mode;
}

void SizeGroup::setMode(Mode mode)
{
    if (mode < None || mode > Both) {
        qCWarning(QuilloraLog) << "Invalid value" << int(mode) << "for SizeGroup.mode ignored.";
        return;
    }
    if (mode == m_mode) {
        return;
    }
    // Nothing is written until an item changes, joins, or relayout() is called.
    m_mode = mode;
    Q_EMIT modeChanged();
}

QQmlListProperty<QQuickItem> SizeGroup::items()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &SizeGroup::appendItem, &SizeGroup::itemCount, &SizeGroup::itemAt,
                                        &SizeGroup::clearItems);
}

void SizeGroup::relayout()
{
    adjust(Both);
}

void SizeGroup::classBegin()
{
}

void SizeGroup::componentComplete()
{
    adjust(Both);
}

void SizeGroup::appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto group = static_cast<SizeGroup *>(list->object);
    // A null entry is stored too and keeps its index; it gets no connections and adjust() passes
    // over it.
    group->m_items.emplace_back(item);
    if (item) {
        // An item listed twice has two places in m_items but one entry here, so its earlier
        // connections are cut first; otherwise each size change would run adjust() twice.
        auto &stored = group->m_connections[item];
        QObject::disconnect(stored.first);
        QObject::disconnect(stored.second);
        stored.first = connect(item, &QQuickItem::implicitWidthChanged, group, [group] {
            group->adjust(Width);
        });
        stored.second = connect(item, &QQuickItem::implicitHeightChanged, group, [group] {
            group->adjust(Height);
        });
    }
    group->adjust(group->m_mode);
}

int SizeGroup::itemCount(QQmlListProperty<QQuickItem> *list)
{
    return int(static_cast<SizeGroup *>(list->object)->m_items.size());
}

QQuickItem *SizeGroup::itemAt(QQmlListProperty<QQuickItem> *list, int index)
{
    const auto &items = static_cast<SizeGroup *>(list->object)->m_items;
    return index >= 0 && index < int(items.size()) ? items[index].data() : nullptr;
}

void SizeGroup::clearItems(QQmlListProperty<QQuickItem> *list)
{
    auto group = static_cast<SizeGroup *>(list->object);
    for (auto &entry : group->m_connections) {
        QObject::disconnect(entry.second.first);
        QObject::disconnect(entry.second.second);
    }
    group->m_connections.clear();
    group->m_items.clear();
}

void SizeGroup::adjust(Mode change)
{
    if ((change == Height && m_mode == Width) || (change == Width && m_mode == Height) || m_mode == None) {
        return;
    }
    const bool widths = m_mode == Width || m_mode == Both;
    const bool heights = m_mode == Height || m_mode == Both;

    // The maximum must be known before the first write: implicit widths of 40, 90 and 60 give 90
    // to all three.
    qreal maxWidth = 0;
    qreal maxHeight = 0;
    for (const QPointer<QQuickItem> &item : m_items) {
        if (!item) {
            continue;
        }
        if (widths) {
            maxWidth = qMax(maxWidth, item->implicitWidth());
        }
        if (heights) {
            maxHeight = qMax(maxHeight, item->implicitHeight());
        }
    }

    for (const QPointer<QQuickItem> &item : m_items) {
        // An item without a QML engine or context still counted in the maximum above, but the
        // attached property cannot be resolved for it.
        if (!item || !qmlEngine(item) || !qmlContext(item)) {
            continue;
        }
        // Resolved in the item's own context, which knows the Layout attached type.
        if (widths) {
            QQmlProperty(item, QStringLiteral("Layout.preferredWidth"), qmlContext(item)).write(double(maxWidth));
        }
        if (heights) {
            QQmlProperty(item, QStringLiteral("Layout.preferredHeight"), qmlContext(item)).write(double(maxHeight));
        }
    }
}

/*!
    \qmltype SizeGroup
    \instantiates SizeGroup
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.14
    \brief Makes items in Qt Quick layouts equally wide, tall, or both.

    The largest implicit width (or height) of the group's \l items goes into every item's
    \c Layout.preferredWidth (or \c Layout.preferredHeight), and follows their implicit sizes
    as they change, so that buttons in different rows line up.

    \qml
    ColumnLayout {
        Q.SizeGroup {
            mode: Q.SizeGroup.Width
            items: [okButton, cancelButton]
        }
        QQC2.Button { id: okButton; text: qsTr("OK") }
        QQC2.Button { id: cancelButton; text: qsTr("Cancel and go back") }
    }
    \endqml
*/

/*!
    \qmlproperty enumeration SizeGroup::mode
    Which sizes the group makes equal:
    \value SizeGroup.None   none (the default): the group writes nothing
    \value SizeGroup.Width  the preferred widths
    \value SizeGroup.Height the preferred heights
    \value SizeGroup.Both   both
*/

/*!
    \qmlproperty list<Item> SizeGroup::items
    \readonly
    The items of the group, in layouts of Qt Quick Layouts.
*/

/*!
    \qmlmethod void SizeGroup::relayout()
    Writes the largest implicit width and height of the group into every item again, for a
    change the group cannot see.
*/
