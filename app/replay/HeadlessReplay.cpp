/*
 * Loads the game data, reads the replay against it and plays it through, turning each refusal into
 * exit code 2.
 */
#include "replay/HeadlessReplay.h"

#include <ostream>

#include "data/MessageText.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "setup/GameSetup.h"

namespace orbitra::replay {

int runHeadlessReplay(const HeadlessOptions& options, const std::filesystem::path& file, const ClassRegistry& classes,
                      std::ostream& out, std::ostream& err) {
    const std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    try {
        // The file is checked against the hash of the assets just loaded, so the data must come
        // first.
        Replay replay = ReplayFile::read(ReplayFile::load(file), ReplayMaker::here(data->assets), classes);
        ReplayPlayer player(classes, data->assets, data->config, std::move(replay));
        // A run that goes another way throws inside playToEnd, before anything is written to out.
        out << player.playToEnd().json() << '\n';
        return 0;
    } catch (const ReplayError& error) {
        err << "orbitra: " << oneLine(file.string()) << ": " << oneLine(error.what()) << '\n';
        return 2;
    }
}

}  // namespace orbitra::replay
