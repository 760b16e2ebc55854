/*
 * Rebuilds a recorded start in a fresh engine and runs it frame by frame, throwing ReplayError
 * once the run departs from the recording. Each step queues the inputs due, runs one frame and
 * then compares. Advertisements travel the other way: present is called during the frame and takes
 * its answer from the same input list, through the cursor next_ that it shares with giveInputs.
 */
#include "replay/ReplayPlayer.h"

#include <utility>

#include "GameRules.h"
#include "orbitra/ClassRegistry.h"
#include "replay/ClassFieldText.h"
#include "replay/PersonServices.h"
#include "replay/ReplayError.h"

namespace orbitra::replay {

namespace {

EngineConfig configFor(const ReplayStart& start) {
    EngineConfig config;
    config.fps = kReplayFps;
    config.firstFrame = start.frame;
    return config;
}

// The lookups and the parsed value are used untested, so the paths and texts must have passed the
// checks ReplayFile::read makes. The fields belong to the class, so set gets no object.
void setClassFields(const ClassRegistry& classes, const ReplayStart& start) {
    for (const auto& [path, text] : start.classFields) {
        const std::size_t dot = path.find('.');
        const FieldInfo* field = classes.find(std::string_view(path).substr(0, dot))->findField(path.substr(dot + 1));
        field->set(nullptr, *ClassFieldText::read(text, field->type.kind));
    }
}

Binding bindingOf(const std::string& text) {
    const std::size_t dot = text.find('.');
    return {text.substr(0, dot), text.substr(dot + 1)};
}

std::string described(const tools::RunOutcome& outcome) { return outcome.json(); }

}  // namespace

ReplayPlayer::ReplayPlayer(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config,
                           Replay replay)
    : replay_(std::move(replay)),
      interrupted_(classes),
      settings_(std::filesystem::path{}),
      played_(replay_.start.frame - 1) {
    local_.emplace(classes, assets, settings_, configFor(replay_.start));
    Engine& engine = local_->engine();
    // The whole start state has to be in place before loadScene, since the scene reads it while it
    // is built.
    for (const auto& [key, value] : replay_.start.store) {
        settings_.set(key, value);
    }
    setClassFields(classes, replay_.start);
    // This is the state from just before the scene was built, so nothing that draws random numbers
    // may come between here and loadScene.
    engine.random().setState(replay_.start.random);
    engine.setBuildConfig(config);
    LocalServices& services = local_->services();
    services.network().setReachability(replay_.start.net);
    serveAdsAsToAPerson(services, *this);
    engine.loadScene(game::kMainScene);
}

ReplayPlayer::~ReplayPlayer() {
    // Members are destroyed only after this body, so the engine is taken down by hand to be gone
    // before the class state is restored.
    local_.reset();
    interrupted_.restore();
}

// Moves next_ past each input it queues but leaves it on an ad, which present consumes when the
// card comes up.
void ReplayPlayer::giveInputs(uint64_t frame) {
    Input& input = engine().input();
    for (; next_ < replay_.inputs.size() && replay_.inputs[next_].frame == frame; ++next_) {
        const ReplayInput& given = replay_.inputs[next_];
        switch (given.kind) {
            case ReplayInput::Kind::Tap: input.queueTouch(); break;
            case ReplayInput::Kind::Press: input.queueCall(bindingOf(given.binding)); break;
            case ReplayInput::Kind::Back: input.queueKeyDown(Input::kBackKey); break;
            case ReplayInput::Kind::Hide: input.queueFocus(false); break;
            case ReplayInput::Kind::Show: input.queueFocus(true); break;
            // Answered when its card comes up in this frame's steps.
            case ReplayInput::Kind::Ad: return;
        }
    }
}

void ReplayPlayer::step() {
    if (finished()) {
        return;
    }
    // The engine still shows the frame before. The inputs must be queued ahead of runFrame for
    // this frame to receive them.
    const uint64_t frame = engine().frame() + 1;
    giveInputs(frame);
    engine().runFrame();
    played_ = frame;
    watch_.observe(engine().world());
    // present only notes a stray card, and the error is thrown here once the frame is complete,
    // not through the engine's call.
    if (strayCard_) {
        throw ReplayError(*strayCard_);
    }
    // If the cursor still stands on an ad of this frame, present was not called to answer it.
    if (next_ < replay_.inputs.size() && replay_.inputs[next_].frame == frame) {
        throw ReplayError("the run went another way: no advertisement came up at frame " + std::to_string(frame) +
                          ", as one did when it was recorded");
    }
    // Ending exactly on the recorded frame is right, so only an earlier end counts as a departure.
    if (watch_.ended() && frame < replay_.end) {
        throw ReplayError("the run went another way: it ended at frame " + std::to_string(frame) +
                          ", before its recorded end at frame " + std::to_string(replay_.end));
    }
    if (finished()) {
        checkOutcome();
    }
}

tools::RunOutcome ReplayPlayer::playToEnd() {
    while (!finished()) {
        step();
    }
    return watch_.outcome(replay_.outcome.frames);
}

void ReplayPlayer::checkOutcome() const {
    const tools::RunOutcome played = watch_.outcome(replay_.outcome.frames);
    if (played != replay_.outcome) {
        throw ReplayError("the run went another way: it came to " + described(played) + ", recorded as " +
                          described(replay_.outcome));
    }
}

void ReplayPlayer::present(const AdCardRequest& /*request*/, std::function<void(bool skipped)> done) {
    const uint64_t frame = engine().frame();
    const bool recorded = next_ < replay_.inputs.size() && replay_.inputs[next_].frame == frame &&
                          replay_.inputs[next_].kind == ReplayInput::Kind::Ad;
    if (!recorded) {
        strayCard_ = "the run went another way: an advertisement came up at frame " + std::to_string(frame) +
                     ", where none did when it was recorded";
        // The card is still answered, as watched, so that the frame can finish; next_ stays where
        // it is.
        done(false);
        return;
    }
    // The cursor moves on before done is called, so a further card raised from that call would be
    // matched with the next entry.
    const bool skipped = replay_.inputs[next_++].skipped;
    done(skipped);
}

}  // namespace orbitra::replay
