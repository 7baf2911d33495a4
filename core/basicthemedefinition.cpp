#include "basicthemedefinition.h"

#include "platformtheme.h"
#include "themelookup_p.h"

#include <QGuiApplication>
#include <QQuickItem>

namespace Quillora
{

namespace
{
QFont smallerFont(QFont font)
{
    // A font sized in pixels, or one too small to shrink, keeps its size.
    const qreal size = font.pointSizeF() - 2;
    // pointSizeF() is -1 for a font sized in pixels, so size becomes -3 and the font is returned
    // as it came. A 10 point font becomes 8, while a 2 point font gives 0 and stays at 2, since
    // setPointSizeF() needs a value above zero.
    if (size > 0) {
        font.setPointSizeF(size);
    }
    return font;
}
} // namespace

// Colour strings with eight digits start with the alpha: #9931363b is the text colour #31363b at
// 153/255, or 60 % opacity. Both fonts are copied from the application font at construction;
// nothing here follows a later change of it.
BasicThemeDefinition::BasicThemeDefinition(QObject *parent)
    : QObject(parent)
    , textColor(QStringLiteral("#31363b"))
    , disabledTextColor(QStringLiteral("#9931363b"))
    , highlightColor(QStringLiteral("#2196F3"))
    , highlightedTextColor(QStringLiteral("#eff0fa"))
    , backgroundColor(QStringLiteral("#eff0f1"))
    , alternateBackgroundColor(QStringLiteral("#bdc3c7"))
    , focusColor(QStringLiteral("#2196F3"))
    , hoverColor(QStringLiteral("#2196F3"))
    , activeTextColor(QStringLiteral("#0176D3"))
    , activeBackgroundColor(QStringLiteral("#0176D3"))
    , linkColor(QStringLiteral("#2196F3"))
    , linkBackgroundColor(QStringLiteral("#2196F3"))
    , visitedLinkColor(QStringLiteral("#2196F3"))
    , visitedLinkBackgroundColor(QStringLiteral("#2196F3"))
    , negativeTextColor(QStringLiteral("#DA4453"))
    , negativeBackgroundColor(QStringLiteral("#DA4453"))
    , neutralTextColor(QStringLiteral("#F67400"))
    , neutralBackgroundColor(QStringLiteral("#F67400"))
    , positiveTextColor(QStringLiteral("#27AE60"))
    , positiveBackgroundColor(QStringLiteral("#27AE60"))
    , buttonTextColor(QStringLiteral("#31363b"))
    , buttonBackgroundColor(QStringLiteral("#eff0f1"))
    , buttonAlternateBackgroundColor(QStringLiteral("#bdc3c7"))
    , buttonHoverColor(QStringLiteral("#2196F3"))
    , buttonFocusColor(QStringLiteral("#2196F3"))
    , viewTextColor(QStringLiteral("#31363b"))
    , viewBackgroundColor(QStringLiteral("#fcfcfc"))
    , viewAlternateBackgroundColor(QStringLiteral("#eff0f1"))
    , viewHoverColor(QStringLiteral("#2196F3"))
    , viewFocusColor(QStringLiteral("#2196F3"))
    , selectionTextColor(QStringLiteral("#eff0fa"))
    , selectionBackgroundColor(QStringLiteral("#2196F3"))
    , selectionAlternateBackgroundColor(QStringLiteral("#1d99f3"))
    , selectionHoverColor(QStringLiteral("#2196F3"))
    , selectionFocusColor(QStringLiteral("#2196F3"))
    , tooltipTextColor(QStringLiteral("#eff0f1"))
    , tooltipBackgroundColor(QStringLiteral("#31363b"))
    , tooltipAlternateBackgroundColor(QStringLiteral("#4d4d4d"))
    , tooltipHoverColor(QStringLiteral("#2196F3"))
    , tooltipFocusColor(QStringLiteral("#2196F3"))
    , complementaryTextColor(QStringLiteral("#eff0f1"))
    , complementaryBackgroundColor(QStringLiteral("#31363b"))
    , complementaryAlternateBackgroundColor(QStringLiteral("#3b4045"))
    , complementaryHoverColor(QStringLiteral("#2196F3"))
    , complementaryFocusColor(QStringLiteral("#2196F3"))
    , headerTextColor(QStringLiteral("#232629"))
    , headerBackgroundColor(QStringLiteral("#e3e5e7"))
    , headerAlternateBackgroundColor(QStringLiteral("#eff0f1"))
    , headerHoverColor(QStringLiteral("#2196F3"))
    , headerFocusColor(QStringLiteral("#93cee9"))
    , defaultFont(QGuiApplication::font())
    , smallFont(smallerFont(QGuiApplication::font()))
{
}

BasicThemeDefinition::~BasicThemeDefinition() = default;

void BasicThemeDefinition::syncToQml(PlatformTheme *object)
{
    // A null object gives a null item here, so it ends without a signal.
    auto item = qobject_cast<QQuickItem *>(object ? object->parent() : nullptr);
    // A theme can have an item as its parent without being the theme that existingTheme() finds
    // for it; such a theme must not restyle the item.
    if (item && existingTheme(item) == object) {
        Q_EMIT sync(item);
    }
}

} // namespace Quillora

