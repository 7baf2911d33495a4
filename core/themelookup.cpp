// Qt Quick's private item state is used here, and only here: a destroyed item takes its
// children out of the item tree before they are deleted, and nothing public tells a theme
// that the parent-item change it hears is part of that.
#include "themelookup_p.h"

#include "platformtheme.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <private/qquickitem_p.h>

namespace Quillora
{

namespace
{
// The engine keys attached objects by their factory function, so looking the theme up by the
// factory itself needs neither the QML type registration nor its locked type table.
QQmlAttachedPropertiesFunc themeFactory()
{
    return reinterpret_cast<QQmlAttachedPropertiesFunc>(reinterpret_cast<void (*)()>(&PlatformTheme::qmlAttachedProperties));
}
} // namespace

PlatformTheme *existingTheme(QObject *object)
{
    return static_cast<PlatformTheme *>(qmlAttachedPropertiesObject(object, themeFactory(), false));
}

bool goesWithDestroyedItem(QObject *object)
{
    for (; object; object = object->parent()) {
        auto item = qobject_cast<QQuickItem *>(object);
        if (item && QQuickItemPrivate::get(item)->inDestructor) {
            return true;
        }
    }
    return false;
}

QObject *nextThemeCandidate(QObject *object)
{
    if (!object) {
        return nullptr;
    }
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        return item->parentItem();
    }
    return object->parent();
}

} // namespace Quillora
