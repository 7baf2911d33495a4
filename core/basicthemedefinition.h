/*
 * Holds the colours and fonts of the basic theme as public members that QML sees as properties,
 * all sharing one change signal. BasicThemeInstance owns the definition in use and answers
 * changed() by having the registered themes read the members again; BasicTheme picks five colours
 * by colour set and takes others, such as the link colours, whatever the set is. Changes in a
 * theme travel back through syncToQml(), which a subclass can override to reach the theme file in
 * another way.
 */
#ifndef QUILLORA_BASICTHEMEDEFINITION_H
#define QUILLORA_BASICTHEMEDEFINITION_H

#include <QColor>
#include <QFont>
#include <QObject>

#include <Quillora/quillora_export.h>

class QQuickItem;

namespace Quillora
{
class PlatformTheme;

/**
 * The colours and fonts of the basic theme, used when no style plug-in supplies a theme.
 *
 * A style restyles the basic theme with a "Theme.qml" whose root is a BasicThemeDefinition;
 * every write of one of its properties re-applies all basic themes, and `sync` lets the file
 * style each item whose theme colours changed.
 */
class QUILLORA_EXPORT BasicThemeDefinition : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY changed)
    Q_PROPERTY(QColor disabledTextColor MEMBER disabledTextColor NOTIFY changed)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor NOTIFY changed)
    Q_PROPERTY(QColor highlightedTextColor MEMBER highlightedTextColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor alternateBackgroundColor MEMBER alternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor focusColor MEMBER focusColor NOTIFY changed)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor NOTIFY changed)
    Q_PROPERTY(QColor activeTextColor MEMBER activeTextColor NOTIFY changed)
    Q_PROPERTY(QColor activeBackgroundColor MEMBER activeBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor linkColor MEMBER linkColor NOTIFY changed)
    Q_PROPERTY(QColor linkBackgroundColor MEMBER linkBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor visitedLinkColor MEMBER visitedLinkColor NOTIFY changed)
    Q_PROPERTY(QColor visitedLinkBackgroundColor MEMBER visitedLinkBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor negativeTextColor MEMBER negativeTextColor NOTIFY changed)
    Q_PROPERTY(QColor negativeBackgroundColor MEMBER negativeBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor neutralTextColor MEMBER neutralTextColor NOTIFY changed)
    Q_PROPERTY(QColor neutralBackgroundColor MEMBER neutralBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor positiveTextColor MEMBER positiveTextColor NOTIFY changed)
    Q_PROPERTY(QColor positiveBackgroundColor MEMBER positiveBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor buttonTextColor MEMBER buttonTextColor NOTIFY changed)
    Q_PROPERTY(QColor buttonBackgroundColor MEMBER buttonBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor buttonAlternateBackgroundColor MEMBER buttonAlternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor buttonHoverColor MEMBER buttonHoverColor NOTIFY changed)
    Q_PROPERTY(QColor buttonFocusColor MEMBER buttonFocusColor NOTIFY changed)
    Q_PROPERTY(QColor viewTextColor MEMBER viewTextColor NOTIFY changed)
    Q_PROPERTY(QColor viewBackgroundColor MEMBER viewBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor viewAlternateBackgroundColor MEMBER viewAlternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor viewHoverColor MEMBER viewHoverColor NOTIFY changed)
    Q_PROPERTY(QColor viewFocusColor MEMBER viewFocusColor NOTIFY changed)
    Q_PROPERTY(QColor selectionTextColor MEMBER selectionTextColor NOTIFY changed)
    Q_PROPERTY(QColor selectionBackgroundColor MEMBER selectionBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor selectionAlternateBackgroundColor MEMBER selectionAlternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor selectionHoverColor MEMBER selectionHoverColor NOTIFY changed)
    Q_PROPERTY(QColor selectionFocusColor MEMBER selectionFocusColor NOTIFY changed)
    Q_PROPERTY(QColor tooltipTextColor MEMBER tooltipTextColor NOTIFY changed)
    Q_PROPERTY(QColor tooltipBackgroundColor MEMBER tooltipBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor tooltipAlternateBackgroundColor MEMBER tooltipAlternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor tooltipHoverColor MEMBER tooltipHoverColor NOTIFY changed)
    Q_PROPERTY(QColor tooltipFocusColor MEMBER tooltipFocusColor NOTIFY changed)
    Q_PROPERTY(QColor complementaryTextColor MEMBER complementaryTextColor NOTIFY changed)
    Q_PROPERTY(QColor complementaryBackgroundColor MEMBER complementaryBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor complementaryAlternateBackgroundColor MEMBER complementaryAlternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor complementaryHoverColor MEMBER complementaryHoverColor NOTIFY changed)
    Q_PROPERTY(QColor complementaryFocusColor MEMBER complementaryFocusColor NOTIFY changed)
    Q_PROPERTY(QColor headerTextColor MEMBER headerTextColor NOTIFY changed)
    Q_PROPERTY(QColor headerBackgroundColor MEMBER headerBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor headerAlternateBackgroundColor MEMBER headerAlternateBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor headerHoverColor MEMBER headerHoverColor NOTIFY changed)
    Q_PROPERTY(QColor headerFocusColor MEMBER headerFocusColor NOTIFY changed)
    Q_PROPERTY(QFont defaultFont MEMBER defaultFont NOTIFY changed)
    Q_PROPERTY(QFont smallFont MEMBER smallFont NOTIFY changed)

