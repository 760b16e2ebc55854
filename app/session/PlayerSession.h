#pragma once

#include <iosfwd>
#include <optional>

#include "automation/HeadlessOptions.h"
#include "engine/Engine.h"
#include "engine/FixedStepClock.h"
#include "local/LocalEngine.h"
#include "math/Vec2.h"
#include "replay/Replay.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayShelf.h"
#include "session/AdCard.h"
#include "setup/GameSetup.h"
#include "store/SettingsStore.h"

namespace orbitra {
class CanvasViewport;
class ClassRegistry;
class GlUiRenderer;
class UrlOpener;
}  // namespace orbitra

namespace orbitra::session {

// A person's game as the window and the page both run it: the settings store of the data folder,
// the engine over the local services with the build's configuration and the first scene asked
// for, the advertisement card, the fixed-step clock, the settling of the card's button and the
// pause of a hidden game. The front end keeps its window or canvas, its GL context, its renderer
// and its sound device; it hands the person's input and the real time here.
class PlayerSession {
public:
    // The simulation runs in frames of this length, whatever the display's rate.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // The frames a display frame owes: `run` to simulate, or, while the game is paused, `idle`
    // ones that passed without it (a script's `frames` counts them).
    struct FramesDue {
        int run = 0;
        int idle = 0;
    };

    PlayerSession(const ClassRegistry& classes, const GameData& data, const HeadlessOptions& run, std::ostream& err);
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    LocalEngine& local() { return local_; }
    Engine& engine() { return engine_; }
    SettingsStore& settings() { return settings_; }

    // A person plays: advertisements on the card, with both video placements ready and every zone
    // request filled, and web pages through the opener. Nothing is preloaded, so rewards come from
    // videos watched to their end (the preloaded interstitial would grant them before it is seen).
    // Every run is recorded; at its end it is the last run, and kept in the data folder (the last
    // run and the bests, ReplayShelf) when this session writes the folder.
    void letAPersonPlay(UrlOpener& opener);
    // The run that ended last in this session, if any.
    const std::optional<replay::Replay>& lastRun() const { return lastRun_; }
    // The run to watch when the player pressed WATCH on a result card (once per press).
    std::optional<replay::Replay> takeWatchRequest();
    // Back from watching a replay: the time it took is not made up for, and every button settles
    // anew, as the replay covered them.
    void resumeAfterReplay();

    // The frames due at real time `now` (seconds). None run while the card is up or the game is
    // paused, and none are made up for afterwards.
    FramesDue framesDue(double now);
    // When the loop next has something to do, after a display frame at `now`.
    double nextDeadline(double now) const;
    // The card or the paused picture covers the game: the front end draws the still picture
    // (with drawOverlay) instead of running frames.
    bool held() const;
    bool paused() const { return local_.pause().frozen(); }
    bool hidden() const { return local_.pause().hidden(); }

    // The person's input; a press in the front end's pixels on its canvas.
    void press(Vec2 pixel, const CanvasViewport& viewport);
    void tap();
    void back();
    // The window or the tab hidden (minimised, unfocused, another tab) or shown again.
    void hide() { local_.pause().hide(); }
    void show() { local_.pause().show(); }

    // Where a held press is on the canvas, for the pressed look; nothing while the game is held.
    std::optional<Vec2> heldCanvasPoint(std::optional<Vec2> pixel, const CanvasViewport& viewport) const;
    // The card, or the paused run's "tap to resume", over the drawn picture.
    void drawOverlay(GlUiRenderer& ui, double now) const;

private:
    void runEnded(const replay::Replay& run);

    SettingsStore settings_;
    LocalEngine local_;
    Engine& engine_;
    AdCard card_;
    replay::ReplayShelf shelf_;
    std::optional<replay::ReplayRecorder> recorder_;
    std::optional<replay::Replay> lastRun_;
    std::ostream* err_;
    // A replay that could not be kept is said once.
    bool keepFailureSaid_ = false;
    FixedStepClock clock_;
    // The real time of the last display frame, for presses on the card between frames.
    double now_ = 0.0;
    bool wasPaused_ = false;
};

}  // namespace orbitra::session
