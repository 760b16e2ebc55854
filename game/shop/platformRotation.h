#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameRules.h"
#include "math/Quat.h"
#include "orbitra/Animation.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Ui.h"

namespace orbitra::game {

class platformRotation;

// The rule of every per-character list of the shop: exactly one entry per character.
inline std::string onePerCharacterRule() {
    return "must hold one entry for each of the " + std::to_string(kCharacterCount) + " characters";
}
template <class Item>
inline constexpr auto onePerCharacter =
    [](const platformRotation&, const std::vector<Item>& list) { return std::cmp_equal(list.size(), kCharacterCount); };

// The character shop's turntable: two arrows turn it a place at a time, an unlocked character at
// the front becomes the selected one, a locked one shows black with its price on the action
// button, which buys it with diamonds. Keeps the selection and the unlock flags in the store.
class platformRotation : public Behaviour {
public:
    static constexpr const char* kTypeName = "platformRotation";
    // Character i stands at the front when the turntable's yaw is i places.
    static constexpr float kDegreesPerPlace = 30.0f;
    static void reflect(ClassBuilder<platformRotation>& b) {
        b.field("target", &platformRotation::target)
            .field("rot", &platformRotation::rot)
            .field("platform", &platformRotation::platform)
            .required()
            .needs<AnimationPlayer>()
            .field("an", &platformRotation::an)
            .field("currentPlayer", &platformRotation::currentPlayer)
            .range(0.0f, static_cast<float>(kCharacterCount - 1))
            .field("BtnText", &platformRotation::BtnText)
            .required()
            .field("playerNames", &platformRotation::playerNames)
            .check(onePerCharacter<std::string>, onePerCharacterRule())
            .field("playerSpeed", &platformRotation::playerSpeed)
            .check(onePerCharacter<std::string>, onePerCharacterRule())
            .field("playerPrice", &platformRotation::playerPrice)
            .atLeast(0)
            .check(onePerCharacter<int32_t>, onePerCharacterRule())
            .field("BlackPlayer", &platformRotation::BlackPlayer)
            .check(onePerCharacter<ObjectHandle>, onePerCharacterRule())
            .field("normal", &platformRotation::normal)
            .check(onePerCharacter<ObjectHandle>, onePerCharacterRule())
            .field("plAnim", &platformRotation::plAnim)
            .needs<AnimationPlayer>()
            .check(onePerCharacter<ObjectHandle>, onePerCharacterRule())
            .field("notice", &platformRotation::notice)
            .required()
            .field("diamonds", &platformRotation::diamonds)
            .required()
            .field("speed_Player", &platformRotation::speed_Player)
            .required()
            .field("locked", &platformRotation::locked)
            .sprite()
            .field("unlocked", &platformRotation::unlocked)
            .sprite()
            .field("Btn", &platformRotation::Btn)
            .required()
            .needs<Image>()
            .field("diamondImg", &platformRotation::diamondImg)
            .required()
            .field("clickSound", &platformRotation::clickSound)
            .operation("Right", &platformRotation::Right)
            .operation("Left", &platformRotation::Left)
            .operation("BtnClicked", &platformRotation::BtnClicked)
            .operation("clickSoundTrue", &platformRotation::clickSoundTrue)
            .operation("toThePoint", &platformRotation::toThePoint)
            .operation("removeNotEnoughDiamond", &platformRotation::removeNotEnoughDiamond);
    }

    void start() override;
    void update() override;

    void Right();
    void Left();
    void BtnClicked();

    Quat target;
    float rot = 0.0f;
    ObjectHandle platform;
    Ref<AnimationPlayer> an;
    int32_t currentPlayer = 0;
    Ref<TextLabel> BtnText;
    std::vector<std::string> playerNames;
    std::vector<std::string> playerSpeed;
    std::vector<int32_t> playerPrice;
    std::vector<ObjectHandle> BlackPlayer;
    std::vector<ObjectHandle> normal;
    std::vector<ObjectHandle> plAnim;
    Ref<TextLabel> notice;
    Ref<TextLabel> diamonds;
    Ref<TextLabel> speed_Player;
    std::string locked;
    std::string unlocked;
    Ref<Button> Btn;
    ObjectHandle diamondImg;
    bool clickSound = false;

private:
    void clickSoundTrue();
    void toThePoint();
    void rotat();
    void details();
    void removeNotEnoughDiamond();

    // One place along the turntable, +1 to the right and -1 to the left, with its clips and rate.
    void step(int32_t direction);
    void showUnlockedButton();
    void showSpeed();
    void showLook(int32_t index, bool unlockedLook);
    void showNotice(Rgba color, const std::string& text);
};

}  // namespace orbitra::game
