#include "tools/RunWatch.h"

#include <charconv>

#include "flow/gameManager.h"
#include "player/cameraFollow.h"
#include "scene/World.h"
#include "track/frameManager.h"

namespace orbitra::tools {

namespace {

bool shown(const ObjectHandle& screen) { return screen && screen->activeSelf(); }

}  // namespace

void RunWatch::observe(const World& world) {
    // While the run moves no card can be up: nothing to look at, so watching costs the frames of
    // the run nothing.
    if (game::gameManager::gameStart && started_) {
        continueShowing_ = false;
        return;
    }
    if (!manager_) {
        manager_ = Ref<game::gameManager>(world.findObjectOfType<game::gameManager>());
    }
    const game::gameManager* manager = manager_.get();
    if (manager == nullptr || ended_) {
        return;
    }
    started_ = started_ || game::gameManager::gameStart || game::cameraFollow::followPlayer;
    const bool continueShowing = shown(manager->continueScreen);
    hits_ += continueShowing && !continueShowing_ ? 1 : 0;
    continueShowing_ = continueShowing;
    ended_ = shown(manager->gameOverScreen) || shown(manager->levelClearScreen) || shown(manager->allLevelCleared);
}

// The diamonds as the run's counter shows them: banking the run at its end adds the wallet to the
// controller's count, never to the counter.
int32_t RunWatch::diamondsCounted() const {
    const game::gameManager* manager = manager_.get();
    const TextLabel* counter = manager != nullptr ? manager->dia.get() : nullptr;
    int32_t diamonds = 0;
    if (counter != nullptr) {
        std::from_chars(counter->text.data(), counter->text.data() + counter->text.size(), diamonds);
    }
    return diamonds;
}

RunOutcome RunWatch::outcome(uint64_t frames) const {
    return {frames,
            hits_,
            diamondsCounted(),
            game::frameManager::scorePointer,
            game::gameManager::levelCleared,
            game::gameManager::EndlessMode};
}

}  // namespace orbitra::tools
