#include "support/LevelTable.h"

#include "GameRules.h"
#include "engine/Engine.h"
#include "flow/gameManager.h"
#include "local/LocalEngine.h"
#include "scene/World.h"
#include "store/SettingsStore.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"
#include "track/frameManager.h"

namespace orbitra::test {

namespace {

LevelTable load() {
    const GameAssets& game = gameAssets();
    SettingsStore settings{std::filesystem::path{}};
    LocalEngine local(game.classes, game.assets, settings);
    Engine& engine = local.engine();
    engine.setBuildConfig(game.config);
    engine.loadScene(game::kMainScene);
    engine.runFrame();
    LevelTable table;
    for (const PrefabRef& frame : engine.world().findObjectOfType<game::frameManager>()->frames) {
        table.frames.push_back(frame.prefab);
    }
    table.hints = engine.world().findObjectOfType<game::gameManager>()->hints;
    restoreProcessStartFields();
    return table;
}

}  // namespace

std::vector<const PrefabDesc*> LevelTable::level(std::size_t level) const {
    const auto first = frames.begin() + static_cast<std::ptrdiff_t>(3 * level);
    return {first, first + 3};
}

std::vector<const PrefabDesc*> LevelTable::endlessPool() const { return {frames.begin() + 2, frames.end() - 1}; }

const LevelTable& levelTable() {
    static const LevelTable table = load();
    return table;
}

}  // namespace orbitra::test
