// A style's "Theme.qml" as the basic theme prepares it for compiling: any text.

#include "themefile_p.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QByteArray source = Quillora::themeFileSource(input);

    // Each removal takes "\npragma Singleton\n" and leaves its first line break: 17 bytes, one
    // of them a line break, fewer. Without the line nothing changes.
    const int removed = input.size() - source.size();
    if (removed < 0 || removed % 17 != 0 || input.count('\n') - source.count('\n') != removed / 17) {
        std::abort();
    }
    if (!input.contains("\npragma Singleton\n") && source != input) {
        std::abort();
    }
    return 0;
}
