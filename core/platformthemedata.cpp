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
