#pragma once

#include <algorithm>
#include <cstdint>

namespace orbitra::game {

// The one scene the game plays in, reloaded to start over.
inline constexpr const char* kMainScene = "SampleScene";
// Levels 0 to 59; a stored level of 60 or more means all are cleared.
inline constexpr int32_t kLevelCount = 60;
// Characters on the turntable, stored as "playerPointer" 0 to 11.
inline constexpr int32_t kCharacterCount = 12;
constexpr bool isCharacterIndex(int32_t index) { return index >= 0 && index < kCharacterCount; }

// 32-bit signed arithmetic that wraps like the game's integers instead of overflowing: stored
// values are read unchecked and may be anything.
constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t wrapTwice(int32_t a) { return static_cast<int32_t>(static_cast<uint32_t>(a) * 2u); }

// Diamonds are the player's money: a sum, or a price doubled, stops at the 32-bit bounds instead
// of wrapping to a negative balance or price.
constexpr int32_t cappedAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
constexpr int32_t cappedTwice(int32_t a) { return cappedAdd(a, a); }

}  // namespace orbitra::game
