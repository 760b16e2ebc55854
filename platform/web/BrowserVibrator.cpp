#include "web/BrowserVibrator.h"

#include <array>
#include <span>

#include "web/BrowserCalls.h"

namespace orbitra {

namespace {

// Milliseconds on, off, on, ...: a short tap for a hit, a rising double for a cleared level, a
// quick double for a purchase.
constexpr std::array kHit{40};
constexpr std::array kLevelCleared{60, 80, 120};
constexpr std::array kPurchase{25, 50, 25};

std::span<const int> patternOf(Haptic haptic) {
    switch (haptic) {
        case Haptic::Hit: return kHit;
        case Haptic::LevelCleared: return kLevelCleared;
        case Haptic::Purchase: return kPurchase;
    }
    return {};
}

}  // namespace

void BrowserVibrator::vibrate(Haptic haptic) {
    const std::span<const int> pattern = patternOf(haptic);
    orbitra_browser_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace orbitra
