#pragma once

#include <functional>
#include <utility>

namespace orbitra {

class Engine;

// Whether the player can see the game. A hidden game (a minimised or unfocused window, a hidden
// tab, the runner's `hide`) is paused: its clock stops and no frames run, so nothing happens that
// the player cannot see. Shown again, a run that was moving waits for the player's tap to resume
// instead of going on under a finger that is not ready. The game hears of each change through its
// focus callback, as before.
class PlayPause {
public:
    explicit PlayPause(Engine& engine) : engine_(&engine) {}

    // Whether a run is moving now, as the game's wiring tells it; without one, never.
    void setRunMoving(std::function<bool()> moving) { runMoving_ = std::move(moving); }

    // Reports the focus loss and runs one frame at once, so that the game hears of it before its
    // clock stops (a hidden page may get no more frames).
    void hide();
    // Reports the focus gain in the next frame that runs; a run that was moving waits for resume().
    void show();
    // The player's tap on the paused picture: the game goes on from where it stopped.
    void resume();

    bool hidden() const { return hidden_; }
    bool waitingForResume() const { return waiting_; }
    // No frames run: hidden, or shown and waiting for the tap.
    bool frozen() const { return hidden_ || waiting_; }

private:
    Engine* engine_;
    std::function<bool()> runMoving_;
    bool hidden_ = false;
    bool waiting_ = false;
    // Whether the run was moving when the game was hidden, so showing it waits for the tap.
    bool resumeWaits_ = false;
};

}  // namespace orbitra