public:
    // BasicThemeInstance keeps its definitions in unique_ptrs and passes no parent; a parent would
    // be a second owner and delete the object too.
    explicit BasicThemeDefinition(QObject *parent = nullptr);
    // Virtual through QObject, so a unique_ptr to this class also destroys a
    // CompatibilityThemeDefinition correctly, along with the object it wraps.
    ~BasicThemeDefinition() override;

    /// Emits `sync` for the item that @p object is the attached theme of.
    virtual void syncToQml(PlatformTheme *object);

    // Stored directly: a write through the property system emits `changed` only on a real change.
    QColor textColor;
    // Not tied to a colour set. The default is translucent, but BasicTheme::adjustForGroup()
    // rebuilds colours without their alpha for the disabled and inactive groups, so there it turns
    // opaque.
    QColor disabledTextColor;
    // Applied in every colour set. CompatibilityThemeDefinition hands the theme's resulting
    // highlight colour to old files twice, as the primary and as the accent colour.
    QColor highlightColor;
    QColor highlightedTextColor;
    // Together with textColor, alternateBackgroundColor, hoverColor and focusColor this forms the
    // window colours, which BasicTheme also falls back to for a colour set outside its table.
    QColor backgroundColor;
    QColor alternateBackgroundColor;
    // Old theme files wrapped by CompatibilityThemeDefinition do not supply focusColor or
    // hoverColor, so both keep their defaults there.
    QColor focusColor;
    QColor hoverColor;
    // From here to positiveBackgroundColor there is one value for all colour sets; only the colour
    // group alters it when it is applied.
    QColor activeTextColor;
    QColor activeBackgroundColor;
    QColor linkColor;
    QColor linkBackgroundColor;
    QColor visitedLinkColor;
    QColor visitedLinkBackgroundColor;
    QColor negativeTextColor;
    QColor negativeBackgroundColor;
    QColor neutralTextColor;
    QColor neutralBackgroundColor;
    QColor positiveTextColor;
    QColor positiveBackgroundColor;
    // Each group of five from here on replaces the window colours for its own colour set. A new
    // group needs an entry at the matching index of the table in BasicTheme.
    QColor buttonTextColor;
    QColor buttonBackgroundColor;
    QColor buttonAlternateBackgroundColor;
    QColor buttonHoverColor;
    QColor buttonFocusColor;
    // By default views are lighter than the window, and their alternate background is the window's
    // normal one, #eff0f1.
    QColor viewTextColor;
    QColor viewBackgroundColor;
    QColor viewAlternateBackgroundColor;
    QColor viewHoverColor;
    QColor viewFocusColor;
    // Stored apart from highlightColor although the default backgrounds are equal: a theme file
    // that changes the highlight has to set this group as well if the two should still match.
    QColor selectionTextColor;
    QColor selectionBackgroundColor;
    QColor selectionAlternateBackgroundColor;
    QColor selectionHoverColor;
    QColor selectionFocusColor;
    QColor tooltipTextColor;
    QColor tooltipBackgroundColor;
    QColor tooltipAlternateBackgroundColor;
    QColor tooltipHoverColor;
    QColor tooltipFocusColor;
    // The default text and background are those of the window swapped in role: #eff0f1 on #31363b.
    QColor complementaryTextColor;
    QColor complementaryBackgroundColor;
    QColor complementaryAlternateBackgroundColor;
    QColor complementaryHoverColor;
    QColor complementaryFocusColor;
    QColor headerTextColor;
    QColor headerBackgroundColor;
    QColor headerAlternateBackgroundColor;
    QColor headerHoverColor;
    QColor headerFocusColor;
    // Fonts are applied as they are, with no adjustment for colour set or colour group.
    QFont defaultFont;
    // Derived from the application font once, in the constructor. Setting defaultFont later does
    // not resize it.
    QFont smallFont;

Q_SIGNALS:
    // Carries no hint of which property changed, so a receiver has to read all it needs again. A
    // direct write to a member in C++ does not emit it; code that does so must emit it afterwards.
    void changed();
    // The argument is the item to style, not its theme.
    void sync(QQuickItem *object);
};

} // namespace Quillora

#endif