/*!
    \qmltype BasicThemeDefinition
    \instantiates Quillora::BasicThemeDefinition
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-theme
    \since org.vesk.quillora 2.16
    \brief The colours and fonts of the basic theme, which applies when no style plug-in does.

    A style restyles the basic theme with a \c Theme.qml whose root is a BasicThemeDefinition.
    Its plain colour properties are those of the Window colour set; the prefixed ones
    (\c button..., \c view..., \c selection..., \c tooltip..., \c complementary...,
    \c header...) those of the other sets (see \l {Theme::colorSet}{Theme.colorSet}). Every
    write re-applies all basic themes, and \l sync lets the file style each item whose theme
    changed.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Q.BasicThemeDefinition {
        highlightColor: "#8e44ad"
        viewBackgroundColor: "#ffffff"
    }
    \endqml
*/

/*!
    \qmlproperty color BasicThemeDefinition::textColor
    The \l {Theme::textColor}{Theme.textColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#31363b" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::disabledTextColor
    The \l {Theme::disabledTextColor}{Theme.disabledTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#9931363b" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::highlightColor
    The \l {Theme::highlightColor}{Theme.highlightColor} of the Window colour set, and of
    the sets that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::highlightedTextColor
    The \l {Theme::highlightedTextColor}{Theme.highlightedTextColor} of the Window colour
    set, and of the sets that have no colour of their own for it: \c "#eff0fa" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::backgroundColor
    The \l {Theme::backgroundColor}{Theme.backgroundColor} of the Window colour set, and of
    the sets that have no colour of their own for it: \c "#eff0f1" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::alternateBackgroundColor
    The \l {Theme::alternateBackgroundColor}{Theme.alternateBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#bdc3c7" by
    default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::focusColor
    The \l {Theme::focusColor}{Theme.focusColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::hoverColor
    The \l {Theme::hoverColor}{Theme.hoverColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::activeTextColor
    The \l {Theme::activeTextColor}{Theme.activeTextColor} of the Window colour set, and of
    the sets that have no colour of their own for it: \c "#0176D3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::activeBackgroundColor
    The \l {Theme::activeBackgroundColor}{Theme.activeBackgroundColor} of the Window colour
    set, and of the sets that have no colour of their own for it: \c "#0176D3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::linkColor
    The \l {Theme::linkColor}{Theme.linkColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::linkBackgroundColor
    The \l {Theme::linkBackgroundColor}{Theme.linkBackgroundColor} of the Window colour set,
    and of the sets that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::visitedLinkColor
    The \l {Theme::visitedLinkColor}{Theme.visitedLinkColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::visitedLinkBackgroundColor
    The \l {Theme::visitedLinkBackgroundColor}{Theme.visitedLinkBackgroundColor} of the
    Window colour set, and of the sets that have no colour of their own for it: \c "#2196F3"
    by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::negativeTextColor
    The \l {Theme::negativeTextColor}{Theme.negativeTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#DA4453" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::negativeBackgroundColor
    The \l {Theme::negativeBackgroundColor}{Theme.negativeBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#DA4453" by
    default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::neutralTextColor
    The \l {Theme::neutralTextColor}{Theme.neutralTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#F67400" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::neutralBackgroundColor
    The \l {Theme::neutralBackgroundColor}{Theme.neutralBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#F67400" by
    default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::positiveTextColor
    The \l {Theme::positiveTextColor}{Theme.positiveTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#27AE60" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::positiveBackgroundColor
    The \l {Theme::positiveBackgroundColor}{Theme.positiveBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#27AE60" by
    default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::buttonTextColor
    The text of the Button colour set: \c "#31363b" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::buttonBackgroundColor
    The background of the Button colour set: \c "#eff0f1" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::buttonAlternateBackgroundColor
    The alternate background of the Button colour set: \c "#bdc3c7" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::buttonHoverColor
    The hover colour of the Button colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::buttonFocusColor
    The focus colour of the Button colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::viewTextColor
    The text of the View colour set: \c "#31363b" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::viewBackgroundColor
    The background of the View colour set: \c "#fcfcfc" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::viewAlternateBackgroundColor
    The alternate background of the View colour set: \c "#eff0f1" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::viewHoverColor
    The hover colour of the View colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::viewFocusColor
    The focus colour of the View colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::selectionTextColor
    The text of the Selection colour set: \c "#eff0fa" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::selectionBackgroundColor
    The background of the Selection colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::selectionAlternateBackgroundColor
    The alternate background of the Selection colour set: \c "#1d99f3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::selectionHoverColor
    The hover colour of the Selection colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::selectionFocusColor
    The focus colour of the Selection colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::tooltipTextColor
    The text of the Tooltip colour set: \c "#eff0f1" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::tooltipBackgroundColor
    The background of the Tooltip colour set: \c "#31363b" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::tooltipAlternateBackgroundColor
    The alternate background of the Tooltip colour set: \c "#4d4d4d" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::tooltipHoverColor
    The hover colour of the Tooltip colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::tooltipFocusColor
    The focus colour of the Tooltip colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::complementaryTextColor
    The text of the Complementary colour set: \c "#eff0f1" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::complementaryBackgroundColor
    The background of the Complementary colour set: \c "#31363b" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::complementaryAlternateBackgroundColor
    The alternate background of the Complementary colour set: \c "#3b4045" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::complementaryHoverColor
    The hover colour of the Complementary colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::complementaryFocusColor
    The focus colour of the Complementary colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::headerTextColor
    The text of the Header colour set: \c "#232629" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::headerBackgroundColor
    The background of the Header colour set: \c "#e3e5e7" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::headerAlternateBackgroundColor
    The alternate background of the Header colour set: \c "#eff0f1" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::headerHoverColor
    The hover colour of the Header colour set: \c "#2196F3" by default.
*/

