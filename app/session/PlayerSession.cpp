/*
 * Joins a person's input and the real time to the engine. For each display frame the front end
 * asks framesDue, which moves the card on first and then turns elapsed time into frames to
 * simulate or, when paused, to count as idle. Presses go to the pause, the card or the game, in
 * that order. Once letAPersonPlay has run, finished runs come back through runEnded, which keeps
 * them for the shelf and for watching.
 */
#include "session/PlayerSession.h"

#include <ostream>

#include "GameRules.h"
#include "automation/HeadlessRunner.h"
#include "flow/watchReplay.h"
#include "gl/GlUiRenderer.h"
#include "orbitra/ClassRegistry.h"
#include "replay/PersonServices.h"
#include "session/PauseCard.h"
#include "setup/ProgramInfo.h"
#include "ui/CanvasViewport.h"

namespace orbitra::session {

namespace {

// After a stall (a dragged window, a busy tab) the game slows for a moment instead of jumping ahead.
constexpr int kMaxFramesPerDisplayFrame = 4;

}  // namespace

PlayerSession::PlayerSession(const ClassRegistry& classes, const GameData& data, const HeadlessOptions& run,
                             std::ostream& err)
    : settings_(run.dataDir, err),
      local_(classes, data.assets, settings_, engineConfigFor(run), serviceOptionsFor(run)),
      engine_(local_.engine()),
      shelf_(run.dataDir, replay::ReplayMaker::here(data.assets), classes),
      err_(&err),
      clock_(kFrameSeconds, kMaxFramesPerDisplayFrame) {
    // The configuration, the reachability and the pause's rule are in place before the first scene
    // is asked for.
    engine_.setBuildConfig(data.config);
    local_.services().network().setReachability(run.net);
    local_.pause().setRunMoving(gameRunMoving);
    engine_.loadScene(game::kMainScene);
}

// Members go in reverse order of declaration, so the recorder and the card are gone before the
// engine and its services; these must let go of them first.
PlayerSession::~PlayerSession() {
    local_.services().setAdPresenter(nullptr);
    engine_.setInputObserver(nullptr);
    local_.services().webPages().setOpener(nullptr);
}

void PlayerSession::letAPersonPlay(UrlOpener& opener) {
    // The recorder takes the reachability as it is now and wraps the card, so the services below
    // are given the recorder and not the card itself.
    recorder_.emplace(engine_, settings_, local_.services().network().reachability(), card_,
                      std::string(buildVersion()), [this](const replay::Replay& run) { runEnded(run); });
    engine_.setInputObserver(&*recorder_);
    replay::serveAdsAsToAPerson(local_.services(), *recorder_);
    local_.services().webPages().setOpener(&opener);
}

void PlayerSession::runEnded(const replay::Replay& run) {
    lastRun_ = run;
    // Only the instance that writes the folder's settings writes its replays.
    if (settings_.savesToFile() && !shelf_.keep(run) && !keepFailureSaid_) {
        keepFailureSaid_ = true;
        *err_ << "replays: a run's replay could not be kept in " << settings_.file().parent_path().string()
              << " (too long a run, or the folder cannot be written)\n";
    }
}

std::optional<replay::Replay> PlayerSession::takeWatchRequest() {
    if (!game::watchReplay::asked) {
        return std::nullopt;
    }
    // Cleared even when no run has ended yet, so one press is answered once.
    game::watchReplay::asked = false;
    return lastRun_;
}

void PlayerSession::resumeAfterReplay() {
    clock_.restart();
    engine_.buttonSettle().coverAll();
}

PlayerSession::FramesDue PlayerSession::framesDue(double now) {
    now_ = now;
    // Done before the check, so a card whose countdown has just run out no longer holds back this
    // display frame.
    card_.update(now);
    if (card_.showing()) {
        clock_.restart();
        // The card covers every button: each settles anew once it is gone.
        engine_.buttonSettle().coverAll();
        return {};
    }
    // Pausing and resuming start the clock afresh: the time in between is not made up for.
    if (paused() != wasPaused_) {
        wasPaused_ = paused();
        clock_.restart();
    }
    // The clock is asked during a pause too: its frames are then reported as idle instead of
    // piling up for the resume.
    const int due = clock_.framesDue(now);
    return paused() ? FramesDue{0, due} : FramesDue{due, 0};
}

// While held the clock may be standing still, so the loop just wakes again one frame length later.
double PlayerSession::nextDeadline(double now) const { return held() ? now + kFrameSeconds : clock_.nextDeadline(); }

bool PlayerSession::held() const { return card_.showing() || paused(); }

void PlayerSession::press(Vec2 pixel, const CanvasViewport& viewport) {
    // The press that resumes a paused run is used up by it and reaches neither the card nor the
    // game.
    if (local_.pause().resumeByFinger()) {
        return;
    }
    if (card_.showing()) {
        // A press brings no time of its own, so the card is given that of the last framesDue call.
        card_.press(viewport.toCanvas(pixel), now_);
    } else if (viewport.contains(pixel)) {
        engine_.input().queuePress(viewport.toCanvas(pixel));
    }
}

void PlayerSession::tap() {
    if (!local_.pause().resumeByFinger() && !card_.showing()) {
        engine_.input().queueTouch();
    }
}

void PlayerSession::back() {
    if (!card_.showing()) {
        engine_.input().queueKeyDown(Input::kBackKey);
    }
}

// Gives nothing for a point outside the canvas as well, so a finger dragged off it loses the
// pressed look.
std::optional<Vec2> PlayerSession::heldCanvasPoint(std::optional<Vec2> pixel, const CanvasViewport& viewport) const {
    if (!pixel || held() || !viewport.contains(*pixel)) {
        return std::nullopt;
    }
    return viewport.toCanvas(*pixel);
}

void PlayerSession::drawOverlay(GlUiRenderer& ui, double now) const {
    card_.draw(ui, now);
    if (local_.pause().waitingForResume()) {
        PauseCard::draw(ui);
    }
}

}  // namespace orbitra::session
