#include "types/displayhint.h"

#include <QVariant>

bool DisplayHint::displayHintSet(DisplayHints values, Hint hint)
{
    if (hint == AlwaysHide && values.testFlag(KeepVisible)) {
        return false;
    }
    // NoPreference is 0, so asking for it gives false.
    return (values & hint) != 0;
}

bool DisplayHint::displayHintSet(QObject *object, Hint hint)
{
    if (!object) {
        return false;
    }
    const QVariant value = object->property("displayHint");
    if (!value.isValid()) {
        return false;
    }
    return displayHintSet(DisplayHints(value.toInt()), hint);
}

/*!
    \qmltype DisplayHint
    \instantiates DisplayHint
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.14
    \brief How an action wants to be shown in a toolbar.

    A singleton with the flags of Action::displayHint and the test toolbars apply to them:
    \value DisplayHint.NoPreference       no preference (0): the toolbar decides
    \value DisplayHint.IconOnly           show only the icon, even when there is room for text
    \value DisplayHint.KeepVisible        never fold into the overflow menu
    \value DisplayHint.AlwaysHide         always sit in the overflow menu
    \value DisplayHint.HideChildIndicator show no arrow for the action's sub-actions

    \qml
    Q.Action {
        text: qsTr("Search")
        displayHint: Q.DisplayHint.IconOnly | Q.DisplayHint.KeepVisible
    }
    \endqml
*/

/*!
    \qmlmethod bool DisplayHint::displayHintSet(var values, int hint)
    Returns whether \a hint is set in the flags \a values, or, when \a values is an object,
    in its \c displayHint property (false for an object without one). \c KeepVisible
    overrides \c AlwaysHide: with both set, the test for \c AlwaysHide is false.
*/