/*!
    \qmlproperty color BasicThemeDefinition::headerFocusColor
    The focus colour of the Header colour set: \c "#93cee9" by default.
*/

/*!
    \qmlproperty font BasicThemeDefinition::defaultFont
    The font of ordinary text: the application font, by default.
*/

/*!
    \qmlproperty font BasicThemeDefinition::smallFont
    The font of captions and secondary text: the application font, smaller, by default.
*/

/*!
    \qmlsignal BasicThemeDefinition::changed()
    Emitted when any colour or font of the definition changes.
*/

/*!
    \qmlsignal BasicThemeDefinition::sync(Item object)
    Emitted for \a object when the colours of its attached theme change, so that the theme
    file can style it.
*/

/*!
    \class Quillora::BasicThemeDefinition
    \inmodule QN5Quillora2
    \inheaderfile Quillora/basicthemedefinition.h
    \brief The colours and fonts of the basic theme, used when no style plug-in supplies a theme.

    A style restyles the basic theme with a \c Theme.qml whose root is one of these. See \l
    [QML] BasicThemeDefinition.
*/

/*!
    \fn Quillora::BasicThemeDefinition::BasicThemeDefinition(QObject *parent)

    Constructs a definition with the given \a parent and the basic theme's own colours (listed
    on the \l [QML] BasicThemeDefinition page); the default font is the application font at
    construction, and the small font that font two points smaller (unchanged when it is sized
    in pixels or too small to shrink).

    The public members hold the values of the properties of the same names, which write them
    through the property system, so that changed() is emitted. Writing a member directly
    emits nothing: emit changed() yourself afterwards.
*/

/*!
    \fn Quillora::BasicThemeDefinition::~BasicThemeDefinition()

    Destroys the definition.
*/

/*!
    \fn void Quillora::BasicThemeDefinition::syncToQml(Quillora::PlatformTheme *object)

    Emits sync() for the item that \a object is the attached theme of. Nothing is emitted
    when \a object is null, its parent is not a QQuickItem, or it is not that item's attached
    theme. A basic theme calls it whenever a colour or font of its record changes.

    A subclass may override it to pass on more about the theme; it should call this
    implementation.
*/

