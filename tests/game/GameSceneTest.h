#pragma once

// The game flow's test scene (assets/scenes/SampleScene.scene beside these tests: the game
// controller and the real behaviours its operations reach) booted over a fresh in-memory store,
// with every side effect the engine reports recorded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EventRecorder.h"
#include "config/BuildConfigLoader.h"
#include "flow/gameManager.h"
#include "orbitra/Ui.h"
#include "setup/GameConfigKeys.h"
#include "support/GameHarness.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {

class GameSceneTest : public GameHarness {
protected:
    GameSceneTest() : GameHarness("game") {}

    void TearDown() override {
        // Nothing the game asked for was refused (a binding without its class, a missing ad service step).
        EXPECT_TRUE(events.starting("warning ").empty()) << events.starting("warning ").front();
        GameHarness::TearDown();
    }

    // The colour tables of the test scene: fog and ground in step, hurdles on their own.
    static const std::vector<Rgba>& fogTable() {
        static const std::vector<Rgba> table = {{0.1f, 0.2f, 0.3f, 1},
                                                {0.4f, 0.5f, 0.6f, 1},
                                                {0.7f, 0.8f, 0.9f, 1},
                                                {0.2f, 0.6f, 0.4f, 1},
                                                {0.9f, 0.3f, 0.1f, 1}};
        return table;
    }
    static const std::vector<Rgba>& groundTable() {
        // One entry longer than the fog table, as the scene may have it.
        static const std::vector<Rgba> table = {{0.3f, 0.3f, 0.1f, 1}, {0.5f, 0.2f, 0.2f, 1}, {0.1f, 0.6f, 0.1f, 1},
                                                {0.6f, 0.6f, 0.6f, 1}, {0.2f, 0.2f, 0.7f, 1}, {0, 0, 0, 1}};
        return table;
    }
    static const std::vector<Rgba>& hurdleTable() {
        static const std::vector<Rgba> table = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},         {1, 1, 0, 1},
                                                {0, 1, 1, 1}, {1, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
        return table;
    }
    // The hint of level index i in the test scene.
    static std::string hintOf(int i) { return "hint for level " + std::to_string(i + 1); }

    // Makes the engine and builds the scene in its first frame, as the game starts.
    Engine& boot(uint64_t seed = 1, std::string_view scene = "SampleScene") {
        EngineConfig config;
        config.seed = seed;
        makeEngine(config);
        engine().setBuildConfig(loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys()));
        engine().setListener(&events);
        enter(scene);
        return engine();
    }

    game::gameManager& gm() { return the<game::gameManager>(); }
    std::string worldText(std::string_view name) { return componentOf<WorldText>(name).text; }

    using GameHarness::call;
    // A registered operation of the scene's gameManager, run in the next frame's input phase.
    void call(const std::string& operation) { GameHarness::call("gameManager", operation); }
    // The player body's report of a hurdle hit: the run stops, then the controller hears of it.
    void hit() {
        game::gameManager::gameStart = false;
        call("adsOrGameOver");
    }
    // The first tap and the 1.5 seconds until the run moves.
    void startRun() {
        tap();
        seconds(1.5);
    }

    EventRecorder events;
};

}  // namespace orbitra::test
