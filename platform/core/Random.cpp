/*
 * Generates repeatable pseudo-random numbers: splitMix64 spreads one 64-bit seed over the four
 * state words, and nextU32 steps them with the xoshiro128** generator. The other draws are built
 * on nextU32, so results depend on the seed and on the number and order of draws.
 */
#include "orbitra/Random.h"

namespace orbitra {

namespace {

uint64_t splitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::reseed(uint64_t seed) {
    uint64_t s = seed;
    const uint64_t a = splitMix64(s);
    const uint64_t b = splitMix64(s);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::nextU32() {
    const uint32_t result = rotl(state_[1] * 5u, 7) * 9u;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

int32_t Random::range(int32_t min, int32_t maxExclusive) {
    // An empty range returns min without drawing, so it does not advance the sequence.
    if (maxExclusive <= min) {
        return min;
    }
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased for every span.
    uint64_t product = static_cast<uint64_t>(nextU32()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so a low half of 0 to 3 is drawn again. It is
        // below span, so the test above can often skip the division.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(nextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

// The upper 24 bits fit a float exactly. 0xFFFFFF divided by itself gives 1, so both 0 and 1 can
// come out.
float Random::value() { return static_cast<float>(nextU32() >> 8) / static_cast<float>(0xFFFFFF); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace orbitra
