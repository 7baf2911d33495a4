#ifndef QUILLORA_PLUGIN_NUMERIC_P_H
#define QUILLORA_PLUGIN_NUMERIC_P_H

#include <cmath>
#include <limits>

namespace Numeric
{
/// Truncation toward zero, kept inside int: a value far out of range or not a number must not
/// turn into undefined behaviour. Not a number gives 0.
inline int truncated(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= double(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= double(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return int(value);
}
} // namespace Numeric

#endif
