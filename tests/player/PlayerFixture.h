#pragma once

// The player's test scene (assets/scenes/SampleScene.scene beside these tests: the holder, the
// pivot and its characters, the camera rig and the power-up widget), run frame by frame at 60 fps;
// calls between frames are what the touch area, the buttons and the controller do in the input phase.

#include "flow/gameManager.h"
#include "orbitra/Physics.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "player/playerScript.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"
#include "support/GameHarness.h"

namespace orbitra::test {

using game::cameraFollow;
using game::gameManager;
using game::playerHolder;
using game::playerScript;
using game::powerUpManager;
using game::rotatePivot;

class PlayerFixture : public GameHarness {
protected:
    PlayerFixture() : GameHarness("player") {}

    // A fresh engine over the same settings store, with the scene built and its creation steps run.
    Engine& play() {
        // No run is on in a new scene (the controller's own creation step, left off here, says so).
        gameManager::gameStart = false;
        Engine& engine = makeEngine();
        // The interstitial a hit or a cleared level asks for is ready, so no fallback is needed.
        LocalPreloadInterstitials& interstitials = services().preloadInterstitials();
        interstitials.setKey("key");
        interstitials.initialise();
        interstitials.setPreloaded(true);
        // The name the continue countdown reloads.
        enter("SampleScene");
        return engine;
    }

    rotatePivot& pivot() { return componentOf<rotatePivot>("pivot"); }
    playerScript& body() { return componentOf<playerScript>("body0"); }
    powerUpManager& meter() { return componentOf<powerUpManager>("widget"); }
    GameObject& holder() { return object("holder"); }
    bool bodyIsSolid() { return !componentOf<BoxCollider>("body0").isTrigger; }
    // The pivot's turn about the vertical axis, 0..360 degrees (positive is clockwise from above).
    float pivotYaw() { return object("pivot").transform().localRotation().euler().y; }

    // A piece of track placed right on the character; it meets the body in the next frame.
    GameObject& placeOnBody(std::string_view prefab) {
        return instantiate(prefab, object("body0").transform().position());
    }
};

}  // namespace orbitra::test
