#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopGame.h"
#include "desktop/DesktopOptions.h"
#include "desktop/RenderBench.h"
#include "GameClasses.h"
#include "automation/CommandError.h"
#include "orbitra/ClassRegistry.h"
#include "store/DataFolder.h"

namespace {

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
        std::cerr << "orbitra: " << error.what() << '\n';
        return 1;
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
        std::cerr << "orbitra: " << error.what() << '\n';
        return 1;
    }
}
