#include "player/cameraFollow.h"

namespace orbitra::game {

void cameraFollow::start() { followPlayer = false; }

// Closes a fixed fraction of the gap each frame (not scaled by frame time); never turns the rig.
void cameraFollow::update() {
    if (!followPlayer) {
        return;
    }
    const Vec3 desired = target->transform().position() + offset;
    transform().setPosition(lerp(transform().position(), desired, smoothSpeed));
}

}  // namespace orbitra::game
