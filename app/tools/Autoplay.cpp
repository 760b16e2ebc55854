#include "app/tools/Autoplay.h"

#include <ostream>

#include "app/tools/LevelBot.h"
#include "platform/config/BuildConfigLoader.h"
#include "platform/data/AssetLoader.h"

namespace orbitra::tools {

int runAutoplay(const HeadlessOptions& options, const ClassRegistry& classes, std::ostream& out, std::ostream& err) {
    AssetLibrary assets;
    BuildConfig config;
    try {
        assets = loadAssets(options.assets, classes);
        config = loadBuildConfig(options.assets);
    } catch (const DataError& error) {
        err << error.what() << '\n';
        return 2;
    }
    LevelBotOptions botOptions;
    botOptions.level = options.level;
    botOptions.seed = options.seed;
    botOptions.fps = options.fps;
    out << "autoplay: level " << options.level << ", seed " << options.seed << ", " << options.fps << " fps\n";
    LevelBot bot(classes, assets, config, botOptions, out);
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
