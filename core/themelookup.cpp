#include "themelookup_p.h"

#include "platformtheme.h"

#include <QQmlEngine>
#include <QQuickItem>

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
