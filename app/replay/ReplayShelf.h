#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "replay/Replay.h"
#include "replay/ReplayFile.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::replay {

// The replays a person's session keeps in the data folder: the last run ("last.replay"), the best
// run of each level ("best-level-N.replay": cleared, in the fewest frames) and the best endless run
// ("best-endless.replay": the highest score, then the fewest hits). Each is written with the data
// folder's link-safe durable write; a best is replaced only by a better run, and a best file that
// no longer reads here (other assets, another version, damaged) is replaced by the next run that
// competes for it.
class ReplayShelf {
public:
    static constexpr const char* kLastFile = "last.replay";

    ReplayShelf(std::filesystem::path folder, ReplayMaker here, const ClassRegistry& classes);

    // Keeps the run; false when a file could not be written.
    bool keep(const Replay& run);

    // The file of the best the run competes for: none for a level run that was not cleared.
    static std::optional<std::string> bestFileName(const Replay& run);
    // Whether `run` beats `best` (both for the same best file).
    static bool better(const Replay& run, const Replay& best);

private:
    std::filesystem::path folder_;
    ReplayMaker here_;
    const ClassRegistry* classes_;
};

}  // namespace orbitra::replay
