#ifndef QUILLORA_UNITS_P_H
#define QUILLORA_UNITS_P_H

// Not installed: the arithmetic behind Units, reachable for tests without fonts.

#include <QtGlobal>

#include <Quillora/quillora_export.h>

namespace Quillora
{

/// The sizes that follow the application font.
struct FontUnits {
    int gridUnit = 0;
    int smallSpacing = 0;
    int mediumSpacing = 0;
    int largeSpacing = 0;
};

/// The grid unit and spacings for a font whose line height is @p lineHeight.
QUILLORA_EXPORT FontUnits fontUnitsForLineHeight(qreal lineHeight);

/// The deprecated device pixel ratio for a font of the given sizes, -1 meaning unset.
QUILLORA_EXPORT double devicePixelRatioForFontSizes(int pixelSize, int pointSize);

} // namespace Quillora

#endif
