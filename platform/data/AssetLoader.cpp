#include "data/AssetLoader.h"

#include <utility>

#include "data/ClipFileLoader.h"
#include "data/MaterialFileLoader.h"
#include "data/SoundFileLoader.h"
#include "data/SpriteFileLoader.h"
#include "data/TextFile.h"

namespace orbitra {

namespace {

// An asset of a file read whole: named after the file and read by the file's loader.
template <class Asset, class FileLoader>
Asset readAsset(const AssetFile& file, const std::string& text) {
    Asset asset;
    asset.name = file.name;
    FileLoader(file.label, text).load(asset);
    return asset;
}

}  // namespace

AssetLoader::AssetLoader(const std::filesystem::path& root, const ClassRegistry& classes)
    : classes_(&classes), files_(AssetFiles::find(root)) {
    // Materials, clips, sounds and sprites name nothing else, so they come first and prefabs and
    // scenes can use them.
    addJobs(Kind::Material, files_.materials);
    addJobs(Kind::Clip, files_.clips);
    addJobs(Kind::Sound, files_.sounds);
    addJobs(Kind::Sprite, files_.sprites);
    addJobs(Kind::Prefab, files_.prefabs);
    addJobs(Kind::Scene, files_.scenes);
    // Every prefab is in the library, still empty, before any file is read, so references to
    // prefabs resolve wherever (and in whichever order) those prefabs are defined.
    for (const AssetFile& file : files_.prefabs) {
        prefabs_.push_back(&library_.addPrefab(PrefabDesc{file.name, {}}));
    }
}

void AssetLoader::addJobs(Kind kind, const std::vector<AssetFile>& files) {
    for (const AssetFile& file : files) {
        jobs_.push_back({kind, &file});
    }
}

bool AssetLoader::resume(const LoadPause& pause) {
    bool loadedOne = false;
    for (; next_ < jobs_.size(); ++next_) {
        if (loadedOne && pause && pause()) {
            return false;
        }
        if (!load(jobs_[next_], pause)) {
            return false;
        }
        loadedOne = true;
    }
    return true;
}

AssetLibrary AssetLoader::take() {
    library_.setContentHash(hash_.value());
    return std::move(library_);
}

bool AssetLoader::load(const Job& job, const LoadPause& pause) {
    if (job.kind == Kind::Prefab || job.kind == Kind::Scene) {
        return loadObjects(job, pause);
    }
    const std::string text = readTextFile(job.file->path, job.file->label);
    hash_.add(job.file->label, text);
    loadWhole(job, text);
    return true;
}

void AssetLoader::loadWhole(const Job& job, const std::string& text) {
    const AssetFile& file = *job.file;
    switch (job.kind) {
        case Kind::Material: library_.addMaterial(readAsset<Material, MaterialFileLoader>(file, text)); break;
        case Kind::Clip: library_.addClip(readAsset<AnimationClip, ClipFileLoader>(file, text)); break;
        case Kind::Sound: library_.addSound(readAsset<SoundRecipe, SoundFileLoader>(file, text)); break;
        case Kind::Sprite: library_.addSprite(readAsset<Sprite, SpriteFileLoader>(file, text)); break;
        case Kind::Prefab:
        case Kind::Scene: break;
    }
}

// A prefab or a scene, the one kind of file large enough to be read in pieces.
bool AssetLoader::loadObjects(const Job& job, const LoadPause& pause) {
    const AssetFile& file = *job.file;
    if (!objects_) {
        text_ = readTextFile(file.path, file.label);
        hash_.add(file.label, text_);
        objects_.emplace(file.label, text_, *classes_, library_);
        scene_ = SceneDesc{};
        scene_.name = file.name;
        scene_.content.name = file.name;
    }
    const bool read = job.kind == Kind::Prefab ? objects_->loadPrefab(*prefabs_[nextPrefab_], pause)
                                               : objects_->loadScene(scene_, pause);
    if (!read) {
        return false;
    }
    objects_.reset();
    if (job.kind == Kind::Prefab) {
        ++nextPrefab_;
    } else {
        library_.addScene(std::move(scene_));
    }
    return true;
}

AssetLibrary loadAssets(const std::filesystem::path& root, const ClassRegistry& classes) {
    AssetLoader loader(root, classes);
    loader.resume({});
    return loader.take();
}

}  // namespace orbitra
