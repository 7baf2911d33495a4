#include "platformtheme.h"
#include "platformtheme_p.h"

#include "basictheme_p.h"
#include "loggingcategory_p.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"
#include "quillorapluginfactory.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace Quillora
{

using namespace PlatformThemeEvents;

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>())
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, [this] {
            PlatformThemePrivate::resolveForWindow(this);
        });
        connect(item, &QQuickItem::parentChanged, this, [this] {
            PlatformThemePrivate::resolveForParent(this);
        });
    }
    PlatformThemePrivate::resolve(this, nullptr);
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
    return &PlatformThemePrivate::get(theme)->sharingNode;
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
    PlatformThemePrivate::resolve(this, nullptr);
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
        PlatformThemePrivate::scheduleColorsNotification(this);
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
                PlatformThemePrivate::scheduleColorsNotification(this);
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

} // namespace Quillora
