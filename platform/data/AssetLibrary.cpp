/*
 * Keeps assets in one map per kind and hands them out by name. The add methods take an item by
 * value, move it to the heap and store it through insertUnique; lookups go through findIn for a
 * plain pointer or shareOf for a shared one. Plain pointers and references are borrowed from the
 * library, while the shares of clips and materials keep their item alive on their own.
 */
#include "data/AssetLibrary.h"

#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

// Stores the item under its name and returns the stored pointer; names are unique per kind.
template <class Map, class Pointer>
const Pointer& insertUnique(Map& map, const std::string& name, Pointer item, const char* kind) {
    // emplace would silently keep the old item under a taken name, so the name is checked first.
    // The throw leaves the map unchanged.
    if (map.count(name) != 0) {
        throw EngineError(std::string("duplicate ") + kind + " '" + name + "'");
    }
    return map.emplace(name, std::move(item)).first->second;
}

// The stored item, or nullptr.
template <class Map>
auto findIn(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    // &* turns a unique or a shared pointer into the plain address of its item.
    return it == map.end() ? nullptr : &*it->second;
}

// A share of the stored item, or an empty pointer.
template <class Map>
typename Map::mapped_type shareOf(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

PrefabDesc& AssetLibrary::addPrefab(PrefabDesc prefab) {
    // Copied before the move below, which may empty prefab.name. The map key is fixed here:
    // changing the name through the returned reference does not move the entry.
    const std::string name = prefab.name;
    return *insertUnique(prefabs_, name, std::make_unique<PrefabDesc>(std::move(prefab)), "prefab");
}

SceneDesc& AssetLibrary::addScene(SceneDesc scene) {
    const std::string name = scene.name;
    return *insertUnique(scenes_, name, std::make_unique<SceneDesc>(std::move(scene)), "scene");
}

const AnimationClip& AssetLibrary::addClip(AnimationClip clip) {
    const std::string name = clip.name;
    return *insertUnique(clips_, name, std::make_shared<const AnimationClip>(std::move(clip)), "clip");
}

MaterialRef AssetLibrary::addMaterial(Material material) {
    const std::string name = material.name;
    return insertUnique(materials_, name, std::make_shared<Material>(std::move(material)), "material");
}

const SoundRecipe& AssetLibrary::addSound(SoundRecipe sound) {
    const std::string name = sound.name;
    return *insertUnique(sounds_, name, std::make_unique<const SoundRecipe>(std::move(sound)), "sound");
}

const Sprite& AssetLibrary::addSprite(Sprite sprite) {
    const std::string name = sprite.name;
    return *insertUnique(sprites_, name, std::make_unique<const Sprite>(std::move(sprite)), "sprite");
}

const PrefabDesc* AssetLibrary::prefab(std::string_view name) const { return findIn(prefabs_, name); }

const SceneDesc* AssetLibrary::scene(std::string_view name) const { return findIn(scenes_, name); }

std::shared_ptr<const AnimationClip> AssetLibrary::clip(std::string_view name) const { return shareOf(clips_, name); }

MaterialRef AssetLibrary::material(std::string_view name) const { return shareOf(materials_, name); }

const SoundRecipe* AssetLibrary::sound(std::string_view name) const { return findIn(sounds_, name); }

const Sprite* AssetLibrary::sprite(std::string_view name) const { return findIn(sprites_, name); }

const Sprite* AssetLibrary::imageSprite(std::string_view name) const {
    const Sprite* found = sprite(name);
    // An empty name does not throw but returns what the lookup found, nullptr when nothing is
    // stored under it.
    if (found == nullptr && !name.empty()) {
        throw EngineError("unknown sprite '" + std::string(name) + "'");
    }
    return found;
}

std::vector<const SoundRecipe*> AssetLibrary::sounds() const {
    // A snapshot in the map's order: sounds added later are not in it, and the library still owns
    // the recipes.
    std::vector<const SoundRecipe*> all;
    for (const auto& [name, recipe] : sounds_) {
        all.push_back(recipe.get());
    }
    return all;
}

}  // namespace orbitra
