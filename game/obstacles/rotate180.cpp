#include "obstacles/rotate180.h"

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "orbitra/Transform.h"

namespace orbitra::game {

namespace {

// Each frame closes this fraction per second of the angle left to the target.
constexpr float kTurnRate = 5.0f;

// The timed form has no target until its first step: a quaternion of all zeros.
bool holdsRotation(const Quat& q) { return dot(q, q) > 0.0f; }

}  // namespace

void rotate180::start() {
    if (onTiggerRotate) {
        target = Quat::fromEuler(TriggerRot);
        return;
    }
    invoke(leftTOright ? "clockOne" : "clockTwo", startTime);
}

// The trigger form rests until the player arrives; the timed form turns once it has a target.
void rotate180::update() {
    if ((onTiggerRotate && !rotateNow) || !holdsRotation(target)) {
        return;
    }
    transform().setRotation(slerp(transform().rotation(), target, kTurnRate * deltaTime()));
}

// Only the first arrival counts; in the timed form it changes nothing the player sees.
void rotate180::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !onlyOnce) {
        return;
    }
    rotateNow = true;
    onlyOnce = false;
}

void rotate180::clockOne() {
    target = Quat::fromEuler(normal1);
    invoke("clockTwo", beteenTime);
}

void rotate180::clockTwo() {
    target = Quat::fromEuler(normal2);
    invoke("clockOne", beteenTime);
}

}  // namespace orbitra::game
