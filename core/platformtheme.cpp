#include "platformtheme.h"

#include "basictheme_p.h"
#include "loggingcategory_p.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"
#include "quillorapluginfactory.h"
#include "themelists_p.h"
#include "themelookup_p.h"
#include "themeupdatequeue_p.h"

#include <QCoreApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace Quillora
{

using namespace PlatformThemeEvents;

// A descendant refresh in progress: when it was asked for, and whether every theme it has
// reached so far resolved silently, with nothing below it that might not.
struct PlatformTheme::RefreshSweep {
    PlatformTheme *theme; // the refreshing theme; null once it is destroyed
    ThemeUpdateQueue::Tick askedAt;
    bool silent = true;
    // Resolves so far that sent events, and so ran other code, which may delete any object.
    int callOuts = 0;
};

// One object of the walk down the QObject tree, and the one above it.
struct PlatformTheme::RefreshStep {
    QObject *object;
    const QObjectList *children; // the copy the walk goes through
    const RefreshStep *outer;
};

namespace
{
// Whether @p now is still the list that @p copy was taken from: changing a shared list
// detaches it from its copies.
bool unchanged(const QObjectList &now, const QObjectList &copy)
{
    return now.constBegin() == copy.constBegin();
}
} // namespace

// The per-theme state. Colours are read far more often than written, so the getters touch
// only the shared record unless this theme has custom colours of its own.
class PlatformTheme::Private
{
public:
    Private()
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
            theme->scheduleColorsNotification();
            return;
        }
        if (it != customColors->end() && *it == color && !ownsData) {
            return;
        }
        customColors->insert(slot, color);
        if (data) {
            data->setColor(theme, slot, color);
        }
        theme->scheduleColorsNotification();
    }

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
};

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, &PlatformTheme::resolveForWindow);
        connect(item, &QQuickItem::parentChanged, this, &PlatformTheme::resolveForParent);
    }
    resolveThemeData();
    d->constructing = false;
}

PlatformTheme::~PlatformTheme()
{
    // Updates still due are dropped with the theme.
    ThemeUpdateQueue::cancel(&d->colorsNotification);
    ThemeUpdateQueue::cancel(&d->descendantRefresh);
    if (d->runningRefresh) {
        d->runningRefresh->theme = nullptr;
    }
    if (d->data) {
        d->data->removeSharingTheme(this);
    }
    // Events sent by other code may have put the theme into another record's list as well.
    SharingThemeList::leave(&d->sharingNode);
}

SharingThemeList::Node *ThemeListNodes::sharing(PlatformTheme *theme)
{
    return &theme->d->sharingNode;
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return d->data ? ColorSet(d->data->colorSet()) : Window;
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    if (colorSet < View || colorSet > ColorSetCount) {
        qCWarning(QuilloraLog) << "Invalid value" << int(colorSet) << "for Theme.colorSet ignored.";
        return;
    }
    d->colorSet = colorSet;
    if (d->ownsData) {
        d->data->setColorSet(this, colorSet);
    }
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->data ? ColorGroup(d->data->colorGroup()) : Normal;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    // The palette has three colour groups; any other value would index past them.
    if (int(colorGroup) < 0 || int(colorGroup) >= int(QPalette::NColorGroups)) {
        qCWarning(QuilloraLog) << "Invalid value" << int(colorGroup) << "for Theme.colorGroup ignored.";
        return;
    }
    d->colorGroup = colorGroup;
    if (d->ownsData) {
        d->data->setColorGroup(this, colorGroup);
    }
}

bool PlatformTheme::inherit() const
{
    return d->inherit;
}

void PlatformTheme::setInherit(bool inherit)
{
    if (d->inherit == inherit) {
        return;
    }
    d->inherit = inherit;
    resolveThemeData();
    Q_EMIT inheritChanged(inherit);
}

QColor PlatformTheme::textColor() const
{
    return d->color(PlatformThemeData::TextColor);
}

void PlatformTheme::setTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::TextColor, color);
}

void PlatformTheme::setCustomTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::TextColor, color);
}

QColor PlatformTheme::disabledTextColor() const
{
    return d->color(PlatformThemeData::DisabledTextColor);
}

void PlatformTheme::setDisabledTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::DisabledTextColor, color);
}

void PlatformTheme::setCustomDisabledTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::DisabledTextColor, color);
}

QColor PlatformTheme::highlightedTextColor() const
{
    return d->color(PlatformThemeData::HighlightedTextColor);
}

void PlatformTheme::setHighlightedTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::HighlightedTextColor, color);
}

void PlatformTheme::setCustomHighlightedTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::HighlightedTextColor, color);
}

QColor PlatformTheme::activeTextColor() const
{
    return d->color(PlatformThemeData::ActiveTextColor);
}

void PlatformTheme::setActiveTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::ActiveTextColor, color);
}

