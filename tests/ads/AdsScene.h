#pragma once

#include "tests/game/ProcessState.h"

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/GameClasses.h"
#include "game/GameConfig.h"
#include "game/gameManager.h"
#include "platform/config/BuildConfigLoader.h"
#include "platform/core/EngineError.h"
#include "platform/data/AssetLoader.h"
#include "platform/ui/Button.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "tests/data/TempAssetFolder.h"
#include "tests/services/ServiceHarness.h"
#include "track/frameManager.h"

namespace orbitra::test {

// The part of the game's scene that the wallet and the advertisements meet: the controller with
// its main screen, the more-diamonds panel, the continue screen with its countdown, the player's
// holder and body, the sound player and the two interstitial adaptors.
inline constexpr std::string_view kAdsScene = R"(
[scene]

[object mainCamera]
tag = "MainCamera"
[component Camera]

[object otherCamera]
active = false
[component Camera]

[object controller]
[behaviour gameManager]
continueScreen = @continueScreen
screenTouch = @screenTouch
fog = [rgba(0.6, 0.8, 0.9, 1)]
groundColor = [rgba(0.3, 0.6, 0.3, 1)]
hurdelColor = [rgba(0.9, 0.2, 0.2, 1)]
otherCamera = @otherCamera
anotherCamera = @otherCamera
ground = material:ground
moreDiamondBtn = @moreDiamondBtn
share = @share
dia = @dia
lvl = @lvl
hint = @hint
soundOff = @soundOff
soundOn = @soundOn
moreDiamonds = @moreDiamonds
adsCanvas = @adsCanvas
adsContinue = @adsContinue
diamondsText = @price
totalDiamondsContinueScreen = @balance
powerUpmanage = @powerUp
endlessBtn = @endlessBtn
levelBtn = @levelBtn
LevelHintObj = @levelHint
mainScreenHighScore = @mainHighScore
mainScreenHighScoreTxt = @mainHighScore

[object sounds]
[component SoundPlayer]
[behaviour storeManager]
click = "click"

[object ads]
[behaviour PreloadAds]
[behaviour ZoneAds]

[object holder]
tag = "playerHolder"
position = (0, 1, 100)
[behaviour playerHolder]

[object body parent=holder]
tag = "Player"
[component BoxCollider]
[component AnimationPlayer]
[behaviour playerScript]
t1 = @trail1
t2 = @trail2

[object trail1 parent=body]

[object trail2 parent=body]
active = false

[object levelHint]
[component AnimationPlayer]

[object lvl parent=levelHint]
[component WorldText]

[object hint parent=levelHint]
[component WorldText]

[object canvas]
[component Canvas]

[object screenTouch parent=canvas]
[component UiElement]
[component TouchArea]
onPointerDown = "gameManager.pointerDown"

[object dia parent=canvas]
[component UiElement]
[component TextLabel]
text = "0"

[object mainHighScore parent=canvas]
[component UiElement]
[component TextLabel]

[object share parent=canvas]
[component UiElement]

[object soundOn parent=canvas]
[component UiElement]
[component Button]
onPress = "gameManager.soundOnClicked"

[object soundOff parent=canvas]
[component UiElement]
[component Button]
onPress = "gameManager.soundOffClicked"

[object levelBtn parent=canvas]
[component UiElement]
[component Button]
onPress = "gameManager.LevelModeFn"

[object endlessBtn parent=canvas]
[component UiElement]
[component Button]
onPress = "gameManager.EndlessModeFn"

[object powerUp parent=canvas]
[component UiElement]
[component Image]
[component AnimationPlayer]
[behaviour powerUpManager]
powerUpSlider = @powerUp

[object moreDiamondBtn parent=canvas]
[component UiElement]
[component Button]
onPress = "gameManager.openMoreDiamond"

[object moreDiamonds parent=canvas]
active = false
[component UiElement]
[component Image]
blocksPresses = true

[object sixDiamonds parent=moreDiamonds]
[component UiElement]
[component Button]
onPress = "gameManager.showRewardedAd"

[object twoDiamonds parent=moreDiamonds]
[component UiElement]
[component Button]
onPress = "gameManager.showSkippableAdsfor2Diamond"

[object closePanel parent=moreDiamonds]
[component UiElement]
[component Button]
onPress = "gameManager.CloseMoreDiamond"

[object adsCanvas parent=moreDiamonds]
[component UiElement]
[component TextLabel]

[object continueScreen parent=canvas]
active = false
[component UiElement]

[object continueVideo parent=continueScreen]
[component UiElement]
[component Button]
onPress = "gameManager.showSkippableAdsforContinue"

[object adsContinue parent=continueScreen]
[component UiElement]
[component TextLabel]
color = rgba(1, 1, 0, 1)

[object price parent=continueScreen]
[component UiElement]
[component TextLabel]

[object balance parent=continueScreen]
[component UiElement]
[component TextLabel]

[object countdown parent=continueScreen]
[component UiElement]
[component TextLabel]
[behaviour timerScript]
t = @countdown
)";

