#include "icons/nameinitials_p.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace NameInitials
{

namespace
{
// The first character of @p text as a whole code point; a lone surrogate is no character
// and reads as the replacement character, so the result is always valid UTF-16.
QString firstCharacter(const QString &text)
{
    if (text.isEmpty()) {
        return QString();
    }
    const QChar first = text.at(0);
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) {
        return text.left(2);
    }
    if (first.isSurrogate()) {
        return QString(QChar(QChar::ReplacementCharacter));
    }
    return text.left(1);
}

template<typename Visit>
void forEachCodePoint(const QString &text, Visit visit)
{
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        uint codePoint = text.at(i).unicode();
        if (QChar::isHighSurrogate(codePoint) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!visit(QChar::script(codePoint))) {
            return;
        }
    }
}

bool containsScript(const QString &text, QChar::Script script)
{
    bool found = false;
    forEachCodePoint(text, [&](QChar::Script s) {
        found = s == script;
        return !found;
    });
    return found;
}

QString withoutLeadingSign(const QString &text)
{
    if (text.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1Char('@'))) {
        return text.mid(1);
    }
    return text;
}

QVector<QColor> colorsOf(std::initializer_list<const char *> names)
{
    QVector<QColor> colors;
    for (const char *name : names) {
        colors.append(QColor(QLatin1String(name)));
    }
    return colors;
}
} // namespace

QString initialsFromString(const QString &name)
{
    if (name.isEmpty()) {
        return QString();
    }
    // In form D an accented letter is its base letter followed by its marks.
    const QString decomposed = withoutLeadingSign(name.normalized(QString::NormalizationForm_D));

    // Han and Hangul characters are initials of their own. Decomposition splits a Hangul
    // syllable into its letters, so the character comes from the composed name.
    if (containsScript(decomposed, QChar::Script_Han) || containsScript(decomposed, QChar::Script_Hangul)) {
        return firstCharacter(decomposed.normalized(QString::NormalizationForm_C));
    }

    const QString text = decomposed.trimmed();
    if (text.isEmpty()) {
        return QString();
    }
    if (!text.contains(QLatin1Char(' '))) {
        return firstCharacter(text).toUpper();
    }
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    return (firstCharacter(parts.constFirst()) + firstCharacter(parts.constLast())).toUpper();
}

bool isStringUnsuitableForInitials(const QString &name)
{
    if (name.isEmpty()) {
        return true;
    }
    // A number has no initials. "Nan" and "Inf" are names, though they parse as numbers.
    bool isNumber = false;
    const double number = name.toDouble(&isNumber);
    if (isNumber && std::isfinite(number)) {
        return true;
    }
    bool unsuitable = false;
    forEachCodePoint(name, [&](QChar::Script script) {
        unsuitable = script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Latin
            && script != QChar::Script_Han && script != QChar::Script_Hangul;
        return !unsuitable;
    });
    return unsuitable;
}

const QVector<QColor> &colorList(const QString &styleName)
{
    static const QVector<QColor> defaultColors = colorsOf({"#e93a9a", "#e93d58", "#e9643a", "#ef973c", "#e8cb2d", "#b6e521", "#3dd425",
                                                           "#00d485", "#00d3b8", "#3daee9", "#b875dc", "#926ee4"});
    static const QVector<QColor> materialColors
        = colorsOf({"#f44336", "#e91e63", "#9c27b0", "#673ab7", "#3f51b5", "#2196f3", "#03a9f4", "#00bcd4", "#009688", "#4caf50", "#8bc34a",
                    "#cddc39", "#ffeb3b", "#ffc107", "#ff9800", "#ff5722"});
    return styleName == QLatin1String("Material") ? materialColors : defaultColors;
}

QColor colorFromString(const QString &name, const QString &styleName)
{
    const QVector<QColor> &colors = colorList(styleName);
    const uint hash = qHash(name, 0U);
    return colors.at(int(hash % uint(colors.size())));
}

} // namespace NameInitials
