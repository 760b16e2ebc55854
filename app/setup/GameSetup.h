#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "automation/HeadlessRunner.h"
#include "data/AssetLibrary.h"
#include "orbitra/BuildConfig.h"

namespace orbitra {

class ClassRegistry;

// Everything a run of the game builds from, loaded and checked before anything starts.
struct GameData {
    AssetLibrary assets;
    BuildConfig config;
};

// Loads every asset and the game's build configuration and checks that the game's first scene
// is there, in one go (GameDataLoader loads it in pieces). A load error is written to err as
// `FILE:LINE: message` and gives nothing.
std::optional<GameData> loadGameData(const std::filesystem::path& assetsDir, const ClassRegistry& classes,
                                     std::ostream& err);

// Whether a run of the game is moving now: a game hidden then is paused, and waits for a tap when
// it is shown again.
bool gameRunMoving();

// The game as the runner plays it: the data, the game's first scene and whether a run moves.
HeadlessGame headlessGame(const ClassRegistry& classes, const GameData& data);

// `orbitra --headless` over the game: loads its data, then runs the script. Returns the exit
// status: 0 ran, 1 a command failed, 2 the data failed to load.
int runGameHeadless(const HeadlessOptions& options, const ClassRegistry& classes, std::istream& standardInput,
                    std::ostream& out, std::ostream& err);

}  // namespace orbitra
