#pragma once

#include "flow/gameManager.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "track/frameManager.h"

namespace orbitra::test {

// Every process-wide field the game depends on, back at its value at process start. They
// outlive scene loads and engines, and tests share one process, so each test starts from here.
inline void resetProcessWideState() {
    using game::gameManager;
    gameManager::gameStart = false;
    gameManager::levelCleared = false;
    gameManager::firstTime = true;
    gameManager::alreadyDone = false;
    gameManager::alreadyDoneFog = 0;
    gameManager::alreadyDoneHurdel = 0;
    gameManager::hC = Rgba{0, 0, 0, 0};
    gameManager::showPhotoAd = 0;
    gameManager::diamondNeeded = 1;
    gameManager::EndlessMode = false;
    game::frameManager::randomFrameBool = false;
    game::frameManager::canCount = false;
    game::frameManager::scorePointer = 0;
    game::cameraFollow::followPlayer = false;
    game::playerHolder::speed = 1.0f;
}

}  // namespace orbitra::test
