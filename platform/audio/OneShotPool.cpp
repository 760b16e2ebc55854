/*
 * Picks players by a running shot count rather than a clock, so a smaller startedAt_ value means
 * an earlier start.
 */
#include "audio/OneShotPool.h"

#include <algorithm>

#include "orbitra/EngineError.h"

namespace orbitra {

OneShotPool::OneShotPool(std::size_t size) : startedAt_(size, 0) {
    if (size == 0) {
        throw EngineError("a one-shot pool needs at least one player");
    }
}

std::size_t OneShotPool::take(const std::function<bool(std::size_t)>& isPlaying) {
    std::size_t chosen = 0;
    while (chosen < startedAt_.size() && isPlaying(chosen)) {
        ++chosen;
    }
    if (chosen == startedAt_.size()) {
        chosen = static_cast<std::size_t>(std::min_element(startedAt_.begin(), startedAt_.end()) - startedAt_.begin());
    }
    // With all busy and startedAt_ {3, 1, 2}, player 1 is taken and marked 4.
    startedAt_[chosen] = ++shots_;
    return chosen;
}

}  // namespace orbitra
