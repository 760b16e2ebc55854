// gameManager: the creation step, the colour scheme, the two modes and their level texts, and
// the sound effects and the sound switch.

#include "flow/gameManager.h"

#include <cstddef>
#include <string>

#include "GameRules.h"
#include "flow/levelProgress.h"
#include "flow/storeManager.h"
#include "orbitra/EngineError.h"
#include "orbitra/Random.h"
#include "orbitra/Render.h"

namespace orbitra::game {

namespace {

// Shown in endless mode and also in level mode once no level is left to play.
constexpr const char* kEndlessLabel = "ENDLESS MODE";
constexpr const char* kAllLevelsCleared = "All Level Cleared";

// The level label for a stored level index: "LEVEL [n/60]" with n = index + 1.
std::string levelLabel(int32_t level) { return "LEVEL [" + std::to_string(level + 1) + "/60]"; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene start and game modes

void gameManager::start() {
    mainScreenHighScoreTxt->text = std::to_string(readSetting("highScore"));
    // The price is static and would carry over from the last run's doublings, so each scene load
    // sets it back to 1.
    diamondNeeded = 1;
    // The mode buttons play their slide through this reference, so it is fetched before any of
    // them can be pressed.
    anLvl = Ref<AnimationPlayer>(&LevelHintObj->component<AnimationPlayer>());
    rectTransform = Ref<UiElement>(&share->component<UiElement>());
    CheckForSound();
    diamonds = 0;
    gameStart = false;
    // A new scheme is drawn on the first load of the process and after a cleared level. Both flags
    // are then lowered, so later reloads keep those colours until levelClearedFn() raises
    // levelCleared again.
    if (levelCleared || firstTime) {
        randomFOGandGround();
        firstTime = false;
        levelCleared = false;
    } else {
        // A scheme was chosen earlier in this process (alreadyDone): the reload after a lost run
        // shows the same colours.
        applyScheme(alreadyDoneFog, alreadyDoneHurdel);
    }
    checkGameMode();
}

// Draws two independent indices: one picks the sky and ground as a pair, the other the hurdle
// colour. They are kept in statics because the controller itself does not outlive a scene reload.
void gameManager::randomFOGandGround() {
    Random& rng = random();
    const int32_t a = rng.range(0, static_cast<int32_t>(fog.size()));
    const int32_t b = rng.range(0, static_cast<int32_t>(hurdelColor.size()));
    applyScheme(a, b);
    alreadyDone = true;
    alreadyDoneFog = a;
    alreadyDoneHurdel = b;
}

// fogIndex also indexes groundColor, so that list needs at least as many entries as fog; at()
// throws on a missing one instead of reading past the end.
void gameManager::applyScheme(int32_t fogIndex, int32_t hurdleIndex) {
    const Rgba sky = fog.at(static_cast<std::size_t>(fogIndex));
    renderSettings().fogColor = sky;
    Camera* camera = mainCamera();
    if (camera == nullptr) {
        throw EngineError("gameManager: the scene has no main camera (an active object tagged \"MainCamera\")");
    }
    camera->background = sky;
    anotherCamera->background = sky;
    if (ground == nullptr) {
        throw EngineError("gameManager: 'ground' names no material");
    }
    ground->color = groundColor.at(static_cast<std::size_t>(fogIndex));
    // Kept static, so the hurdle colour can be read without a reference to the controller.
    hC = hurdelColor.at(static_cast<std::size_t>(hurdleIndex));
}

// Restores the stored mode at scene start, with any value but 0 meaning endless. The button of the
// current mode is disabled, so only a switch to the other one can be pressed. Texts are set at
// once here, as no slide is playing.
void gameManager::checkGameMode() {
    if (readSetting("endless") != 0) {
        mainScreenHighScore->setActive(true);
        levelBtn->interactable = true;
        endlessBtn->interactable = false;
        EndlessMode = true;
        lvl->text = kEndlessLabel;
        hint->text.clear();
    } else {
        mainScreenHighScore->setActive(false);
        EndlessMode = false;
        levelBtn->interactable = false;
        endlessBtn->interactable = true;
        showLevelTexts();
    }
}

// Changes labels only: with every level cleared the text reads as endless, yet EndlessMode stays
// false. Index 59, the last level, reads "LEVEL [60/60]"; 60 takes the cleared branch.
void gameManager::showLevelTexts() {
    const int32_t level = levelProgress(*this).current();
    if (level >= kLevelCount) {
        lvl->text = kEndlessLabel;
        hint->text = kAllLevelsCleared;
        return;
    }
    // A level beyond the end of the hints list gets an empty hint. A negative level would turn
    // into a huge unsigned number here and so fail the test as well.
    const bool hasHint = static_cast<std::size_t>(level) < hints.size();
    hint->text = hasHint ? hints[static_cast<std::size_t>(level)] : std::string();
    lvl->text = levelLabel(level);
}

void gameManager::EndlessModeFn() {
    mainScreenHighScore->setActive(true);
    anLvl->play("LevelHintC_L");
    levelBtn->interactable = true;
    endlessBtn->interactable = false;
    EndlessMode = true;
    // The label changes 0.15 seconds into the slide, while EndlessMode and the stored setting
    // switch at once, so a tap or reload in between already sees the new mode.
    invoke("data_Endless", 0.15f);
    writeSetting("endless", 1);
}

void gameManager::data_Endless() {
    lvl->text = kEndlessLabel;
    hint->text.clear();
}

void gameManager::LevelModeFn() {
    mainScreenHighScore->setActive(false);
    anLvl->play("LevelHintC_R");
    EndlessMode = false;
    levelBtn->interactable = false;
    endlessBtn->interactable = true;
    invoke("data_Level", 0.15f);
    // Stored so that checkGameMode() picks level mode again after the next scene load.
    writeSetting("endless", 0);
}

// Reads the progress when the delay ends, not when the button was pressed.
void gameManager::data_Level() { showLevelTexts(); }

// ---------------------------------------------------------------------------------------------
// Sound effects and the sound switch

void gameManager::CheckForSound() {
    // The setting records muting: 1 is silent, and any other value plays at full volume.
    if (readSetting("sound") == 1) {
        setMasterVolume(0.0f);
        soundOff->setActive(true);
        soundOn->setActive(false);
    } else {
        setMasterVolume(1.0f);
        soundOff->setActive(false);
        soundOn->setActive(true);
    }
}

void gameManager::tapSound() { sceneInstance<storeManager>().tapSound(); }

void gameManager::clickSound() { sceneInstance<storeManager>().clickSound(); }

void gameManager::CoinSound() { sceneInstance<storeManager>().CoinSound(); }

void gameManager::clickSound2() { sceneInstance<storeManager>().clickSound2(); }

void gameManager::soundOnClicked() {
    // Played before the volume drops to 0; the opposite switch raises the volume first and clicks
    // last, for the same reason.
    clickSound();
    setMasterVolume(0.0f);
    soundOff->setActive(true);
    soundOn->setActive(false);
    writeSetting("sound", 1);
}

void gameManager::soundOffClicked() {
    setMasterVolume(1.0f);
    soundOff->setActive(false);
    soundOn->setActive(true);
    writeSetting("sound", 0);
    clickSound();
}

}  // namespace orbitra::game
