#include "platform/data/AssetLibrary.h"

#include "platform/core/EngineError.h"

namespace orbitra {

namespace {

template <class Map, class T>
T& insertUnique(Map& map, const std::string& name, std::unique_ptr<T> item, const char* kind) {
    if (map.count(name) != 0) {
        throw EngineError(std::string("duplicate ") + kind + " '" + name + "'");
    }
    T& stored = *item;
    map.emplace(name, std::move(item));
    return stored;
}

}  // namespace

template <class T>
const T* AssetLibrary::findIn(const std::map<std::string, std::unique_ptr<T>, std::less<>>& map,
                              std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

PrefabDesc& AssetLibrary::addPrefab(PrefabDesc prefab) {
    const std::string name = prefab.name;
    return insertUnique(prefabs_, name, std::make_unique<PrefabDesc>(std::move(prefab)), "prefab");
}

SceneDesc& AssetLibrary::addScene(SceneDesc scene) {
    const std::string name = scene.name;
    return insertUnique(scenes_, name, std::make_unique<SceneDesc>(std::move(scene)), "scene");
}

const AnimationClip& AssetLibrary::addClip(AnimationClip clip) {
    const std::string name = clip.name;
    if (clips_.count(name) != 0) {
        throw EngineError("duplicate clip '" + name + "'");
    }
    auto stored = std::make_shared<const AnimationClip>(std::move(clip));
    clips_.emplace(name, stored);
    return *stored;
}

const PrefabDesc* AssetLibrary::prefab(std::string_view name) const { return findIn(prefabs_, name); }

const SceneDesc* AssetLibrary::scene(std::string_view name) const { return findIn(scenes_, name); }

std::shared_ptr<const AnimationClip> AssetLibrary::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace orbitra
