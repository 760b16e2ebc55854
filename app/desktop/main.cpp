/*
 * Starts the window program: reads the options, loads the game data and picks one of four ways to
 * run, namely timing the drawing, watching a replay, playing or following a script. A replay comes
 * from a file or from the level bot, which searches for its run before the window opens. Wrong
 * options and unexpected exceptions exit with 1, and data that does not load with 2; otherwise the
 * chosen mode gives the status.
 */
#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "GameClasses.h"
#include "automation/CommandError.h"
#include "data/MessageText.h"
#include "desktop/DesktopGame.h"
#include "desktop/DesktopOptions.h"
#include "desktop/RenderBench.h"
#include "orbitra/ClassRegistry.h"
#include "replay/BotReplay.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "session/ReplayViewing.h"
#include "setup/ProgramInfo.h"
#include "store/DataFolder.h"
#include "tools/LevelBot.h"

namespace {

constexpr std::string_view kUsage =
    "usage: orbitra-desktop [OPTION]...  play Orbitra in a window; with --script a script drives it in real time\n"
    "       orbitra-desktop --replay FILE [OPTION]...\n"
    "                                    watch a replay at real speed (the back key stops it)\n"
    "       orbitra-desktop --autoplay [--level N] [--character N] [OPTION]...\n"
    "                                    watch the level bot's clearing run of level N\n";

// The window's options and the runner's commands with the window's own.
std::string help() {
    std::vector<orbitra::CommandHelp> commands = orbitra::ScriptRunner::commands();
    commands.push_back(orbitra::desktop::DesktopGame::kScreenshotCommand);
    // The table needs options to write into, but nothing is parsed here: they serve only to list
    // the rows.
    orbitra::desktop::DesktopOptions described;
    return orbitra::helpText(kUsage, orbitra::desktop::desktopCommandOptions(described), commands);
}

// The replay the options name, or the level bot's clearing run; a replay that is refused becomes
// its note (also said on stderr).
orbitra::session::ReplayViewing replayToWatch(const orbitra::desktop::DesktopOptions& options,
                                              const orbitra::ClassRegistry& classes, const orbitra::GameData& data) {
    try {
        if (options.autoplay.autoplay) {
            orbitra::tools::LevelBotOptions bot;
            bot.level = options.autoplay.level.value_or(1);
            bot.character = options.autoplay.character;
            bot.seed = options.run.seed;
            // The bot's progress goes into a string that is never printed, leaving standard output
            // with the one summary line below.
            std::ostringstream progress;
            orbitra::tools::LevelBot levelBot(classes, data.assets, data.config, bot, progress);
            const orbitra::tools::LevelSolution solution = levelBot.solve();
            // The line is printed for an uncleared level too; recordBotRun then throws
            // ReplayError, and the failure is shown as a note in the window.
            std::cout << "autoplay: level " << bot.level << (solution.cleared ? " cleared" : " not cleared")
                      << " at frame " << solution.frames << " after " << solution.replays << " replays\n";
            return {classes, data, orbitra::replay::recordBotRun(levelBot, solution)};
        }
        const orbitra::replay::ReplayMaker here = orbitra::replay::ReplayMaker::here(data.assets);
        return {classes, data,
                orbitra::replay::ReplayFile::read(orbitra::replay::ReplayFile::load(options.replay), here, classes)};
    } catch (const orbitra::replay::ReplayError& error) {
        // Only a ReplayError becomes a note. Other exceptions pass through to main, which prints
        // them and exits with 1.
        const std::string why = orbitra::oneLine(error.what());
        const std::string what = options.autoplay.autoplay ? "--autoplay" : options.replay.string();
        std::cerr << "orbitra: " << orbitra::oneLine(what) << ": " << why << '\n';
        return orbitra::session::ReplayViewing(why);
    }
}

// `orbitra-desktop`: Orbitra in a window. With --script a script drives it in real time.
int run(const std::vector<std::string>& args, std::chrono::steady_clock::time_point started) {
    orbitra::HeadlessOptions defaults;
    defaults.assets = ORBITRA_ASSETS_DIR;
    defaults.dataDir = orbitra::defaultDataFolder();
    // An empty script is what makes a person play, so the runner's own default must not remain.
    defaults.script.clear();
    orbitra::desktop::DesktopOptions options;
    try {
        options = orbitra::desktop::parseDesktopOptions(args, defaults);
    } catch (const orbitra::CommandError& error) {
        std::cerr << "orbitra: " << orbitra::oneLine(error.what()) << '\n';
        return 1;
    }
    // Answered before any data is loaded, so help and version work even when the assets cannot be
    // read.
    if (options.info.help || options.info.version) {
        std::cout << (options.info.help ? help() : orbitra::versionText("orbitra-desktop"));
        return 0;
    }
    // The registry and the data are declared before the game, which keeps pointers to both, and so
    // they outlive it.
    orbitra::ClassRegistry classes;
    orbitra::game::registerGameClasses(classes);
    const std::optional<orbitra::GameData> data = orbitra::loadGameData(options.run.assets, classes, std::cerr);
    if (!data) {
        return 2;
    }
    // Tested before the replay options, so --bench-render wins when both are given.
    if (options.benchRender) {
        return orbitra::desktop::runRenderBench(options, classes, *data, started, std::cout, std::cerr);
    }
    if (!options.replay.empty() || options.autoplay.autoplay) {
        // Watching writes nothing into the data folder.
        options.run.dataDir.clear();
        // The viewing is made first, so the bot's search or a file's refusal is settled before the
        // window appears. A refused one still opens the window for its note, and watch then
        // returns 2.
        orbitra::session::ReplayViewing viewing = replayToWatch(options, classes, *data);
        orbitra::desktop::DesktopGame game(options, classes, *data, std::cout, std::cerr);
        return game.watch(viewing);
    }
    orbitra::desktop::DesktopGame game(options, classes, *data, std::cout, std::cerr);
    return options.run.script.empty() ? game.play() : game.runScript(std::cin);
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so that the bench's start-up time includes reading the options
    // and loading the data.
    const auto started = std::chrono::steady_clock::now();
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc), started);
    } catch (const std::exception& error) {
        std::cerr << "orbitra: " << orbitra::oneLine(error.what()) << '\n';
        return 1;
    }
}
