#pragma once

// The wallet and the advertisements' test scene (assets/scenes/SampleScene.scene beside these tests),
// built and started with the build's real configuration. Every service report and sound goes to
// `trace`; the creation step's are forgotten.

#include <cstdint>
#include <string>
#include <string_view>

#include "GameConfig.h"
#include "config/BuildConfigLoader.h"
#include "flow/gameManager.h"
#include "services/ServiceHarness.h"
#include "setup/GameConfigKeys.h"
#include "support/GameHarness.h"

namespace orbitra::test {

// The service trace, with the sounds the game asked for.
struct AdsTrace : ServiceTrace {
    void soundPlayed(std::string_view clip, float /*volume*/) override {
        lines.push_back("sound " + std::string(clip));
    }
};

class AdsSceneTest : public GameHarness {
protected:
    AdsSceneTest() : GameHarness("ads") {}

    void SetUp() override {
        GameHarness::SetUp();
        makeEngine();
        engine().setBuildConfig(config);
        engine().setListener(&trace);
        enter("SampleScene");
        trace.take();
    }

    game::gameManager& manager() { return the<game::gameManager>(); }

    int32_t wallet() { return engine().readSetting("totalDiamonds"); }
    void setWallet(int32_t diamonds) { engine().writeSetting("totalDiamonds", diamonds); }
    void goOffline() { services().network().setReachability(Reachability::None); }

    AdsTrace trace;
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
