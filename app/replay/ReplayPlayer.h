#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "data/AssetLibrary.h"
#include "local/LocalAds.h"
#include "local/LocalEngine.h"
#include "orbitra/BuildConfig.h"
#include "replay/Replay.h"
#include "store/SettingsStore.h"
#include "tools/ClassFieldSnapshot.h"
#include "tools/RunWatch.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::replay {

// Plays a replay again in an engine of its own: from the recorded frame, generator state, settings
// (in memory: a replay writes nothing) and class-level fields, it gives the game each input at its
// frame and answers each advertisement card as the person did, then checks that the run came out
// as recorded. A run that goes another way is refused (ReplayError), never shown as the recording.
// The class-level fields are put back as they were when it is done, for the game it interrupted.
class ReplayPlayer : public AdPresenter {
public:
    ReplayPlayer(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config, Replay replay);
    ~ReplayPlayer() override;
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Runs the next frame with its inputs. Throws ReplayError when the run goes another way than
    // recorded; at its last frame, when it did not come out as recorded.
    void step();
    bool finished() const { return played_ >= replay_.end; }
    // Plays the frames left and gives the outcome.
    tools::RunOutcome playToEnd();

    Engine& engine() { return local_->engine(); }
    LocalEngine& local() { return *local_; }
    const Replay& replay() const { return replay_; }

    void present(const AdCardRequest& request, std::function<void(bool skipped)> done) override;

private:
    void giveInputs(uint64_t frame);
    void checkOutcome() const;

    Replay replay_;
    tools::ClassFieldSnapshot interrupted_;
    SettingsStore settings_;
    // Gone before the class-level fields are put back: nothing of it may change them afterwards.
    std::optional<LocalEngine> local_;
    tools::RunWatch watch_;
    std::size_t next_ = 0;
    // The last frame played.
    uint64_t played_ = 0;
    // An advertisement card that came up at another frame than recorded, or none was recorded for it.
    std::optional<std::string> strayCard_;
};

}  // namespace orbitra::replay
