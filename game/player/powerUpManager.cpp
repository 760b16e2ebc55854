#include "player/powerUpManager.h"

#include "flow/gameManager.h"

namespace orbitra::game {

void powerUpManager::start() {
    pointer = 0.0f;
    an = Ref<AnimationPlayer>(&powerUpSlider->gameObject().component<AnimationPlayer>());
}

// One step per frame, unscaled: 501 steps from empty to full, then the power-up is offered.
void powerUpManager::update() {
    if (!flag) {
        return;
    }
    if (pointer < 1.0f) {
        pointer += kStep;
        powerUpSlider->setFillAmount(pointer);
    } else {
        showPowerUp();
    }
}

void powerUpManager::flagTrue() { flag = true; }

void powerUpManager::showPowerUp() {
    flag = false;
    shineImage->setActive(true);
    powerUpBtn->interactable = true;
}

// The fill stays where it is until the restart.
void powerUpManager::PowerUpPressed() {
    shineImage->setActive(false);
    powerUpBtn->interactable = false;
    an->play("powerNull");
    invoke("startAgain", kSeconds);
}

// Endless runs fill the meter again from empty; a level run offers one power-up only.
void powerUpManager::startAgain() {
    if (gameManager::EndlessMode) {
        flag = true;
        pointer = 0.0f;
    } else {
        powerUpObj->setActive(false);
    }
}

}  // namespace orbitra::game
