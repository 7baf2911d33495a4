#include "iconsizes.h"

#include "units.h"

namespace Quillora
{

class IconSizes::Private
{
public:
    explicit Private(Units *units)
        : units(units)
    {
    }

    // Also the parent of the IconSizes, so it outlives normal use of this pointer.
    Units *const units;
};

IconSizes::IconSizes(Units *units)
    : QObject(units)
    , d(std::make_unique<Private>(units))
{
}

IconSizes::~IconSizes() = default;

// Rounding down keeps an icon within the given space: 30 gives 22, while 10 and 70 stay as they
// are.
int IconSizes::roundedIconSize(int size) const
{
    if (size < 16) {
        return size;
    }
    if (size < 22) {
        return 16;
    }
    if (size < 32) {
        return 22;
    }
    if (size < 48) {
        return 32;
    }
    if (size < 64) {
        return 48;
    }
    return size;
}

int IconSizes::sizeForLabels() const
{
    return roundedIconSize(int(d->units->fontLineHeight()));
}

int IconSizes::small() const
{
    return 16;
}

int IconSizes::smallMedium() const
{
    return 22;
}

int IconSizes::medium() const
{
    return 32;
}

int IconSizes::large() const
{
    return 48;
}

int IconSizes::huge() const
{
    return 64;
}

int IconSizes::enormous() const
{
    return 128;
}

} // namespace Quillora

/*!
    \class Quillora::IconSizes
    \inmodule QN5Quillora2
    \inheaderfile Quillora/iconsizes.h
    \brief The standard icon sizes, reached from QML as \c Units.iconSizes.

    All sizes are fixed except \c sizeForLabels, which matches the line height of the
    application font. See \l [QML] {Units::iconSizes}{Units.iconSizes}.
*/

/*!
    \fn Quillora::IconSizes::IconSizes(Quillora::Units *units)

    Constructs the icon sizes of \a units, as a child of \a units: sizeForLabels follows the
    line height of the font that \a units follows.
*/

/*!
    \fn Quillora::IconSizes::~IconSizes()

    Destroys the icon sizes.
*/

/*!
    \property Quillora::IconSizes::sizeForLabels
    \brief the icon size that sits beside a line of text.

    The line height of the units' font, rounded down to a standard size with
    roundedIconSize(). It changes, with sizeForLabelsChanged(), whenever the application font
    changes and the units still follow it.
*/

/*!
    \property Quillora::IconSizes::small
    \brief the small icon size: 16 logical pixels.
*/

/*!
    \property Quillora::IconSizes::smallMedium
    \brief the icon size between small and medium: 22 logical pixels.
*/

/*!
    \property Quillora::IconSizes::medium
    \brief the medium icon size: 32 logical pixels.
*/

/*!
    \property Quillora::IconSizes::large
    \brief the large icon size: 48 logical pixels.
*/

/*!
    \property Quillora::IconSizes::huge
    \brief the huge icon size: 64 logical pixels.
*/

/*!
    \property Quillora::IconSizes::enormous
    \brief the largest standard icon size: 128 logical pixels.
*/

/*!
    \fn int Quillora::IconSizes::roundedIconSize(int size) const

    Returns \a size rounded down to the nearest standard size when it lies between 16 and 63:
    16, 22, 32 or 48. A size below 16 or from 64 up is returned unchanged.
*/
