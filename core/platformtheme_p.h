#ifndef QUILLORA_PLATFORMTHEME_P_H
#define QUILLORA_PLATFORMTHEME_P_H

#include "platformtheme.h"
#include "platformthemedata.h"
#include "themelists_p.h"
#include "themeupdatequeue_p.h"

#include <QMap>

#include <memory>

namespace Quillora
{

// A descendant refresh in progress: when it was asked for, and whether every theme it has
// reached so far resolved silently, with nothing below it that might not.
struct RefreshSweep {
    PlatformTheme *theme; // the refreshing theme; null once it is destroyed
    ThemeUpdateQueue::Tick askedAt;
    bool silent = true;
    // Resolves so far that sent events, and so ran other code, which may delete any object.
    int callOuts = 0;
};

// One object of the walk down the QObject tree, and the one above it.
struct RefreshStep {
    QObject *object;
    const QObjectList *children; // the copy the walk goes through
    const RefreshStep *outer;
};

// The per-theme state. Colours are read far more often than written, so the getters touch
// only the shared record unless this theme has custom colours of its own.
class PlatformThemePrivate
{
public:
    static PlatformThemePrivate *get(PlatformTheme *theme)
    {
        return theme->d.get();
    }
    static const PlatformThemePrivate *get(const PlatformTheme *theme)
    {
        return theme->d.get();
    }

    PlatformThemePrivate()
        : inherit(true)
        , supportsIconColoring(false)
        , ownsData(false)
        , silentBelow(false)
        , constructing(true)
        , colorSet(PlatformTheme::Window)
        , colorGroup(PlatformTheme::Normal)
    {
    }

    QColor color(PlatformThemeData::ColorSlot slot) const
    {
        if (!data) {
            return QColor();
        }
        // The owner's custom colours are already written into the record.
        if (customColors && !ownsData) {
            const auto it = customColors->constFind(slot);
            if (it != customColors->constEnd()) {
                return *it;
            }
        }
        return data->color(slot);
    }

    void setThemeColor(PlatformTheme *theme, PlatformThemeData::ColorSlot slot, const QColor &color)
    {
        // A custom colour always wins over the theme implementation.
        if (customColors && customColors->contains(slot)) {
            return;
        }
        if (data) {
            data->setColor(theme, slot, color);
        }
    }

    void setCustomColor(PlatformTheme *theme, PlatformThemeData::ColorSlot slot, const QColor &color)
    {
        if (!customColors) {
            customColors = std::make_unique<QMap<PlatformThemeData::ColorSlot, QColor>>();
        }
        const auto it = customColors->find(slot);
        if (!color.isValid()) {
            if (it == customColors->end()) {
                return;
            }
            customColors->erase(it);
            // The slot stays transparent until the theme implementation sets it again.
            if (data) {
                data->setColor(theme, slot, Qt::transparent);
            }
            scheduleColorsNotification(theme);
            return;
        }
        if (it != customColors->end() && *it == color && !ownsData) {
            return;
        }
        customColors->insert(slot, color);
        if (data) {
            data->setColor(theme, slot, color);
        }
        scheduleColorsNotification(theme);
    }

    // How the theme finds its record, and how record changes spread down the tree
    // (themeresolution.cpp).

    /// Resolves @p theme's record; @p sweep is the descendant refresh that asks for it, if any.
    static void resolve(PlatformTheme *theme, RefreshSweep *sweep);
    // The same for the item's parent and window changes, skipping what cannot change.
    static void resolveForParent(PlatformTheme *theme);
    static void resolveForWindow(PlatformTheme *theme);
    static void scheduleDescendantRefresh(PlatformTheme *theme);
    static void scheduleColorsNotification(PlatformTheme *theme);

    std::shared_ptr<PlatformThemeData> data;
    // This theme's place in the list of the themes that share `data`.
    SharingThemeList::Node sharingNode;
    std::unique_ptr<QMap<PlatformThemeData::ColorSlot, QColor>> customColors;
    // The posted events of the queued updates: set while an update is pending, they are the
    // pending flags of the colours notification and the descendant refresh.
    ThemeUpdateQueue::Entry *colorsNotification = nullptr;
    ThemeUpdateQueue::Entry *descendantRefresh = nullptr;
    // When this theme's last descendant refresh started; the one running, if any.
    ThemeUpdateQueue::Tick lastRefresh = 0;
    RefreshSweep *runningRefresh = nullptr;
    bool inherit : 1;
    bool supportsIconColoring : 1;
    // Whether `data` is the record this theme created: the record's owner pointer says the
    // same, but searches read this for every theme they pass, which is one load fewer.
    bool ownsData : 1;
    // Whether every theme that the last descendant refresh reached resolved without a sound,
    // and so did the subtrees below them (see resolve()).
    bool silentBelow : 1;
    // Set until the constructor returns: nothing can have read a colour of the theme yet.
    bool constructing : 1;
    // The requested set and group; the reported ones are those of the record.
    uint colorSet : 4;
    uint colorGroup : 4;

private:
    static void refreshDescendantThemes(QObject *object, RefreshSweep &sweep, const RefreshStep *outer = nullptr);
    static bool walkIntact(const RefreshSweep &sweep, const RefreshStep *step);
    // The queued updates themselves.
    static void runDescendantRefresh(PlatformTheme *theme, ThemeUpdateQueue::Tick askedAt);
    static void runColorsNotification(PlatformTheme *theme, ThemeUpdateQueue::Tick);
};

} // namespace Quillora

#endif
