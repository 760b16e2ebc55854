#pragma once

#include "game/ProcessState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "GameClasses.h"
#include "flow/gameManager.h"
#include "data/AssetLoader.h"
#include "orbitra/BoxCollider.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "player/playerScript.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"
#include "data/TempAssetFolder.h"
#include "platform/EngineHarness.h"
#include "track/frameManager.h"

namespace orbitra::test {

using game::cameraFollow;
using game::frameManager;
using game::gameManager;
using game::playerHolder;
using game::playerScript;
using game::powerUpManager;
using game::rotatePivot;

// The player's rig as the game lays it out: the holder carries the pivot, the pivot three
// characters (only body0 has a body behaviour, parts, trails and a wing collider; its list of saved
// materials is deliberately short and wrong, as the body fills it itself), the camera rig
// follows the holder, and the power-up widget holds its meter, button and shine. The controller
// only answers the body (a hit opens the continue screen, the finish the level-cleared screen);
// its own creation step, the whole main screen, stays switched off.
inline constexpr const char* kPlayerScene = R"([scene]

[object holder]
tag = "playerHolder"
position = (0, 1, 0)
[behaviour playerHolder]

[object pivot parent=holder]
tag = "pivot"
[behaviour rotatePivot]
speeds = [2, 2.5, 3]
players = [@body0, @body1, @body2]

[object body0 parent=pivot]
tag = "Player"
position = (1.5, 0, 0)
[component BoxCollider]
size = (0.5, 0.5, 0.5)
[component RigidBody]
[component AnimationPlayer]
clips = ["PlayerLtoR", "playerRtoL", "playerDrop"]
[behaviour playerScript]
t1 = @trail1
t2 = @trail2
body = prefab:wreck
myBody = [@head, @coat]
glass = material:glass
bodyMat = [material:glass]
plane = true
planeCollider = @wing
effect = prefab:burst

[object head parent=body0]
[component MeshRenderer]
material = material:skin

[object coat parent=body0]
[component MeshRenderer]
material = material:cloth

[object wing parent=body0]
position = (0, 3, 0)
[component BoxCollider]

[object trail1 parent=body0]

[object trail2 parent=body0]
active = false

[object body1 parent=pivot]
position = (1.5, 0, 0)

[object body2 parent=pivot]
position = (1.5, 0, 0)

[object rig]
position = (0, 9, -20)
[behaviour cameraFollow]
target = @holder
offset = (0, 4, -6)

[object widget]
[behaviour powerUpManager]
powerUpSlider = @meter
powerUpBtn = @powerBtn
shineImage = @shine
powerUpObj = @widget

[object meter parent=widget]
[component Image]
fill = 0
[component AnimationPlayer]
clips = ["powerNull"]

[object powerBtn parent=widget]
[component Button]
interactable = false

[object shine parent=widget]
active = false

[object controller]
[behaviour gameManager]
enabled = false
continueScreen = @continueScreen
screenTouch = @screenTouch
otherCamera = @otherCamera
levelClearScreen = @levelClearScreen
allLevelCleared = @allLevelCleared
totalDiamondsContinueScreen = @balance
diamondsText = @price
powerUpmanage = @widget
[behaviour PreloadAds]
enabled = false

[object screenTouch]

[object otherCamera]
active = false

[object levelClearScreen]
active = false

[object allLevelCleared]
active = false

[object continueScreen]
active = false

[object balance parent=continueScreen]
[component TextLabel]

[object price parent=continueScreen]
[component TextLabel]

[object countdown parent=continueScreen]
[component TextLabel]
[behaviour timerScript]
t = @countdown
)";

// A clip that only holds the animated object's scale: enough to see which clip played last.
inline std::string stillClip() { return "[clip]\nduration = 0.25\n[track]\nscale = [0: (1, 1, 1)]\n"; }

inline std::string material(std::string_view look) {
    return "[material]\ncolor = rgba(1, 1, 1, 1)\nlook = \"" + std::string(look) + "\"\n";
}

// The player's scene, run frame by frame at 60 fps; calls between frames are what the touch area,
// the buttons and the controller do in the input phase.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process-wide state outlives scenes and tests; start each test as a fresh process would.
        resetProcessWideState();
        game::registerGameClasses(h.classes);
        writeAssets();
        h.assets = loadAssets(folder.root(), h.classes);
    }

    // A fresh engine over the same settings store, with the scene built and its creation steps run.
    Engine& play() {
        // No run is on in a new scene (the controller's own creation step, left off here, says so).
        gameManager::gameStart = false;
        h.stop();
        Engine& engine = h.start();
        // The interstitial a hit or a cleared level asks for is ready, so no fallback is needed.
        LocalPreloadInterstitials& interstitials = h.services().preloadInterstitials();
        interstitials.setKey("key");
        interstitials.initialise();
        interstitials.setPreloaded(true);
        // The name the continue countdown reloads.
        engine.loadScene("SampleScene");
        engine.runFrame();
        return engine;
    }

    void runFrames(int count) { h.engine->runFrames(count); }
    void runSeconds(double seconds) { runFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    GameObject& named(std::string_view name) {
        GameObject* object = h.world().findByName(name);
        if (object == nullptr) {
            throw std::runtime_error("no live object named " + std::string(name));
        }
        return *object;
    }
    template <class T>
    T& behaviourOf(std::string_view name) {
        return *named(name).getComponent<T>();
    }
    rotatePivot& pivot() { return behaviourOf<rotatePivot>("pivot"); }
    playerScript& body() { return behaviourOf<playerScript>("body0"); }
    powerUpManager& meter() { return behaviourOf<powerUpManager>("widget"); }
    GameObject& holder() { return named("holder"); }
    bool shown(std::string_view name) { return named(name).activeInHierarchy(); }
    bool bodyIsSolid() { return !named("body0").getComponent<BoxCollider>()->isTrigger; }
    // The pivot's turn about the vertical axis, 0..360 degrees (positive is clockwise from above).
    float pivotYaw() { return named("pivot").transform().localRotation().euler().y; }

    // A piece of track placed right on the character; it meets the body in the next frame.
    GameObject& placeOnBody(std::string_view prefab) {
        return h.world().instantiate(*h.assets.prefab(prefab), named("body0").transform().position(), Quat::identity());
    }
    // The live copies of a prefab.
    int copiesOf(std::string_view prefab) {
        int count = 0;
        for (const GameObject* object : h.world().objects()) {
            count += object->alive() && object->prefab() == h.assets.prefab(prefab) ? 1 : 0;
        }
        return count;
    }

    TempAssetFolder folder;
    EngineHarness h;

private:
    void writeAssets() const {
        folder.write("scenes/SampleScene.scene", kPlayerScene);
        for (const char* clip : {"PlayerLtoR", "playerRtoL", "playerDrop", "powerNull"}) {
            folder.write("clips/" + std::string(clip) + ".clip", stillClip());
        }
        folder.write("materials/glass.material", material("glass"));
        folder.write("materials/skin.material", material("lit"));
        folder.write("materials/cloth.material", material("unlit"));
        folder.write("prefabs/wreck.prefab", "[prefab]\n[object wreck]\n[component MeshRenderer]\n");
        folder.write("prefabs/burst.prefab", "[prefab]\n[object burst]\n");
        folder.write("prefabs/hurdle.prefab", "[prefab]\n[object hurdle]\ntag = \"hurdel\"\n[component BoxCollider]\n");
        folder.write("prefabs/finish.prefab",
                     "[prefab]\n[object finish]\ntag = \"Finish\"\n[component BoxCollider]\nisTrigger = true\n");
    }
};

}  // namespace orbitra::test
