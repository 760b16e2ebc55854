/*
 * Owns the coroutine handles of started routines and resumes each when its wait is over. start
 * runs the first step, and each resume phase then walks the list, asks due about every routine and
 * passes the ready ones to step. finish empties a slot without erasing it, so indices stay valid
 * while routines start or cancel others; compact removes the empty slots once the walk is over.
 * Each behaviour's routineCount_ follows its unfinished routines.
 */
#include "behaviour/RoutineScheduler.h"

#include <algorithm>

#include "core/TimeTolerance.h"
#include "orbitra/Behaviour.h"
#include "orbitra/EngineError.h"

namespace orbitra {

void RoutineScheduler::start(Behaviour& owner, Routine routine, uint64_t frame, double now) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        throw EngineError("started an empty routine");
    }
    // Owner and count must be set before the first step, because a routine that ends in that step
    // goes through finish, which uses both.
    handle.promise().owner = &owner;
    ++owner.routineCount_;
    routines_.push_back(handle);
    step(routines_.size() - 1, frame, now);
}

void RoutineScheduler::resumeDue(uint64_t frame, double now) { resumePhase(RoutineWait::Kind::NextFrame, frame, now); }

void RoutineScheduler::resumeEndOfFrame(uint64_t frame, double now) {
    resumePhase(RoutineWait::Kind::EndOfFrame, frame, now);
}

void RoutineScheduler::resumePhase(RoutineWait::Kind phase, uint64_t frame, double now) {
    ++phaseStamp_;
    // Routines started during this phase are appended and have already run their first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i] && due(routines_[i].promise(), phase, frame, now)) {
            step(i, frame, now);
        }
    }
    compact();
}

bool RoutineScheduler::due(const Routine::promise_type& p, RoutineWait::Kind phase, uint64_t frame, double now) const {
    if (p.suspendedStamp >= phaseStamp_) {
        return false;
    }
    const bool endOfFramePhase = phase == RoutineWait::Kind::EndOfFrame;
    // End-of-frame waits match only the end-of-frame phase; the other kinds, including Seconds and
    // Until, belong to the phase that resumeDue runs.
    if ((p.wait.kind == RoutineWait::Kind::EndOfFrame) != endOfFramePhase) {
        return false;
    }
    // This comes before the frame test, so a routine that suspends earlier in frame 7 can continue
    // at the end of frame 7.
    if (endOfFramePhase) {
        return true;
    }
    // Without this test, a routine started in frame 7 before resumeDue would take a second step in
    // that same frame.
    if (p.suspendedFrame >= frame) {
        return false;
    }
    switch (p.wait.kind) {
        case RoutineWait::Kind::Seconds: return isDue(p.due, now);
        case RoutineWait::Kind::Until: return p.wait.condition();
        default: return true;
    }
}

void RoutineScheduler::step(std::size_t index, uint64_t frame, double now) {
    // The handle is copied because the resumed code may start routines and make the vector
    // reallocate. The promise lives in the coroutine's own frame, so p stays valid.
    Routine::Handle handle = routines_[index];
    Routine::promise_type& p = handle.promise();
    p.running = true;
    handle.resume();
    p.running = false;
    if (p.error) {
        // The exception is copied out first, as finish destroys the promise that holds it.
        const std::exception_ptr error = p.error;
        finish(index);
        std::rethrow_exception(error);
    }
    if (handle.done() || p.cancelled) {
        finish(index);
        return;
    }
    p.suspendedFrame = frame;
    p.suspendedStamp = phaseStamp_;
    // With now at 10.0 and a wait of 0.5, due is 10.5. It is set for every kind of wait but read
    // only for Seconds.
    p.due = now + static_cast<double>(p.wait.seconds);
}

void RoutineScheduler::finish(std::size_t index) {
    Routine::Handle handle = routines_[index];
    // The owner is reached through the promise, so the count must drop before destroy frees it,
    // and the owner must still exist.
    --handle.promise().owner->routineCount_;
    handle.destroy();
    routines_[index] = {};
}

void RoutineScheduler::cancel(const Behaviour& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i] || routines_[i].promise().owner != &owner) {
            continue;
        }
        // A routine cannot be torn down while it runs; it ends as soon as its step returns.
        if (routines_[i].promise().running) {
            routines_[i].promise().cancelled = true;
        } else {
            finish(i);
        }
    }
}

void RoutineScheduler::compact() {
    routines_.erase(std::remove(routines_.begin(), routines_.end(), Routine::Handle{}), routines_.end());
}

void RoutineScheduler::clear() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]) {
            finish(i);
        }
    }
    routines_.clear();
}

// Skips slots that finish has emptied but compact has not yet removed.
std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](Routine::Handle h) { return static_cast<bool>(h); }));
}

}  // namespace orbitra
