#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetFiles.h"
#include "data/AssetHash.h"
#include "data/AssetLibrary.h"
#include "data/DataError.h"
#include "data/LoadPause.h"
#include "data/SceneFileLoader.h"

namespace orbitra {

class ClassRegistry;

// Reads every scene, prefab, clip, material, sound and sprite under a root (see AssetFiles for
// the layout) into a library, checking every name, reference and value on the way, in pieces
// that a pause may stop between: a page loads it a few milliseconds at a time. Throws DataError
// on the first problem, "FILE:LINE: message" with FILE relative to the root; nothing is kept of a
// failed load. Loaded in pieces or in one go (loadAssets), it gives the same library and the same
// errors.
class AssetLoader {
public:
    // Finds the files; a folder that does not fit the layout throws.
    AssetLoader(const std::filesystem::path& root, const ClassRegistry& classes);
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Loads on from where it stopped until every file is read (true) or `pause` stops it between
    // two files or before a section of a scene or prefab (false). Every call reads something.
    bool resume(const LoadPause& pause);
    // The library, once resume has returned true.
    AssetLibrary take();

private:
    enum class Kind { Material, Clip, Sound, Sprite, Prefab, Scene };
    struct Job {
        Kind kind;
        const AssetFile* file;
    };

    void addJobs(Kind kind, const std::vector<AssetFile>& files);
    bool load(const Job& job, const LoadPause& pause);
    void loadWhole(const Job& job, const std::string& text);
    bool loadObjects(const Job& job, const LoadPause& pause);

    const ClassRegistry* classes_;
    AssetFiles files_;
    std::vector<Job> jobs_;  // in the order they load
    std::size_t next_ = 0;
    AssetLibrary library_;
    AssetHash hash_;
    std::vector<PrefabDesc*> prefabs_;  // in the order of files_.prefabs
    std::size_t nextPrefab_ = 0;
    // The scene or prefab file being read, kept while a pause stops it midway.
    std::string text_;
    std::optional<SceneFileLoader> objects_;
    SceneDesc scene_;
};

// The whole load in one go.
AssetLibrary loadAssets(const std::filesystem::path& root, const ClassRegistry& classes);

}  // namespace orbitra
