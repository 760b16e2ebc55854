/*
 * Runs the level bot from command-line options, on one level or on every level at a list of seeds.
 * The option handlers check each value as they store it, while checkAutoplayOptions looks at
 * combinations and so has to run after all options are read. runAutoplay then loads the data and
 * picks the mode. Bad options throw CommandError; a failed load or a level not cleared shows in
 * the returned status instead.
 */
#include "tools/Autoplay.h"

#include <charconv>
#include <iomanip>
#include <numeric>
#include <ostream>
#include <string>
#include <string_view>

#include "GameRules.h"
#include "automation/CommandError.h"
#include "automation/ValueText.h"
#include "setup/GameSetup.h"
#include "tools/DecisionWindows.h"
#include "tools/LevelBot.h"
#include "tools/LevelProof.h"

namespace orbitra::tools {

namespace {

int parseLevel(const std::string& text) {
    const int32_t level = parseIntText(text);
    if (level < 1 || level > game::kLevelCount) {
        throw CommandError("--level takes 1 to " + std::to_string(game::kLevelCount) + ", not " + text);
    }
    return level;
}

int parseCharacter(const std::string& text) {
    const int32_t character = parseIntText(text);
    // Characters count from 0, unlike levels, so the count itself is already out of range.
    if (character < 0 || character >= game::kCharacterCount) {
        throw CommandError("--character takes 0 to " + std::to_string(game::kCharacterCount - 1) + ", not " + text);
    }
    return character;
}

// "1,2,3": whole numbers from 1 up, separated by commas.
std::vector<uint64_t> parseSeeds(const std::string& text) {
    std::vector<uint64_t> seeds;
    std::string_view rest = text;
    for (bool more = true; more;) {
        const std::size_t comma = rest.find(',');
        // Without a comma the position is npos, and substr then takes the whole rest as the last
        // item.
        const std::string_view item = rest.substr(0, comma);
        uint64_t seed = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), seed);
        // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
        // is refused. "1,,2" and "1," fail on their empty item, and a number too big for 64 bits
        // fails through the error code.
        if (item.empty() || error != std::errc() || end != item.data() + item.size() || seed == 0) {
            throw CommandError("--seeds takes seeds from 1 up separated by commas (1,2,3), not '" + text + "'");
        }
        seeds.push_back(seed);
        more = comma != std::string_view::npos;
        rest = more ? rest.substr(comma + 1) : std::string_view{};
    }
    return seeds;
}

// Each steering tap's window (how many ms earlier and later it could come) and the difficulty.
void printWindows(const std::vector<DecisionWindow>& windows, const LevelSolution& solution, int fps,
                  std::ostream& out) {
    // Whole-number division rounds down: at 60 fps, 7 frames give 116 ms.
    const auto ms = [fps](uint64_t frames) { return frames * 1000 / static_cast<uint64_t>(fps); };
    out << "windows (ms early+late):";
    for (const DecisionWindow& window : windows) {
        // The frames are unsigned, so this relies on earliest <= frame <= latest. At 60 fps a tap
        // at frame 200 with a window from 194 to 212 prints as 100+200.
        out << ' ' << ms(window.frame - window.earliest) << '+' << ms(window.latest - window.frame);
    }
    // The run is counted from the start tap, so the wait before it does not make the level look
    // easier.
    out << "\ndifficulty: " << std::fixed << std::setprecision(1)
        << DecisionWindows::difficulty(windows, solution.frames - LevelBot::kStartTapFrame, fps) << '\n';
}

