#include "input/mnemoniclabel_p.h"

#include <algorithm>
#include <numeric>

namespace MnemonicLabel
{
namespace
{
constexpr QChar ampersand = QLatin1Char('&');

// The highest weight a single character can get: word start, marker and position bonuses.
constexpr int highestCharacterWeight = 1 + 50 + 150 + 50;

// Gives out weights so that no two candidates share one: a candidate whose weight is taken
// moves up to the next free value. Walking up one value at a time is quadratic on long labels
// where many characters start with the same weight; this "next free" forest with path halving
// finds the same value in near-constant time.
class FreeWeights
{
public:
    explicit FreeWeights(int maxWeight)
        : m_next(size_t(maxWeight) + 2)
    {
        std::iota(m_next.begin(), m_next.end(), 0);
    }

    int nextFree(int weight)
    {
        while (m_next[weight] != weight) {
            m_next[weight] = m_next[m_next[weight]];
            weight = m_next[weight];
        }
        return weight;
    }

    void take(int weight)
    {
        m_next[weight] = weight + 1;
    }

private:
    std::vector<int> m_next;
};

int firstLetterOrDigitFrom(const QString &text, int from)
{
    while (from < text.size() && !isLetterOrDigit(text.at(from))) {
        ++from;
    }
    return from;
}

// Builds a text left to right and remembers where its last letter or digit is, which the
// bracket rule needs without scanning back.
class TextBuilder
{
public:
    explicit TextBuilder(int capacity)
    {
        m_text.reserve(capacity);
    }

    void append(QChar c)
    {
        if (isLetterOrDigit(c)) {
            m_lastLetterOrDigit = m_text.size();
        }
        m_text.append(c);
    }

    bool endsWith(QChar c) const
    {
        return !m_text.isEmpty() && m_text.at(m_text.size() - 1) == c;
    }

    void chop()
    {
        m_text.chop(1);
    }

    void truncateAfterLastLetterOrDigit()
    {
        m_text.truncate(m_lastLetterOrDigit + 1);
    }

    int lastLetterOrDigit() const
    {
        return m_lastLetterOrDigit;
    }

    QString text() const
    {
        return m_text;
    }

private:
    QString m_text;
    int m_lastLetterOrDigit = -1;
};
} // namespace

bool isLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80) {
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    }
    return c.isLetterOrNumber();
}

std::vector<Candidate> computeWeights(const QString &label)
{
    std::vector<Candidate> candidates;
    const int length = label.size();
    FreeWeights weights(highestCharacterWeight + length);
    bool wordStart = true;
    bool wanted = false;
    for (int pos = 0; pos < length; ++pos) {
        const QChar c = label.at(pos);
        if (!isLetterOrDigit(c) && c != ampersand) {
            wordStart = true;
            continue;
        }
        int weight = 1;
        if (wordStart || pos == 0) {
            weight += 50;
        }
        if (wanted) {
            weight += 150;
        }
        if (pos < 50) {
            weight += 50 - pos;
        }
        // The first character does not end the word start, so the second one counts as a
        // word start too.
        if (pos != 0) {
            wordStart = false;
        }
        if (c == ampersand && pos + 1 < length && label.at(pos + 1) != ampersand && isLetterOrDigit(label.at(pos + 1))) {
            wanted = true;
            continue;
        }
        weight = weights.nextFree(weight);
        if (c != ampersand) {
            weights.take(weight);
            candidates.push_back({weight, c, pos, wanted});
        }
        wanted = false;
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.weight > b.weight;
    });
    return candidates;
}

QString workingText(const QString &label)
{
    return QString(label).replace(QStringLiteral("& "), QStringLiteral("&& "));
}

int workingPosition(const QString &label, int labelPosition)
{
    int doubled = 0;
    for (int k = 0; k + 1 < labelPosition && k + 1 < label.size(); ++k) {
        if (label.at(k) == ampersand && label.at(k + 1) == QLatin1Char(' ')) {
            ++doubled;
            ++k;
        }
    }
    return labelPosition + doubled;
}

