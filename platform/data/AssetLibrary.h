#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationClip.h"
#include "platform/data/PrefabDesc.h"

namespace orbitra {

// Every immutable description the game builds from: scenes, prefabs and clips, by name.
// Filled once at start-up; building a scene or a copy never reads or parses anything.
class AssetLibrary {
public:
    PrefabDesc& addPrefab(PrefabDesc prefab);
    SceneDesc& addScene(SceneDesc scene);
    const AnimationClip& addClip(AnimationClip clip);

    const PrefabDesc* prefab(std::string_view name) const;
    const SceneDesc* scene(std::string_view name) const;
    std::shared_ptr<const AnimationClip> clip(std::string_view name) const;

private:
    template <class T>
    static const T* findIn(const std::map<std::string, std::unique_ptr<T>, std::less<>>& map, std::string_view name);

    std::map<std::string, std::unique_ptr<PrefabDesc>, std::less<>> prefabs_;
    std::map<std::string, std::unique_ptr<SceneDesc>, std::less<>> scenes_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace orbitra
