#pragma once

#include <string>

#include "math/Rgba.h"
#include "orbitra/Component.h"

namespace orbitra {

// Text standing in the 3D scene at its object's placement (the level label and its hint).
class WorldText : public ComponentOf<WorldText> {
public:
    static constexpr const char* kTypeName = "WorldText";

    std::string text;
    Rgba color = Rgba::white();
    // The height of a capital letter, in world units.
    float size = 1.0f;
    bool bold = false;
};

}  // namespace orbitra
