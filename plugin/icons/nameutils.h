#ifndef QUILLORA_PLUGIN_NAMEUTILS_H
#define QUILLORA_PLUGIN_NAMEUTILS_H

#include <QColor>
#include <QObject>
#include <QString>

/// Initials and stable colours for avatars, the singleton "NameUtils". Stateless.
class NameUtils : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The first character of a one-word name, else the first characters of its first and
    /// last words, upper-cased; a Han or Hangul name gives its first character unchanged.
    Q_INVOKABLE QString initialsFromString(const QString &name);
    /// The same colour for the same name, from the avatar colours of the current style.
    Q_INVOKABLE QColor colorsFromString(const QString &name);
    /// Whether initials make no sense for @p name: empty, a number, or in another script.
    Q_INVOKABLE bool isStringUnsuitableForInitials(const QString &name);
};

#endif
