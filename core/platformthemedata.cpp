#include "platformthemedata.h"

#include "platformthemeevents.h"
#include "themelists_p.h"

#include <QCoreApplication>

namespace Quillora
{

class PlatformThemeData::Private
{
public:
    // A subtree's record is shared by every theme in it, and teardown removes them one by one.
    SharingThemeList sharingThemes{&ThemeListNodes::sharing};
    bool paletteFromSlots = false;
    // Whether a colour or a font has been written since the record was made.
    bool written = false;
};

PlatformThemeData::PlatformThemeData(PlatformTheme *owner)
    : m_ownerTheme(owner)
    , d(std::make_unique<Private>())
{
}

PlatformThemeData::~PlatformThemeData() = default;

template<typename Event, typename T>
void PlatformThemeData::announce(PlatformTheme *origin, const T &before, const T &after)
{
    // One event on the stack serves all receivers: sendEvent() returns after delivery and does not
    // take ownership.
    Event event(origin, before, after);
    // Receivers may leave the record while they handle the event: they are skipped from then on.
    d->sharingThemes.forEach([&event](PlatformTheme *theme) {
        QCoreApplication::sendEvent(theme, &event);
    });
}

void PlatformThemeData::setColorSet(PlatformTheme *sender, int colorSet)
{
    if (sender != m_ownerTheme || colorSet == m_colorSet) {
        return;
    }
    const int before = m_colorSet;
    m_colorSet = colorSet;
    announce<PlatformThemeEvents::ColorSetChangedEvent>(sender, PlatformTheme::ColorSet(before), PlatformTheme::ColorSet(colorSet));
}

void PlatformThemeData::setColorGroup(PlatformTheme *sender, int colorGroup)
{
    if (sender != m_ownerTheme || colorGroup == m_colorGroup) {
        return;
    }
    const int before = m_colorGroup;
    m_colorGroup = colorGroup;
    // Must precede the event, so that receivers reading the palette get the new current group.
    m_palette.setCurrentColorGroup(QPalette::ColorGroup(colorGroup));
    announce<PlatformThemeEvents::ColorGroupChangedEvent>(sender, PlatformTheme::ColorGroup(before), PlatformTheme::ColorGroup(colorGroup));
}

void PlatformThemeData::setColor(PlatformTheme *sender, ColorSlot slot, const QColor &color)
{
    if (sender != m_ownerTheme || m_colors[slot] == color) {
        return;
    }
    const QColor before = m_colors[slot];
    m_colors[slot] = color;
    d->written = true;
    // The palette is a function of all slots. Once it has been written from all of them,
    // rewriting the changed slot's roles gives the same palette for far less work.
    if (d->paletteFromSlots) {
        writePaletteColor(m_palette, slot, color);
    } else {
        for (int i = 0; i < ColorSlotCount; ++i) {
            writePaletteColor(m_palette, ColorSlot(i), m_colors[i]);
        }
        d->paletteFromSlots = true;
    }
    announce<PlatformThemeEvents::ColorChangedEvent>(sender, before, color);
}

void PlatformThemeData::setDefaultFont(PlatformTheme *sender, const QFont &font)
{
    if (sender != m_ownerTheme || font == m_defaultFont) {
        return;
    }
    const QFont before = m_defaultFont;
    m_defaultFont = font;
    d->written = true;
    announce<PlatformThemeEvents::FontChangedEvent>(sender, before, font);
}

void PlatformThemeData::setSmallFont(PlatformTheme *sender, const QFont &font)
{
    if (sender != m_ownerTheme || font == m_smallFont) {
        return;
    }
    const QFont before = m_smallFont;
    m_smallFont = font;
    d->written = true;
    announce<PlatformThemeEvents::FontChangedEvent>(sender, before, font);
}

bool PlatformThemeData::fillUnwritten(PlatformTheme *sender, const std::array<QColor, ColorSlotCount> &colors, const QPalette &palette,
                                      const QFont &defaultFont, const QFont &smallFont)
{
    if (sender != m_ownerTheme || d->written || palette.currentColorGroup() != m_palette.currentColorGroup()) {
        return false;
    }
    int sharers = 0;
    bool onlySender = true;
    d->sharingThemes.forEach([&](PlatformTheme *theme) {
        ++sharers;
        onlySender = onlySender && theme == sender;
    });
    if (sharers != 1 || !onlySender) {
        return false;
    }
    // The setters would end in the same state: each slot written where it differs, and the
    // palette written from all slots on the first colour that does.
    bool anyColor = false;
    for (int i = 0; i < ColorSlotCount; ++i) {
        if (colors[i] != m_colors[i]) {
            m_colors[i] = colors[i];
            anyColor = true;
        }
    }
    if (anyColor) {
        m_palette = palette;
        d->paletteFromSlots = true;
        d->written = true;
    }
    if (defaultFont != m_defaultFont) {
        m_defaultFont = defaultFont;
        d->written = true;
    }
    if (smallFont != m_smallFont) {
        m_smallFont = smallFont;
        d->written = true;
    }
    return true;
}

QVector<PlatformTheme *> PlatformThemeData::sharingThemes() const
{
    return d->sharingThemes.toVector();
}

void PlatformThemeData::addSharingTheme(PlatformTheme *theme)
{
    // Removing first keeps a repeated call from entering the theme twice; for a new theme it has
    // nothing to remove.
    d->sharingThemes.remove(theme);
    d->sharingThemes.append(theme);
}

void PlatformThemeData::removeSharingTheme(PlatformTheme *theme)
{
    d->sharingThemes.remove(theme);
}

void PlatformThemeData::writePaletteColor(QPalette &palette, ColorSlot slot, const QColor &color)
{
    const auto write = [&palette, &color](QPalette::ColorRole role) {
        // Writing all groups keeps the colours the same when setColorGroup() switches the current
        // one.
        palette.setBrush(QPalette::All, role, color);
    };
    switch (slot) {
    case TextColor:
        write(QPalette::Text);
        write(QPalette::WindowText);
        write(QPalette::ButtonText);
        break;
    case HighlightedTextColor:
        write(QPalette::HighlightedText);
        break;
    case LinkColor:
        write(QPalette::Link);
        break;
    case VisitedLinkColor:
        write(QPalette::LinkVisited);
        break;
    case BackgroundColor:
        write(QPalette::Window);
        write(QPalette::Base);
        write(QPalette::Button);
        break;
    case AlternateBackgroundColor:
        write(QPalette::AlternateBase);
        break;
    case HighlightColor:
        write(QPalette::Highlight);
        break;
    // A change to HoverColor, for example, leaves the palette as it was, yet setColor() still
    // announces it.
    default:
        // The other slots have no palette role.
        break;
    }
}

} // namespace Quillora

