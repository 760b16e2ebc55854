#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Carries the pivot forward along +z while a run is on.
class playerHolder : public Behaviour {
public:
    static constexpr const char* kTypeName = "playerHolder";
    static constexpr float kUnitsPerSecond = 3.8f;
    static constexpr float kStepBack = 30.0f;
    static void reflect(ClassBuilder<playerHolder>& b) {
        b.classField("speed", &speed).operation("backwardPos", &playerHolder::backwardPos);
    }

    // The forward-speed multiplier: 1 normally, 2 during a power-up.
    static inline float speed = 1.0f;

    void start() override;
    void update() override;

    void backwardPos();
};

}  // namespace orbitra::game
