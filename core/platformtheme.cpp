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

/*!
    \qmltype Theme
    \instantiates Quillora::PlatformTheme
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-theme
    \since org.vesk.quillora 2.2
    \brief The colours, fonts and palette of an item, inherited from its parents.

    Attached to any item or window as \c Theme. An item takes the colours of the nearest item
    above it that chooses a colour set (with \l inherit set to \c false), so a whole
    subtree is themed by one assignment, and follows the desktop's colour scheme as it changes.
    The colours depend on \l colorSet (what kind of surface the item is) and \l colorGroup
    (whether its window is active); the active style fills them in.

    Writing a colour sets a custom colour for this item and the items that inherit from it;
    assigning \c undefined resets it to the style's colour.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Rectangle {
        Q.Theme.colorSet: Q.Theme.View
        Q.Theme.inherit: false
        color: Q.Theme.backgroundColor

        Text {
            // Inherits the View colour set of the rectangle.
            text: qsTr("Inbox")
            color: Q.Theme.textColor
            font: Q.Theme.defaultFont
        }
    }
    \endqml

    Import 2.0 and 2.1 had a \c Theme singleton in its place, now deprecated.
*/

/*!
    \qmlattachedproperty enumeration Theme::colorSet
    The kind of surface the item is, which picks its colours:
    \value Theme.View         the background of lists, text fields and other content views
    \value Theme.Window       the background of windows and pages (the default)
    \value Theme.Button       push buttons and other buttons
    \value Theme.Selection    selected items
    \value Theme.Tooltip      tool tips
    \value Theme.Complementary surfaces in the opposite brightness, such as a dark drawer in a
           light application
    \value Theme.Header       headers and toolbars at the top of a window

    The set shows once the item stops inheriting (\l inherit \c false); while it inherits, the
    item shows the set of the nearest ancestor that does not.
*/

/*!
    \qmlattachedproperty enumeration Theme::colorGroup
    Which state's colours the item shows:
    \value Theme.Active   the colours of an active window (the default)
    \value Theme.Normal   the same as \c Theme.Active
    \value Theme.Inactive the colours of an inactive window
    \value Theme.Disabled the colours of disabled controls
    Items that inherit follow the group of the item they inherit from.
*/

/*!
    \qmlattachedproperty bool Theme::inherit
    Whether the item takes its colours from the nearest ancestor theme that does not inherit:
    \c true by default. Set it to \c false to give a subtree a \l colorSet of its own.
*/

/*!
    \qmlattachedproperty color Theme::textColor
    The colour of ordinary text. It changes with \l colorSet, \l colorGroup and the
    desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::disabledTextColor
    The colour of the text of disabled controls. It changes with \l colorSet, \l colorGroup
    and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::highlightedTextColor
    The colour of text over \l highlightColor, such as a selected row. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::activeTextColor
    The colour of text that shows something active or needing attention. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::linkColor
    The colour of links. It changes with \l colorSet, \l colorGroup and the desktop's colour
    scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::visitedLinkColor
    The colour of visited links. It changes with \l colorSet, \l colorGroup and the
    desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::negativeTextColor
    The colour of text that reports an error or a destructive choice. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::neutralTextColor
    The colour of text that warns. It changes with \l colorSet, \l colorGroup and the
    desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::positiveTextColor
    The colour of text that reports success. It changes with \l colorSet, \l colorGroup and
    the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::backgroundColor
    The background of the item's colour set: the window, a view, a button. It changes with
    \l colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::alternateBackgroundColor
    The background of every other row of a list, and of areas set apart from \l
    backgroundColor. It changes with \l colorSet, \l colorGroup and the desktop's colour
    scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::highlightColor
    The background of selected items and the accent colour of controls. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::activeBackgroundColor
    The background of something active, behind \l activeTextColor. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::linkBackgroundColor
    The background behind a link. It changes with \l colorSet, \l colorGroup and the
    desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::visitedLinkBackgroundColor
    The background behind a visited link. It changes with \l colorSet, \l colorGroup and the
    desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::negativeBackgroundColor
    The background of an error message, behind \l negativeTextColor. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::neutralBackgroundColor
    The background of a warning, behind \l neutralTextColor. It changes with \l colorSet, \l
    colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::positiveBackgroundColor
    The background of a success message, behind \l positiveTextColor. It changes with \l
    colorSet, \l colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::focusColor
    The colour of the frame that shows keyboard focus. It changes with \l colorSet, \l
    colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty color Theme::hoverColor
    The colour that shows the pointer is over an item. It changes with \l colorSet, \l
    colorGroup and the desktop's colour scheme;
    assigning a colour sets a custom one, \c undefined resets it.
*/

