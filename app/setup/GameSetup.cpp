/*
 * Joins loading the game's data with running it headless. The one-go load drives the piecewise
 * loader, so both ways of loading share the same checks and error messages.
 */
#include "setup/GameSetup.h"

#include "GameRules.h"
#include "flow/gameManager.h"
#include "setup/GameDataLoader.h"

namespace orbitra {

std::optional<GameData> loadGameData(const std::filesystem::path& assetsDir, const ClassRegistry& classes,
                                     std::ostream& err) {
    GameDataLoader loader(assetsDir, classes);
    // The result is not needed here: a load error shows as the empty take() below.
    loader.resume({}, err);
    return loader.take();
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
    // From here on the exit status is the runner's own.
    return runHeadless(options, headlessGame(classes, *data), standardInput, out, err);
}

}  // namespace orbitra
