#pragma once

#include <optional>
#include <string>

#include "engine/FixedStepClock.h"
#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "setup/GameSetup.h"

namespace orbitra {
class ClassRegistry;
class GlUiRenderer;
}  // namespace orbitra

namespace orbitra::session {

// A replay watched in a front end at real speed: its own player and frame clock, the front end's
// badge over it, and, should it go another way than recorded, the note that says so instead of a
// different run. The picture is the player's world; no input reaches it (the front end's back key
// stops it). A replay that cannot be read is shown as its note alone.
class ReplayViewing {
public:
    ReplayViewing(const ClassRegistry& classes, const GameData& data, replay::Replay replay);
    explicit ReplayViewing(std::string refusal) : refusal_(std::move(refusal)) {}

    // Runs the frames due at real time `now`; `afterFrame` sees each one (to play its sounds).
    template <class AfterFrame>
    void advance(double now, AfterFrame afterFrame) {
        for (int due = dueFrames(now); due > 0 && step(); --due) {
            afterFrame(player_->engine());
        }
        if (over() && !overAt_) {
            overAt_ = now;
        }
    }
    // Over, and its last picture (or its note, which is there to be read) has stood a moment: the
    // front end stops showing it.
    bool shownLongEnough(double now) const;
    // When the next frame is due.
    double nextDeadline(double now) const;

    // The replay's engine, whose world is drawn; none for a refusal.
    Engine* engine() { return player_ ? &player_->engine() : nullptr; }
    bool refused() const { return refusal_.has_value(); }
    // Played to its end, or refused: the front end holds the picture for a moment and stops.
    bool over() const { return refused() || player_->finished(); }
    void drawOverlay(GlUiRenderer& ui) const;

private:
    int dueFrames(double now);
    // One frame of the player; false once it is over.
    bool step();

    std::optional<replay::ReplayPlayer> player_;
    FixedStepClock clock_{1.0 / replay::kReplayFps, 4};
    std::optional<std::string> refusal_;
    std::optional<double> overAt_;
};

}  // namespace orbitra::session
