#include "obstacles/pluckRotation.h"

#include <optional>

#include "orbitra/Transform.h"

namespace orbitra::game {

namespace {

// Each frame closes this fraction per second of the angle left to the target.
constexpr float kTurnRate = 5.0f;

}  // namespace

// The first step runs at once, so the object heads for its first angle from the first frame.
void pluckRotation::start() {
    target = Quat::identity();
    if (clock) {
        clockOne();
    } else {
        AclockFour();
    }
}

void pluckRotation::update() {
    transform().setRotation(slerp(transform().rotation(), target, kTurnRate * deltaTime()));
}

// Clockwise the angle climbs 90, 180, 270, 360; anticlockwise it falls from 360. 360 and 0 are one
// rotation, so every step is a quarter turn and the shorter way keeps the same sense.
void pluckRotation::clockOne() { turnTo(90.0f, "clockTwo"); }
void pluckRotation::clockTwo() { turnTo(180.0f, "clockThree"); }
void pluckRotation::clockThree() { turnTo(270.0f, "clockFour"); }
void pluckRotation::clockFour() { turnTo(360.0f, "clockOne"); }
void pluckRotation::AclockFour() { turnTo(360.0f, "AclockThree"); }
void pluckRotation::AclockThree() { turnTo(270.0f, "AclockTwo"); }
void pluckRotation::AclockTwo() { turnTo(180.0f, "AclockOne"); }
void pluckRotation::AclockOne() { turnTo(90.0f, "AclockFour"); }

// The turn is about the last of x, y, z that is set, so a step schedules one successor however
// many are set; with none set the chain stops and the object stays at its last target.
void pluckRotation::turnTo(float degrees, const char* successor) {
    std::optional<Vec3> axis;
    if (x) {
        axis = Vec3::right();
    }
    if (y) {
        axis = Vec3::up();
    }
    if (z) {
        axis = Vec3::forward();
    }
    if (!axis) {
        return;
    }
    target = Quat::fromEuler(*axis * degrees);
    invoke(successor, time);
}

}  // namespace orbitra::game
