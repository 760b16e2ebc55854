#include "player/playerHolder.h"

#include "flow/gameManager.h"

namespace orbitra::game {

void playerHolder::start() { speed = 1.0f; }

void playerHolder::update() {
    if (gameManager::gameStart) {
        transform().translate(Vec3::forward() * deltaTime() * kUnitsPerSecond * speed);
    }
}

// A continued run restarts this far back along the track; sideways place and height stay.
void playerHolder::backwardPos() {
    const Vec3 at = transform().position();
    transform().setPosition({at.x, at.y, at.z - kStepBack});
}

}  // namespace orbitra::game
