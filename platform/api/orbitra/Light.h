#pragma once

#include "math/Rgba.h"
#include "orbitra/Component.h"

namespace orbitra {

// A directional light shining along its object's forward axis.
class Light : public ComponentOf<Light> {
public:
    static constexpr const char* kTypeName = "Light";

    Rgba color = Rgba::white();
    float intensity = 1.0f;
};

}  // namespace orbitra
