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
    // clock stops (a hidden page may get no more frames). Nothing more while already hidden.
    void hide();
    // Reports the focus gain in the next frame that runs (also when the game was not hidden: a
    // window that gets the focus); a run that was moving waits for the player's finger.
    void show();
    // A finger (a tap, a press anywhere) while the run waits resumes it and does nothing else:
    // true when it was taken so.
    bool resumeByFinger();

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
