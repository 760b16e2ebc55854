#pragma once

// The player's level as the settings store keeps it ("gameLevel"): 0 to 59 is the level to play,
// 60 or more means every level is cleared. Every reader of the level asks here, so a stored value
// the game never writes is mended in one place and no level arithmetic meets it.

#include <cstdint>

#include "orbitra/Behaviour.h"

namespace orbitra::game {

class levelProgress {
public:
    explicit levelProgress(const Behaviour& reader) : reader_(&reader) {}

    // 0 to kLevelCount - 1, or kLevelCount once every level is cleared (any stored value from 60
    // up). A stored value below 0 names no level: the game plays level 1 as a fresh game, and 0 is
    // stored.
    int32_t current() const;

    // Stores the level after the current one and gives it.
    int32_t advance() const;

private:
    const Behaviour* reader_;
};

}  // namespace orbitra::game
