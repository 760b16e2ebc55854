#pragma once

#include "math/Vec3.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Shifts its object by `direction` every frame (not scaled by frame time) and destroys the object
// `time` seconds after creation, wherever it has got to.
class move : public Behaviour {
public:
    static constexpr const char* kTypeName = "move";
    static void reflect(ClassBuilder<move>& b) { b.field("direction", &move::direction).field("time", &move::time); }

    void start() override;
    void update() override;

    Vec3 direction;
    float time = 4.0f;
};

}  // namespace orbitra::game
