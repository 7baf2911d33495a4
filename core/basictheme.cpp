#include "basictheme_p.h"

#include "basicthemedefinition.h"
#include "basicthemeinstance_p.h"
#include "platformtheme_p.h"
#include "platformthemeevents.h"
#include "themelookup_p.h"

#include <QQmlEngine>

#include <array>
#include <iterator>

namespace Quillora
{

// The colours that depend on the colour set, in the order they are applied.
struct BasicTheme::SetColors {
    QColor BasicThemeDefinition::*text;
    QColor BasicThemeDefinition::*background;
    QColor BasicThemeDefinition::*alternateBackground;
    QColor BasicThemeDefinition::*hover;
    QColor BasicThemeDefinition::*focus;
};

namespace
{
using SetColors = BasicTheme::SetColors;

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

// The palette of the last record filled for each colour set and group, and what it was built
// from: every new theme of a tree without a theme above it fills a record of its own with the
// same colours, and QPalette's implicit sharing lets all those records hold one palette until
// one of them changes a colour. Per thread, as themes live in the thread of their item.
struct FilledPalette {
    QPalette base;
    std::array<QColor, PlatformThemeData::ColorSlotCount> colors;
    QPalette palette;
};
constexpr int cachedColorSets = int(std::size(setColors));
constexpr int cachedColorGroups = int(QPalette::NColorGroups);
thread_local FilledPalette filledPalettes[cachedColorSets][cachedColorGroups];

const QPalette &filledPalette(int set, const QPalette &base, const std::array<QColor, PlatformThemeData::ColorSlotCount> &colors)
{
    static thread_local FilledPalette spare;
    const int group = base.currentColorGroup();
    FilledPalette &entry
        = set >= 0 && set < cachedColorSets && group >= 0 && group < cachedColorGroups ? filledPalettes[set][group] : spare;
    if (!entry.base.isCopyOf(base) || entry.base.currentColorGroup() != base.currentColorGroup() || entry.colors != colors) {
        entry.base = base;
        entry.colors = colors;
        entry.palette = base;
        for (int i = 0; i < PlatformThemeData::ColorSlotCount; ++i) {
            PlatformThemeData::writePaletteColor(entry.palette, PlatformThemeData::ColorSlot(i), colors[i]);
        }
    }
    return entry.palette;
}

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
    if (fillNewRecord(set, *definition, colors)) {
        return;
    }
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

bool BasicTheme::fillNewRecord(int set, const BasicThemeDefinition &definition, const SetColors &colors)
{
    // A theme being made fills its new record before anything can hear of it: the record is
    // its own and shared by no other theme, the item does not yet answer with this theme (so
    // no sync), and its colours notification is already due. The events of the setters would
    // change nothing then, and the record takes everything in one step.
    PlatformThemePrivate *d = PlatformThemePrivate::get(this);
    if (!d->ownsData || !d->colorsNotification || (d->customColors && !d->customColors->isEmpty()) || existingTheme(parent()) == this) {
        return false;
    }
    using Slot = PlatformThemeData;
    std::array<QColor, PlatformThemeData::ColorSlotCount> values;
    values[Slot::TextColor] = adjustForGroup(definition.*colors.text);
    values[Slot::BackgroundColor] = adjustForGroup(definition.*colors.background);
    values[Slot::AlternateBackgroundColor] = adjustForGroup(definition.*colors.alternateBackground);
    values[Slot::HoverColor] = adjustForGroup(definition.*colors.hover);
    values[Slot::FocusColor] = adjustForGroup(definition.*colors.focus);
    values[Slot::DisabledTextColor] = adjustForGroup(definition.disabledTextColor);
    values[Slot::HighlightColor] = adjustForGroup(definition.highlightColor);
    values[Slot::HighlightedTextColor] = adjustForGroup(definition.highlightedTextColor);
    values[Slot::ActiveTextColor] = adjustForGroup(definition.activeTextColor);
    values[Slot::ActiveBackgroundColor] = adjustForGroup(definition.activeBackgroundColor);
    values[Slot::LinkColor] = adjustForGroup(definition.linkColor);
    values[Slot::LinkBackgroundColor] = adjustForGroup(definition.linkBackgroundColor);
    values[Slot::VisitedLinkColor] = adjustForGroup(definition.visitedLinkColor);
    values[Slot::VisitedLinkBackgroundColor] = adjustForGroup(definition.visitedLinkBackgroundColor);
    values[Slot::NegativeTextColor] = adjustForGroup(definition.negativeTextColor);
    values[Slot::NegativeBackgroundColor] = adjustForGroup(definition.negativeBackgroundColor);
    values[Slot::NeutralTextColor] = adjustForGroup(definition.neutralTextColor);
    values[Slot::NeutralBackgroundColor] = adjustForGroup(definition.neutralBackgroundColor);
    values[Slot::PositiveTextColor] = adjustForGroup(definition.positiveTextColor);
    values[Slot::PositiveBackgroundColor] = adjustForGroup(definition.positiveBackgroundColor);
    PlatformThemeData &record = *d->data;
    return record.fillUnwritten(this, values, filledPalette(set, record.palette(), values), definition.defaultFont, definition.smallFont);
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
