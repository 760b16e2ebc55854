// gameManager: the back key, the exit panel, the page of more games and the sliding share panel.

#include "flow/gameManager.h"
#include "orbitra/Routine.h"

namespace orbitra::game {

namespace {

// The share panel's anchored positions: hidden below the screen's edge, and shown.
constexpr Vec3 kShareHidden{-10, 320, 0};
constexpr Vec3 kShareShown{-10, 0, 0};

}  // namespace

// During a run the back key does nothing; otherwise it closes the open page or panel, or toggles
// the exit panel.
void gameManager::update() {
    if (gameStart || !keyDown(kBackKeyCode)) {
        return;
    }
    if (gamePageShowing) {
        closeGameScreen();
    } else if (moreDiamond) {
        CloseMoreDiamond();
    } else {
        exitOption();
    }
}

void gameManager::exitOption() {
    clickSound();
    if (exitShown) {
        exitShown = false;
        CloseExitOption();
    } else {
        exitShown = true;
        openExitOption();
    }
}

void gameManager::openExitOption() {
    clickSound();
    exitGameOption->setActive(true);
}

// Leaves exitShown as it is: the next back key only clears it.
void gameManager::CloseExitOption() { exitGameOption->setActive(false); }

void gameManager::exitGameYes() { services().application().requestQuit(); }

void gameManager::openGameScreen() {
    gamePageShowing = true;
    clickSound();
    moreGameScreen->setActive(true);
}

void gameManager::closeGameScreen() {
    gamePageShowing = false;
    clickSound();
    moreGameScreen->setActive(false);
}

// Slides the share panel in, or out when it is in. A press during a slide starts a second routine
// from the new start: both advance currentTime, so that slide ends sooner.
void gameManager::ShareBtnPress() {
    clickSound();
    currentTime = 0;
    startPos = BtnPress_share ? kShareShown : kShareHidden;
    endPos = BtnPress_share ? kShareHidden : kShareShown;
    BtnPress_share = !BtnPress_share;
    startRoutine(LerpObject());
}

// One step at once, then one a frame, until timeOfTravel has passed; the last step lands on endPos.
Routine gameManager::LerpObject() {
    while (currentTime <= timeOfTravel) {
        currentTime += deltaTime();
        normalizedValue = currentTime / timeOfTravel;
        const Vec3 p = lerp(startPos, endPos, normalizedValue);
        rectTransform->anchoredPosition = {p.x, p.y};
        co_await nextFrame();
    }
}

}  // namespace orbitra::game