/*!
    \qmlattachedproperty font Theme::defaultFont
    \readonly
    The font of ordinary text: the application font unless the style chooses another.
*/

/*!
    \qmlattachedproperty font Theme::smallFont
    \readonly
    A smaller font, for captions and secondary text.
*/

/*!
    \qmlattachedproperty palette Theme::palette
    \readonly
    The colours as a \c palette, to assign to the \c palette property of Qt Quick Controls
    so that they draw in the theme's colours.
*/

/*!
    \qmlattachedsignal Theme::colorsChanged()
    Emitted once for any change of the item's colours, whether the style, the colour set, the
    colour group or a custom colour changed. Every colour property notifies through it.
*/

/*!
    \qmlattachedmethod icon Theme::iconFromTheme(string name, color customColor)
    Returns the icon called \a name from the icon theme, tinted with \a customColor when the
    style supports tinting and the colour is not transparent (the default).
*/

/*!
    \class Quillora::PlatformTheme
    \inmodule QN5Quillora2
    \inheaderfile Quillora/platformtheme.h
    \brief The colours, fonts and palette of one item, reached from QML as the attached \c Theme.

    The colours live in a shared record (PlatformThemeData) that belongs to the nearest
    theme up the item tree that owns one; every other theme on the way shares it read-only.
    Styles subclass this class through their style plug-in and fill the record with the
    theme-side setters; writes from QML go through the \c setCustom setters.
    See \l [QML] Theme.
*/

/*!
    \property Quillora::PlatformTheme::textColor
    \brief the colour of ordinary text.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setTextColor(const QColor &color)

    Sets textColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for textColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::disabledTextColor
    \brief the colour of the text of disabled controls.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setDisabledTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomDisabledTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setDisabledTextColor(const QColor &color)

    Sets disabledTextColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for disabledTextColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::highlightedTextColor
    \brief the colour of text over highlightColor, such as a selected row.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setHighlightedTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomHighlightedTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setHighlightedTextColor(const QColor &color)

    Sets highlightedTextColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for highlightedTextColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::activeTextColor
    \brief the colour of text that shows something active or needing attention.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setActiveTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomActiveTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setActiveTextColor(const QColor &color)

    Sets activeTextColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for activeTextColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::linkColor
    \brief the colour of links.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setLinkColor(); an invalid colour while the theme has no record.
    Writing it (setCustomLinkColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setLinkColor(const QColor &color)

    Sets linkColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for linkColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::visitedLinkColor
    \brief the colour of visited links.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setVisitedLinkColor(); an invalid colour while the theme has no record.
    Writing it (setCustomVisitedLinkColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setVisitedLinkColor(const QColor &color)

    Sets visitedLinkColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for visitedLinkColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::negativeTextColor
    \brief the colour of text that reports an error or a destructive choice.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setNegativeTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomNegativeTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setNegativeTextColor(const QColor &color)

    Sets negativeTextColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for negativeTextColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::neutralTextColor
    \brief the colour of text that warns.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setNeutralTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomNeutralTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setNeutralTextColor(const QColor &color)

    Sets neutralTextColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for neutralTextColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::positiveTextColor
    \brief the colour of text that reports success.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setPositiveTextColor(); an invalid colour while the theme has no record.
    Writing it (setCustomPositiveTextColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setPositiveTextColor(const QColor &color)

    Sets positiveTextColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for positiveTextColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::backgroundColor
    \brief the background of the colour set: the window, a view, a button.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setBackgroundColor(const QColor &color)

    Sets backgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for backgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::alternateBackgroundColor
    \brief the background of every other row of a list, and of areas set apart from backgroundColor.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setAlternateBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomAlternateBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setAlternateBackgroundColor(const QColor &color)

    Sets alternateBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for alternateBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::highlightColor
    \brief the background of selected items and the accent colour of controls.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setHighlightColor(); an invalid colour while the theme has no record.
    Writing it (setCustomHighlightColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setHighlightColor(const QColor &color)

    Sets highlightColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for highlightColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::activeBackgroundColor
    \brief the background of something active, behind activeTextColor.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setActiveBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomActiveBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setActiveBackgroundColor(const QColor &color)

    Sets activeBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for activeBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::linkBackgroundColor
    \brief the background behind a link.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setLinkBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomLinkBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setLinkBackgroundColor(const QColor &color)

    Sets linkBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for linkBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::visitedLinkBackgroundColor
    \brief the background behind a visited link.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setVisitedLinkBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomVisitedLinkBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setVisitedLinkBackgroundColor(const QColor &color)

    Sets visitedLinkBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for visitedLinkBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::negativeBackgroundColor
    \brief the background of an error message, behind negativeTextColor.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setNegativeBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomNegativeBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setNegativeBackgroundColor(const QColor &color)

    Sets negativeBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for negativeBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::neutralBackgroundColor
    \brief the background of a warning, behind neutralTextColor.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setNeutralBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomNeutralBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setNeutralBackgroundColor(const QColor &color)

    Sets neutralBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for neutralBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::positiveBackgroundColor
    \brief the background of a success message, behind positiveTextColor.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setPositiveBackgroundColor(); an invalid colour while the theme has no record.
    Writing it (setCustomPositiveBackgroundColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setPositiveBackgroundColor(const QColor &color)

    Sets positiveBackgroundColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for positiveBackgroundColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::focusColor
    \brief the colour of the frame that shows keyboard focus.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setFocusColor(); an invalid colour while the theme has no record.
    Writing it (setCustomFocusColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setFocusColor(const QColor &color)

    Sets focusColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for focusColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \property Quillora::PlatformTheme::hoverColor
    \brief the colour that shows the pointer is over an item.

    Reads this theme's custom colour if it set one, otherwise the shared record's colour,
    which the style fills with setHoverColor(); an invalid colour while the theme has no record.
    Writing it (setCustomHoverColor()) sets a custom colour, which wins over the style's: on a theme
    that owns its record it goes into the record, so that the themes inheriting from it show
    it too; on any other theme it shows through that theme only. Resetting it, or writing an
    invalid colour, removes the custom colour; on an owner the slot then reads transparent
    until the style sets it again. colorsChanged() follows once, queued, for any number of colour changes.
*/

