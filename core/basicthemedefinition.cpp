/*
 * Supplies the default palette and fonts of the basic theme, and tells a theme file which item to
 * restyle. The constructor fills in each value before QML assigns any property, so a theme file
 * needs to list just what it changes. BasicTheme reads the members when it applies the definition,
 * and passes itself to syncToQml() when one of its colours or fonts has changed.
 */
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
