#ifndef QUILLORA_PLUGIN_NAMEINITIALS_P_H
#define QUILLORA_PLUGIN_NAMEINITIALS_P_H

#include <QColor>
#include <QString>
#include <QVector>

/// The rules behind NameUtils: initials of a name, whether a name suits initials, its colour.
namespace NameInitials
{
/// The initials of @p name: its first character, or the first characters of its first and last
/// words, upper-cased; in Han and Hangul names the first character unchanged.
QString initialsFromString(const QString &name);
/// True for an empty name, a number, or a name in a script other than Latin, Han or Hangul.
bool isStringUnsuitableForInitials(const QString &name);
/// The avatar colours of @p styleName, or the default ones when the style has none.
const QVector<QColor> &colorList(const QString &styleName);
/// A colour of @p styleName's list chosen by the hash of @p name, the same for every call.
QColor colorFromString(const QString &name, const QString &styleName);
} // namespace NameInitials

#endif
