#include "obstacles/timePortal.h"

#include "math/Quat.h"
#include "math/Vec3.h"
#include "orbitra/GameObject.h"

namespace orbitra::game {

namespace {

// The holder lands on the track's centre line at its usual height.
constexpr float kHolderHeight = 1.0f;

}  // namespace

// Only the end marker's distance along the track counts; the run goes on from there as it was.
void timePortal::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    taggedObject("playerHolder").transform().setPosition({0.0f, kHolderHeight, end->transform().position().z});
    taggedObject("pivot").transform().setRotation(Quat::fromEuler(0.0f, rotEnd, 0.0f));
}

}  // namespace orbitra::game
