#pragma once

#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Eases the camera rig towards the followed object plus an offset, a fixed fraction per frame.
class cameraFollow : public Behaviour {
public:
    static constexpr const char* kTypeName = "cameraFollow";
    static void reflect(ClassBuilder<cameraFollow>& b) {
        b.field("target", &cameraFollow::target)
            .required()
            .field("smoothSpeed", &cameraFollow::smoothSpeed)
            .field("offset", &cameraFollow::offset)
            .classField("followPlayer", &followPlayer);
    }

    static inline bool followPlayer = false;

    void start() override;
    void update() override;

    ObjectHandle target;
    float smoothSpeed = 0.125f;
    Vec3 offset;
};

}  // namespace orbitra::game
