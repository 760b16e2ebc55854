#include "player/rotatePivot.h"

#include <string>
#include <utility>

#include "flow/gameManager.h"
#include "orbitra/EngineError.h"
#include "player/playerScript.h"
#include "shop/characterStore.h"

namespace orbitra::game {

// The store mends a saved index that names no character, so a damaged store still shows one.
void rotatePivot::start() { changePlayer(characterStore(*this).selected()); }

// Turns at a constant rate through full circles, clockwise seen from above while `touched`.
void rotatePivot::update() {
    if (!gameManager::gameStart) {
        return;
    }
    const float angle = playerRotationSpeed * deltaTime() * kDegreesPerSecond;
    transform().rotate({0.0f, touched ? angle : -angle, 0.0f});
}

// Reverses the turn whether or not a run is on; the body plays its turn clip.
void rotatePivot::changeTouch() {
    touched = !touched;
    sceneInstance<playerScript>().changeRotation();
}

// Shows only character `pl` and takes its rate; an index outside `players` hides them all.
void rotatePivot::changePlayer(int32_t pl) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        const bool chosen = std::cmp_equal(i, pl);
        players[i]->setActive(chosen);
        if (chosen) {
            changeSpeed(pl);
        }
    }
}

// A scene whose speeds are fewer than its characters is broken: say so instead of reading past them.
void rotatePivot::changeSpeed(int32_t pointer) {
    if (pointer < 0 || std::cmp_greater_equal(pointer, speeds.size())) {
        throw EngineError("rotatePivot has no speed for character " + std::to_string(pointer) + " ('speeds' holds " +
                          std::to_string(speeds.size()) + ")");
    }
    playerRotationSpeed = speeds[static_cast<std::size_t>(pointer)];
}

void rotatePivot::increaseSpeed() { playerRotationSpeed += 1.0f; }

void rotatePivot::backToNormal() { playerRotationSpeed -= 1.0f; }

}  // namespace orbitra::game