inline constexpr std::string_view kGroundMaterial = "[material]\ncolor = rgba(0.3, 0.6, 0.3, 1)\nlook = \"lit\"\n";


// The service trace, with the sounds the game asked for.
struct AdsTrace : ServiceTrace {
    void soundPlayed(std::string_view clip, float /*volume*/) override { lines.push_back("sound " + std::string(clip)); }
};

// The scene above, built and started (one frame run), with the build's real configuration. Every
// service report and sound goes to `trace`; the creation step's are forgotten.
class AdsSceneTest : public ::testing::Test {
protected:
    AdsSceneTest() {
        resetProcessWideState();
        folder.write("scenes/SampleScene.scene", kAdsScene);
        folder.write("materials/ground.material", kGroundMaterial);
        game::registerGameClasses(h.classes);
        h.assets = loadAssets(folder.root(), h.classes);
        h.start();
        engine().setBuildConfig(config);
        engine().setListener(&trace);
        engine().loadScene("SampleScene");
        engine().runFrame();
        trace.take();
    }
    ~AdsSceneTest() override { resetProcessWideState(); }

    Engine& engine() { return *h.engine; }
    Services& services() { return engine().services(); }
    GameObject& object(std::string_view name) {
        GameObject* found = h.world().findByName(name);
        if (found == nullptr) {
            throw EngineError("the test scene has no object '" + std::string(name) + "'");
        }
        return *found;
    }
    TextLabel& label(std::string_view name) { return *object(name).getComponent<TextLabel>(); }
    game::gameManager& manager() { return *h.world().findObjectOfType<game::gameManager>(); }

    // A finger on the named button; the press is handled in the frame run here.
    void press(std::string_view button) {
        engine().input().queueButton(*object(button).getComponent<Button>());
        engine().runFrame();
    }
    // A call from elsewhere in the game (the player body, the run end), handled in the frame run here.
    void call(std::string className, std::string operation) {
        engine().input().queueCall({std::move(className), std::move(operation)});
        engine().runFrame();
    }
    void frames(int count) { engine().runFrames(count); }
    int framesOf(float seconds) const { return static_cast<int>(std::lround(seconds * 60.0f)); }

    int32_t wallet() { return engine().readSetting("totalDiamonds"); }
    void setWallet(int32_t diamonds) { engine().writeSetting("totalDiamonds", diamonds); }
    void goOffline() { services().network().setReachability(Reachability::None); }

    // Declared first, so it outlives the engine, whose last reports reach it.
    AdsTrace trace;
    TempAssetFolder folder;
    EngineHarness h;
    BuildConfig config = loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys());
    const std::string& zoneId() const { return config.text(game::configKey::kZoneId); }
};

// The trace lines of one service ("video", "preload" or "zone"), for asserting what was asked.
inline Lines callsTo(const Lines& lines, std::string_view network) {
    const std::string prefix = "ad " + std::string(network) + " ";
    Lines calls;
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) {
            calls.push_back(line.substr(prefix.size()));
        }
    }
    return calls;
}

}  // namespace orbitra::test
