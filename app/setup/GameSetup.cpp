#include "setup/GameSetup.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "GameConfig.h"
#include "GameRules.h"
#include "config/BuildConfigLoader.h"
#include "data/AssetLoader.h"
#include "data/MessageText.h"
#include "data/PrefabDesc.h"
#include "flow/gameManager.h"
#include "orbitra/Render.h"
#include "scene/World.h"
#include "setup/GameConfigKeys.h"

namespace orbitra {

namespace {

bool activeInHierarchy(const PrefabDesc& tree, std::size_t index) {
    for (auto at = static_cast<int32_t>(index); at >= 0; at = tree.objects[static_cast<std::size_t>(at)].parent) {
        if (!tree.objects[static_cast<std::size_t>(at)].active) {
            return false;
        }
    }
    return true;
}

bool hasCamera(const ObjectDesc& object) {
    return std::any_of(object.components.begin(), object.components.end(),
                       [](const auto& component) { return dynamic_cast<const Camera*>(component.get()) != nullptr; });
}

// The game plays its first scene through the camera of the first active object tagged as the
// main camera (World::mainCamera): a scene without one would load and stop at play.
void checkMainCamera(const SceneDesc& scene) {
    const PrefabDesc& tree = scene.content;
    for (std::size_t index = 0; index < tree.objects.size(); ++index) {
        const ObjectDesc& object = tree.objects[index];
        if (object.tag == World::kMainCameraTag && activeInHierarchy(tree, index)) {
            if (hasCamera(object)) {
                return;
            }
            break;
        }
    }
    throw DataError("scenes/" + scene.name + ".scene", 0,
                    concat({"the game's scene needs an active object tagged \"", World::kMainCameraTag,
                            "\" with a Camera, the camera it is played through"}));
}

}  // namespace

std::optional<GameData> loadGameData(const std::filesystem::path& assetsDir, const ClassRegistry& classes,
                                     std::ostream& err) {
    try {
        GameData data{loadAssets(assetsDir, classes), loadBuildConfig(assetsDir, game::gameConfigKeys())};
        const SceneDesc* scene = data.assets.scene(game::kMainScene);
        if (scene == nullptr) {
            throw DataError("scenes", 0, std::string("there is no scene ") + game::kMainScene);
        }
        checkMainCamera(*scene);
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
