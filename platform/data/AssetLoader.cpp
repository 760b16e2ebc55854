#include "data/AssetLoader.h"

#include <vector>

#include "data/AssetFiles.h"
#include "data/AssetHash.h"
#include "data/ClipFileLoader.h"
#include "data/MaterialFileLoader.h"
#include "data/SceneFileLoader.h"
#include "data/SoundFileLoader.h"
#include "data/SpriteFileLoader.h"
#include "data/TextFile.h"

namespace orbitra {

namespace {

template <class Load>
void loadEach(const std::vector<AssetFile>& files, AssetHash& hash, Load load) {
    for (const AssetFile& file : files) {
        const std::string text = readTextFile(file.path, file.label);
        hash.add(file.label, text);
        load(file, text);
    }
}

}  // namespace

AssetLibrary loadAssets(const std::filesystem::path& root, const ClassRegistry& classes) {
    const AssetFiles files = AssetFiles::find(root);
    AssetLibrary library;
    AssetHash hash;
    // Materials, clips, sounds and sprites name nothing else, so they come first and prefabs and
    // scenes can use them.
    loadEach(files.materials, hash, [&](const AssetFile& file, const std::string& text) {
        Material material;
        material.name = file.name;
        MaterialFileLoader(file.label, text).load(material);
        library.addMaterial(std::move(material));
    });
    loadEach(files.clips, hash, [&](const AssetFile& file, const std::string& text) {
        AnimationClip clip;
        clip.name = file.name;
        ClipFileLoader(file.label, text).load(clip);
        library.addClip(std::move(clip));
    });
    loadEach(files.sounds, hash, [&](const AssetFile& file, const std::string& text) {
        SoundRecipe sound;
        sound.name = file.name;
        SoundFileLoader(file.label, text).load(sound);
        library.addSound(std::move(sound));
    });
    loadEach(files.sprites, hash, [&](const AssetFile& file, const std::string& text) {
        Sprite sprite;
        sprite.name = file.name;
        SpriteFileLoader(file.label, text).load(sprite);
        library.addSprite(std::move(sprite));
    });
    // Every prefab is in the library, still empty, before any file is read, so references to
    // prefabs resolve wherever (and in whichever order) those prefabs are defined.
    std::vector<PrefabDesc*> prefabs;
    for (const AssetFile& file : files.prefabs) {
        prefabs.push_back(&library.addPrefab(PrefabDesc{file.name, {}}));
    }
    std::size_t next = 0;
    loadEach(files.prefabs, hash, [&](const AssetFile& file, const std::string& text) {
        SceneFileLoader(file.label, text, classes, library).loadPrefab(*prefabs[next++]);
    });
    loadEach(files.scenes, hash, [&](const AssetFile& file, const std::string& text) {
        SceneDesc scene;
        scene.name = file.name;
        scene.content.name = file.name;
        SceneFileLoader(file.label, text, classes, library).loadScene(scene);
        library.addScene(std::move(scene));
    });
    library.setContentHash(hash.value());
    return library;
}

}  // namespace orbitra
