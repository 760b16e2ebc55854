// One libFuzzer target per data file kind (scene, prefab, clip, material, sound, sprite and the
// build configuration), chosen at build time by ORBITRA_FUZZ_KIND: the input is one file's bytes,
// read as the asset loader reads that kind. Bad input must end in a
// DataError and nothing else.

#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"
#include "config/BuildConfigLoader.h"
#include "data/ClipFileLoader.h"
#include "data/DataError.h"
#include "data/MaterialFileLoader.h"
#include "data/SceneFileLoader.h"
#include "data/SoundFileLoader.h"
#include "data/SpriteFileLoader.h"
#include "setup/GameConfigKeys.h"

namespace orbitra::fuzz {
namespace {

enum class Kind { Scene, Prefab, Clip, Material, Sound, Sprite, Config };

// Set by the build: -DORBITRA_FUZZ_KIND=Scene and so on.
constexpr Kind kKind = Kind::ORBITRA_FUZZ_KIND;

void load(const std::string& text) {
    if constexpr (kKind == Kind::Scene) {
        SceneDesc scene;
        scene.name = scene.content.name = "Fuzzed";
        SceneFileLoader("scenes/Fuzzed.scene", text, gameClasses(), gameData().assets).loadScene(scene);
    } else if constexpr (kKind == Kind::Prefab) {
        PrefabDesc prefab{"fuzzed", {}};
        SceneFileLoader("prefabs/fuzzed.prefab", text, gameClasses(), gameData().assets).loadPrefab(prefab);
    } else if constexpr (kKind == Kind::Clip) {
        AnimationClip clip;
        ClipFileLoader("clips/fuzzed.clip", text).load(clip);
    } else if constexpr (kKind == Kind::Material) {
        Material material;
        MaterialFileLoader("materials/fuzzed.material", text).load(material);
    } else if constexpr (kKind == Kind::Sound) {
        SoundRecipe sound;
        SoundFileLoader("sounds/fuzzed.sound", text).load(sound);
    } else if constexpr (kKind == Kind::Sprite) {
        Sprite sprite;
        SpriteFileLoader("sprites/fuzzed.sprite", text).load(sprite);
    } else {
        parseBuildConfig(text, "config/build.cfg", game::gameConfigKeys());
    }
}

}  // namespace
}  // namespace orbitra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        orbitra::fuzz::load(orbitra::fuzz::fileText(data, size, "fuzzed"));
    } catch (const orbitra::DataError&) {
        // the loader's answer to bad data
    }
    return 0;
}
