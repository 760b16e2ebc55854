#pragma once

// The game's own data in a fresh engine over an in-memory store, with its first scene asked for:
// the next frame builds it. For tests that run the real game frame by frame.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"

namespace orbitra::test {

class GameSession {
public:
    // `stored` is what the store holds at the start ("gameLevel", "endless", ...).
    explicit GameSession(const std::vector<std::pair<std::string, int32_t>>& stored = {}, EngineConfig config = {},
                         const ServiceOptions& services = {});

    LocalEngine& local() { return local_; }
    Engine& engine() { return local_.engine(); }

private:
    SettingsStore settings_{std::filesystem::path{}};
    LocalEngine local_;
};

}  // namespace orbitra::test
