#include "obstacles/switchScript.h"

#include "math/Vec3.h"
#include "orbitra/GameObject.h"

namespace orbitra::game {

namespace {

constexpr float kSinkUnitsPerSecond = 10.0f;
constexpr float kParentLingerSeconds = 5.0f;

}  // namespace

void switchScript::start() { an = Ref<AnimationPlayer>(&CircleObj->component<AnimationPlayer>()); }

// Sinks at a steady rate (scaled by frame time) until it goes with its parent.
void switchScript::update() {
    if (moveDown) {
        transform().translate(Vec3::up() * (-kSinkUnitsPerSecond * deltaTime()));
    }
}

void switchScript::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || onlyOnce) {
        return;
    }
    onlyOnce = true;
    moveDown = true;
    an->play("squareCollected");
    destroy(*myParent, kParentLingerSeconds);
}

}  // namespace orbitra::game
