/*
 * Handles the pickup of a diamond: a touch by the player plays the sound, counts the diamond,
 * leaves two short-lived effects and hides it. The object itself goes one second later, through
 * the "destroy" operation.
 */
#include "track/diamondsScript.h"

#include "flow/gameManager.h"
#include "flow/storeManager.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"

namespace orbitra::game {

namespace {

// How long the shadow and the burst stay, and how long the hidden diamond lingers.
constexpr float kAfterglowSeconds = 1.0f;

void placeForAMoment(const Behaviour& owner, PrefabRef prefab, Vec3 position, Quat rotation) {
    GameObject& copy = owner.instantiate(prefab, position, rotation);
    owner.destroy(copy, kAfterglowSeconds);
}

}  // namespace

// Overwrites any scene values: the shadow is turned 90 degrees about x and placed 0.9 below the
// diamond.
void diamondsScript::start() {
    ang = Quat::fromEuler(90.0f, 0.0f, 0.0f);
    offset = {0.0f, -0.9f, 0.0f};
}

void diamondsScript::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !onlyOnce) {
        return;
    }
    sceneInstance<storeManager>().CoinSound();
    // The hidden diamond stays in the scene for another second, so this flag stops a second touch
    // from counting it again.
    onlyOnce = false;
    sceneInstance<gameManager>().diamondManager();
    const Vec3 here = transform().position();
    placeForAMoment(*this, shadow, here + offset, ang);
    placeForAMoment(*this, particle, here, Quat::identity());
    gameObject().component<MeshRenderer>().enabled = false;
    // Uses the name registered in reflect(), which maps to destroySelf().
    invoke("destroy", kAfterglowSeconds);
}

void diamondsScript::destroySelf() { destroy(gameObject()); }

}  // namespace orbitra::game
