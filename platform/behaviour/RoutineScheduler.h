#pragma once

#include <cstdint>
#include <vector>

#include "orbitra/Routine.h"

namespace orbitra {

class Behaviour;

// Runs the routines of all behaviours. A routine never resumes in the frame it suspended in, and
// ends for good when its behaviour's object is deactivated or destroyed.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { clear(); }

    // Runs the routine at once up to its first wait.
    void start(Behaviour& owner, Routine routine, uint64_t frame, double now);
    // Those waiting for the next frame, for seconds now passed or for a condition now true.
    void resumeDue(uint64_t frame, double now);
    // Those waiting for the end of the frame.
    void resumeEndOfFrame(uint64_t frame, double now);
    void cancel(const Behaviour& owner);
    void clear();
    std::size_t running() const;

private:
    bool due(const Routine::promise_type& p, RoutineWait::Kind phase, uint64_t frame, double now) const;
    void resumePhase(RoutineWait::Kind phase, uint64_t frame, double now);
    void step(std::size_t index, uint64_t frame, double now);
    void finish(std::size_t index);
    void compact();

    std::vector<Routine::Handle> routines_;
    // Counts resume phases, so a routine that suspends during a phase waits for a later one.
    uint64_t phaseStamp_ = 0;
};

}  // namespace orbitra
