#include "basictheme_p.h"

#include "basicthemedefinition.h"
#include "basicthemeinstance_p.h"
#include "platformtheme_p.h"
#include "platformthemeevents.h"

#include <QQmlEngine>

#include <iterator>

namespace Quillora
{

namespace
{
// The colours that depend on the colour set, in the order they are applied.
struct SetColors {
    QColor BasicThemeDefinition::*text;
    QColor BasicThemeDefinition::*background;
    QColor BasicThemeDefinition::*alternateBackground;
    QColor BasicThemeDefinition::*hover;
    QColor BasicThemeDefinition::*focus;
};

using D = BasicThemeDefinition;

const SetColors windowColors = {&D::textColor, &D::backgroundColor, &D::alternateBackgroundColor, &D::hoverColor, &D::focusColor};

// Indexed by colour set; Window and Header (and anything unknown) use the window colours.
const SetColors setColors[] = {
    {&D::viewTextColor, &D::viewBackgroundColor, &D::viewAlternateBackgroundColor, &D::viewHoverColor, &D::viewFocusColor},
    windowColors,
    {&D::buttonTextColor, &D::buttonBackgroundColor, &D::buttonAlternateBackgroundColor, &D::buttonHoverColor, &D::buttonFocusColor},
    {&D::selectionTextColor, &D::selectionBackgroundColor, &D::selectionAlternateBackgroundColor, &D::selectionHoverColor,
     &D::selectionFocusColor},
    {&D::tooltipTextColor, &D::tooltipBackgroundColor, &D::tooltipAlternateBackgroundColor, &D::tooltipHoverColor, &D::tooltipFocusColor},
    {&D::complementaryTextColor, &D::complementaryBackgroundColor, &D::complementaryAlternateBackgroundColor, &D::complementaryHoverColor,
     &D::complementaryFocusColor},
    windowColors,
};

BasicThemeDefinition *definitionOf(const BasicTheme *theme)
{
    BasicThemeInstance *instance = BasicThemeInstance::instance();
    return instance ? instance->definitionFor(qmlEngine(theme->parent())) : nullptr;
}
} // namespace

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
{
    if (BasicThemeInstance *instance = BasicThemeInstance::instance()) {
        instance->addTheme(this);
    }
    applyDefinition();
}

BasicTheme::~BasicTheme()
{
    if (BasicThemeInstance *instance = BasicThemeInstance::instance()) {
        instance->removeTheme(this);
    }
}

void BasicTheme::applyDefinition()
{
    BasicThemeInstance *instance = BasicThemeInstance::instance();
    // Every theme of a subtree re-applies when its record changes, but only the owner's
    // writes reach the record; for the others each setter below would be ignored. The
    // definition is fetched all the same until it is loaded: the first request loads it.
    if (!instance || (!PlatformThemePrivate::get(this)->ownsData && instance->hasLoadedDefinition())) {
        return;
    }
    const BasicThemeDefinition *definition = instance->definitionFor(qmlEngine(parent()));
    if (!definition || !PlatformThemePrivate::get(this)->ownsData) {
        return;
    }

    const int set = colorSet();
    const SetColors &colors = set >= 0 && set < int(std::size(setColors)) ? setColors[set] : windowColors;
    setTextColor(adjustForGroup(definition->*colors.text));
    setBackgroundColor(adjustForGroup(definition->*colors.background));
    setAlternateBackgroundColor(adjustForGroup(definition->*colors.alternateBackground));
    setHoverColor(adjustForGroup(definition->*colors.hover));
    setFocusColor(adjustForGroup(definition->*colors.focus));

    setDisabledTextColor(adjustForGroup(definition->disabledTextColor));
    setHighlightColor(adjustForGroup(definition->highlightColor));
    setHighlightedTextColor(adjustForGroup(definition->highlightedTextColor));
    setActiveTextColor(adjustForGroup(definition->activeTextColor));
    setActiveBackgroundColor(adjustForGroup(definition->activeBackgroundColor));
    setLinkColor(adjustForGroup(definition->linkColor));
    setLinkBackgroundColor(adjustForGroup(definition->linkBackgroundColor));
    setVisitedLinkColor(adjustForGroup(definition->visitedLinkColor));
    setVisitedLinkBackgroundColor(adjustForGroup(definition->visitedLinkBackgroundColor));
    setNegativeTextColor(adjustForGroup(definition->negativeTextColor));
    setNegativeBackgroundColor(adjustForGroup(definition->negativeBackgroundColor));
    setNeutralTextColor(adjustForGroup(definition->neutralTextColor));
    setNeutralBackgroundColor(adjustForGroup(definition->neutralBackgroundColor));
    setPositiveTextColor(adjustForGroup(definition->positiveTextColor));
    setPositiveBackgroundColor(adjustForGroup(definition->positiveBackgroundColor));

    setDefaultFont(definition->defaultFont);
    setSmallFont(definition->smallFont);
}

QColor BasicTheme::adjustForGroup(const QColor &color) const
{
    // Disabled and inactive colours are paler versions, always opaque. Kept as RGB so that
    // they compare equal to the same colour written any other way.
    switch (colorGroup()) {
    case Disabled:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF() * 0.8).toRgb();
    case Inactive:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF()).toRgb();
    default:
        return color;
    }
}

bool BasicTheme::event(QEvent *event)
{
    using namespace PlatformThemeEvents;
    const QEvent::Type type = event->type();
    if (type == DataChangedEvent::type || type == ColorSetChangedEvent::type || type == ColorGroupChangedEvent::type) {
        applyDefinition();
    } else if (type == ColorChangedEvent::type || type == FontChangedEvent::type) {
        if (BasicThemeDefinition *definition = definitionOf(this)) {
            definition->syncToQml(this);
        }
    }
    return PlatformTheme::event(event);
}

} // namespace Quillora
