#pragma once

// What the fuzz targets share: the game's classes and its checked data, loaded once per process,
// and the one rule of every target: a DataError or a clean runner error is the answer to bad
// input, anything else (a crash, a sanitizer report, another exception) is a finding.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/AssetLibrary.h"
#include "orbitra/ClassRegistry.h"
#include "setup/GameSetup.h"

namespace orbitra::fuzz {

// The game's class registry.
const ClassRegistry& gameClasses();

// The game's own assets and configuration, as the runner loads them.
const GameData& gameData();

// Whether a command of the script asks for more frames than a short run has (such inputs are
// skipped, so each run stays short).
bool runsLong(const std::string& script);

// The input as the bytes of a data file: checked as the loaders check a file they read.
std::string fileText(const uint8_t* data, std::size_t size, const std::string& label);

}  // namespace orbitra::fuzz
