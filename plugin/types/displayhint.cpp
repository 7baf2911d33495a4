/*
 * Tests single hint bits; the object overload converts the property to an integer and passes it
 * on.
 */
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
