// levelProgress: the stored level, read through one check.

#include "flow/levelProgress.h"

#include <algorithm>

#include "GameRules.h"

namespace orbitra::game {

namespace {

constexpr const char* kLevelKey = "gameLevel";

}  // namespace

int32_t levelProgress::current() const {
    const int32_t stored = reader_->readSetting(kLevelKey);
    if (stored < 0) {
        reader_->writeSetting(kLevelKey, 0);
        return 0;
    }
    // Only the result is capped: a stored 75 reads as 60 and stays 75 until advance() writes.
    return std::min(stored, kLevelCount);
}

int32_t levelProgress::advance() const {
    // The cap makes the last step 59 to 60 and then holds it at 60.
    const int32_t next = std::min(current() + 1, kLevelCount);
    reader_->writeSetting(kLevelKey, next);
    return next;
}

}  // namespace orbitra::game
