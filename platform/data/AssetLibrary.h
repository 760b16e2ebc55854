#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundRecipe.h"
#include "data/PrefabDesc.h"
#include "orbitra/Animation.h"
#include "orbitra/Render.h"
#include "orbitra/Ui.h"

namespace orbitra {

// Every description the game builds from: scenes, prefabs, clips, materials, sounds and
// sprites, by name. Filled once at start-up (see loadAssets); building a scene or a copy never
// reads or parses anything. Descriptions keep their addresses for the library's life, moves included, so
// prefab references made while loading stay valid.
class AssetLibrary {
public:
    PrefabDesc& addPrefab(PrefabDesc prefab);
    SceneDesc& addScene(SceneDesc scene);
    const AnimationClip& addClip(AnimationClip clip);
    // The shared material renderers take by name; its name is the material's.
    MaterialRef addMaterial(Material material);
    const SoundRecipe& addSound(SoundRecipe sound);
    const Sprite& addSprite(Sprite sprite);

    const PrefabDesc* prefab(std::string_view name) const;
    const SceneDesc* scene(std::string_view name) const;
    std::shared_ptr<const AnimationClip> clip(std::string_view name) const;
    MaterialRef material(std::string_view name) const;
    const SoundRecipe* sound(std::string_view name) const;
    const Sprite* sprite(std::string_view name) const;
    // The sprite an image of that name draws: none for an empty name (a plain rectangle); a name
    // no sprite has throws EngineError.
    const Sprite* imageSprite(std::string_view name) const;
    // Every sound recipe, in name order: what a sound device prepares at start.
    std::vector<const SoundRecipe*> sounds() const;

    // The hash of the data files the library was loaded from (AssetHash); 0 for one built in code.
    uint64_t contentHash() const { return contentHash_; }
    void setContentHash(uint64_t hash) { contentHash_ = hash; }

private:
    uint64_t contentHash_ = 0;
    std::map<std::string, std::unique_ptr<PrefabDesc>, std::less<>> prefabs_;
    std::map<std::string, std::unique_ptr<SceneDesc>, std::less<>> scenes_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, MaterialRef, std::less<>> materials_;
    std::map<std::string, std::unique_ptr<const SoundRecipe>, std::less<>> sounds_;
    std::map<std::string, std::unique_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace orbitra
