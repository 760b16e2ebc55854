#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "data/AssetLoader.h"
#include "data/LoadPause.h"
#include "setup/GameSetup.h"

namespace orbitra {

class ClassRegistry;

// The game's data (loadGameData) loaded in pieces, so that a page can load it a few milliseconds
// at a time: the assets as AssetLoader reads them, then the build configuration and the check of
// the game's first scene. The result and the errors are those of loadGameData.
class GameDataLoader {
public:
    GameDataLoader(std::filesystem::path assetsDir, const ClassRegistry& classes);

    // Loads on until the load is over (true) or `pause` stops it between two pieces (false). Over,
    // take() gives the data, or nothing after a load error written to err as `FILE:LINE: message`.
    bool resume(const LoadPause& pause, std::ostream& err);
    std::optional<GameData> take() { return std::move(data_); }

private:
    bool loadOn(const LoadPause& pause);

    std::filesystem::path assetsDir_;
    const ClassRegistry* classes_;
    std::optional<AssetLoader> assets_;
    std::optional<GameData> data_;
    bool over_ = false;
};

}  // namespace orbitra
