#ifndef QUILLORA_PLUGIN_MNEMONICSEQUENCETABLE_H
#define QUILLORA_PLUGIN_MNEMONICSEQUENCETABLE_H

#include <QChar>
#include <QHash>
#include <QKeySequence>

class MnemonicAttached;

/**
 * Which mnemonic holds which Alt sequence, for the whole process: a sequence belongs to at
 * most one object across all windows. GUI thread only.
 */
class MnemonicSequenceTable
{
public:
    static MnemonicSequenceTable &self();

    /// The object that holds @p sequence, or null.
    MnemonicAttached *holder(const QKeySequence &sequence) const;
    void insert(const QKeySequence &sequence, MnemonicAttached *holder);
    /// Frees @p sequence if @p holder holds it.
    void remove(const QKeySequence &sequence, const MnemonicAttached *holder);

    /// Alt plus @p character, parsed once per character.
    QKeySequence sequenceFor(QChar character);

    /// Every held sequence with its holder.
    QHash<QKeySequence, MnemonicAttached *> entries() const;

    /// Forgets every entry, so that a test starts from an empty table.
    void reset();

private:
    QHash<QKeySequence, MnemonicAttached *> m_holders;
    QHash<QChar, QKeySequence> m_sequences;
};

#endif
