/*
 * Compares the stored diamonds with the controller's shared price each frame; a balance equal to
 * the price counts as enough.
 */
#include "flow/continuePrice.h"

#include "flow/gameManager.h"

namespace orbitra::game {

void continuePrice::update() {
    const bool isShort = readSetting("totalDiamonds") < gameManager::diamondNeeded;
    price->color = isShort ? shortColor : affordableColor;
    strike->setActive(isShort);
}

}  // namespace orbitra::game
