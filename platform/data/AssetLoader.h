#pragma once

#include <filesystem>

#include "data/AssetLibrary.h"
#include "data/DataError.h"

namespace orbitra {

class ClassRegistry;

// Reads every scene, prefab, clip and material under `root` (see AssetFiles for the layout) into
// a library, checking every name, reference and value on the way. Throws DataError on the first
// problem, "FILE:LINE: message" with FILE relative to `root`; nothing is kept of a failed load.
AssetLibrary loadAssets(const std::filesystem::path& root, const ClassRegistry& classes);

}  // namespace orbitra