/*!
    \class Quillora::PlatformThemeData
    \inmodule QN5Quillora2
    \inheaderfile Quillora/platformthemedata.h
    \brief The colour record that a subtree of themes shares.

    Created by one owning PlatformTheme and shared by every theme that inherits from it.
    Only the owner can change it; each change is sent as an event to every sharing theme.
*/

/*!
    \enum Quillora::PlatformThemeData::ColorSlot

    The colours of a record, in the order of PlatformTheme's colour properties; each names
    the property of the same name.

    \value TextColor PlatformTheme::textColor
    \value DisabledTextColor PlatformTheme::disabledTextColor
    \value HighlightedTextColor PlatformTheme::highlightedTextColor
    \value ActiveTextColor PlatformTheme::activeTextColor
    \value LinkColor PlatformTheme::linkColor
    \value VisitedLinkColor PlatformTheme::visitedLinkColor
    \value NegativeTextColor PlatformTheme::negativeTextColor
    \value NeutralTextColor PlatformTheme::neutralTextColor
    \value PositiveTextColor PlatformTheme::positiveTextColor
    \value BackgroundColor PlatformTheme::backgroundColor
    \value AlternateBackgroundColor PlatformTheme::alternateBackgroundColor
    \value HighlightColor PlatformTheme::highlightColor
    \value ActiveBackgroundColor PlatformTheme::activeBackgroundColor
    \value LinkBackgroundColor PlatformTheme::linkBackgroundColor
    \value VisitedLinkBackgroundColor PlatformTheme::visitedLinkBackgroundColor
    \value NegativeBackgroundColor PlatformTheme::negativeBackgroundColor
    \value NeutralBackgroundColor PlatformTheme::neutralBackgroundColor
    \value PositiveBackgroundColor PlatformTheme::positiveBackgroundColor
    \value FocusColor PlatformTheme::focusColor
    \value HoverColor PlatformTheme::hoverColor
    \value ColorSlotCount the number of slots, not a slot itself.
*/

/*!
    \fn Quillora::PlatformThemeData::PlatformThemeData(Quillora::PlatformTheme *owner)

    Constructs a record owned by \a owner, the only theme whose changes it accepts. It starts
    with the colour set Window, the colour group Normal, invalid colours, default fonts and a
    default palette, and with no sharing theme; the owner adds itself with addSharingTheme().
*/

/*!
    \fn Quillora::PlatformThemeData::~PlatformThemeData()

    Destroys the record, once the last theme that holds it has let it go.
*/

