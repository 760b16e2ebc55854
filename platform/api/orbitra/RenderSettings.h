#pragma once

#include "math/Rgba.h"

namespace orbitra {

// Scene-wide look: fog and ambient light.
struct RenderSettings {
    bool fog = true;
    Rgba fogColor = Rgba::white();
    float fogStart = 20.0f;
    float fogEnd = 90.0f;
    Rgba ambient{0.4f, 0.4f, 0.4f, 1.0f};
};

}  // namespace orbitra
