#pragma once

// Runs of the real game recorded as a person's session records them, frame by frame, for the
// replay tests and the benchmark: an engine over the game's data with a recorder attached and the
// advertisement cards answered as a test says.

#include <functional>
#include <optional>
#include <string>

#include "local/LocalEngine.h"
#include "replay/Replay.h"
#include "replay/ReplayRecorder.h"
#include "store/SettingsStore.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::test {

// The cards a recorded run meets, answered at once: skipped when asked.
struct AnsweredCards : AdPresenter {
    bool skip = false;
    void present(const AdCardRequest& /*request*/, std::function<void(bool skipped)> done) override { done(skip); }
};

class RecordedRun {
public:
    // A fresh game at `seed` over a store holding `store` (KEY VALUE pairs), recorded. The
    // class-level fields are put back as they were once it is gone (none refers into its engine).
    explicit RecordedRun(const std::map<std::string, int32_t>& store = {}, uint64_t seed = 1);
    ~RecordedRun();

    Engine& engine() { return local_->engine(); }
    // Hidden and shown as a window or a tab is, and the finger that resumes the run.
    PlayPause& pause() { return local_->pause(); }
    // Runs frames until `until` holds after one (or `limit` frames pass); true when it held.
    bool runUntil(const std::function<bool()>& until, int limit);
    void frames(int count);
    bool continueShowing();
    // Runs until the continue card is up (or `limit` frames pass), then declines it and runs the
    // frame that ends the run; true when the card came.
    bool declineTheNextContinue(int limit);
    bool runEnded() const { return replay_.has_value(); }
    const std::optional<replay::Replay>& replay() const { return replay_; }

    AnsweredCards cards;

private:
    tools::ClassFieldSnapshot before_;
    SettingsStore settings_{std::filesystem::path{}};
    std::optional<LocalEngine> local_;
    std::optional<replay::ReplayRecorder> recorder_;
    std::optional<replay::Replay> replay_;
};

// An endless run of about `seconds`: taps now and then, each hit continued with diamonds, every
// third by a video; the game hidden and shown once, the back key pressed once (ignored in a run);
// at the end a hit declined. Recorded whole.
replay::Replay recordEndlessRun(double seconds);

}  // namespace orbitra::test
