#include "obstacles/rotation.h"

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "orbitra/Random.h"
#include "orbitra/Transform.h"

namespace orbitra::game {

// A spin that waits for the player draws nothing; a random one is on when the draw gives 0.
void rotation::start() {
    if (onTrigger) {
        return;
    }
    rotateMe = !rand || random().range(0, 2) == 0;
}

void rotation::update() {
    if (rotateMe) {
        transform().rotate({speedX, speedY, speedZ});
    }
}

void rotation::onTriggerEnter(Collider& other) {
    if (onTrigger && other.gameObject().compareTag("Player")) {
        rotateMe = true;
    }
}

}  // namespace orbitra::game
