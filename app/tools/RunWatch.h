#pragma once

#include <cstdint>

#include "orbitra/GameObject.h"
#include "tools/RunOutcome.h"

namespace orbitra {
class World;
}

namespace orbitra::game {
class gameManager;
}

namespace orbitra::tools {

// Follows one scene's run frame by frame, as a player would see it: whether the run has started
// (the first tap), each hurdle hit (the continue card coming up), the diamonds picked up, and the
// run's end (a result card: level cleared, all cleared, game over). The level bot, the replay
// recorder and the replay player all watch runs through it. A frame of a moving run costs it one
// read; only the frames between runs are looked at.
class RunWatch {
public:
    // After every frame of the scene; a new scene needs a new watch.
    void observe(const World& world);

    bool started() const { return started_; }
    bool ended() const { return ended_; }
    // The continue card is up: the run has just been hit.
    bool hitShowing() const { return continueShowing_; }
    RunOutcome outcome(uint64_t frames) const;

private:
    int32_t diamondsCounted() const;

    Ref<game::gameManager> manager_;
    bool started_ = false;
    bool ended_ = false;
    bool continueShowing_ = false;
    int32_t hits_ = 0;
};

}  // namespace orbitra::tools
