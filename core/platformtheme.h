#ifndef QUILLORA_PLATFORMTHEME_H
#define QUILLORA_PLATFORMTHEME_H

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QQmlEngine>

#include <memory>

#include <Quillora/quillora_export.h>

namespace Quillora
{
class PlatformThemeData;
class PlatformThemePrivate;

/**
 * Colours, fonts and palette of one item, reached from QML as the attached `Theme`.
 *
 * The colours live in a shared record that belongs to the nearest theme up the item tree that
 * owns one; every other theme on the way shares it read-only. Only the owner changes the
 * record, and each change reaches all themes sharing it as an event. A custom colour set on a
 * theme that does not own its record is seen through that theme only.
 *
 * Styles subclass this (through their style plug-in) and fill the record with the
 * theme-side setters `set<Name>()`; QML writes go through `setCustom<Name>()`.
 */
class QUILLORA_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged)
    Q_PROPERTY(ColorGroup colorGroup READ colorGroup WRITE setColorGroup NOTIFY colorGroupChanged)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged)

    Q_PROPERTY(QColor textColor READ textColor WRITE setCustomTextColor RESET setCustomTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setCustomDisabledTextColor RESET setCustomDisabledTextColor NOTIFY
                   colorsChanged)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setCustomHighlightedTextColor RESET setCustomHighlightedTextColor
                   NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor activeTextColor READ activeTextColor WRITE setCustomActiveTextColor RESET setCustomActiveTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setCustomLinkColor RESET setCustomLinkColor NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor visitedLinkColor READ visitedLinkColor WRITE setCustomVisitedLinkColor RESET setCustomVisitedLinkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setCustomNegativeTextColor RESET setCustomNegativeTextColor NOTIFY
                   colorsChanged)
    Q_PROPERTY(
        QColor neutralTextColor READ neutralTextColor WRITE setCustomNeutralTextColor RESET setCustomNeutralTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setCustomPositiveTextColor RESET setCustomPositiveTextColor NOTIFY
                   colorsChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setCustomBackgroundColor RESET setCustomBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setCustomAlternateBackgroundColor RESET
                   setCustomAlternateBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setCustomHighlightColor RESET setCustomHighlightColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setCustomActiveBackgroundColor RESET
                   setCustomActiveBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setCustomLinkBackgroundColor RESET setCustomLinkBackgroundColor
                   NOTIFY colorsChanged)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setCustomVisitedLinkBackgroundColor RESET
                   setCustomVisitedLinkBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setCustomNegativeBackgroundColor RESET
                   setCustomNegativeBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setCustomNeutralBackgroundColor RESET
                   setCustomNeutralBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setCustomPositiveBackgroundColor RESET
                   setCustomPositiveBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setCustomFocusColor RESET setCustomFocusColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setCustomHoverColor RESET setCustomHoverColor NOTIFY colorsChanged)

    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY defaultFontChanged)
    Q_PROPERTY(QPalette palette READ palette NOTIFY paletteChanged)

