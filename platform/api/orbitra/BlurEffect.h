#pragma once

#include "orbitra/Component.h"

namespace orbitra {

// A full-screen blur applied to the picture of the camera on the same object while enabled.
class BlurEffect : public ComponentOf<BlurEffect> {
public:
    static constexpr const char* kTypeName = "BlurEffect";

    float radius = 4.0f;
};

}  // namespace orbitra
