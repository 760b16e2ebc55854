/*
 * Steps a recorded run while it lasts and draws the badge or the refusal note over it. A
 * ReplayError thrown by a step becomes the refusal text, which also makes the viewing over, so
 * later steps do nothing.
 */
#include "session/ReplayViewing.h"

#include "replay/ReplayError.h"
#include "session/ReplayBadge.h"

namespace orbitra::session {

namespace {

constexpr double kEndHoldSeconds = 3.0;
constexpr double kRefusalHoldSeconds = 8.0;

}  // namespace

ReplayViewing::ReplayViewing(const ClassRegistry& classes, const GameData& data, replay::Replay replay) {
    player_.emplace(classes, data.assets, data.config, std::move(replay));
}

int ReplayViewing::dueFrames(double now) { return over() ? 0 : clock_.framesDue(now); }

double ReplayViewing::nextDeadline(double now) const {
    // Once over, the clock is not asked any more, so the next deadline is simply one frame from
    // now.
    return over() ? now + 1.0 / replay::kReplayFps : clock_.nextDeadline();
}

bool ReplayViewing::shownLongEnough(double now) const {
    return overAt_ && now - *overAt_ > (refused() ? kRefusalHoldSeconds : kEndHoldSeconds);
}

bool ReplayViewing::step() {
    if (over()) {
        return false;
    }
    try {
        player_->step();
    } catch (const replay::ReplayError& error) {
        refusal_ = error.what();
    }
    // True even for the step that was refused; the next call finds the viewing over and returns
    // false.
    return true;
}

void ReplayViewing::drawOverlay(GlUiRenderer& ui) const {
    if (refusal_) {
        ReplayBadge::drawRefusal(ui, *refusal_);
    } else {
        ReplayBadge::draw(ui);
    }
}

}  // namespace orbitra::session
