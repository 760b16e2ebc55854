#pragma once

#include <filesystem>

namespace orbitra {

// How the platform services start.
struct ServiceOptions {
    // The persistent data folder; screenshots are written here. Empty: there is none.
    std::filesystem::path dataFolder{};
    // Makes the game take its Android paths, against the Android bridge model (headless runs).
    bool androidDevice = false;
};

}  // namespace orbitra
