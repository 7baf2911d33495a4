#include "input/scenepositionattached.h"

#include "numeric_p.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

class ScenePositionAttached::Private
{
public:
    explicit Private(ScenePositionAttached *q)
        : q(q)
    {
    }

    // Watches @p from and each of its ancestors, appended in that order.
    void watch(QQuickItem *from)
    {
        for (QQuickItem *item = from; item; item = item->parentItem()) {
            watched.emplace_back(item);
            QObject::connect(item, &QQuickItem::xChanged, q, &ScenePositionAttached::xChanged);
            QObject::connect(item, &QQuickItem::yChanged, q, &ScenePositionAttached::yChanged);
            QObject::connect(item, &QQuickItem::parentChanged, q, [this, item] {
                reparented(item);
            });
        }
    }

    // The ancestors of @p item changed: forget them and watch the new ones.
    void reparented(QQuickItem *item)
    {
        size_t index = 0;
        while (index < watched.size() && watched[index] != item) {
            ++index;
        }
        if (index == watched.size()) {
            // An item that is no longer in the chain needs no update.
            return;
        }
        // The item itself is dropped along with its former ancestors, because watch() connects and
        // appends it again; keeping it would double its connections.
        while (watched.size() > index) {
            // An ancestor that was destroyed reads as null and took its connections with it.
            if (QQuickItem *former = watched.back()) {
                QObject::disconnect(former, nullptr, q, nullptr);
            }
            watched.pop_back();
        }
        watch(item);
        Q_EMIT q->xChanged();
        Q_EMIT q->yChanged();
    }

    template<typename Coordinate>
    int sum(Coordinate coordinate) const
    {
        // Added as reals and truncated once: offsets of 0.6 and 0.6 give 1, while truncating each
        // would give 0.
        double total = 0;
        for (QQuickItem *i = item; i; i = i->parentItem()) {
            total += double((i->*coordinate)());
        }
        return Numeric::truncated(total);
    }

    ScenePositionAttached *const q;
    QPointer<QQuickItem> item;
    // The item first, then its ancestors up to the root.
    std::vector<QPointer<QQuickItem>> watched;
};

ScenePositionAttached::ScenePositionAttached(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    // Attached to something other than an item, the object watches nothing and never signals.
    d->item = qobject_cast<QQuickItem *>(parent);
    if (d->item) {
        d->watch(d->item);
    }
}

ScenePositionAttached::~ScenePositionAttached() = default;

int ScenePositionAttached::x() const
{
    return d->sum(&QQuickItem::x);
}

int ScenePositionAttached::y() const
{
    return d->sum(&QQuickItem::y);
}

ScenePositionAttached *ScenePositionAttached::qmlAttachedProperties(QObject *object)
{
    return new ScenePositionAttached(object);
}

/*!
    \qmltype ScenePosition
    \instantiates ScenePositionAttached
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-input
    \since org.vesk.quillora 2.5
    \brief An item's position in the window, in whole pixels, as attached properties.

    Unlike \c mapToItem(null, 0, 0), the attached \c ScenePosition.x and \c ScenePosition.y
    notify when the item or any of its ancestors moves or is reparented, so that bindings
    follow.

    \qml
    Rectangle {
        Text { text: qsTr("At %1, %2").arg(parent.Q.ScenePosition.x).arg(parent.Q.ScenePosition.y) }
    }
    \endqml
*/

/*!
    \qmlattachedproperty int ScenePosition::x
    \readonly
    The sum of the \c x of the item and its ancestors, truncated; 0 when attached to no item.
*/

/*!
    \qmlattachedproperty int ScenePosition::y
    \readonly
    The sum of the \c y of the item and its ancestors, truncated; 0 when attached to no item.
*/
