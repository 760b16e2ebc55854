#pragma once

#include <cstdint>
#include <vector>

#include "orbitra/ObjectHandle.h"

namespace orbitra {

class Behaviour;
class GameObject;
struct OperationInfo;

// Delayed and repeating calls, and delayed destroys. Never cancelled: an entry simply vanishes when
// its object is destroyed, and runs whether the object is active or not.
class TimerQueue {
public:
    void callLater(Behaviour& owner, const OperationInfo& operation, double due, double every);
    void destroyLater(GameObject& target, double due);
    // Everything due by now, in due-time order, ties in scheduling order. Entries made while this
    // runs wait for the next frame, so a repeating call runs at most once a frame.
    void runDue(double now);
    void clear() { heap_.clear(); }
    std::size_t pending() const { return heap_.size(); }

private:
    struct Timer {
        double due;
        uint64_t sequence;
        ObjectHandle object;
        Behaviour* behaviour;  // nullptr for a delayed destroy
        const OperationInfo* operation;
        double every;  // 0 for a one-off
    };
    static bool later(const Timer& a, const Timer& b);
    void push(Timer timer);

    std::vector<Timer> heap_;
    uint64_t nextSequence_ = 0;
};

}  // namespace orbitra