int playOneLevel(const HeadlessOptions& options, const AutoplayOptions& autoplay, const ClassRegistry& classes,
                 const GameData& data, std::ostream& out, const ClearedLevel& cleared) {
    const int level = autoplay.level.value_or(1);
    LevelBotOptions botOptions;
    botOptions.level = level;
    botOptions.seed = options.seed;
    botOptions.fps = options.fps;
    botOptions.character = autoplay.character;
    out << "autoplay: level " << level << ", seed " << options.seed << ", " << options.fps << " fps, character "
        << autoplay.character << "\n";
    // The bot keeps pointers to the assets and the configuration, so the data must stay alive
    // while the bot is used.
    LevelBot bot(classes, data.assets, data.config, botOptions, out);
    const LevelSolution solution = bot.solve();
    out << "level " << level << (solution.cleared ? " cleared" : " not cleared") << " at frame " << solution.frames
        << " after " << solution.replays << " replays\n";
    out << "taps:";
    // The start tap is not in solution.taps, because the bot's play() queues it by itself; it is
    // printed first so that the line holds the whole schedule.
    out << ' ' << LevelBot::kStartTapFrame;
    for (const uint64_t frame : solution.taps) {
        out << ' ' << frame;
    }
    out << '\n';
    if (solution.cleared) {
        // Measuring replays the level many more times with the same bot. Those replays are not in
        // the count printed above, which was taken when solve() ended.
        printWindows(DecisionWindows(bot).measure(solution), solution, options.fps, out);
        if (cleared) {
            cleared(bot, solution);
        }
    }
    return solution.cleared ? 0 : 1;
}

int proveEveryLevel(const HeadlessOptions& options, const AutoplayOptions& autoplay, const ClassRegistry& classes,
                    const GameData& data, std::ostream& out, std::ostream& err) {
    LevelProofPlan plan;
    plan.levels.resize(static_cast<std::size_t>(game::kLevelCount));
    // Fills in 1, 2, 3 and so on up to the level count, the same numbers --level takes.
    std::iota(plan.levels.begin(), plan.levels.end(), 1);
    plan.seeds = autoplay.seeds.empty() ? std::vector<uint64_t>{options.seed} : autoplay.seeds;
    plan.bot.fps = options.fps;
    plan.bot.character = autoplay.character;
    return proveLevels(classes, data.assets, data.config, plan, out, err);
}

}  // namespace

CommandOptions autoplayCommandOptions(AutoplayOptions& options) {
    // The handlers copy this pointer and write through it when the options are read, so the
    // options must outlive the table.
    AutoplayOptions* o = &options;
    return {
        {"--autoplay", "", "the level bot plays a level instead of a script",
         [o](const std::string&) { o->autoplay = true; }},
        {"--level", "N", "the level the bot plays, 1 to " + std::to_string(game::kLevelCount) + " (default: 1)",
         [o](const std::string& value) { o->level = parseLevel(value); }},
        {"--all", "", "the bot plays every level and prints a row for each level and seed",
         [o](const std::string&) { o->all = true; }},
        {"--seeds", "1,2,3", "the seeds --all plays each level at (default: the --seed)",
         [o](const std::string& value) { o->seeds = parseSeeds(value); }},
        {"--character", "N",
         "the character the bot plays with, 0 to " + std::to_string(game::kCharacterCount - 1) +
             " as the turntable stores it (default: 0, the first)",
         [o](const std::string& value) { o->character = parseCharacter(value); }},
    };
}

void checkAutoplayOptions(const AutoplayOptions& options) {
    if (!options.seeds.empty() && !options.all) {
        throw CommandError("--seeds goes with --all; one level plays at --seed N");
    }
    // The level is an optional, so even an explicit --level 1 counts as given and is refused here.
    if (options.all && options.level) {
        throw CommandError("--all plays every level, so it takes no --level");
    }
    if (options.all && !options.autoplay) {
        throw CommandError("--all goes with --autoplay");
    }
}

int runAutoplay(const HeadlessOptions& options, const AutoplayOptions& autoplay, const ClassRegistry& classes,
                std::ostream& out, std::ostream& err, const ClearedLevel& cleared) {
    const std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    if (autoplay.all) {
        // The cleared callback is not passed on: it is called for a single level's run only.
        return proveEveryLevel(options, autoplay, classes, *data, out, err);
    }
    return playOneLevel(options, autoplay, classes, *data, out, cleared);
}

}  // namespace orbitra::tools