/*!
    \fn void Quillora::PlatformTheme::setHoverColor(const QColor &color)

    Sets hoverColor to \a color in the shared record, for the style. It does nothing unless this
    theme owns its record, nor while the theme has a custom colour for hoverColor, which wins.
    Every theme that shares the record then emits colorsChanged().
*/

/*!
    \enum Quillora::PlatformTheme::ColorSet

    The kind of surface an item is, which picks its colours.

    \value View the background of lists, text fields and other content views.
    \value Window the background of windows and pages; the default.
    \value Button push buttons and other buttons.
    \value Selection selected items.
    \value Tooltip tool tips.
    \value Complementary surfaces in the opposite brightness, such as a dark drawer in a
           light application.
    \value Header headers and toolbars at the top of a window.
    \value ColorSetCount the number of colour sets, not a colour set itself.
*/

/*!
    \enum Quillora::PlatformTheme::ColorGroup

    Which state's colours an item shows; the values are those of QPalette::ColorGroup.

    \value Disabled the colours of disabled controls.
    \value Active the colours of an active window.
    \value Inactive the colours of an inactive window.
    \value Normal the same group as Active; the default.
    \value ColorGroupCount the number of colour groups, not a group itself.
*/

/*!
    \fn Quillora::PlatformTheme::PlatformTheme(QObject *parent)

    Constructs a theme attached to \a parent and finds its record: while inherit is true, the
    record of the nearest theme up the item tree that owns one, otherwise (or without such an
    ancestor) a new record of its own. When \a parent is a QQuickItem, the theme finds its
    record again whenever the item moves to another parent or window.

    Styles construct their subclass in QuilloraPluginFactory::makePlatformTheme().
*/

/*!
    \fn Quillora::PlatformTheme::~PlatformTheme()

    Destroys the theme. Its queued notifications are dropped, and it leaves the record it
    shares; themes that shared a record it owned keep it, unchanged from then on, until they
    find another.
*/

/*!
    \property Quillora::PlatformTheme::colorSet
    \brief the kind of surface the item is, which picks its colours.

    Reads the colour set of the shared record: while the theme inherits, that of the nearest
    owning ancestor; Window while the theme has no record. Writing it requests a colour set,
    which shows once the theme owns its record (inherit false); a value below View or above
    ColorSetCount is ignored with a warning. colorSetChanged() is emitted by every theme that
    shares the record when its colour set changes.
*/

