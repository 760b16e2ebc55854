// platformRotation: the turntable of the character shop. Character i stands at the front when the
// turntable's yaw is 30 i degrees; the yaw counts steps and is never wrapped, the index wraps
// past 0 and 11. The saved selection is restored 0.3 s after creation without clips or clicks.

#include "shop/platformRotation.h"

#include <string>

#include "flow/gameManager.h"
#include "orbitra/Services.h"
#include "orbitra/SettingsBatch.h"
#include "player/rotatePivot.h"
#include "shop/characterStore.h"

namespace orbitra::game {

namespace {

constexpr float kTurnRate = 5.0f;
constexpr int32_t kLastCharacter = kCharacterCount - 1;

constexpr const char* kWallet = "totalDiamonds";
constexpr const char* kUnlockedCaption = "UNLOCKED";
constexpr const char* kNotEnough = "NOT ENOUGH DIAMOND";
constexpr const char* kSpeedUnit = " m/s";

constexpr const char* kRestore = "toThePoint";
constexpr float kRestoreSeconds = 0.3f;
constexpr const char* kClickReady = "clickSoundTrue";
constexpr float kClickReadySeconds = 0.5f;
constexpr const char* kHideNotice = "removeNotEnoughDiamond";
constexpr float kNoticeSeconds = 3.0f;

// The index one place along, wrapping at the fixed first and last characters.
int32_t nextIndex(int32_t index, int32_t direction) {
    if (direction > 0) {
        return index == kLastCharacter ? 0 : index + 1;
    }
    return index == 0 ? kLastCharacter : index - 1;
}

std::size_t at(int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace

void platformRotation::start() {
    const characterStore store(*this);
    diamonds->text = std::to_string(readSetting(kWallet));
    currentPlayer = 0;
    store.unlock(currentPlayer);
    if (store.selected() == currentPlayer) {
        showUnlockedButton();
        showSpeed();
    }
    an = Ref<AnimationPlayer>(&platform->component<AnimationPlayer>());
    rot = 0.0f;
    target = Quat::fromEuler(0.0f, 0.0f, 0.0f);
    invoke(kRestore, kRestoreSeconds);
    invoke(kClickReady, kClickReadySeconds);
}

// Eases towards the target every frame; once there it stays.
void platformRotation::update() {
    transform().setRotation(slerp(transform().rotation(), target, deltaTime() * kTurnRate));
}

void platformRotation::clickSoundTrue() { clickSound = true; }

// Sets every look from its flag and turns, silently, to the saved character.
void platformRotation::toThePoint() {
    const characterStore store(*this);
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const int32_t state = store.lockState(static_cast<int32_t>(i));
        if (state == characterStore::kUnlocked || state == characterStore::kLocked) {
            showLook(static_cast<int32_t>(i), state == characterStore::kUnlocked);
        }
    }
    for (int32_t saved = store.selected(); saved > 0; --saved) {
        rot += kDegreesPerPlace;
        rotat();
        currentPlayer = nextIndex(currentPlayer, 1);
    }
    diamondImg->setActive(false);
    showUnlockedButton();
    showSpeed();
}

void platformRotation::rotat() { target = Quat::fromEuler(0.0f, rot, 0.0f); }

void platformRotation::Right() {
    if (clickSound) {
        sceneInstance<gameManager>().clickSound();
    }
    step(1);
}

void platformRotation::Left() {
    sceneInstance<gameManager>().clickSound();
    step(-1);
}

// Browsing sets the pivot's rate even for a locked character; only an unlocked one is selected.
void platformRotation::step(int32_t direction) {
    an->play("platform");
    rot += kDegreesPerPlace * static_cast<float>(direction);
    rotat();
    plAnim[at(currentPlayer)]->component<AnimationPlayer>().play("CubeGo");
    currentPlayer = nextIndex(currentPlayer, direction);
    plAnim[at(currentPlayer)]->component<AnimationPlayer>().play("CubeCome");
    sceneInstance<rotatePivot>().changeSpeed(currentPlayer);
    showSpeed();
    details();
}

void platformRotation::details() {
    const characterStore store(*this);
    const int32_t state = store.lockState(currentPlayer);
    if (state == characterStore::kUnlocked) {
        diamondImg->setActive(false);
        showLook(currentPlayer, true);
        store.select(currentPlayer);
        showUnlockedButton();
        sceneInstance<rotatePivot>().changePlayer(currentPlayer);
    } else if (state == characterStore::kLocked) {
        Btn->interactable = true;
        diamondImg->setActive(true);
        BtnText->text = std::to_string(playerPrice[at(currentPlayer)]);
        showLook(currentPlayer, false);
        Btn->gameObject().component<Image>().sprite = locked;
    }
}

// A balance equal to the price is enough; a purchase selects the character at once.
void platformRotation::BtnClicked() {
    sceneInstance<gameManager>().clickSound2();
    const characterStore store(*this);
    if (store.lockState(currentPlayer) != characterStore::kLocked) {
        return;
    }
    const int32_t balance = readSetting(kWallet);
    const int32_t price = playerPrice[at(currentPlayer)];
    if (balance < price) {
        showNotice(Rgba::red(), kNotEnough);
        return;
    }
    diamondImg->setActive(false);
    // The price, the unlock and the selection are saved together: a crash takes all or none.
    const SettingsBatch purchase(*this);
    writeSetting(kWallet, wrapSub(balance, price));
    services().haptics().play(Haptic::Purchase);
    diamonds->text = std::to_string(wrapSub(balance, price));
    store.unlock(currentPlayer);
    showUnlockedButton();
    showNotice(Rgba::green(), playerNames[at(currentPlayer)] + " " + kUnlockedCaption);
    showLook(currentPlayer, true);
    store.select(currentPlayer);
    sceneInstance<rotatePivot>().changePlayer(currentPlayer);
}

void platformRotation::removeNotEnoughDiamond() { notice->gameObject().setActive(false); }

void platformRotation::showUnlockedButton() {
    BtnText->text = kUnlockedCaption;
    Btn->gameObject().component<Image>().sprite = unlocked;
    Btn->interactable = false;
}

void platformRotation::showSpeed() { speed_Player->text = playerSpeed[at(currentPlayer)] + kSpeedUnit; }

void platformRotation::showLook(int32_t index, bool unlockedLook) {
    BlackPlayer[at(index)]->setActive(!unlockedLook);
    normal[at(index)]->setActive(unlockedLook);
}

// The notice shows for three seconds; the hiding call is never cancelled, so a later notice may
// be hidden early by an earlier attempt's call.
void platformRotation::showNotice(Rgba color, const std::string& text) {
    notice->color = color;
    notice->text = text;
    notice->gameObject().setActive(true);
    invoke(kHideNotice, kNoticeSeconds);
}

}  // namespace orbitra::game
