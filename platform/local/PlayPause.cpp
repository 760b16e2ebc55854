#include "local/PlayPause.h"

#include "engine/Engine.h"

namespace orbitra {

void PlayPause::hide() {
    if (hidden_) {
        return;
    }
    engine_->input().queueFocus(false);
    resumeWaits_ = waiting_ || (runMoving_ && runMoving_());
    if (!waiting_) {
        engine_->runFrame();
    }
    hidden_ = true;
    waiting_ = false;
}

void PlayPause::show() {
    engine_->input().queueFocus(true);
    if (!hidden_) {
        return;
    }
    hidden_ = false;
    waiting_ = resumeWaits_;
    // Nothing was on screen while hidden: every button settles anew before it takes a finger.
    engine_->buttonSettle().coverAll();
}

bool PlayPause::resumeByFinger() {
    if (!waiting_) {
        return false;
    }
    waiting_ = false;
    engine_->buttonSettle().coverAll();
    return true;
}

}  // namespace orbitra
