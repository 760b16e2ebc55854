#pragma once

#include <cstdint>
#include <string>

namespace orbitra::tools {

// What a run came to, as a replay prints it: frames from the scene's start to the run's end, the
// hurdle hits, the diamonds picked up, the endless score and whether the level was cleared.
struct RunOutcome {
    uint64_t frames = 0;
    int32_t hits = 0;
    int32_t diamonds = 0;
    int32_t score = 0;
    bool cleared = false;
    // The mode the run was played in (the outcome line leaves it out).
    bool endless = false;
    bool operator==(const RunOutcome&) const = default;

    // {"frames":F,"hits":H,"diamonds":D,"score":S,"cleared":B}
    std::string json() const;
};

}  // namespace orbitra::tools
