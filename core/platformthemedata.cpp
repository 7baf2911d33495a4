#include "platformthemedata.h"

#include "platformthemeevents.h"

#include <QCoreApplication>

namespace Quillora
{

PlatformThemeData::PlatformThemeData(PlatformTheme *owner)
    : m_ownerTheme(owner)
{
}

PlatformThemeData::~PlatformThemeData() = default;

template<typename Event, typename T>
void PlatformThemeData::announce(PlatformTheme *origin, const T &before, const T &after)
{
    Event event(origin, before, after);
    // By index: a receiver may leave the record while it handles the event.
    for (int i = 0; i < m_sharingThemes.size(); ++i) {
        QCoreApplication::sendEvent(m_sharingThemes.at(i), &event);
    }
}

void PlatformThemeData::setColorSet(PlatformTheme *sender, int colorSet)
{
    if (sender != m_ownerTheme || colorSet == m_colorSet) {
        return;
    }
    const int before = m_colorSet;
    m_colorSet = colorSet;
    announce<PlatformThemeEvents::ColorSetChangedEvent>(sender, PlatformTheme::ColorSet(before),
                                                        PlatformTheme::ColorSet(colorSet));
}

void PlatformThemeData::setColorGroup(PlatformTheme *sender, int colorGroup)
{
    if (sender != m_ownerTheme || colorGroup == m_colorGroup) {
        return;
    }
    const int before = m_colorGroup;
    m_colorGroup = colorGroup;
    m_palette.setCurrentColorGroup(QPalette::ColorGroup(colorGroup));
    announce<PlatformThemeEvents::ColorGroupChangedEvent>(sender, PlatformTheme::ColorGroup(before),
                                                          PlatformTheme::ColorGroup(colorGroup));
}

void PlatformThemeData::setColor(PlatformTheme *sender, ColorSlot slot, const QColor &color)
{
    if (sender != m_ownerTheme || m_colors[slot] == color) {
        return;
    }
    const QColor before = m_colors[slot];
    m_colors[slot] = color;
    for (int i = 0; i < ColorSlotCount; ++i) {
        writePaletteColor(m_palette, ColorSlot(i), m_colors[i]);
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
    announce<PlatformThemeEvents::FontChangedEvent>(sender, before, font);
}

void PlatformThemeData::setSmallFont(PlatformTheme *sender, const QFont &font)
{
    if (sender != m_ownerTheme || font == m_smallFont) {
        return;
    }
    const QFont before = m_smallFont;
    m_smallFont = font;
    announce<PlatformThemeEvents::FontChangedEvent>(sender, before, font);
}

void PlatformThemeData::addSharingTheme(PlatformTheme *theme)
{
    m_sharingThemes.append(theme);
}

void PlatformThemeData::removeSharingTheme(PlatformTheme *theme)
{
    m_sharingThemes.removeOne(theme);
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
