#pragma once

// The engine's seeded random number generator: the same seed and inputs give the same run.

#include <cstdint>

namespace orbitra {

// The engine's one seeded generator (xoshiro128**): the same seed gives the same numbers on
// every platform, so replays, the level bot and tests are frame-for-frame repeatable.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }

    void reseed(uint64_t seed);
    uint32_t nextU32();

    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int32_t range(int32_t min, int32_t maxExclusive);
    // Uniform float in [min, max].
    float range(float min, float max);
    // Uniform float in [0, 1].
    float value();

private:
    uint32_t state_[4] = {};
};

}  // namespace orbitra
