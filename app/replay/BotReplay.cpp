/*
 * Turns a solution found by the level bot into a replay by playing its taps again with a recorder
 * listening to the engine's input. The recorder hands over the finished replay through a callback
 * when the run ends.
 */
#include "replay/BotReplay.h"

#include <optional>

#include "local/LocalEngine.h"
#include "replay/PersonServices.h"
#include "replay/ReplayError.h"
#include "replay/ReplayRecorder.h"
#include "setup/ProgramInfo.h"

namespace orbitra::replay {

namespace {

// The bot's runs show no advertisement card; one that came up is answered as watched.
struct WatchedCards : AdPresenter {
    void present(const AdCardRequest& /*request*/, std::function<void(bool skipped)> done) override { done(false); }
};

}  // namespace

Replay recordBotRun(tools::LevelBot& bot, const tools::LevelSolution& solution) {
    if (!solution.cleared) {
        throw ReplayError("the level bot found no clearing run to show");
    }
    WatchedCards cards;
    // Declared outside the set-up callback because the engine keeps a pointer to the recorder
    // while the bot plays on.
    std::optional<ReplayRecorder> recorder;
    std::optional<Replay> run;
    bot.play(solution.taps, solution.frames, {}, [&](LocalEngine& local, SettingsStore& settings) {
        recorder.emplace(local.engine(), settings, local.services().network().reachability(), cards,
                         std::string(buildVersion()), [&run](const Replay& ended) { run = ended; });
        local.engine().setInputObserver(&*recorder);
        serveAdsAsToAPerson(local.services(), *recorder);
    });
    // Still empty when the recorder never reported an end within the solution's frames.
    if (!run) {
        throw ReplayError("the level bot's run did not end as it did when the bot found it");
    }
    return *run;
}

}  // namespace orbitra::replay
