/*
 * Plays the real game under a recorder and hands back the finished replay. The constructor wires
 * store, engine, recorder and advertisement cards together and asks for the main scene; the frame
 * helpers then advance the engine. The recorder delivers the replay through a callback into
 * `replay_`, so it stays empty until then.
 */
#include "support/RecordedRun.h"

#include "GameRules.h"
#include "flow/gameManager.h"
#include "replay/PersonServices.h"
#include "scene/World.h"
#include "setup/GameSetup.h"
#include "setup/ProgramInfo.h"
#include "support/GameAssets.h"

namespace orbitra::test {

// `before_` is taken in the initialiser list, ahead of the engine, so it holds the class-level
// fields as they were before this run touched them.
RecordedRun::RecordedRun(const std::map<std::string, int32_t>& store, uint64_t seed) : before_(gameAssets().classes) {
    for (const auto& [key, value] : store) {
        settings_.set(key, value);
    }
    const GameAssets& game = gameAssets();
    // Built only now, once the store is filled, and at the replay's own frame rate, which
    // recordEndlessRun also uses to turn seconds into frames.
    local_.emplace(game.classes, game.assets, settings_, EngineConfig{.fps = replay::kReplayFps, .seed = seed});
    engine().setBuildConfig(game.config);
    recorder_.emplace(engine(), settings_, local_->services().network().reachability(), cards,
                      std::string(buildVersion()), [this](const replay::Replay& run) { replay_ = run; });
    engine().setInputObserver(&*recorder_);
    local_->pause().setRunMoving(gameRunMoving);
    replay::serveAdsAsToAPerson(local_->services(), *recorder_);
    engine().loadScene(game::kMainScene);
}

RecordedRun::~RecordedRun() {
    local_->services().setAdPresenter(nullptr);
    // The engine is destroyed before the fields are put back, so whatever its teardown writes to
    // them is undone too.
    local_.reset();
    before_.restore();
}

// The condition is tested after each frame, never before the first, so one that already holds
// still costs a frame. A limit of 0 returns false without testing it.
bool RecordedRun::runUntil(const std::function<bool()>& until, int limit) {
    for (int i = 0; i < limit; ++i) {
        engine().runFrame();
        if (until()) {
            return true;
        }
    }
    return false;
}

void RecordedRun::frames(int count) { engine().runFrames(count); }

bool RecordedRun::continueShowing() {
    const auto* manager = engine().world().findObjectOfType<game::gameManager>();
    return manager != nullptr && manager->continueScreen->activeSelf();
}

bool RecordedRun::declineTheNextContinue(int limit) {
    const bool came = runUntil([&] { return continueShowing(); }, limit);
    // Queued whether or not the card came; only the return value tells the two cases apart.
    engine().input().queueCall({"gameManager", "continueScreenNo"});
    frames(1);
    return came;
}

replay::Replay recordEndlessRun(double seconds) {
    RecordedRun run({{"endless", 1}, {"totalDiamonds", 1000}});
    Input& input = run.engine().input();
    run.frames(1);
    input.queueTouch();
    const auto end = static_cast<uint64_t>(seconds * replay::kReplayFps);
    for (int hits = 0; run.engine().frame() < end;) {
        // A tap every 40 frames steers; a hit is continued at once.
        run.runUntil([&] { return run.continueShowing() || run.engine().frame() % 40 == 0; }, 40);
        if (run.continueShowing()) {
            ++hits;
            // Hits 3, 6, 9 and so on take the video, the others pay with diamonds.
            input.queueCall({"gameManager", hits % 3 == 0 ? "showSkippableAdsforContinue" : "continueForDiamond"});
            run.frames(2);
        } else if (run.engine().frame() == 600) {
            // Hidden mid-run, shown again, resumed by a finger; the back key goes unheeded.
            run.pause().hide();
            // Frame 600 is a multiple of 40, so the wait above stops on it, unless a continue card
            // is up or its two frames step over it.
            run.pause().show();
            run.pause().resumeByFinger();
            input.queueKeyDown(Input::kBackKey);
        } else {
            input.queueTouch();
        }
    }
    run.declineTheNextContinue(100000);
    return *run.replay();
}

}  // namespace orbitra::test
