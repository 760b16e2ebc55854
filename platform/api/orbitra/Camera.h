#pragma once

#include "math/Rgba.h"
#include "orbitra/Component.h"

namespace orbitra {

// A view of the scene; cameras draw in ascending depth, each clearing to its background colour.
class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";

    Rgba background = Rgba::black();
    float fieldOfView = 60.0f;
    int depth = 0;
    // Distances of the near and far clipping planes in front of the camera.
    float nearClip = 0.3f;
    float farClip = 300.0f;
};

}  // namespace orbitra
