#include "setup/GameSetup.h"

#include <ostream>
#include <string>

#include "GameConfig.h"
#include "GameRules.h"
#include "config/BuildConfigLoader.h"
#include "data/AssetLoader.h"
#include "flow/gameManager.h"
#include "setup/GameConfigKeys.h"

namespace orbitra {

std::optional<GameData> loadGameData(const std::filesystem::path& assetsDir, const ClassRegistry& classes,
                                     std::ostream& err) {
    try {
        GameData data{loadAssets(assetsDir, classes), loadBuildConfig(assetsDir, game::gameConfigKeys())};
        if (data.assets.scene(game::kMainScene) == nullptr) {
            throw DataError("scenes", 0, std::string("there is no scene ") + game::kMainScene);
        }
        return data;
    } catch (const DataError& error) {
        err << error.what() << '\n';
        return std::nullopt;
    }
}

bool gameRunMoving() { return game::gameManager::gameStart; }

HeadlessGame headlessGame(const ClassRegistry& classes, const GameData& data) {
    return {classes, data.assets, data.config, game::kMainScene, gameRunMoving};
}

int runGameHeadless(const HeadlessOptions& options, const ClassRegistry& classes, std::istream& standardInput,
                    std::ostream& out, std::ostream& err) {
    const std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    return runHeadless(options, headlessGame(classes, *data), standardInput, out, err);
}

}  // namespace orbitra
