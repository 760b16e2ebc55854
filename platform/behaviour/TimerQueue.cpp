/*
 * Keeps delayed calls and destroys in a heap ordered by due time, which runDue empties up to the
 * current time.
 */
#include "behaviour/TimerQueue.h"

#include <algorithm>

#include "core/TimeTolerance.h"
#include "orbitra/Behaviour.h"
#include "orbitra/ClassInfo.h"
#include "scene/World.h"

namespace orbitra {

// The standard heap keeps its largest element in front, so "later" as the ordering puts the
// earliest entry there.
bool TimerQueue::later(const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

void TimerQueue::push(Timer timer) {
    timer.sequence = nextSequence_++;
    heap_.push_back(timer);
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void TimerQueue::callLater(Behaviour& owner, const OperationInfo& operation, double due, double every) {
    push({due, 0, owner.gameObject().handle(), &owner, &operation, every});
}

void TimerQueue::destroyLater(GameObject& target, double due) {
    push({due, 0, target.handle(), nullptr, nullptr, 0.0});
}

void TimerQueue::runDue(double now) {
    // Entries pushed from now on get this number or higher, so a callback that reschedules itself
    // with no delay cannot keep the loop going.
    const uint64_t firstLate = nextSequence_;
    while (!heap_.empty() && isDue(heap_.front().due, now) && heap_.front().sequence < firstLate) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Timer timer = heap_.back();
        heap_.pop_back();
        GameObject* object = timer.object.get();
        if (object == nullptr) {
            continue;
        }
        if (timer.operation == nullptr) {
            object->world().destroy(*object);
            continue;
        }
        timer.operation->call(*timer.behaviour);
        // The call may have destroyed its own object, so the handle is tested again.
        if (timer.every > 0.0 && timer.object) {
            // Counting from the due time avoids drift: due 1.0, every 0.5, run at 1.1, next 1.5.
            timer.due += timer.every;
            push(timer);
        }
    }
}

}  // namespace orbitra
