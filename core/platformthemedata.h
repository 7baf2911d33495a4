#ifndef QUILLORA_PLATFORMTHEMEDATA_H
#define QUILLORA_PLATFORMTHEMEDATA_H

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QVector>

#include <array>
#include <memory>

#include <Quillora/platformtheme.h>
#include <Quillora/quillora_export.h>

namespace Quillora
{

/**
 * The colour record of a subtree of themes: created by one owning theme and shared, through
 * `std::shared_ptr`, by every theme that inherits from it. Only the owner can change it; each
 * change is sent as an event to every sharing theme. Once the owner is gone the record can
 * no longer change, but lives on while themes still hold it.
 */
class QUILLORA_EXPORT PlatformThemeData : public QObject
{
    Q_OBJECT

public:
    /// Index of a colour slot, in the order of the theme's colour properties.
    enum ColorSlot {
        TextColor = 0,
        DisabledTextColor,
        HighlightedTextColor,
        ActiveTextColor,
        LinkColor,
        VisitedLinkColor,
        NegativeTextColor,
        NeutralTextColor,
        PositiveTextColor,
        BackgroundColor,
        AlternateBackgroundColor,
        HighlightColor,
        ActiveBackgroundColor,
        LinkBackgroundColor,
        VisitedLinkBackgroundColor,
        NegativeBackgroundColor,
        NeutralBackgroundColor,
        PositiveBackgroundColor,
        FocusColor,
        HoverColor,
        ColorSlotCount,
    };

    explicit PlatformThemeData(PlatformTheme *owner);
    ~PlatformThemeData() override;

    /// The theme that created the record; null once it is destroyed.
    PlatformTheme *ownerTheme() const
    {
        return m_ownerTheme.data();
    }

    int colorSet() const
    {
        return m_colorSet;
    }
    int colorGroup() const
    {
        return m_colorGroup;
    }
    const QColor &color(ColorSlot slot) const
    {
        return m_colors[slot];
    }
    const QFont &defaultFont() const
    {
        return m_defaultFont;
    }
    const QFont &smallFont() const
    {
        return m_smallFont;
    }
    /// Built from the colour slots; its current colour group is the record's colour group.
    const QPalette &palette() const
    {
        return m_palette;
    }
    /// The themes that use the record, owner included, in the order they took it.
    QVector<PlatformTheme *> sharingThemes() const;

    // Changes made on behalf of @p sender; ignored unless the sender owns the record.
    void setColorSet(PlatformTheme *sender, int colorSet);
    void setColorGroup(PlatformTheme *sender, int colorGroup);
    void setColor(PlatformTheme *sender, ColorSlot slot, const QColor &color);
    void setDefaultFont(PlatformTheme *sender, const QFont &font);
    void setSmallFont(PlatformTheme *sender, const QFont &font);

    /// Appends @p theme; a theme already in the list moves to its end.
    void addSharingTheme(PlatformTheme *theme);
    void removeSharingTheme(PlatformTheme *theme);

    /// Writes @p color into the palette roles that the slot stands for, in every colour group.
    static void writePaletteColor(QPalette &palette, ColorSlot slot, const QColor &color);

private:
    friend class BasicTheme;

    template<typename Event, typename T>
    void announce(PlatformTheme *origin, const T &before, const T &after);

    /**
     * Fills a record that nothing has been written to with every colour slot, the palette
     * built from them and both fonts, in one step and without a word: what the setters would
     * have announced is for the sharing themes, and @p sender, which must be the only one,
     * has nothing to hear yet. @p palette must be the record's palette with @p colors
     * written into it. Returns false, changing nothing, when the record cannot be filled so.
     */
    bool fillUnwritten(PlatformTheme *sender, const std::array<QColor, ColorSlotCount> &colors, const QPalette &palette,
                       const QFont &defaultFont, const QFont &smallFont);

    QPointer<PlatformTheme> m_ownerTheme;
    int m_colorSet = PlatformTheme::Window;
    int m_colorGroup = PlatformTheme::Normal;
    std::array<QColor, ColorSlotCount> m_colors;
    QFont m_defaultFont;
    QFont m_smallFont;
    QPalette m_palette;

    class Private;
    const std::unique_ptr<Private> d;
};

} // namespace Quillora

#endif
