#pragma once

#include "math/Rgba.h"

namespace orbitra {

// How a control's state changes a colour: brightness scales it, saturation mixes it with its own
// grey (0 is fully grey), opacity scales its alpha.
struct ColorAdjust {
    float brightness = 1.0f;
    float saturation = 1.0f;
    float opacity = 1.0f;

    Rgba apply(Rgba c) const {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const auto channel = [&](float v) { return clamp01((grey + (v - grey) * saturation) * brightness); };
        return {channel(c.r), channel(c.g), channel(c.b), clamp01(c.a * opacity)};
    }
    bool operator==(const ColorAdjust&) const = default;
};

}  // namespace orbitra
