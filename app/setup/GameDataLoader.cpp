/*
 * Loads the game's assets in pieces, then the build configuration, and checks the first scene
 * before any data is handed out. Each resume() carries on with the same asset loader until the
 * pause stops it, and the last piece puts the data together. A DataError ends the load too: it is
 * printed and no data is stored, so a caller tells failure by an empty take().
 */
#include "setup/GameDataLoader.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "GameRules.h"
#include "config/BuildConfigLoader.h"
#include "data/MessageText.h"
#include "data/PrefabDesc.h"
#include "orbitra/Render.h"
#include "scene/World.h"
#include "setup/GameConfigKeys.h"

namespace orbitra {

namespace {

// Walks up the parent indexes until a negative one, past the root. One inactive ancestor is enough
// to make the object inactive, whatever its own flag says.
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
            // Only the first active tagged object counts: a later one that has a Camera does not
            // make up for it.
            break;
        }
    }
    throw DataError("scenes/" + scene.name + ".scene", 0,
                    concat({"the game's scene needs an active object tagged \"", World::kMainCameraTag,
                            "\" with a Camera, the camera it is played through"}));
}

void checkFirstScene(const AssetLibrary& assets) {
    const SceneDesc* scene = assets.scene(game::kMainScene);
    if (scene == nullptr) {
        throw DataError("scenes", 0, std::string("there is no scene ") + game::kMainScene);
    }
    checkMainCamera(*scene);
}

}  // namespace

GameDataLoader::GameDataLoader(std::filesystem::path assetsDir, const ClassRegistry& classes)
    : assetsDir_(std::move(assetsDir)), classes_(&classes) {}

bool GameDataLoader::resume(const LoadPause& pause, std::ostream& err) {
    if (over_) {
        return true;
    }
    try {
        if (!loadOn(pause)) {
            return false;
        }
    } catch (const DataError& error) {
        err << error.what() << '\n';
    }
    // Reached after success and after a DataError alike, so the asset loader is dropped either way
    // and later calls return true at once.
    assets_.reset();
    over_ = true;
    return true;
}

bool GameDataLoader::loadOn(const LoadPause& pause) {
    if (!assets_) {
        assets_.emplace(assetsDir_, *classes_);
    }
    if (!assets_->resume(pause)) {
        return false;
    }
    GameData data{assets_->take(), loadBuildConfig(assetsDir_, game::gameConfigKeys())};
    // Runs before data_ is set: if it throws, take() has nothing to give.
    checkFirstScene(data.assets);
    data_ = std::move(data);
    return true;
}

}  // namespace orbitra
