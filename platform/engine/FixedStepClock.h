#pragma once

namespace orbitra {

// Turns real time into a number of fixed-length simulation frames. A window runs as many frames
// as the elapsed time asks for, at most `maxFramesPerCall` at once: after a stall (a dragged
// window, a slow frame) the game slows down for a moment rather than racing to catch up.
class FixedStepClock {
public:
    FixedStepClock(double frameSeconds, int maxFramesPerCall);

    // The frames due at real time `now` (seconds, any origin). The first call only starts the clock.
    int framesDue(double now);
    // Forgets the time that passed, for example while the window was minimised or the game paused.
    void restart() { started_ = false; }
    // The real time of the next frame's deadline; for pacing a loop that draws every frame.
    double nextDeadline() const { return last_ + frameSeconds_ - owed_; }

private:
    double frameSeconds_;
    int maxFramesPerCall_;
    bool started_ = false;
    double last_ = 0.0;
    // Time already passed that has not yet become a whole frame.
    double owed_ = 0.0;
};

}  // namespace orbitra