void PlatformTheme::setCustomActiveTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::ActiveTextColor, color);
}

QColor PlatformTheme::linkColor() const
{
    return d->color(PlatformThemeData::LinkColor);
}

void PlatformTheme::setLinkColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::LinkColor, color);
}

void PlatformTheme::setCustomLinkColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::LinkColor, color);
}

QColor PlatformTheme::visitedLinkColor() const
{
    return d->color(PlatformThemeData::VisitedLinkColor);
}

void PlatformTheme::setVisitedLinkColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::VisitedLinkColor, color);
}

void PlatformTheme::setCustomVisitedLinkColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::VisitedLinkColor, color);
}

QColor PlatformTheme::negativeTextColor() const
{
    return d->color(PlatformThemeData::NegativeTextColor);
}

void PlatformTheme::setNegativeTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::NegativeTextColor, color);
}

void PlatformTheme::setCustomNegativeTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::NegativeTextColor, color);
}

QColor PlatformTheme::neutralTextColor() const
{
    return d->color(PlatformThemeData::NeutralTextColor);
}

void PlatformTheme::setNeutralTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::NeutralTextColor, color);
}

void PlatformTheme::setCustomNeutralTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::NeutralTextColor, color);
}

QColor PlatformTheme::positiveTextColor() const
{
    return d->color(PlatformThemeData::PositiveTextColor);
}

void PlatformTheme::setPositiveTextColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::PositiveTextColor, color);
}

void PlatformTheme::setCustomPositiveTextColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::PositiveTextColor, color);
}

QColor PlatformTheme::backgroundColor() const
{
    return d->color(PlatformThemeData::BackgroundColor);
}

void PlatformTheme::setBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::BackgroundColor, color);
}

void PlatformTheme::setCustomBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::BackgroundColor, color);
}

QColor PlatformTheme::alternateBackgroundColor() const
{
    return d->color(PlatformThemeData::AlternateBackgroundColor);
}

void PlatformTheme::setAlternateBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::AlternateBackgroundColor, color);
}

void PlatformTheme::setCustomAlternateBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::AlternateBackgroundColor, color);
}

QColor PlatformTheme::highlightColor() const
{
    return d->color(PlatformThemeData::HighlightColor);
}

void PlatformTheme::setHighlightColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::HighlightColor, color);
}

void PlatformTheme::setCustomHighlightColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::HighlightColor, color);
}

QColor PlatformTheme::activeBackgroundColor() const
{
    return d->color(PlatformThemeData::ActiveBackgroundColor);
}

void PlatformTheme::setActiveBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::ActiveBackgroundColor, color);
}

void PlatformTheme::setCustomActiveBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::ActiveBackgroundColor, color);
}

QColor PlatformTheme::linkBackgroundColor() const
{
    return d->color(PlatformThemeData::LinkBackgroundColor);
}

void PlatformTheme::setLinkBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::LinkBackgroundColor, color);
}

void PlatformTheme::setCustomLinkBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::LinkBackgroundColor, color);
}

QColor PlatformTheme::visitedLinkBackgroundColor() const
{
    return d->color(PlatformThemeData::VisitedLinkBackgroundColor);
}

void PlatformTheme::setVisitedLinkBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::VisitedLinkBackgroundColor, color);
}

void PlatformTheme::setCustomVisitedLinkBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::VisitedLinkBackgroundColor, color);
}

QColor PlatformTheme::negativeBackgroundColor() const
{
    return d->color(PlatformThemeData::NegativeBackgroundColor);
}

void PlatformTheme::setNegativeBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::NegativeBackgroundColor, color);
}

void PlatformTheme::setCustomNegativeBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::NegativeBackgroundColor, color);
}

QColor PlatformTheme::neutralBackgroundColor() const
{
    return d->color(PlatformThemeData::NeutralBackgroundColor);
}

void PlatformTheme::setNeutralBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::NeutralBackgroundColor, color);
}

void PlatformTheme::setCustomNeutralBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::NeutralBackgroundColor, color);
}

QColor PlatformTheme::positiveBackgroundColor() const
{
    return d->color(PlatformThemeData::PositiveBackgroundColor);
}

void PlatformTheme::setPositiveBackgroundColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::PositiveBackgroundColor, color);
}

void PlatformTheme::setCustomPositiveBackgroundColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::PositiveBackgroundColor, color);
}

QColor PlatformTheme::focusColor() const
{
    return d->color(PlatformThemeData::FocusColor);
}

void PlatformTheme::setFocusColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::FocusColor, color);
}

void PlatformTheme::setCustomFocusColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::FocusColor, color);
}

QColor PlatformTheme::hoverColor() const
{
    return d->color(PlatformThemeData::HoverColor);
}

