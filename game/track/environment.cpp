#include "track/environment.h"

#include "track/frameManager.h"

namespace orbitra::game {

namespace {

// Scenery sits below the track; its diamond floats 1.5 above it.
constexpr float kSettledY = -10.0f;
constexpr float kDiamondLift = 11.5f;

}  // namespace

void environment::start() {
    const Vec3 settled{0.0f, kSettledY, transform().position().z};
    transform().setPosition(settled);
    angl = Quat::fromEuler(-90.0f, 0.0f, 0.0f);
    offset = Vec3{offset.x, kDiamondLift, offset.z} + settled;
    instantiate(diamond, offset, angl);
}

// In an endless run, the holder passing this piece appends the next segment, once.
void environment::update() {
    if (alreadyDone || !frameManager::randomFrameBool) {
        return;
    }
    target = taggedObject("playerHolder").handle();
    if (target->transform().position().z > transform().position().z) {
        alreadyDone = true;
        sceneInstance<frameManager>().randomFrame();
    }
}

}  // namespace orbitra::game
