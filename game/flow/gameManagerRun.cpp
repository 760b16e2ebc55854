// gameManager during a run: the first tap and every later one; the hit, the continue offer, the
// game over and the cleared level; the power-up press and the diamond counter.

#include <cstdint>
#include <string>

#include "GameRules.h"
#include "ads/PreloadAds.h"
#include "flow/gameManager.h"
#include "flow/levelProgress.h"
#include "flow/timerScript.h"
#include "orbitra/Services.h"
#include "orbitra/SettingsBatch.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "player/playerScript.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"
#include "track/frameManager.h"

namespace orbitra::game {

// ---------------------------------------------------------------------------------------------
// The first tap

void gameManager::pointerDown() {
    // The sound and the turn happen on every tap; all that follows the onlyOnce test starts the
    // run and happens once per scene load.
    tapSound();
    sceneInstance<rotatePivot>().changeTouch();
    if (onlyOnce) {
        return;
    }
    onlyOnce = true;
    cameraFollow::followPlayer = true;
    // gameStart stays false for these 1.5 seconds, so update() still answers the back key. The
    // touch area is switched off for the same time, which keeps further taps out until the run is
    // under way.
    invoke("gamestrt", 1.5f);
    playerSelectCanvas->setActive(false);
    directionlight->setActive(true);
    sceneInstance<playerScript>().DropAnimation();
    moreDiamondBtn->setActive(false);
    mainCameraBlur->enabled = false;
    levelSlider->setActive(true);
    share->setActive(false);
    // The label showed the wallet's total on the menu; from here it counts the diamonds of this
    // run, starting from the 0 set in start().
    dia->text = std::to_string(diamonds);
    screenTouch->setActive(false);
    invoke("screenTouchTrue", 1.5f);
    sceneInstance<powerUpManager>().flag = true;
    invoke("playerHide", 0.5f);
    if (EndlessMode) {
        sceneInstance<frameManager>().spawnFrame_Endless();
    } else {
        sceneInstance<frameManager>().spawnFrame_Level();
    }
}

void gameManager::gamestrt() { gameStart = true; }

void gameManager::screenTouchTrue() { screenTouch->setActive(true); }

void gameManager::playerHide() { playerCircle->setActive(false); }

// ---------------------------------------------------------------------------------------------
// Run end, continue and level cleared

// The player's body hit a hurdle: the run stops with the continue offer.
void gameManager::adsOrGameOver() {
    services().haptics().play(Haptic::Hit);
    frameManager::canCount = false;
    powerUpmanage->enabled = false;
    const Network& network = services().network();
    if (network.online()) {
        // Shows an interstitial on one online hit in three. At 0 the counter becomes 3, the ad
        // shows and it drops to 2; the next two hits take it to 1 and 0, and the one after shows
        // again. It is static, so the count runs on across reloads, and offline hits leave it
        // alone.
        if (showPhotoAd == 0) {
            showPhotoAd = 3;
            sceneInstance<PreloadAds>().showInterstitial();
        }
        --showPhotoAd;
    }
    otherCamera->setActive(true);
    screenTouch->setActive(false);
    continueScreen->setActive(true);
    // This is the banked balance, which does not yet include the diamonds picked up in this run.
    totalDiamondsContinueScreen->text = std::to_string(readSetting("totalDiamonds"));
    diamondsText->text = std::to_string(diamondNeeded);
    // Looked up now that the continue screen, which carries the countdown, is active.
    sceneInstance<timerScript>().startCC();
}

// Pays for a continue from the wallet and doubles the price for the next one. With 5 diamonds, the
// first costs 1 and leaves 4, the second costs 2 and leaves 2, and the third, at 4, is refused.
void gameManager::continueForDiamond() {
    const int32_t balance = readSetting("totalDiamonds");
    const int32_t price = diamondNeeded;
    if (balance < price) {
        adsContinue->text = "Not enough diamonds";
        invoke("clearMsg", 2.0f);
        return;
    }
    // The test above leaves the balance no lower than the price, so the result is never negative.
    writeSetting("totalDiamonds", wrapSub(balance, price));
    services().haptics().play(Haptic::Purchase);
    diamondNeeded = cappedTwice(price);
    continueScreenYes();
}

// Undoes what adsOrGameOver() switched off and puts the player back in play. It charges nothing
// itself, so the paid continue and the video continue can share it.
void gameManager::continueScreenYes() {
    frameManager::canCount = true;
    powerUpmanage->enabled = true;
    clickSound();
    continueScreen->setActive(false);
    screenTouch->setActive(true);
    gameStart = true;
    sceneInstance<playerHolder>().backwardPos();
    sceneInstance<playerScript>().showMe();
    otherCamera->setActive(false);
}

void gameManager::continueScreenNo() {
    continueScreen->setActive(false);
    gameOver();
}

void gameManager::gameOver() {
    gameOverScreen->setActive(true);
    // A lost run in level mode ends here: no score is stored and its diamonds are not banked.
    // Level mode banks in levelClearedFn() instead.
    if (!EndlessMode) {
        return;
    }
    highScoreObj->setActive(true);
    GameOverHighScore->text = std::to_string(frameManager::scorePointer);
    // The score and the run's diamonds are saved together.
    const SettingsBatch banking(*this);
    // Only a strictly higher score is written; equalling the record leaves it untouched.
    if (readSetting("highScore") < frameManager::scorePointer) {
        writeSetting("highScore", frameManager::scorePointer);
    }
    bankRun();
}

// Must run once per run, because diamonds holds the new total afterwards. With 7 collected and 40
// stored both become 47; a second call would add the 47 again and store 94.
void gameManager::bankRun() {
    diamonds = cappedAdd(diamonds, readSetting("totalDiamonds"));
    writeSetting("totalDiamonds", diamonds);
}

void gameManager::clearMsg() { adsContinue->text.clear(); }

void gameManager::levelClearedFn() {
    // The next level and the run's diamonds are saved together.
    const SettingsBatch banking(*this);
    const int32_t next = levelProgress(*this).advance();
    // Makes start() draw a new colour scheme on the next scene load.
    levelCleared = true;
    services().haptics().play(Haptic::LevelCleared);
    if (next >= kLevelCount) {
        allLevelCleared->setActive(true);
    } else {
        levelClearScreen->setActive(true);
    }
    bankRun();
    // Asked for after every cleared level, without the one-in-three counter used for hits.
    sceneInstance<PreloadAds>().showInterstitial();
}

// Reloading builds a new controller, whose start() resets the price, the run's diamonds and
// gameStart; the other statics carry over.
void gameManager::loadMainScene() { loadScene(kMainScene); }

// ---------------------------------------------------------------------------------------------
// The power-up button and the diamond counter

void gameManager::PlayerPowerUpPressed() {
    sceneInstance<powerUpManager>().PowerUpPressed();
    sceneInstance<playerScript>().PowerUp();
}

// Counts one diamond for the run in memory only; the wallet does not change until bankRun().
void gameManager::diamondManager() {
    diamonds = cappedAdd(diamonds, 1);
    dia->text = std::to_string(diamonds);
}

}  // namespace orbitra::game
