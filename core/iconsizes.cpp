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

    Units *const units;
};

IconSizes::IconSizes(Units *units)
    : QObject(units)
    , d(std::make_unique<Private>(units))
{
}

IconSizes::~IconSizes() = default;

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
