// characterStore: the selected character and the unlock flags as the settings store keeps them.

#include "shop/characterStore.h"

#include "GameRules.h"

namespace orbitra::game {

namespace {

constexpr const char* kSelectedKey = "playerPointer";
constexpr const char* kLockPrefix = "playerLocker";

}  // namespace

// The first character is everyone's (the shop unlocks it as it opens); any other must be unlocked,
// or a damaged store would play a locked character and show it as bought.
int32_t characterStore::selected() const {
    const int32_t stored = reader_->readSetting(kSelectedKey);
    if (stored == 0 || (isCharacterIndex(stored) && lockState(stored) == kUnlocked)) {
        return stored;
    }
    select(0);
    return 0;
}

void characterStore::select(int32_t index) const { reader_->writeSetting(kSelectedKey, index); }

int32_t characterStore::lockState(int32_t index) const { return reader_->readSetting(lockKey(index)); }

void characterStore::unlock(int32_t index) const { reader_->writeSetting(lockKey(index), kUnlocked); }

std::string characterStore::lockKey(int32_t index) { return kLockPrefix + std::to_string(index); }

}  // namespace orbitra::game