/*!
    \property Quillora::PlatformTheme::colorGroup
    \brief which state's colours the item shows.

    Reads the colour group of the shared record; Normal while the theme has no record.
    Writing it requests a colour group, which shows once the theme owns its record; a value
    that is not one of the palette's three groups is ignored with a warning.
    colorGroupChanged() is emitted by every theme that shares the record when it changes.
*/

/*!
    \property Quillora::PlatformTheme::inherit
    \brief whether the theme shares the record of the nearest owning theme above it.

    True by default. Setting it to false gives the theme a record of its own, which its
    requested colorSet and colorGroup and its custom colours go into, and which the themes
    below it inherit; setting it back makes the theme share its ancestor's record again.
    inheritChanged() is emitted on every change.
*/

/*!
    \property Quillora::PlatformTheme::defaultFont
    \brief the font of ordinary text.

    The font of the shared record, which the style sets with setDefaultFont(); a default
    QFont while the theme has no record. defaultFontChanged() is emitted, with the new font,
    when the record's default or small font changes or the theme takes another record.
*/

/*!
    \fn void Quillora::PlatformTheme::setDefaultFont(const QFont &font)

    Sets the default font of the shared record to \a font, for the style. It does nothing
    unless this theme owns its record; every theme sharing the record then emits
    defaultFontChanged() and smallFontChanged().
*/

/*!
    \property Quillora::PlatformTheme::smallFont
    \brief a smaller font, for captions and secondary text.

    The small font of the shared record, which the style sets with setSmallFont(); a default
    QFont while the theme has no record. Its change is announced by defaultFontChanged() for
    QML, and by smallFontChanged() as well.
*/

/*!
    \fn void Quillora::PlatformTheme::setSmallFont(const QFont &font)

    Sets the small font of the shared record to \a font, for the style. It does nothing
    unless this theme owns its record; every theme sharing the record then emits
    defaultFontChanged() and smallFontChanged().
*/

/*!
    \fn void Quillora::PlatformTheme::smallFontChanged(const QFont &font)

    Emitted, with the current small \a font, whenever the record's fonts change and whenever
    the theme takes another record; defaultFontChanged() is emitted beside it.
*/

/*!
    \property Quillora::PlatformTheme::palette
    \brief the colours as a QPalette.

    The record's palette, built from its colours, with this theme's custom colours written in;
    its current colour group is the record's colour group. Slots without a palette role (the
    negative, neutral and positive colours, the active, focus and hover colours, the
    disabled text colour, the link backgrounds) are not in it. A default palette while the
    theme has no record. paletteChanged() is emitted with the record's palette just before
    each colorsChanged().
*/

/*!
    \fn void Quillora::PlatformTheme::setPalette(const QPalette &palette)

    Accepted for compatibility and ignored, whatever \a palette is: the palette always follows
    the colours.
*/

/*!
    \fn bool Quillora::PlatformTheme::supportsIconColoring() const

    Returns whether iconFromTheme() honours its colour: false unless the style said otherwise
    with setSupportsIconColoring().
*/

/*!
    \fn void Quillora::PlatformTheme::setSupportsIconColoring(bool support)

    Tells users of the theme whether iconFromTheme() tints icons: \a support true says it does.
    A style that overrides iconFromTheme() to tint calls this. Nothing is emitted.
*/

/*!
    \fn QIcon Quillora::PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)

    Returns the icon called \a name from the current icon theme (QIcon::fromTheme()).

    This implementation ignores \a customColor, which is Qt::transparent by default; a style
    that can tint icons overrides it to draw the icon in \a customColor when that is not
    transparent, and calls setSupportsIconColoring().
*/

/*!
    \fn Quillora::PlatformTheme *Quillora::PlatformTheme::qmlAttachedProperties(QObject *object)

    Creates the theme that QML attaches to \a object as \c Theme, with \a object as its parent:
    the one that the style plug-in's QuilloraPluginFactory::makePlatformTheme() makes, or, when
    there is no plug-in or it returns null, the module's basic theme.
*/

/*!
    \fn bool Quillora::PlatformTheme::event(QEvent *event)

    Handles the events through which the shared record announces its changes, and returns
    true for those: a colour change schedules colorsChanged(); a change of colour set, colour
    group or fonts emits colorSetChanged(), colorGroupChanged(), or defaultFontChanged() and
    smallFontChanged(); taking another record emits all of these. Any other \a event goes to
    QObject::event(). A subclass that overrides it must pass on the events it does not handle.
*/
