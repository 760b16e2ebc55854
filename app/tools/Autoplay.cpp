/*
 * Runs the level bot from the command line: its options are parsed into an AutoplayOptions, the
 * game's data is loaded, a LevelBot searches for tap timings, and the result is printed with its
 * schedule. Progress and result go to out, load errors to err.
 */
#include "tools/Autoplay.h"

#include <optional>
#include <ostream>
#include <string>

#include "GameRules.h"
#include "automation/CommandError.h"
#include "automation/ValueText.h"
#include "setup/GameSetup.h"
#include "tools/LevelBot.h"

namespace orbitra::tools {

namespace {

int parseLevel(const std::string& text) {
    // The range is checked here because the bot stores level - 1 as the gameLevel setting without
    // a check of its own.
    const int32_t level = parseIntText(text);
    if (level < 1 || level > game::kLevelCount) {
        throw CommandError("--level takes 1 to " + std::to_string(game::kLevelCount) + ", not " + text);
    }
    return level;
}

}  // namespace

CommandOptions autoplayCommandOptions(AutoplayOptions& options) {
    AutoplayOptions* o = &options;
    return {
        {"--autoplay", "", "the level bot plays a level instead of a script",
         [o](const std::string&) { o->autoplay = true; }},
        {"--level", "N", "the level the bot plays, 1 to " + std::to_string(game::kLevelCount) + " (default: 1)",
         [o](const std::string& value) { o->level = parseLevel(value); }},
    };
}

int runAutoplay(const HeadlessOptions& options, int level, const ClassRegistry& classes, std::ostream& out,
                std::ostream& err) {
    const std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    LevelBotOptions botOptions;
    botOptions.level = level;
    botOptions.seed = options.seed;
    botOptions.fps = options.fps;
    out << "autoplay: level " << level << ", seed " << options.seed << ", " << options.fps << " fps\n";
    // The bot keeps pointers to the assets and the configuration, so data must stay alive until
    // solve returns.
    LevelBot bot(classes, data->assets, data->config, botOptions, out);
    const LevelSolution solution = bot.solve();
    // Without a clear, the frame and taps are those of the longest-lasting attempt the search
    // followed.
    out << "level " << level << (solution.cleared ? " cleared" : " not cleared") << " at frame " << solution.frames
        << " after " << solution.replays << " replays\n";
    out << "taps:";
    // solution.taps leaves out the opening tap, which play adds by itself at frame 2, so it is
    // printed first: later taps at 150 and 180 give "taps: 2 150 180".
    out << ' ' << LevelBot::kStartTapFrame;
    for (const uint64_t frame : solution.taps) {
        out << ' ' << frame;
    }
    out << '\n';
    return solution.cleared ? 0 : 1;
}

}  // namespace orbitra::tools
