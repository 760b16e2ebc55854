#pragma once

// What loading a folder of data files reports, for the tables of broken files.

#include <filesystem>
#include <string>

#include "data/AssetLoader.h"
#include "data/DataError.h"
#include "orbitra/ClassRegistry.h"

namespace orbitra::test {

// The load's `FILE:LINE: message`, or "the folder loaded" when nothing in it is wrong.
inline std::string loadErrorOf(const std::filesystem::path& folder, const ClassRegistry& classes) {
    try {
        loadAssets(folder, classes);
    } catch (const DataError& error) {
        return error.what();
    }
    return "the folder loaded";
}

}  // namespace orbitra::test