QString removeBracketedAccelerator(const QString &text, int p)
{
    const int length = text.size();
    if (p < 1 || p + 1 >= length || text.at(p - 1) != QLatin1Char('(') || text.at(p + 1) != QLatin1Char(')')
        || !isLetterOrDigit(text.at(p))) {
        return text;
    }
    int i = p - 2;
    while (i >= 0 && !isLetterOrDigit(text.at(i))) {
        --i;
    }
    const int j = firstLetterOrDigitFrom(text, p + 2);
    if (i < 0) {
        return text.left(p - 1) + text.mid(j);
    }
    if (j == length) {
        return text.left(i + 1) + text.mid(p + 2);
    }
    return text;
}

QString stripMarkers(const QString &text)
{
    // One pass that builds the result: removing markers in place would be quadratic in the
    // number of markers.
    const int length = text.size();
    TextBuilder out(length);
    bool hadMarker = false;
    int k = 0;
    while (k < length) {
        const QChar c = text.at(k);
        if (c != ampersand) {
            out.append(c);
            ++k;
            continue;
        }
        if (k + 1 >= length) {
            out.append(c);
            break;
        }
        const QChar next = text.at(k + 1);
        if (isLetterOrDigit(next)) {
            hadMarker = true;
            // With the marker gone, "(&O)" reads "(O)": a bracketed accelerator.
            if (out.endsWith(QLatin1Char('(')) && k + 2 < length && text.at(k + 2) == QLatin1Char(')')) {
                const int j = firstLetterOrDigitFrom(text, k + 3);
                if (out.lastLetterOrDigit() < 0) {
                    out.chop();
                    k = j;
                    continue;
                }
                if (j == length) {
                    out.truncateAfterLastLetterOrDigit();
                    k += 3;
                    continue;
                }
            }
            out.append(next);
        } else if (next == ampersand) {
            out.append(ampersand);
        } else {
            out.append(ampersand);
            out.append(next);
        }
        k += 2;
    }

    const QString stripped = out.text();
    if (hadMarker) {
        return stripped;
    }
    // Translations into scripts without Latin letters carry the accelerator in brackets,
    // "打开(O)", often without a marker.
    const bool wideScript = std::any_of(stripped.cbegin(), stripped.cend(), [](QChar c) {
        return c.unicode() >= 0x2E00;
    });
    if (!wideScript) {
        return stripped;
    }
    const int strippedLength = stripped.size();
    TextBuilder result(strippedLength);
    k = 0;
    while (k < strippedLength) {
        if (stripped.at(k) == QLatin1Char('(') && k + 2 < strippedLength && isLetterOrDigit(stripped.at(k + 1))
            && stripped.at(k + 2) == QLatin1Char(')')) {
            const int j = firstLetterOrDigitFrom(stripped, k + 3);
            if (result.lastLetterOrDigit() < 0) {
                k = j;
                continue;
            }
            if (j == strippedLength) {
                result.truncateAfterLastLetterOrDigit();
                k += 3;
                continue;
            }
        }
        result.append(stripped.at(k));
        ++k;
    }
    return result.text();
}

QString underlined(const QString &workingText, QChar character, int workingPosition)
{
    // Each "&" that precedes anything but another "&" goes, left to right.
    const int length = workingText.size();
    QString plain;
    plain.reserve(length);
    int mapped = -1;
    for (int i = 0; i < length;) {
        if (workingText.at(i) == ampersand && i + 1 < length && workingText.at(i + 1) != ampersand) {
            ++i;
        }
        if (i == workingPosition) {
            mapped = plain.size();
        }
        plain.append(workingText.at(i));
        ++i;
    }
    const int at = mapped >= 0 && plain.at(mapped) == character ? mapped : plain.indexOf(character);
    if (at < 0) {
        return plain;
    }
    return plain.left(at) + QLatin1String("<u>") + character + QLatin1String("</u>") + plain.mid(at + 1);
}
} // namespace MnemonicLabel
