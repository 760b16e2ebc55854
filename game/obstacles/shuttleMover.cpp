#include "obstacles/shuttleMover.h"

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "orbitra/Random.h"
#include "orbitra/Transform.h"

namespace orbitra::game {

namespace {

// Each frame closes this fraction per second of the angle left to the target.
constexpr float kTurnRate = 10.0f;
// The random activation comes after 3 or 4 whole seconds.
constexpr int32_t kFirstDelay = 3;
constexpr int32_t kLastDelay = 4;

}  // namespace

void shuttleMover::start() {
    target = Quat::fromEuler(rot);
    if (randomStart) {
        rand = random().range(kFirstDelay, kLastDelay + 1);
        invoke("activateMe", static_cast<float>(rand));
    }
    transform().setPosition(posA->transform().position());
}

// The markers are read every frame, so markers that move carry the path along.
void shuttleMover::update() {
    transform().setRotation(slerp(transform().rotation(), target, kTurnRate * deltaTime()));
    if (tF) {
        shuttle();
    } else {
        oneWay();
    }
}

// The first arrival heads the object for `posEnd` and gives it its second rotation.
void shuttleMover::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !onlyOnce) {
        return;
    }
    now = true;
    target = Quat::fromEuler(rotThan);
    onlyOnce = false;
}

void shuttleMover::activateMe() { now = true; }

// Arriving at `posEnd` turns the object round in the same frame, so it shows one step back.
void shuttleMover::shuttle() {
    if (now) {
        const Vec3 end = posEnd->transform().position();
        if (!stepTo(shuttleStep(transform().position(), end), end)) {
            return;
        }
        now = false;
    }
    const Vec3 start = posA->transform().position();
    if (stepTo(shuttleStep(transform().position(), start), start)) {
        now = true;
    }
}

void shuttleMover::oneWay() {
    if (!now) {
        return;
    }
    const Vec3 end = posEnd->transform().position();
    if (stepTo(lerp(transform().position(), end, time), end)) {
        now = false;
    }
}

bool shuttleMover::stepTo(Vec3 next, Vec3 goal) {
    transform().setPosition(next);
    return next == goal;
}

}  // namespace orbitra::game
