#pragma once

#include <algorithm>
#include <cmath>

#include "math/Rgba.h"

namespace orbitra {

// WCAG's relative luminance of an opaque sRGB colour.
inline float relativeLuminance(Rgba c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// 1 (none) to 21 (black on white), whichever colour is the lighter.
inline float contrastRatio(Rgba a, Rgba b) {
    const float la = relativeLuminance(a);
    const float lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A colour blended over an opaque one by its alpha, as the UI pass blends.
inline Rgba blendOver(Rgba top, Rgba below) {
    const auto mix = [&](float t, float b) { return t * top.a + b * (1.0f - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

}  // namespace orbitra
