// The process-wide mnemonic table under a random sequence of creations, relabellings, enable
// toggles, control type changes and destructions. After every step: no two live objects hold
// the same sequence, every held sequence belongs to a live object, disabled objects hold none,
// and an object whose sequence changed said so.
#include "input/mnemonicattached.h"
#include "input/mnemonicsequencetable.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
#define CHECK(condition) \
    do { \
        if (!(condition)) { \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
            std::abort(); \
        } \
    } while (false)

// Few letters, so that labels conflict; markers, brackets, spaces and a wide character too.
const char16_t alphabet[] = u"AaBbCcDe&& ()x1\u00e9\u6587";
// Leaves out the terminating zero: 18 units less one are 17 to pick from, the ampersand twice and
// so twice as likely.
constexpr int alphabetSize = int(sizeof(alphabet) / sizeof(alphabet[0])) - 1;
constexpr size_t maxObjects = 48;

// owner is declared before mnemonic because members are initialised in that order and mnemonic is
// constructed from it. Nothing here deletes mnemonic directly.
struct Object {
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    MnemonicAttached *mnemonic = new MnemonicAttached(owner.get());
    int sequenceSignals = 0;
};

class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const
    {
        return m_pos >= m_size;
    }

    // Past the end this gives 0, so a step cut short by the end of the input still completes, with
    // an empty label if it needs one.
    uint8_t next()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }

    QString label()
    {
        const int length = next() % 12;
        QString text;
        for (int i = 0; i < length; ++i) {
            text += QChar(ushort(alphabet[next() % alphabetSize]));
        }
        return text;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// before[i] must be what objects[i] held when the step began, so the two lists have to change
// together. The signal check is one-sided: a changed sequence needs a signal, but a signal without
// a change is accepted.
void verify(const std::vector<std::unique_ptr<Object>> &objects, const std::vector<QKeySequence> &before)
{
    const QHash<QKeySequence, MnemonicAttached *> entries = MnemonicSequenceTable::self().entries();
    int holders = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        MnemonicAttached *mnemonic = objects[i]->mnemonic;
        const QKeySequence sequence = mnemonic->sequence();
        if (!sequence.isEmpty()) {
            // Each holder matches an entry of its own, so equal counts at the end leave no entry
            // over.
            ++holders;
            // Also rules out a second live holder of the same sequence.
            CHECK(entries.value(sequence) == mnemonic);
            CHECK(mnemonic->enabled());
        }
        if (i < before.size() && before[i] != sequence) {
            CHECK(objects[i]->sequenceSignals > 0);
        }
    }
    // Nothing in the table belongs to a destroyed object.
    CHECK(entries.size() == holders);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The table is shared by the whole process, so it is reset before an input adds its own
    // objects.
    MnemonicSequenceTable::self().reset();
    Input input(data, size);
    std::vector<std::unique_ptr<Object>> objects;
    while (!input.atEnd()) {
        const uint8_t op = input.next();
        std::vector<QKeySequence> before;
        // Every object is recorded and its counter cleared, not just the target, because verify
        // compares them all.
        for (const auto &object : objects) {
            before.push_back(object->mnemonic->sequence());
            object->sequenceSignals = 0;
        }
        // The index byte is read only when there are objects, and then for a creation too, which
        // does not use it.
        Object *target = objects.empty() ? nullptr : objects[input.next() % objects.size()].get();
        switch (op % 5) {
        case 0: {
            if (objects.size() >= maxObjects) {
                break;
            }
            auto object = std::make_unique<Object>();
            Object *raw = object.get();
            // Connected before the label is set, so that the first sequence is counted as well.
            // raw stays valid when the unique_ptr moves into the list, since the Object itself
            // stays where it is.
            QObject::connect(raw->mnemonic, &MnemonicAttached::sequenceChanged, [raw] {
                ++raw->sequenceSignals;
            });
            // 5 leaves the control type as constructed.
            const uint8_t type = input.next() % 6;
            if (type < 5) {
                raw->mnemonic->setControlType(MnemonicAttached::ControlType(type));
            }
            raw->mnemonic->setLabel(input.label());
            objects.push_back(std::move(object));
            // A new object counts as having held nothing, so a sequence it got from its label must
            // have been signalled.
            before.emplace_back();
            break;
        }
        case 1:
            if (target) {
                target->mnemonic->setLabel(input.label());
            }
            break;
        case 2:
            if (target) {
                target->mnemonic->setEnabled(!target->mnemonic->enabled());
            }
            break;
        case 3:
            if (target) {
                target->mnemonic->setControlType(MnemonicAttached::ControlType(input.next() % 5));
            }
            break;
        case 4:
            if (target) {
                for (size_t i = 0; i < objects.size(); ++i) {
                    if (objects[i].get() == target) {
                        // This destroys the object and leaves target dangling, so the loop ends
                        // right after before has lost the same index.
                        objects.erase(objects.begin() + long(i));
                        before.erase(before.begin() + long(i));
                        break;
                    }
                }
            }
            break;
        }
        verify(objects, before);
    }
    objects.clear();
    CHECK(MnemonicSequenceTable::self().entries().isEmpty());
    return 0;
}
