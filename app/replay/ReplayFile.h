#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "replay/Replay.h"

namespace orbitra {
class AssetLibrary;
class ClassRegistry;
}  // namespace orbitra

namespace orbitra::replay {

// What a replay must have been made with to be played here.
struct ReplayMaker {
    std::string gameVersion;
    uint64_t assetsHash = 0;

    // This build over these assets.
    static ReplayMaker here(const AssetLibrary& assets);
};

// The replay file: text in the data folder's line style, a first line "orbitra-replay 1", then one
// "WORD VALUES" line each, the inputs in frame order, and a last line "check HASH" over every byte
// before it, so a cut or an edited file is refused rather than played as another run.
class ReplayFile {
public:
    static constexpr int kFormat = 1;
    // A replay is a few kilobytes; a run that would need more is not kept, and a larger file is
    // no replay the game wrote.
    static constexpr std::size_t kMaxBytes = 8192;

    // The settings a run started from as a replay keeps them: the mode (0 or 1), the level, the
    // character and the diamonds always, every other key that is not 0.
    static std::map<std::string, int32_t, std::less<>> keptStore(
        const std::map<std::string, int32_t, std::less<>>& entries);

    static std::string write(const Replay& replay);
    // Reads a replay strictly: every line in its form, the check line right, the inputs in frame
    // order within the run, the class fields ones the registry has, made for this game and these
    // assets. Throws ReplayError with a one-line reason.
    static Replay read(std::string_view text, const ReplayMaker& here, const ClassRegistry& classes);

    // The file's compact form for a web address (#replay=…): its bytes in URL-safe base64.
    static std::string compact(std::string_view text);
    // Throws ReplayError for text that is not such a form.
    static std::string uncompact(std::string_view compact);

    // Reads a replay file from disk (a regular file, never through a link, at most kMaxBytes).
    static std::string load(const std::filesystem::path& file);
    // Writes it with the data folder's link-safe durable write; false when it could not be.
    static bool save(const std::filesystem::path& file, const Replay& replay);
};

}  // namespace orbitra::replay
