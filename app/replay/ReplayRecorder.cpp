/*
 * Builds a Replay from a live run: sceneStarting opens it with a snapshot of the state it starts
 * from, the observer calls and closing advertisement cards feed it through add, and finish seals
 * it with its last frame and outcome for the callback. With no run open, inputs and frames are
 * ignored, while cards still pass through to the presenter.
 */
#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "orbitra/ClassRegistry.h"
#include "replay/ClassFieldText.h"
#include "replay/ReplayFile.h"
#include "store/SettingsStore.h"

namespace orbitra::replay {

namespace {

// The class-level fields a replay keeps, as they are now.
std::map<std::string, std::string, std::less<>> classFieldsNow(const ClassRegistry& classes) {
    std::map<std::string, std::string, std::less<>> fields;
    for (const auto& cls : classes.all()) {
        for (const FieldInfo& field : cls->fields) {
            // A field without a setter is left out, since playback has to write the values back.
            if (field.classLevel && field.set && ClassFieldText::kept(field.type.kind)) {
                if (const std::optional<std::string> text = ClassFieldText::write(field.get(nullptr))) {
                    fields.emplace(cls->name + "." + field.name, *text);
                }
            }
        }
    }
    return fields;
}

// A run whose file would pass the size bound is not kept: its inputs stop being recorded here,
// so a person who plays on for an hour costs no more memory than a replay.
constexpr std::size_t kMaxInputs = ReplayFile::kMaxBytes / 6;

}  // namespace

ReplayRecorder::ReplayRecorder(Engine& engine, const SettingsStore& settings, Reachability net, AdPresenter& card,
                               std::string gameVersion, RunEnded runEnded)
    : engine_(&engine),
      settings_(&settings),
      net_(net),
      card_(&card),
      gameVersion_(std::move(gameVersion)),
      runEnded_(std::move(runEnded)) {}

void ReplayRecorder::sceneStarting(const Engine& engine) {
    // The frame counter already stands at the new run's first frame: a scene built at frame 500
    // ends the old run at 499. A run whose watch never started is just overwritten below.
    if (run_ && watch_.started()) {
        finish(engine.frame() - 1);
    }
    Replay replay;
    replay.gameVersion = gameVersion_;
    replay.assetsHash = engine.assets().contentHash();
    replay.start.frame = engine.frame();
    replay.start.random = engine.random().state();
    replay.start.net = net_;
    replay.start.store = ReplayFile::keptStore(settings_->entries());
    replay.start.classFields = classFieldsNow(engine.classes());
    run_ = std::move(replay);
    watch_ = {};
}

void ReplayRecorder::touched(const Engine& engine) { add({engine.frame(), ReplayInput::Kind::Tap, {}, false}); }

void ReplayRecorder::pressed(const Engine& engine, const Binding& binding) {
    add({engine.frame(), ReplayInput::Kind::Press, binding.className + "." + binding.operation, false});
}

void ReplayRecorder::keyWentDown(const Engine& engine, int keyCode) {
    if (keyCode == Input::kBackKey) {
        add({engine.frame(), ReplayInput::Kind::Back, {}, false});
    }
}

void ReplayRecorder::focusChanged(const Engine& engine, bool focused) {
    add({engine.frame(), focused ? ReplayInput::Kind::Show : ReplayInput::Kind::Hide, {}, false});
}

void ReplayRecorder::frameEnded(const Engine& engine) {
    if (!run_) {
        return;
    }
    watch_.observe(engine.world());
    if (watch_.ended()) {
        finish(engine.frame());
    }
}

void ReplayRecorder::present(const AdCardRequest& request, std::function<void(bool skipped)> done) {
    // Taken now, because the engine may be at a later frame when the card closes.
    const uint64_t frame = engine_->frame();
    card_->present(request, [this, frame, done = std::move(done)](bool skipped) {
        add({frame, ReplayInput::Kind::Ad, {}, skipped});
        done(skipped);
    });
}

void ReplayRecorder::add(ReplayInput input) {
    if (!run_) {
        return;
    }
    // The whole run is dropped, not cut short, so no outcome is handed on for it; recording starts
    // again at the next scene build.
    if (run_->inputs.size() >= kMaxInputs) {
        run_.reset();
        return;
    }
    // A card closes after the frames it held: its input goes in at the frame it came up.
    const auto at = std::upper_bound(run_->inputs.begin(), run_->inputs.end(), input.frame,
                                     [](uint64_t frame, const ReplayInput& other) { return frame < other.frame; });
    // Inputs of one frame keep their order of arrival: with inputs at 10, 20, 20 and 35, a card
    // from frame 20 goes in just before 35.
    run_->inputs.insert(at, std::move(input));
}

void ReplayRecorder::finish(uint64_t lastFrame) {
    Replay replay = std::move(*run_);
    // A moved-from optional still counts as holding a value, so without this later inputs would go
    // into a run already handed on.
    run_.reset();
    replay.end = lastFrame;
    // Both end frames count: a run from frame 100 to 159 lasted 60.
    replay.outcome = watch_.outcome(lastFrame - replay.start.frame + 1);
    runEnded_(replay);
}

}  // namespace orbitra::replay
