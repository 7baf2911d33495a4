#ifndef QUILLORA_PLUGIN_MNEMONICLABEL_P_H
#define QUILLORA_PLUGIN_MNEMONICLABEL_P_H

#include <QChar>
#include <QString>

#include <vector>

/**
 * The text rules behind keyboard mnemonics: which characters of a label make good mnemonics,
 * and how the "&" markers of a label are removed for display. Pure functions of the label, so
 * that they can be tested and fuzzed without objects or windows.
 */
namespace MnemonicLabel
{
/// One mnemonic candidate of a label.
struct Candidate {
    int weight = 0; ///< unique within one label; higher is better
    QChar character;
    int position = 0; ///< index of the character in the label
    bool marked = false; ///< an "&" marker chose it
};

/// The candidates of @p label, highest weight first.
std::vector<Candidate> computeWeights(const QString &label);

/// Whether @p c can be typed as a mnemonic: a letter or a digit of any script.
bool isLetterOrDigit(QChar c);

/// The label with each "& " doubled to "&& ", so that a lone "&" stays a literal character.
QString workingText(const QString &label);

/**
 * The text for display: "&" markers removed ("&&" gives a literal "&"), and bracketed
 * accelerators such as "(&O)" dropped where they follow or precede the label's words.
 */
QString stripMarkers(const QString &text);

/**
 * Drops the bracketed group around position @p p, "(X)", where it ends the text after a word
 * or comes before any word. Any other text comes back unchanged.
 */
QString removeBracketedAccelerator(const QString &text, int p);

/**
 * @p workingText with each single "&" removed and the chosen character wrapped in "<u>" and
 * "</u>": the one at @p workingPosition when that is given (>= 0), else its first occurrence.
 */
QString underlined(const QString &workingText, QChar character, int workingPosition = -1);

/// The index in workingText(@p label) of the character at @p labelPosition of the label.
int workingPosition(const QString &label, int labelPosition);
} // namespace MnemonicLabel

#endif
