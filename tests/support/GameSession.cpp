/*
 * Fills the settings store after the engine is constructed over it but before the main scene is
 * asked for, so game code meets the stored values from the first frame.
 */
#include "support/GameSession.h"

#include "GameRules.h"
#include "support/GameAssets.h"

namespace orbitra::test {

GameSession::GameSession(const std::vector<std::pair<std::string, int32_t>>& stored, EngineConfig config,
                         const ServiceOptions& services)
    : local_(gameAssets().classes, gameAssets().assets, settings_, config, services) {
    for (const auto& [key, value] : stored) {
        settings_.set(key, value);
    }
    engine().setBuildConfig(gameAssets().config);
    engine().loadScene(game::kMainScene);
}

}  // namespace orbitra::test
