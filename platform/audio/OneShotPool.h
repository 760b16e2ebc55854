#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orbitra {

// Chooses which of a fixed set of players a new one-shot goes to: the first one that is free,
// or, when every one is still playing, the one that started longest ago, so a burst of sounds
// cuts off the oldest rather than dropping the newest.
class OneShotPool {
public:
    explicit OneShotPool(std::size_t size);

    std::size_t size() const { return startedAt_.size(); }
    // The player for the next shot, marked as started now; isPlaying(i) tells whether player i
    // is still busy.
    std::size_t take(const std::function<bool(std::size_t)>& isPlaying);

private:
    std::vector<uint64_t> startedAt_;
    uint64_t shots_ = 0;
};

}  // namespace orbitra
