/*
 * Starts the program without a window: it gathers one option table, parses and checks the
 * arguments, then plays a replay, lets the level bot play or carries out a script. The table's
 * rows write into local variables of run, which the later branches read. Without a leading
 * --headless the bot is switched on from the start, so the plain program never reaches the script.
 * Wrong options exit with 1, and otherwise the chosen runner gives the status, unless a replay
 * could not be saved.
 */
#include <algorithm>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "GameClasses.h"
#include "automation/CommandError.h"
#include "automation/HeadlessRunner.h"
#include "data/MessageText.h"
#include "orbitra/ClassRegistry.h"
#include "replay/BotReplay.h"
#include "replay/HeadlessReplay.h"
#include "replay/ReplayFile.h"
#include "setup/GameSetup.h"
#include "setup/ProgramInfo.h"
#include "store/DataFolder.h"
#include "tools/Autoplay.h"

namespace {

constexpr std::string_view kUsage =
    "usage: orbitra --headless [OPTION]...             carry out a script over the game, without a window\n"
    "       orbitra --headless --autoplay [OPTION]...  the level bot plays --level N (default: 1)\n"
    "       orbitra --headless --autoplay --all [--seeds 1,2,3] [OPTION]...\n"
    "                                                  the level bot plays every level at each seed\n"
    "       orbitra --headless --replay FILE [OPTION]...\n"
    "                                                  play a replay and print its outcome as one JSON line\n"
    "       orbitra [OPTION]...                        the same without --headless: the headless demo\n";

// `orbitra --headless …` runs a script or the level bot. Plain `orbitra` has no window yet, so it
// plays the headless demo: the level bot clearing level 1.
int run(const std::vector<std::string>& args) {
    orbitra::HeadlessOptions options;
    options.assets = ORBITRA_ASSETS_DIR;
    options.dataDir = orbitra::defaultDataFolder();
    // Only the first argument counts: it is cut off before parsing, while a --headless further
    // back is handed to the parser like any other option.
    const bool headless = !args.empty() && args.front() == "--headless";
    orbitra::tools::AutoplayOptions autoplay;
    autoplay.autoplay = !headless;
    orbitra::CommandOptions table = orbitra::headlessCommandOptions(options);
    orbitra::InfoRequest info;
    std::string replayFile;
    std::string recordFile;
    const orbitra::CommandOptions replayOptions{
        {"--replay", "FILE",
         "play a replay (docs/replays.md) and print its outcome; a refused one exits 2 (its seed, settings and "
         "frame rate are its own)",
         [&replayFile](const std::string& value) { replayFile = value; }},
        {"--record-replay", "FILE", "with --autoplay (one level): keep the bot's clearing run as a replay file",
         [&recordFile](const std::string& value) { recordFile = value; }}};
    // Each list is taken by value, so its rows can be moved into the table while replayOptions
    // itself stays whole.
    for (orbitra::CommandOptions extra :
         {orbitra::tools::autoplayCommandOptions(autoplay), replayOptions, orbitra::infoCommandOptions(info)}) {
        std::move(extra.begin(), extra.end(), std::back_inserter(table));
    }
    try {
        // For "--headless --replay run.rep" the parser sees the last two words; without --headless
        // it sees every argument.
        orbitra::parseCommandOptions({args.begin() + (headless ? 1 : 0), args.end()}, table);
        orbitra::tools::checkAutoplayOptions(autoplay);
        // The plain program has autoplay on already, so --replay is refused there too, as both
        // would choose what to run.
        if (!replayFile.empty() && (!headless || autoplay.autoplay)) {
            throw orbitra::CommandError("--replay goes with --headless, without --autoplay");
        }
        // One file holds one run, so recording is refused with --all, and also where no bot plays.
        if (!recordFile.empty() && (!autoplay.autoplay || autoplay.all)) {
            throw orbitra::CommandError("--record-replay goes with --autoplay of one level");
        }
    } catch (const orbitra::CommandError& error) {
        std::cerr << "orbitra: " << orbitra::oneLine(error.what()) << '\n';
        return 1;
    }
    // This comes after the checks, so a wrong combination is reported as an error even when help
    // is asked for too.
    if (info.help || info.version) {
        std::cout << (info.help ? orbitra::helpText(kUsage, table, orbitra::ScriptRunner::commands())
                                : orbitra::versionText("orbitra"));
        return 0;
    }
    orbitra::ClassRegistry classes;
    orbitra::game::registerGameClasses(classes);
    if (!replayFile.empty()) {
        return orbitra::replay::runHeadlessReplay(options, replayFile, classes, std::cout, std::cerr);
    }
    if (autoplay.autoplay) {
        // Starts true and is changed only by the save below. With no file asked for, or no cleared
        // level handed over, nothing counts as failed.
        bool recorded = true;
        orbitra::tools::ClearedLevel record;
        if (!recordFile.empty()) {
            // The callback saves while the bot and its solution are at hand. It refers to locals
            // of run, which stay alive throughout runAutoplay.
            record = [&](orbitra::tools::LevelBot& bot, const orbitra::tools::LevelSolution& solution) {
                recorded = orbitra::replay::ReplayFile::save(recordFile, orbitra::replay::recordBotRun(bot, solution));
            };
        }
        const int status = orbitra::tools::runAutoplay(options, autoplay, classes, std::cout, std::cerr, record);
        // A failed save overrides the bot's own status, so a caller waiting for the file sees 1
        // even after a cleared level.
        if (!recorded) {
            std::cerr << "orbitra: " << orbitra::oneLine(recordFile) << ": the replay could not be written\n";
            return 1;
        }
        return status;
    }
    // What remains is a script run; standard input is passed along for a script that is read from
    // there.
    return orbitra::runGameHeadless(options, classes, std::cin, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "orbitra: " << orbitra::oneLine(error.what()) << '\n';
        return 1;
    }
}
