// Conversions of numbers that come from outside (saves, scripts, content): a NaN, an infinity or
// a value the target type cannot hold gives false instead of undefined behaviour.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace bus {

// Truncates toward zero, as a cast would, when the result fits T.
template <class T>
bool CheckedIntegral(double v, T& out) {
    static_assert(std::is_integral_v<T>);
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min()) - 1.0;
    constexpr double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!(v > low && v < high)) return false;  // NaN fails both
    out = static_cast<T>(v);
    return true;
}

// A finite value inside T's range (float or double).
template <class T>
bool CheckedFloating(double v, T& out) {
    static_assert(std::is_floating_point_v<T>);
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
}

}  // namespace bus
