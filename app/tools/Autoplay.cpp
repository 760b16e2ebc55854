#include "tools/Autoplay.h"

#include <optional>
#include <ostream>

#include "tools/LevelBot.h"
#include "automation/GameSetup.h"

namespace orbitra::tools {

int runAutoplay(const HeadlessOptions& options, const ClassRegistry& classes, std::ostream& out, std::ostream& err) {
    const std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    LevelBotOptions botOptions;
    botOptions.level = options.level;
    botOptions.seed = options.seed;
    botOptions.fps = options.fps;
    out << "autoplay: level " << options.level << ", seed " << options.seed << ", " << options.fps << " fps\n";
    LevelBot bot(classes, data->assets, data->config, botOptions, out);
    const LevelSolution solution = bot.solve();
    out << "level " << options.level << (solution.cleared ? " cleared" : " not cleared") << " at frame "
        << solution.frames << " after " << solution.replays << " replays\n";
    out << "taps:";
    out << ' ' << LevelBot::kStartTapFrame;
    for (const uint64_t frame : solution.taps) {
        out << ' ' << frame;
    }
    out << '\n';
    return solution.cleared ? 0 : 1;
}

}  // namespace orbitra::tools
