/*
 * Files a finished run: keep writes it as the last run, then reads the stored best for the same
 * level or for endless play and overwrites that only when the new run beats it or none can be
 * read.
 */
#include "replay/ReplayShelf.h"

#include <utility>

#include "replay/ReplayError.h"

namespace orbitra::replay {

ReplayShelf::ReplayShelf(std::filesystem::path folder, ReplayMaker here, const ClassRegistry& classes)
    : folder_(std::move(folder)), here_(std::move(here)), classes_(&classes) {}

std::optional<std::string> ReplayShelf::bestFileName(const Replay& run) {
    if (run.outcome.endless) {
        return "best-endless.replay";
    }
    if (!run.outcome.cleared) {
        return std::nullopt;
    }
    const auto level = run.start.store.find("gameLevel");
    // The stored level counts from zero and a missing entry means zero, so no entry gives
    // best-level-1 and a stored 4 gives best-level-5.
    return "best-level-" + std::to_string(int64_t{level == run.start.store.end() ? 0 : level->second} + 1) + ".replay";
}

bool ReplayShelf::better(const Replay& run, const Replay& best) {
    if (run.outcome.endless) {
        return run.outcome.score != best.outcome.score ? run.outcome.score > best.outcome.score
                                                       : run.outcome.hits < best.outcome.hits;
    }
    // A tie is not better, so the earlier best stays.
    return run.outcome.frames < best.outcome.frames;
}

bool ReplayShelf::keep(const Replay& run) {
    bool saved = ReplayFile::save(folder_ / kLastFile, run);
    const std::optional<std::string> bestName = bestFileName(run);
    if (!bestName) {
        return saved;
    }
    const std::filesystem::path bestFile = folder_ / *bestName;
    std::optional<Replay> best;
    try {
        best = ReplayFile::read(ReplayFile::load(bestFile), here_, *classes_);
    } catch (const ReplayError&) {
        // None yet, or one that no longer plays here: this run takes its place.
    }
    if (!best || better(run, *best)) {
        // The save stands left of && so that the best is written even when the last run's file
        // failed.
        saved = ReplayFile::save(bestFile, run) && saved;
    }
    return saved;
}

}  // namespace orbitra::replay
