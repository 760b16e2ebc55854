#pragma once

// The shop's part of the settings store: which character is selected ("playerPointer") and which
// are unlocked ("playerLocker" + index). Every reader of the selection asks here, so a stored
// index that names no character is mended in one place.

#include <cstdint>
#include <string>

#include "orbitra/Behaviour.h"

namespace orbitra::game {

class characterStore {
public:
    // Unlock flags: the shop writes only kUnlocked; anything but these two leaves the looks alone.
    static constexpr int32_t kLocked = 0;
    static constexpr int32_t kUnlocked = 1;

    explicit characterStore(const Behaviour& reader) : reader_(&reader) {}

    // The stored selection; one outside 0..11 or naming a locked character falls back to
    // character 0, and that is stored.
    int32_t selected() const;
    void select(int32_t index) const;

    int32_t lockState(int32_t index) const;
    void unlock(int32_t index) const;

    static std::string lockKey(int32_t index);

private:
    const Behaviour* reader_;
};

}  // namespace orbitra::game
