#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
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
#include "setup/ProgramInfo.h"
#include "store/DataFolder.h"

namespace {

constexpr std::string_view kUsage =
    "usage: orbitra-desktop [OPTION]...  play Orbitra in a window; with --script a script drives it in real time\n";

// The window's options and the runner's commands with the window's own.
std::string help() {
    std::vector<orbitra::CommandHelp> commands = orbitra::ScriptRunner::commands();
    commands.push_back(orbitra::desktop::DesktopGame::kScreenshotCommand);
    orbitra::desktop::DesktopOptions described;
    return orbitra::helpText(kUsage, orbitra::desktop::desktopCommandOptions(described), commands);
}

// `orbitra-desktop`: Orbitra in a window. With --script a script drives it in real time.
int run(const std::vector<std::string>& args, std::chrono::steady_clock::time_point started) {
    orbitra::HeadlessOptions defaults;
    defaults.assets = ORBITRA_ASSETS_DIR;
    defaults.dataDir = orbitra::defaultDataFolder();
    defaults.script.clear();
    orbitra::desktop::DesktopOptions options;
    try {
        options = orbitra::desktop::parseDesktopOptions(args, defaults);
    } catch (const orbitra::CommandError& error) {
        std::cerr << "orbitra: " << orbitra::oneLine(error.what()) << '\n';
        return 1;
    }
    if (options.info.help || options.info.version) {
        std::cout << (options.info.help ? help() : orbitra::versionText("orbitra-desktop"));
        return 0;
    }
    orbitra::ClassRegistry classes;
    orbitra::game::registerGameClasses(classes);
    const std::optional<orbitra::GameData> data = orbitra::loadGameData(options.run.assets, classes, std::cerr);
    if (!data) {
        return 2;
    }
    if (options.benchRender) {
        return orbitra::desktop::runRenderBench(options, classes, *data, started, std::cout, std::cerr);
    }
    orbitra::desktop::DesktopGame game(options, classes, *data, std::cout, std::cerr);
    return options.run.script.empty() ? game.play() : game.runScript(std::cin);
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc), started);
    } catch (const std::exception& error) {
        std::cerr << "orbitra: " << orbitra::oneLine(error.what()) << '\n';
        return 1;
    }
}