void PlatformTheme::setHoverColor(const QColor &color)
{
    d->setThemeColor(this, PlatformThemeData::HoverColor, color);
}

void PlatformTheme::setCustomHoverColor(const QColor &color)
{
    d->setCustomColor(this, PlatformThemeData::HoverColor, color);
}

QFont PlatformTheme::defaultFont() const
{
    return d->data ? d->data->defaultFont() : QFont();
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    if (d->data) {
        d->data->setDefaultFont(this, font);
    }
}

QFont PlatformTheme::smallFont() const
{
    return d->data ? d->data->smallFont() : QFont();
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    if (d->data) {
        d->data->setSmallFont(this, font);
    }
}

QPalette PlatformTheme::palette() const
{
    if (!d->data) {
        return QPalette();
    }
    QPalette palette = d->data->palette();
    if (d->customColors) {
        for (auto it = d->customColors->cbegin(); it != d->customColors->cend(); ++it) {
            PlatformThemeData::writePaletteColor(palette, it.key(), it.value());
        }
    }
    return palette;
}

void PlatformTheme::setPalette(const QPalette &palette)
{
    Q_UNUSED(palette)
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->supportsIconColoring;
}

void PlatformTheme::setSupportsIconColoring(bool support)
{
    d->supportsIconColoring = support;
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    Q_UNUSED(customColor)
    return QIcon::fromTheme(name);
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    if (QuilloraPluginFactory *factory = QuilloraPluginFactory::findPlugin()) {
        if (PlatformTheme *theme = factory->makePlatformTheme(object)) {
            return theme;
        }
    }
    return new BasicTheme(object);
}

bool PlatformTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == ColorChangedEvent::type) {
        scheduleColorsNotification();
        return true;
    }
    if (type == DataChangedEvent::type) {
        auto changed = static_cast<DataChangedEvent *>(event);
        if (changed->origin != this) {
            return false;
        }
        if (changed->before) {
            changed->before->removeSharingTheme(this);
        }
        if (changed->after) {
            const std::shared_ptr<PlatformThemeData> &after = changed->after;
            after->addSharingTheme(this);
            Q_EMIT colorSetChanged(ColorSet(after->colorSet()));
            Q_EMIT colorGroupChanged(ColorGroup(after->colorGroup()));
            Q_EMIT defaultFontChanged(after->defaultFont());
            Q_EMIT smallFontChanged(after->smallFont());
            // A new theme that takes an ancestor's record shows the colours that its first
            // reader will read anyway: telling it again would only re-evaluate every colour
            // binding of the item. A record of its own starts out different, and says so.
            if (!d->constructing || changed->before || d->ownsData) {
                scheduleColorsNotification();
            }
        }
        return true;
    }
    if (type == ColorSetChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorSetChanged(ColorSet(d->data->colorSet()));
        }
        return true;
    }
    if (type == ColorGroupChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorGroupChanged(ColorGroup(d->data->colorGroup()));
        }
        return true;
    }
    if (type == FontChangedEvent::type) {
        if (d->data) {
            Q_EMIT defaultFontChanged(d->data->defaultFont());
            Q_EMIT smallFontChanged(d->data->smallFont());
        }
        return true;
    }
    return QObject::event(event);
}

void PlatformTheme::resolveThemeData()
{
    resolve(nullptr);
}

void PlatformTheme::resolveForParent()
{
    // A destroyed item takes its children out of the item tree one by one: a theme that goes
    // with it has nothing left to show, and neither have the themes below it.
    if (goesWithDestroyedItem(parent())) {
        return;
    }
    resolve(nullptr);
}

void PlatformTheme::resolveForWindow()
{
    // A window change moves no item: a theme that owns its record and does not inherit would
    // only confirm what it has, and what its descendants inherit stays as it is.
    if ((!d->inherit && d->ownsData) || goesWithDestroyedItem(parent())) {
        return;
    }
    resolve(nullptr);
}

