#pragma once

#include <cstdint>

#include "math/Rgba.h"
#include "orbitra/Component.h"

namespace orbitra {

// A one-off burst of sparks thrown out from its object when the object is made. The sparks are
// drawn, nothing more: they fly out (speed in units a second, slowing to rest by the end of
// their life), fall by `gravity` (units a second squared), and shrink and fade out over
// `lifetime` seconds. Sizes and speeds are in world units, whatever the object's scale.
class ParticleBurst : public ComponentOf<ParticleBurst> {
public:
    static constexpr const char* kTypeName = "ParticleBurst";

    int32_t count = 12;
    float speed = 3.0f;
    float lifetime = 0.8f;
    float size = 0.2f;
    Rgba color = Rgba::white();
    float gravity = 0.0f;
};

}  // namespace orbitra