/*!
    \fn void Quillora::BasicThemeDefinition::changed()

    Emitted when any colour or font of the definition is written through the property system
    with a new value. Every basic theme then takes its colours and fonts from the definition
    again.
*/

/*!
    \fn void Quillora::BasicThemeDefinition::sync(QQuickItem *object)

    Emitted, through syncToQml(), for \a object when a colour or font of its attached theme
    changes, so that the theme file can style the item.
*/

/*!
    \property Quillora::BasicThemeDefinition::textColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::textColor}{textColor}.

    The \l {Theme::textColor}{Theme.textColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#31363b" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::disabledTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::disabledTextColor}{disabledTextColor}.

    The \l {Theme::disabledTextColor}{Theme.disabledTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#9931363b" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::highlightColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::highlightColor}{highlightColor}.

    The \l {Theme::highlightColor}{Theme.highlightColor} of the Window colour set, and of
    the sets that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::highlightedTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::highlightedTextColor}{highlightedTextColor}.

    The \l {Theme::highlightedTextColor}{Theme.highlightedTextColor} of the Window colour
    set, and of the sets that have no colour of their own for it: \c "#eff0fa" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::backgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::backgroundColor}{backgroundColor}.

    The \l {Theme::backgroundColor}{Theme.backgroundColor} of the Window colour set, and of
    the sets that have no colour of their own for it: \c "#eff0f1" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::alternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::alternateBackgroundColor}{alternateBackgroundColor}.

    The \l {Theme::alternateBackgroundColor}{Theme.alternateBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#bdc3c7" by
    default.
*/

/*!
    \property Quillora::BasicThemeDefinition::focusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::focusColor}{focusColor}.

    The \l {Theme::focusColor}{Theme.focusColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::hoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::hoverColor}{hoverColor}.

    The \l {Theme::hoverColor}{Theme.hoverColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::activeTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::activeTextColor}{activeTextColor}.

    The \l {Theme::activeTextColor}{Theme.activeTextColor} of the Window colour set, and of
    the sets that have no colour of their own for it: \c "#0176D3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::activeBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::activeBackgroundColor}{activeBackgroundColor}.

    The \l {Theme::activeBackgroundColor}{Theme.activeBackgroundColor} of the Window colour
    set, and of the sets that have no colour of their own for it: \c "#0176D3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::linkColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::linkColor}{linkColor}.

    The \l {Theme::linkColor}{Theme.linkColor} of the Window colour set, and of the sets
    that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::linkBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::linkBackgroundColor}{linkBackgroundColor}.

    The \l {Theme::linkBackgroundColor}{Theme.linkBackgroundColor} of the Window colour set,
    and of the sets that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::visitedLinkColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::visitedLinkColor}{visitedLinkColor}.

    The \l {Theme::visitedLinkColor}{Theme.visitedLinkColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::visitedLinkBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::visitedLinkBackgroundColor}{visitedLinkBackgroundColor}.

    The \l {Theme::visitedLinkBackgroundColor}{Theme.visitedLinkBackgroundColor} of the
    Window colour set, and of the sets that have no colour of their own for it: \c "#2196F3"
    by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::negativeTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::negativeTextColor}{negativeTextColor}.

    The \l {Theme::negativeTextColor}{Theme.negativeTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#DA4453" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::negativeBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::negativeBackgroundColor}{negativeBackgroundColor}.

    The \l {Theme::negativeBackgroundColor}{Theme.negativeBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#DA4453" by
    default.
*/

/*!
    \property Quillora::BasicThemeDefinition::neutralTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::neutralTextColor}{neutralTextColor}.

    The \l {Theme::neutralTextColor}{Theme.neutralTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#F67400" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::neutralBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::neutralBackgroundColor}{neutralBackgroundColor}.

    The \l {Theme::neutralBackgroundColor}{Theme.neutralBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#F67400" by
    default.
*/

/*!
    \property Quillora::BasicThemeDefinition::positiveTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::positiveTextColor}{positiveTextColor}.

    The \l {Theme::positiveTextColor}{Theme.positiveTextColor} of the Window colour set, and
    of the sets that have no colour of their own for it: \c "#27AE60" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::positiveBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::positiveBackgroundColor}{positiveBackgroundColor}.

    The \l {Theme::positiveBackgroundColor}{Theme.positiveBackgroundColor} of the Window
    colour set, and of the sets that have no colour of their own for it: \c "#27AE60" by
    default.
*/

