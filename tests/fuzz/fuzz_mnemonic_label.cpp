// The mnemonic text rules on arbitrary UTF-16, lone surrogates included: the fast forms of
// the character weights and of marker stripping against plain, slow ones written straight
// from the rules, and the properties every result must have.
#include "input/mnemoniclabel_p.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace
{
#define CHECK(condition) \
    do { \
        if (!(condition)) { \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
            std::abort(); \
        } \
    } while (false)

const QChar ampersand = QLatin1Char('&');

bool alnum(QChar c)
{
    return MnemonicLabel::isLetterOrDigit(c);
}

// Weights by walking up one value at a time while it is taken.
std::vector<MnemonicLabel::Candidate> slowWeights(const QString &label)
{
    // Keyed by weight, so no two characters share one, and reading the map backwards gives
    // strictly falling weights.
    std::map<int, MnemonicLabel::Candidate> byWeight;
    bool wordStart = true;
    bool wanted = false;
    for (int pos = 0; pos < label.size(); ++pos) {
        const QChar c = label.at(pos);
        if (!alnum(c) && c != ampersand) {
            wordStart = true;
            continue;
        }
        // In "&File" the F at 1 gets 1 + 50 + 150 + 49 = 250 and the i at 2 gets 1 + 48 = 49. From
        // position 50 on the position adds nothing.
        int weight = 1 + ((wordStart || pos == 0) ? 50 : 0) + (wanted ? 150 : 0) + (pos < 50 ? 50 - pos : 0);
        // Position 0 leaves the word start open, so a leading marker does not use up its letter's
        // bonus; in "File" both F and i get it, for 101 and 100. A marker further in does use it
        // up.
        if (pos != 0) {
            wordStart = false;
        }
        // The letter after a marker is the very next character looked at, so wanted cannot reach a
        // later one.
        if (c == ampersand && pos + 1 < label.size() && label.at(pos + 1) != ampersand && alnum(label.at(pos + 1))) {
            wanted = true;
            continue;
        }
        // In one unbroken word of 52 letters the last, at 51, starts at 1, finds 1 to 49 taken and
        // ends at 50.
        while (byWeight.count(weight)) {
            ++weight;
        }
        if (c != ampersand) {
            byWeight[weight] = {weight, c, pos, wanted};
        }
        wanted = false;
    }
    std::vector<MnemonicLabel::Candidate> result;
    for (auto it = byWeight.rbegin(); it != byWeight.rend(); ++it) {
        result.push_back(it->second);
    }
    return result;
}

// The bracket rule in place; *resume is where the untouched rest of the text now starts, or -1
// when nothing was removed.
QString slowRemoveBracketed(const QString &text, int p, int *resume)
{
    *resume = -1;
    // p is the character between the brackets. The bounds are tested first, so that the reads at p
    // - 1 and p + 1 stay inside the text for whatever p is passed.
    if (p < 1 || p + 1 >= text.size() || text.at(p - 1) != QLatin1Char('(') || text.at(p + 1) != QLatin1Char(')') || !alnum(text.at(p))) {
        return text;
    }
    int i = -1;
    for (int k = p - 2; k >= 0; --k) {
        if (alnum(text.at(k))) {
            i = k;
            break;
        }
    }
    int j = text.size();
    for (int k = p + 2; k < text.size(); ++k) {
        if (alnum(text.at(k))) {
            j = k;
            break;
        }
    }
    // No letter or digit before the bracket: it goes with everything up to the next one, so "(F)
    // File" with p = 1 becomes "File" and resume is 0.
    if (i < 0) {
        *resume = p - 1;
        return text.left(p - 1) + text.mid(j);
    }
    // None after it: "Open (O)..." with p = 6 keeps up to the n at 3 and from 8 on, giving
    // "Open..." with resume 4.
    if (j == text.size()) {
        *resume = i + 1;
        return text.left(i + 1) + text.mid(p + 2);
    }
    return text;
}

// Marker stripping by searching and removing in place.
QString slowStrip(QString text)
{
    bool hadMarker = false;
    int p = 0;
    while ((p = text.indexOf(ampersand, p)) >= 0 && p + 1 < text.size()) {
        const QChar next = text.at(p + 1);
        if (alnum(next)) {
            // The removal makes p the index of the marked letter, which is what the bracket rule
            // takes.
            text.remove(p, 1);
            hadMarker = true;
            int resume;
            const QString removed = slowRemoveBracketed(text, p, &resume);
            if (resume >= 0) {
                text = removed;
                p = resume;
            } else {
                p += 1;
            }
        } else if (next == ampersand) {
            // One of the pair goes and the search moves past the other, so "a&&b" gives "a&b" and
            // the kept one is not taken for a marker of b.
            text.remove(p, 1);
            p += 1;
        } else {
            p += 2;
        }
    }
    bool wide = false;
    for (QChar c : qAsConst(text)) {
        wide = wide || c.unicode() >= 0x2E00;
    }
    // Unmarked brackets go only when the label had no marker at all and holds a character from
    // 0x2E00 up. A doubled ampersand does not count as a marker.
    if (!hadMarker && wide) {
        p = 0;
        while ((p = text.indexOf(QLatin1Char('('), p)) >= 0) {
            int resume;
            const QString removed = slowRemoveBracketed(text, p + 1, &resume);
            if (resume >= 0) {
                text = removed;
                p = resume;
            } else {
                p += 1;
            }
        }
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Little-endian code units, taken as they come: no byte-order marks, no validation.
    QString label(int(size / 2), Qt::Uninitialized);
    for (int i = 0; i < label.size(); ++i) {
        label[i] = QChar(ushort(data[2 * i] | (data[2 * i + 1] << 8)));
    }

    const std::vector<MnemonicLabel::Candidate> candidates = MnemonicLabel::computeWeights(label);
    const std::vector<MnemonicLabel::Candidate> expected = slowWeights(label);
    // The loop below indexes both lists with one counter, so the sizes have to agree first.
    CHECK(candidates.size() == expected.size());
    std::set<int> positions;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const MnemonicLabel::Candidate &candidate = candidates[i];
        CHECK(candidate.weight == expected[i].weight);
        CHECK(candidate.character == expected[i].character);
        CHECK(candidate.position == expected[i].position);
        CHECK(candidate.marked == expected[i].marked);
        CHECK(i == 0 || candidate.weight < candidates[i - 1].weight);
        CHECK(candidate.position >= 0 && candidate.position < label.size());
        CHECK(label.at(candidate.position) == candidate.character);
        CHECK(alnum(candidate.character));
        CHECK(positions.insert(candidate.position).second);
    }

    const QString stripped = MnemonicLabel::stripMarkers(label);
    CHECK(stripped.size() <= label.size());
    CHECK(stripped == slowStrip(label));

    const QString working = MnemonicLabel::workingText(label);
    CHECK(working.size() >= label.size());
    const QString strippedWorking = MnemonicLabel::stripMarkers(working);
    CHECK(strippedWorking == slowStrip(working));

    // The underlined label is the working text without single markers, around one character.
    static const QRegularExpression marker(QStringLiteral("\\&([^\\&])"));
    // The regular expression engine does not match in text with lone surrogates, so plain is built
    // and compared for valid text only.
    const bool validUtf16 = label.isValidUtf16();
    const QString plain = validUtf16 ? QString(working).replace(marker, QStringLiteral("\\1")) : QString();
    for (size_t i = 0; i < candidates.size() && i < 4; ++i) {
        const MnemonicLabel::Candidate &candidate = candidates[i];
        const int position = MnemonicLabel::workingPosition(label, candidate.position);
        CHECK(position >= candidate.position && position < working.size());
        CHECK(working.at(position) == candidate.character);
        const QString tag = QLatin1String("<u>") + candidate.character + QLatin1String("</u>");
        // With -1 no position is given, and the first occurrence in the plain text has to be the
        // underlined one.
        for (int at : {position, -1}) {
            QString underlined = MnemonicLabel::underlined(working, candidate.character, at);
            const int tagAt = underlined.indexOf(tag);
            CHECK(tagAt >= 0);
            if (validUtf16) {
                // Taking out the three characters of the opening tag moves the letter to tagAt, so
                // the four of the closing tag then start at tagAt + 1.
                CHECK(underlined.remove(tagAt, 3).remove(tagAt + 1, 4) == plain);
                if (at < 0) {
                    CHECK(tagAt == plain.indexOf(candidate.character));
                }
            }
        }
    }

    // Runs from below 0 to one past the last index, to cover positions the rule must refuse. The
    // cap bounds the work, as a call may scan the whole label.
    for (int p = -1; p <= label.size() && p < 64; ++p) {
        const QString removed = MnemonicLabel::removeBracketedAccelerator(label, p);
        int resume;
        CHECK(removed == slowRemoveBracketed(label, p, &resume));
        CHECK(removed.size() <= label.size());
    }
    return 0;
}
