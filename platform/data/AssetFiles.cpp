/*
 * Walks an assets folder and sorts its files into one list per kind, refusing whatever has no
 * place there. find() first checks the top level, then gathers the kinds through filesOf() and
 * collect(), and last compares the prefab names. The first problem ends the search with a
 * DataError. The files are only listed here, not opened.
 */
#include "data/AssetFiles.h"

#include <algorithm>
#include <map>

#include "data/DataError.h"
#include "data/MessageText.h"

namespace orbitra {

namespace fs = std::filesystem;

namespace {

bool isHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// The visible entries of a folder in name order, so the first problem found is always the same.
std::vector<fs::directory_entry> visibleEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!isHidden(entry.path())) {
            entries.push_back(entry);
        }
    }
    // directory_iterator gives entries in no fixed order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string labelOf(const fs::path& root, const fs::path& path) {
    return path.lexically_relative(root).generic_string();
}

// Where the files of one kind live: a folder of the root, their extension, subfolders or not.
struct AssetKind {
    const char* folder;
    const char* extension;
    bool subfolders;
};

constexpr AssetKind kScenes{"scenes", ".scene", false};
constexpr AssetKind kPrefabs{"prefabs", ".prefab", true};
constexpr AssetKind kClips{"clips", ".clip", false};
constexpr AssetKind kMaterials{"materials", ".material", false};
constexpr AssetKind kSounds{"sounds", ".sound", false};
constexpr AssetKind kSprites{"sprites", ".sprite", false};

std::string unexpectedIn(const AssetKind& kind) {
    return concat({"unexpected here; ", kind.folder, "/ holds ", kind.extension, " files",
                   kind.subfolders ? " and folders of them" : ""});
}

void collect(const fs::path& root, const fs::path& folder, const AssetKind& kind, std::vector<AssetFile>& files) {
    for (const fs::directory_entry& entry : visibleEntries(folder)) {
        const fs::path& path = entry.path();
        // Where subfolders are not allowed, a folder falls through to the throw, even when its
        // name ends in the right extension.
        if (entry.is_directory() && kind.subfolders) {
            collect(root, path, kind, files);
        } else if (entry.is_regular_file() && path.extension() == kind.extension) {
            // stem() drops only the last extension: "a.b.scene" gets the name "a.b".
            files.push_back({path.stem().string(), labelOf(root, path), path});
        } else {
            throw DataError(labelOf(root, path), 0, unexpectedIn(kind));
        }
    }
}

// The files of one kind in label order; none when its folder is absent.
std::vector<AssetFile> filesOf(const fs::path& root, const AssetKind& kind) {
    std::vector<AssetFile> files;
    if (fs::is_directory(root / kind.folder)) {
        collect(root, root / kind.folder, kind, files);
    }
    // The walk's order is not label order: it enters folder "a" before it reaches "a.prefab", yet
    // "prefabs/a.prefab" sorts before "prefabs/a/x.prefab" because '.' comes before '/'.
    std::sort(files.begin(), files.end(), [](const AssetFile& a, const AssetFile& b) { return a.label < b.label; });
    return files;
}

// Only prefabs need this check: the files of any other kind lie in a single folder, where two
// cannot share both name and extension.
void refuseDuplicateNames(const std::vector<AssetFile>& prefabs) {
    // The keys are views of the names in `prefabs`, which must stay unchanged while the map is in
    // use.
    std::map<std::string_view, const AssetFile*> byName;
    for (const AssetFile& file : prefabs) {
        // emplace keeps the first entry, so the error is placed at the later label and its message
        // names the earlier one.
        const auto [found, added] = byName.emplace(file.name, &file);
        if (!added) {
            throw DataError(file.label, 0, "prefab '" + file.name + "' is also defined in " + found->second->label);
        }
    }
}

void refuseStrangers(const fs::path& root) {
    constexpr std::string_view kFolders[] = {"scenes", "prefabs", "clips", "materials", "sounds", "sprites", "config"};
    for (const fs::directory_entry& entry : visibleEntries(root)) {
        const std::string name = entry.path().filename().string();
        // The name alone is not enough: a plain file called "scenes" is refused.
        const bool known =
            entry.is_directory() && std::find(std::begin(kFolders), std::end(kFolders), name) != std::end(kFolders);
        if (!known) {
            throw DataError(labelOf(root, entry.path()), 0,
                            "unexpected here; an assets folder holds scenes/, prefabs/, clips/, materials/, sounds/, "
                            "sprites/ and config/");
        }
    }
}

}  // namespace

AssetFiles AssetFiles::find(const fs::path& root) {
    if (!fs::is_directory(root)) {
        throw DataError(root.generic_string(), 0, "no assets folder here");
    }
    try {
        refuseStrangers(root);
        AssetFiles files;
        files.scenes = filesOf(root, kScenes);
        files.prefabs = filesOf(root, kPrefabs);
        files.clips = filesOf(root, kClips);
        files.materials = filesOf(root, kMaterials);
        files.sounds = filesOf(root, kSounds);
        files.sprites = filesOf(root, kSprites);
        refuseDuplicateNames(files.prefabs);
        return files;
    } catch (const fs::filesystem_error& error) {
        throw DataError(labelOf(root, error.path1()), 0, "cannot be read: " + error.code().message());
    }
}

}  // namespace orbitra
