#include "obstacles/rememberVanish.h"

#include "orbitra/GameObject.h"

namespace orbitra::game {

namespace {

constexpr float kDeafSeconds = 2.0f;

}  // namespace

void rememberVanish::start() { col = Ref<BoxCollider>(&gameObject().component<BoxCollider>()); }

// Switching the zone off ends the contact without a leaving; once it is on again a player still
// inside begins a new contact, which the once-only guard ignores.
void rememberVanish::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || onlyOnce) {
        return;
    }
    if (remember* hidden = hurdle()) {
        hidden->hideMe();
    }
    onlyOnce = true;
    col->enabled = false;
    invoke("colEnable", kDeafSeconds);
}

void rememberVanish::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    if (remember* shown = hurdle()) {
        shown->showme();
    }
    col->enabled = false;
}

void rememberVanish::colEnable() { col->enabled = true; }

// The clean-up behind the player takes the hurdle while the zone stays until its segment goes, and
// a continue can bring the player back through the zone: then there is nothing left to show.
remember* rememberVanish::hurdle() const { return mesh ? &mesh->component<remember>() : nullptr; }

}  // namespace orbitra::game
