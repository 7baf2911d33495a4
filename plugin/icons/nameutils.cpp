/*
 * Forwards each call to the NameInitials rules, adding only the current Qt Quick Controls style
 * name, which selects the colour list.
 */
#include "icons/nameutils.h"

#include "icons/nameinitials_p.h"

#include <QQuickStyle>

QString NameUtils::initialsFromString(const QString &name)
{
    return NameInitials::initialsFromString(name);
}

QColor NameUtils::colorsFromString(const QString &name)
{
    return NameInitials::colorFromString(name, QQuickStyle::name());
}

bool NameUtils::isStringUnsuitableForInitials(const QString &name)
{
    return NameInitials::isStringUnsuitableForInitials(name);
}
