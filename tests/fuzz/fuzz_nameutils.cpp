// Initials and the suitability test on arbitrary UTF-16: no crash, no sanitizer report, and
// initials that are valid UTF-16 taken from the name itself.
#include "icons/nameinitials_p.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace
{
bool isValidUtf16(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) {
                return false;
            }
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(data), int(size / 2));
    const QString initials = NameInitials::initialsFromString(name);
    if (!isValidUtf16(initials)) {
        std::abort();
    }
    // At most two characters, which may each upper-case to a few code points.
    if (initials.size() > 12 || (name.isEmpty() && !initials.isEmpty())) {
        std::abort();
    }
    const bool unsuitable = NameInitials::isStringUnsuitableForInitials(name);
    if (name.isEmpty() && !unsuitable) {
        std::abort();
    }
    NameInitials::colorFromString(name, QStringLiteral("Material"));
    return 0;
}