public:
    // A fixed underlying type makes every integer QML writes a value of the type; the setters
    // ignore the ones that name no enumerator.
    enum ColorSet : int {
        View = 0,
        Window,
        Button,
        Selection,
        Tooltip,
        Complementary,
        Header,
        ColorSetCount,
    };
    Q_ENUM(ColorSet)

    // Follows the palette's colour groups; Active and Normal are the same group.
    enum ColorGroup : int {
        Disabled = QPalette::Disabled,
        Active = QPalette::Active,
        Inactive = QPalette::Inactive,
        Normal = QPalette::Normal,
        ColorGroupCount = Normal + 1,
    };
    Q_ENUM(ColorGroup)

    explicit PlatformTheme(QObject *parent = nullptr);
    ~PlatformTheme() override;

    ColorSet colorSet() const;
    /// Requests a colour set; it shows once this theme owns its record (see `inherit`).
    void setColorSet(ColorSet colorSet);

    ColorGroup colorGroup() const;
    void setColorGroup(ColorGroup colorGroup);

    /// Whether the theme shares the record of the nearest owning ancestor theme.
    bool inherit() const;
    void setInherit(bool inherit);

    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightedTextColor() const;
    QColor activeTextColor() const;
    QColor linkColor() const;
    QColor visitedLinkColor() const;
    QColor negativeTextColor() const;
    QColor neutralTextColor() const;
    QColor positiveTextColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor highlightColor() const;
    QColor activeBackgroundColor() const;
    QColor linkBackgroundColor() const;
    QColor visitedLinkBackgroundColor() const;
    QColor negativeBackgroundColor() const;
    QColor neutralBackgroundColor() const;
    QColor positiveBackgroundColor() const;
    QColor focusColor() const;
    QColor hoverColor() const;

    // Theme-side setters: fill the shared record. Only the owner's calls change anything, and
    // a custom colour of the same slot always wins.
    void setTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    void setFocusColor(const QColor &color);
    void setHoverColor(const QColor &color);

    // Custom colours, written from QML; an invalid colour removes the custom colour.
    void setCustomTextColor(const QColor &color = QColor());
    void setCustomDisabledTextColor(const QColor &color = QColor());
    void setCustomHighlightedTextColor(const QColor &color = QColor());
    void setCustomActiveTextColor(const QColor &color = QColor());
    void setCustomLinkColor(const QColor &color = QColor());
    void setCustomVisitedLinkColor(const QColor &color = QColor());
    void setCustomNegativeTextColor(const QColor &color = QColor());
    void setCustomNeutralTextColor(const QColor &color = QColor());
    void setCustomPositiveTextColor(const QColor &color = QColor());
    void setCustomBackgroundColor(const QColor &color = QColor());
    void setCustomAlternateBackgroundColor(const QColor &color = QColor());
    void setCustomHighlightColor(const QColor &color = QColor());
    void setCustomActiveBackgroundColor(const QColor &color = QColor());
    void setCustomLinkBackgroundColor(const QColor &color = QColor());
    void setCustomVisitedLinkBackgroundColor(const QColor &color = QColor());
    void setCustomNegativeBackgroundColor(const QColor &color = QColor());
    void setCustomNeutralBackgroundColor(const QColor &color = QColor());
    void setCustomPositiveBackgroundColor(const QColor &color = QColor());
    void setCustomFocusColor(const QColor &color = QColor());
    void setCustomHoverColor(const QColor &color = QColor());

    QFont defaultFont() const;
    void setDefaultFont(const QFont &font);
    QFont smallFont() const;
    void setSmallFont(const QFont &font);

    /// The record's palette with this theme's custom colours written in.
    QPalette palette() const;
    /// Accepted for compatibility and ignored: the palette follows the colours.
    void setPalette(const QPalette &palette);

    bool supportsIconColoring() const;
    /// Tells users whether `iconFromTheme()` honours its colour; emits nothing.
    void setSupportsIconColoring(bool support);

    /// The named icon of the current icon theme; styles override this to recolour it.
    Q_INVOKABLE virtual QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent);

    /// Creates the theme attached to @p object: the style plug-in's, else the basic theme.
    static PlatformTheme *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void colorsChanged();
    void defaultFontChanged(const QFont &font);
    void smallFontChanged(const QFont &font);
    void colorSetChanged(Quillora::PlatformTheme::ColorSet colorSet);
    void colorGroupChanged(Quillora::PlatformTheme::ColorGroup colorGroup);
    void paletteChanged(const QPalette &pal);
    void inheritChanged(bool inherit);

protected:
    bool event(QEvent *event) override;

private:
    friend class PlatformThemePrivate;
    const std::unique_ptr<PlatformThemePrivate> d;
};

} // namespace Quillora

QML_DECLARE_TYPEINFO(Quillora::PlatformTheme, QML_HAS_ATTACHED_PROPERTIES)

#endif
