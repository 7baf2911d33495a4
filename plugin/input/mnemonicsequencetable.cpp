#include "input/mnemonicsequencetable.h"

MnemonicSequenceTable &MnemonicSequenceTable::self()
{
    // Never destroyed: mnemonics that outlive main() still leave the table on destruction.
    static auto *const table = new MnemonicSequenceTable;
    return *table;
}

MnemonicAttached *MnemonicSequenceTable::holder(const QKeySequence &sequence) const
{
    return m_holders.value(sequence);
}

void MnemonicSequenceTable::insert(const QKeySequence &sequence, MnemonicAttached *holder)
{
    m_holders.insert(sequence, holder);
}

void MnemonicSequenceTable::remove(const QKeySequence &sequence, const MnemonicAttached *holder)
{
    const auto it = m_holders.find(sequence);
    if (it != m_holders.end() && it.value() == holder) {
        m_holders.erase(it);
    }
}

QKeySequence MnemonicSequenceTable::sequenceFor(QChar character)
{
    auto it = m_sequences.find(character);
    if (it == m_sequences.end()) {
        // Parsing goes through the translated key names; one parse per character will do.
        it = m_sequences.insert(character, QKeySequence(QStringLiteral("Alt+") + character, QKeySequence::NativeText));
    }
    return it.value();
}

QHash<QKeySequence, MnemonicAttached *> MnemonicSequenceTable::entries() const
{
    return m_holders;
}

void MnemonicSequenceTable::reset()
{
    m_holders.clear();
    m_sequences.clear();
}
