#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orbitra {

// One data file: its asset name (the file name without its extension), where it is, and how
// messages name it (its path below the assets folder, with '/').
struct AssetFile {
    std::string name;
    std::string label;
    std::filesystem::path path;
};

// The data files of an assets folder by kind, each kind in label order:
//   scenes/NAME.scene   prefabs/**/NAME.prefab   clips/NAME.clip   materials/NAME.material
//   sounds/NAME.sound   sprites/NAME.sprite
// config/ belongs to the build configuration and is left alone; hidden entries (a leading '.')
// are skipped. Anything else is refused, as is a prefab name used by two files.
struct AssetFiles {
    std::vector<AssetFile> scenes;
    std::vector<AssetFile> prefabs;
    std::vector<AssetFile> clips;
    std::vector<AssetFile> materials;
    std::vector<AssetFile> sounds;
    std::vector<AssetFile> sprites;

    static AssetFiles find(const std::filesystem::path& root);
};

}  // namespace orbitra
