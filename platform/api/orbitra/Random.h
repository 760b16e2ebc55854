#pragma once

// The engine's seeded random number generator: the same seed and inputs give the same run.

#include <array>
#include <cstdint>

namespace orbitra {

// The engine's one seeded generator (xoshiro128**): the same seed gives the same numbers on
// every platform, so replays, the level bot and tests are frame-for-frame repeatable.
class Random {
public:
    // The generator's whole state: what a replay keeps to continue the numbers where a run started.
    using State = std::array<uint32_t, 4>;

    explicit Random(uint64_t seed = 1) { reseed(seed); }

    void reseed(uint64_t seed);
    State state() const { return state_; }
    void setState(const State& state) { state_ = state; }
    uint32_t nextU32();

    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int32_t range(int32_t min, int32_t maxExclusive);
    // Uniform float in [min, max].
    float range(float min, float max);
    // Uniform float in [0, 1].
    float value();

private:
    State state_{};
};

}  // namespace orbitra