/*!
    \fn Quillora::PlatformTheme *Quillora::PlatformThemeData::ownerTheme() const

    Returns the theme that created the record and alone can change it; null once that theme
    is destroyed, after which the record does not change any more.
*/

/*!
    \fn int Quillora::PlatformThemeData::colorSet() const

    Returns the record's colour set, a PlatformTheme::ColorSet value: Window until the owner
    sets another.
*/

/*!
    \fn int Quillora::PlatformThemeData::colorGroup() const

    Returns the record's colour group, a PlatformTheme::ColorGroup value: Normal until the
    owner sets another.
*/

/*!
    \fn const QColor &Quillora::PlatformThemeData::color(Quillora::PlatformThemeData::ColorSlot slot) const

    Returns the record's colour of \a slot, which must be a slot below ColorSlotCount: an
    invalid colour until the owner sets it.
*/

/*!
    \fn const QFont &Quillora::PlatformThemeData::defaultFont() const

    Returns the record's default font: a default QFont until the owner sets it.
*/

/*!
    \fn const QFont &Quillora::PlatformThemeData::smallFont() const

    Returns the record's small font: a default QFont until the owner sets it.
*/

/*!
    \fn const QPalette &Quillora::PlatformThemeData::palette() const

    Returns the palette built from the record's colours with writePaletteColor(), in every
    colour group; its current colour group is the record's colour group. A default palette
    until the owner sets a first colour.
*/

/*!
    \fn QVector<Quillora::PlatformTheme *> Quillora::PlatformThemeData::sharingThemes() const

    Returns the themes that use the record, the owner included, in the order in which they
    took it.
*/

/*!
    \fn void Quillora::PlatformThemeData::setColorSet(Quillora::PlatformTheme *sender, int colorSet)

    Sets the record's colour set to \a colorSet on behalf of \a sender. Nothing happens unless
    \a sender owns the record and the value changes; then a
    PlatformThemeEvents::ColorSetChangedEvent is sent at once to every sharing theme, in
    order.
*/

/*!
    \fn void Quillora::PlatformThemeData::setColorGroup(Quillora::PlatformTheme *sender, int colorGroup)

    Sets the record's colour group to \a colorGroup on behalf of \a sender, and makes it the
    palette's current colour group. Nothing happens unless \a sender owns the record and the
    value changes; then a PlatformThemeEvents::ColorGroupChangedEvent is sent at once to
    every sharing theme, in order.
*/

/*!
    \fn void Quillora::PlatformThemeData::setColor(PlatformTheme *sender, ColorSlot slot, const QColor &color)

    Sets the colour of \a slot to \a color on behalf of \a sender, and writes it into the
    palette. Nothing happens unless \a sender owns the record and the colour changes; then a
    PlatformThemeEvents::ColorChangedEvent is sent at once to every sharing theme, in order.
*/

/*!
    \fn void Quillora::PlatformThemeData::setDefaultFont(Quillora::PlatformTheme *sender, const QFont &font)

    Sets the record's default font to \a font on behalf of \a sender. Nothing happens unless
    \a sender owns the record and the font changes; then a
    PlatformThemeEvents::FontChangedEvent is sent at once to every sharing theme, in order.
*/

/*!
    \fn void Quillora::PlatformThemeData::setSmallFont(Quillora::PlatformTheme *sender, const QFont &font)

    Sets the record's small font to \a font on behalf of \a sender. Nothing happens unless
    \a sender owns the record and the font changes; then a
    PlatformThemeEvents::FontChangedEvent is sent at once to every sharing theme, in order.
*/

/*!
    \fn void Quillora::PlatformThemeData::addSharingTheme(Quillora::PlatformTheme *theme)

    Appends \a theme to the themes that share the record and receive its change events. A
    theme already in the list moves to its end.
*/

/*!
    \fn void Quillora::PlatformThemeData::removeSharingTheme(Quillora::PlatformTheme *theme)

    Removes \a theme from the themes that share the record; it receives no more of its
    events, even from a change being announced right now. Removing a theme that is not in the
    list does nothing.
*/

/*!
    \fn void Quillora::PlatformThemeData::writePaletteColor(QPalette &palette, ColorSlot slot, const QColor &color)

    Writes \a color into the roles of \a palette that \a slot stands for, in every colour
    group: TextColor into Text, WindowText and ButtonText; BackgroundColor into Window, Base
    and Button; HighlightedTextColor into HighlightedText; HighlightColor into Highlight;
    AlternateBackgroundColor into AlternateBase; LinkColor into Link; VisitedLinkColor into
    LinkVisited. The other slots have no role, and leave \a palette unchanged.
*/
