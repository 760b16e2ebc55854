#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Spins its object by fixed angles about its own axes every frame (not scaled by frame time):
// from creation, from creation on an even chance (`rand`), or from the player's first arrival.
class rotation : public Behaviour {
public:
    static constexpr const char* kTypeName = "rotation";
    static void reflect(ClassBuilder<rotation>& b) {
        b.field("rand", &rotation::rand)
            .field("rotateMe", &rotation::rotateMe)
            .field("speedX", &rotation::speedX)
            .field("speedY", &rotation::speedY)
            .field("speedZ", &rotation::speedZ)
            .field("onTrigger", &rotation::onTrigger);
    }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    bool rand = false;
    bool rotateMe = false;
    float speedX = 0.0f;
    float speedY = 1.0f;
    float speedZ = 0.0f;
    bool onTrigger = false;
};

}  // namespace orbitra::game
