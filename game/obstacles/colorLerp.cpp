#include "obstacles/colorLerp.h"

#include "flow/gameManager.h"
#include "orbitra/GameObject.h"

namespace orbitra::game {

namespace {

// The fade advances by a fixed step each frame, not by frame time: 25 frames whatever the rate.
constexpr float kStepPerFrame = 0.04f;

}  // namespace

// The hurdle colour is read here, once; with both flags set the second one decides.
void colorLerp::start() {
    t = 0.0f;
    if (black) {
        fadeFrom(Rgba::white(), gameManager::hC);
    }
    if (white) {
        fadeFrom(gameManager::hC, Rgba::white());
    }
}

void colorLerp::update() {
    if (!changeColorNow || t >= 1.0f) {
        return;
    }
    t += kStepPerFrame;
    paint(lerp(startColor, endColor, t));
}

void colorLerp::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || onlyOnce) {
        return;
    }
    onlyOnce = true;
    changeColorNow = true;
}

void colorLerp::fadeFrom(Rgba from, Rgba to) {
    startColor = from;
    endColor = to;
    paint(startColor);
}

void colorLerp::paint(Rgba colour) { gameObject().component<MeshRenderer>().ownMaterial().color = colour; }

}  // namespace orbitra::game
