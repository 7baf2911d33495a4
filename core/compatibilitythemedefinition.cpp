/*
 * Adapts an old theme file's root object to the BasicThemeDefinition interface, in both
 * directions. The constructor connects the object's colour signals to syncFromQml(), which copies
 * the listed colours into the inherited members and emits changed(), and with that the basic
 * themes apply them. When a theme changes, syncToQml() calls the file's own functions with the
 * item and the new values. The object is reached by name through the meta-object system, so a file
 * may lack any of these properties, signals or functions.
 */
#include "compatibilitythemedefinition_p.h"

#include "platformtheme.h"

#include <QMetaMethod>
#include <QVariant>

namespace Quillora
{

namespace
{
// Ties a property of the file to the member that receives it. The notifier is written as a bare
// normalised signature, without the SIGNAL() macro, because indexOfSignal() compares it as plain
// text.
struct ColorProperty {
    const char *name;
    const char *notifier;
    QColor BasicThemeDefinition::*member;
};

// The colours that old theme files provide, with the signals that announce them.
const ColorProperty colorProperties[] = {
    {"textColor", "textColorChanged()", &BasicThemeDefinition::textColor},
    {"disabledTextColor", "disabledTextColorChanged()", &BasicThemeDefinition::disabledTextColor},
    {"highlightColor", "highlightColorChanged()", &BasicThemeDefinition::highlightColor},
    {"highlightedTextColor", "highlightedTextColorChanged()", &BasicThemeDefinition::highlightedTextColor},
    {"backgroundColor", "backgroundColorChanged()", &BasicThemeDefinition::backgroundColor},
    {"alternateBackgroundColor", "alternateBackgroundColorChanged()", &BasicThemeDefinition::alternateBackgroundColor},
    {"linkColor", "linkColorChanged()", &BasicThemeDefinition::linkColor},
    {"visitedLinkColor", "visitedLinkColorChanged()", &BasicThemeDefinition::visitedLinkColor},
    {"buttonTextColor", "buttonTextColorChanged()", &BasicThemeDefinition::buttonTextColor},
    {"buttonBackgroundColor", "buttonBackgroundColorChanged()", &BasicThemeDefinition::buttonBackgroundColor},
    {"buttonAlternateBackgroundColor", "buttonAlternateBackgroundColorChanged()", &BasicThemeDefinition::buttonAlternateBackgroundColor},
    {"buttonHoverColor", "buttonHoverColorChanged()", &BasicThemeDefinition::buttonHoverColor},
    {"buttonFocusColor", "buttonFocusColorChanged()", &BasicThemeDefinition::buttonFocusColor},
    {"viewTextColor", "viewTextColorChanged()", &BasicThemeDefinition::viewTextColor},
    {"viewBackgroundColor", "viewBackgroundColorChanged()", &BasicThemeDefinition::viewBackgroundColor},
    {"viewAlternateBackgroundColor", "viewAlternateBackgroundColorChanged()", &BasicThemeDefinition::viewAlternateBackgroundColor},
    {"viewHoverColor", "viewHoverColorChanged()", &BasicThemeDefinition::viewHoverColor},
    {"viewFocusColor", "viewFocusColorChanged()", &BasicThemeDefinition::viewFocusColor},
    {"complementaryTextColor", "complementaryTextColorChanged()", &BasicThemeDefinition::complementaryTextColor},
    {"complementaryBackgroundColor", "complementaryBackgroundColorChanged()", &BasicThemeDefinition::complementaryBackgroundColor},
    {"complementaryAlternateBackgroundColor", "complementaryAlternateBackgroundColorChanged()",
     &BasicThemeDefinition::complementaryAlternateBackgroundColor},
    {"complementaryHoverColor", "complementaryHoverColorChanged()", &BasicThemeDefinition::complementaryHoverColor},
    {"complementaryFocusColor", "complementaryFocusColorChanged()", &BasicThemeDefinition::complementaryFocusColor},
};

// Calls a two-argument function of the theme file if it has one. QML functions with untyped
// parameters appear as taking QVariants, so "__propagateTextColor" is looked up as
// "__propagateTextColor(QVariant,QVariant)".
void propagate(QObject *source, const char *method, QObject *item, const QVariant &value)
{
    // A file without the function simply does not take part; asking first keeps the
    // meta-object system from warning about it.
    const QByteArray signature = QByteArray(method) + "(QVariant,QVariant)";
    if (source->metaObject()->indexOfMethod(signature.constData()) < 0) {
        return;
    }
    // Unlike the lookup, the call takes the bare name; the argument types come from Q_ARG and must
    // match the signature checked above.
    QMetaObject::invokeMethod(source, method, Qt::AutoConnection, Q_ARG(QVariant, QVariant::fromValue(item)), Q_ARG(QVariant, value));
}
} // namespace

CompatibilityThemeDefinition::CompatibilityThemeDefinition(QObject *object, QObject *parent)
    : BasicThemeDefinition(parent)
    , sourceObject(object)
{
    if (!object) {
        return;
    }
    // The defaults stay until the file announces a change: its values are not read here.
    const QMetaObject *metaObject = object->metaObject();
    // The signals are known only at run time, so the connection is made between two QMetaMethods,
    // and the slot has to be looked up the same way.
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("syncFromQml()"));
    for (const ColorProperty &property : colorProperties) {
        const int index = metaObject->indexOfSignal(property.notifier);
        // A colour without a change signal gets no connection, but its value is still read when
        // another colour announces a change.
        if (index >= 0) {
            connect(object, metaObject->method(index), this, slot);
        }
    }
}

// The wrapped object has no other owner: the definition is the only thing that still refers to
// it, so it goes with the definition instead of leaking at exit.
CompatibilityThemeDefinition::~CompatibilityThemeDefinition()
{
    // The pointer is null if the object was deleted elsewhere, and deleting null does nothing.
    delete sourceObject.data();
}

// One slot serves all the signals, so a change of a single colour reads every listed colour again.
void CompatibilityThemeDefinition::syncFromQml()
{
    if (!sourceObject) {
        return;
    }
    for (const ColorProperty &property : colorProperties) {
        QVariant value = sourceObject->property(property.name);
        // Old files may declare a colour as a string or a var: the text "#ff0000" is converted to
        // red here. A missing property or a value that cannot be converted ends as an invalid
        // QColor.
        if (value.userType() != QMetaType::QColor && !value.convert(QMetaType::QColor)) {
            value = QVariant();
        }
        this->*property.member = value.value<QColor>();
    }
    // Direct member writes are silent, so this one signal stands for the whole batch: the themes
    // are applied once, after all members are updated, and not once per colour.
    Q_EMIT changed();
}

void CompatibilityThemeDefinition::syncToQml(PlatformTheme *object)
{
    // The sync signal goes out first, then the file's functions are called. The base class copes
    // with a null object, so the check can follow.
    BasicThemeDefinition::syncToQml(object);
    if (!sourceObject || !object) {
        return;
    }
    QObject *item = object->parent();
    // Passed as a plain number, so the file receives an int and not an enum type.
    propagate(sourceObject, "__propagateColorSet", item, int(object->colorSet()));
    propagate(sourceObject, "__propagateTextColor", item, object->textColor());
    propagate(sourceObject, "__propagateBackgroundColor", item, object->backgroundColor());
    propagate(sourceObject, "__propagatePrimaryColor", item, object->highlightColor());
    // The theme has no separate accent colour, so primary and accent are both the highlight
    // colour.
    propagate(sourceObject, "__propagateAccentColor", item, object->highlightColor());
}

} // namespace Quillora
