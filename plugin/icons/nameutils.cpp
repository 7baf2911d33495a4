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

/*!
    \qmltype NameUtils
    \instantiates NameUtils
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-icons
    \since org.vesk.quillora 2.14
    \brief Initials and stable colours for avatars of people's names.

    A singleton, which Avatar uses.

    \qml
    Rectangle {
        color: Q.NameUtils.colorsFromString("Ada Lovelace")
        Text { text: Q.NameUtils.initialsFromString("Ada Lovelace") }  // "AL"
    }
    \endqml
*/

/*!
    \qmlmethod string NameUtils::initialsFromString(string name)
    Returns the initials of \a name: the first character of a one-word name, else the first
    characters of its first and last words, upper-cased. A Han or Hangul name gives its first
    character unchanged.
*/

/*!
    \qmlmethod color NameUtils::colorsFromString(string name)
    Returns a colour for \a name, always the same for the same name, from the avatar colours of
    the current style.
*/

/*!
    \qmlmethod bool NameUtils::isStringUnsuitableForInitials(string name)
    Returns whether initials make no sense for \a name: it is empty, a number, or in a script
    that initials do not suit.
*/
