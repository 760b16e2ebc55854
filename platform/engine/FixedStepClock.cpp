#include "engine/FixedStepClock.h"

#include <cmath>

namespace orbitra {

FixedStepClock::FixedStepClock(double frameSeconds, int maxFramesPerCall)
    : frameSeconds_(frameSeconds), maxFramesPerCall_(maxFramesPerCall) {}

int FixedStepClock::framesDue(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        owed_ = 0.0;
        return 0;
    }
    owed_ += now - last_;
    last_ = now;
    if (owed_ < 0.0) {
        owed_ = 0.0;
    }
    // A frame counts as due a hair early, so a display running at exactly the frame rate never
    // alternates between zero and two frames through rounding.
    const double frames = std::floor(owed_ / frameSeconds_ + 1e-6);
    if (frames >= maxFramesPerCall_) {
        owed_ = 0.0;
        return maxFramesPerCall_;
    }
    owed_ = std::fmax(0.0, owed_ - frames * frameSeconds_);
    return static_cast<int>(frames);
}

}  // namespace orbitra
