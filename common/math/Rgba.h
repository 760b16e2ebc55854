#pragma once

#include "math/Scalar.h"

namespace orbitra {

// A colour with four single-precision components in 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is fully transparent, so it differs from black(), whose alpha is 1.
    float a = 0.0f;

    constexpr Rgba() = default;
    constexpr Rgba(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Rgba white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Rgba black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Rgba red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Rgba green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }

    // Exact comparison, unlike Vec3: colours that differ by one rounding step are unequal.
    constexpr bool operator==(const Rgba&) const = default;
};

// Component-wise interpolation with the fraction clamped to 0..1. A fraction of 1 gives `to`
// itself: in single precision from + (to - from) can miss it by a rounding step, and a fade
// must end on its colour.
constexpr Rgba lerp(Rgba from, Rgba to, float t) {
    const float f = clamp01(t);
    if (f == 1.0f) {
        return to;
    }
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
            from.a + (to.a - from.a) * f};
}

}  // namespace orbitra
