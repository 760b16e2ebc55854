#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "orbitra/BuildConfig.h"
#include "data/DataError.h"

namespace orbitra {

// Reads config/build.cfg below the assets folder: one [build] section in which every key of
// BuildConfig is given once, each in its form. Throws DataError on the first problem,
// "config/build.cfg:LINE: message"; no message ever shows the preload key's value.
BuildConfig loadBuildConfig(const std::filesystem::path& assetsRoot);

// The same from text already read; `file` names it in messages.
BuildConfig parseBuildConfig(std::string_view text, const std::string& file);

}  // namespace orbitra
