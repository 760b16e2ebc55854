#include "local/PlayPause.h"

#include "engine/Engine.h"

namespace orbitra {

void PlayPause::hide() {
    engine_->input().queueFocus(false);
    if (hidden_) {
        return;
    }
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

void PlayPause::resume() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    engine_->buttonSettle().coverAll();
}

}  // namespace orbitra