void PlatformTheme::resolve(RefreshSweep *sweep)
{
    // The search comes first, although the descendant refresh is asked for first: it runs no
    // code but ours, so the refresh still goes into the queue before anything that the
    // events below lead to.
    if (d->inherit) {
        // Ancestors are found along the item tree; themes that only share a record are
        // skipped, the nearest owner is the source.
        for (ThemeCandidates candidates(parent()); QObject *candidate = candidates.current(); candidates.next()) {
            PlatformTheme *theme = existingTheme(candidate);
            if (!theme || !theme->d->ownsData) {
                continue;
            }
            if (d->data == theme->d->data) {
                // Nothing changes, and nothing is said. A descendant refresh asked for before
                // this theme's own last refresh would only repeat it below here, where every
                // theme resolved silently then: that happens while QML creates a tree from
                // the leaves up, once per level of depth for every theme.
                if (!sweep || d->lastRefresh < sweep->askedAt || !d->silentBelow) {
                    scheduleDescendantRefresh();
                }
                if (sweep) {
                    sweep->silent = sweep->silent && d->silentBelow && !d->descendantRefresh;
                }
                return;
            }
            scheduleDescendantRefresh();
            if (sweep) {
                sweep->silent = false;
                ++sweep->callOuts;
            }
            const std::shared_ptr<PlatformThemeData> before = std::exchange(d->data, theme->d->data);
            d->ownsData = false;
            DataChangedEvent event(this, before, d->data);
            QCoreApplication::sendEvent(this, &event);
            return;
        }
        // No owning ancestor: keep whatever record we had, even an orphaned one.
    }

    scheduleDescendantRefresh();
    // The theme confirms its record, if nothing else.
    if (sweep) {
        sweep->silent = false;
        ++sweep->callOuts;
    }

    const std::shared_ptr<PlatformThemeData> before = d->data;
    if (!d->inherit && !d->ownsData) {
        d->data.reset();
    }

    if (!d->data) {
        d->data = std::make_shared<PlatformThemeData>(this);
        d->ownsData = true;
        d->data->setColorSet(this, d->colorSet);
        d->data->setColorGroup(this, d->colorGroup);
    }

    // Only an owner's custom colours go into the record.
    if (d->customColors && d->ownsData) {
        for (auto it = d->customColors->cbegin(); it != d->customColors->cend(); ++it) {
            d->data->setColor(this, it.key(), it.value());
        }
    }

    DataChangedEvent event(this, before, d->data);
    QCoreApplication::sendEvent(this, &event);
}

bool PlatformTheme::ownsThemeData() const
{
    return d->ownsData;
}

void PlatformTheme::refreshDescendantThemes(QObject *object, RefreshSweep &sweep, const RefreshStep *outer)
{
    if (!object) {
        return;
    }
    // A copy: resolving may create, reparent or delete objects. Once a resolve has run other
    // code, nothing here is taken on trust: the walk stops where its objects are gone, and
    // children are touched only while they still are children.
    const QObjectList children = object->children();
    const RefreshStep step{object, &children, outer};
    const int callOuts = sweep.callOuts;
    for (QObject *child : children) {
        if (sweep.callOuts != callOuts) {
            if (!walkIntact(sweep, &step)) {
                return;
            }
            const QObjectList &now = object->children();
            if (!unchanged(now, children) && !now.contains(child)) {
                continue;
            }
        }
        if (PlatformTheme *theme = existingTheme(child)) {
            // That theme refreshes its own subtree from its own queued call.
            theme->resolve(&sweep);
        } else {
            refreshDescendantThemes(child, sweep, &step);
        }
    }
}

// Whether every object the walk went down through is still in its place, the refreshing
// theme's own object included.
bool PlatformTheme::walkIntact(const RefreshSweep &sweep, const RefreshStep *step)
{
    if (!step->outer) {
        return sweep.theme && sweep.theme->parent() == step->object;
    }
    if (!walkIntact(sweep, step->outer)) {
        return false;
    }
    const QObjectList &siblings = step->outer->object->children();
    return unchanged(siblings, *step->outer->children) || siblings.contains(step->object);
}

void PlatformTheme::scheduleDescendantRefresh()
{
    if (d->descendantRefresh) {
        return;
    }
    if (ThemeUpdateQueue *queue = ThemeUpdateQueue::forCurrentThread()) {
        queue->schedule(this, runDescendantRefresh, &d->descendantRefresh);
    }
}

void PlatformTheme::runDescendantRefresh(PlatformTheme *theme, ThemeUpdateQueue::Tick askedAt)
{
    RefreshSweep sweep{theme, askedAt};
    RefreshSweep *outer = std::exchange(theme->d->runningRefresh, &sweep);
    if (ThemeUpdateQueue *queue = ThemeUpdateQueue::forCurrentThread()) {
        theme->d->lastRefresh = queue->tick();
    }
    refreshDescendantThemes(theme->parent(), sweep);
    // Resolving the descendants may have destroyed the theme.
    if (sweep.theme) {
        theme->d->silentBelow = sweep.silent;
        theme->d->runningRefresh = outer;
    }
}

void PlatformTheme::scheduleColorsNotification()
{
    if (d->colorsNotification) {
        return;
    }
    if (ThemeUpdateQueue *queue = ThemeUpdateQueue::forCurrentThread()) {
        queue->schedule(this, runColorsNotification, &d->colorsNotification);
    }
}

void PlatformTheme::runColorsNotification(PlatformTheme *theme, ThemeUpdateQueue::Tick)
{
    if (theme->d->data) {
        Q_EMIT theme->paletteChanged(theme->d->data->palette());
    }
    Q_EMIT theme->colorsChanged();
}

} // namespace Quillora