/*!
    \property Quillora::BasicThemeDefinition::buttonTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::buttonTextColor}{buttonTextColor}.

    The text of the Button colour set: \c "#31363b" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::buttonBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::buttonBackgroundColor}{buttonBackgroundColor}.

    The background of the Button colour set: \c "#eff0f1" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::buttonAlternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::buttonAlternateBackgroundColor}{buttonAlternateBackgroundColor}.

    The alternate background of the Button colour set: \c "#bdc3c7" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::buttonHoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::buttonHoverColor}{buttonHoverColor}.

    The hover colour of the Button colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::buttonFocusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::buttonFocusColor}{buttonFocusColor}.

    The focus colour of the Button colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::viewTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::viewTextColor}{viewTextColor}.

    The text of the View colour set: \c "#31363b" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::viewBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::viewBackgroundColor}{viewBackgroundColor}.

    The background of the View colour set: \c "#fcfcfc" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::viewAlternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::viewAlternateBackgroundColor}{viewAlternateBackgroundColor}.

    The alternate background of the View colour set: \c "#eff0f1" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::viewHoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::viewHoverColor}{viewHoverColor}.

    The hover colour of the View colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::viewFocusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::viewFocusColor}{viewFocusColor}.

    The focus colour of the View colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::selectionTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::selectionTextColor}{selectionTextColor}.

    The text of the Selection colour set: \c "#eff0fa" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::selectionBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::selectionBackgroundColor}{selectionBackgroundColor}.

    The background of the Selection colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::selectionAlternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::selectionAlternateBackgroundColor}{selectionAlternateBackgroundColor}.

    The alternate background of the Selection colour set: \c "#1d99f3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::selectionHoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::selectionHoverColor}{selectionHoverColor}.

    The hover colour of the Selection colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::selectionFocusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::selectionFocusColor}{selectionFocusColor}.

    The focus colour of the Selection colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::tooltipTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::tooltipTextColor}{tooltipTextColor}.

    The text of the Tooltip colour set: \c "#eff0f1" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::tooltipBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::tooltipBackgroundColor}{tooltipBackgroundColor}.

    The background of the Tooltip colour set: \c "#31363b" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::tooltipAlternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::tooltipAlternateBackgroundColor}{tooltipAlternateBackgroundColor}.

    The alternate background of the Tooltip colour set: \c "#4d4d4d" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::tooltipHoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::tooltipHoverColor}{tooltipHoverColor}.

    The hover colour of the Tooltip colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::tooltipFocusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::tooltipFocusColor}{tooltipFocusColor}.

    The focus colour of the Tooltip colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::complementaryTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::complementaryTextColor}{complementaryTextColor}.

    The text of the Complementary colour set: \c "#eff0f1" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::complementaryBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::complementaryBackgroundColor}{complementaryBackgroundColor}.

    The background of the Complementary colour set: \c "#31363b" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::complementaryAlternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::complementaryAlternateBackgroundColor}{complementaryAlternateBackgroundColor}.

    The alternate background of the Complementary colour set: \c "#3b4045" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::complementaryHoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::complementaryHoverColor}{complementaryHoverColor}.

    The hover colour of the Complementary colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::complementaryFocusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::complementaryFocusColor}{complementaryFocusColor}.

    The focus colour of the Complementary colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::headerTextColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::headerTextColor}{headerTextColor}.

    The text of the Header colour set: \c "#232629" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::headerBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::headerBackgroundColor}{headerBackgroundColor}.

    The background of the Header colour set: \c "#e3e5e7" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::headerAlternateBackgroundColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::headerAlternateBackgroundColor}{headerAlternateBackgroundColor}.

    The alternate background of the Header colour set: \c "#eff0f1" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::headerHoverColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::headerHoverColor}{headerHoverColor}.

    The hover colour of the Header colour set: \c "#2196F3" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::headerFocusColor
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::headerFocusColor}{headerFocusColor}.

    The focus colour of the Header colour set: \c "#93cee9" by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::defaultFont
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::defaultFont}{defaultFont}.

    The font of ordinary text: the application font, by default.
*/

/*!
    \property Quillora::BasicThemeDefinition::smallFont
    \brief the value of the QML property
    \l [QML] {BasicThemeDefinition::smallFont}{smallFont}.

    The font of captions and secondary text: the application font, smaller, by default.
*/
