#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/Autoplay.h"
#include "GameClasses.h"
#include "automation/CommandError.h"
#include "automation/HeadlessRunner.h"
#include "orbitra/ClassRegistry.h"
#include "store/DataFolder.h"

namespace {

// `orbitra --headless …` runs a script or the level bot. Plain `orbitra` has no window yet, so it
// plays the headless demo: the level bot clearing level 1.
int run(const std::vector<std::string>& args) {
    orbitra::HeadlessOptions defaults;
    defaults.assets = ORBITRA_ASSETS_DIR;
    defaults.dataDir = orbitra::defaultDataFolder();
    const bool headless = !args.empty() && args.front() == "--headless";
    if (!headless) {
        defaults.autoplay = true;
    }
    orbitra::HeadlessOptions options;
    try {
        options = orbitra::parseHeadlessOptions({args.begin() + (headless ? 1 : 0), args.end()}, defaults);
    } catch (const orbitra::CommandError& error) {
        std::cerr << "orbitra: " << error.what() << '\n';
        return 1;
    }
    orbitra::ClassRegistry classes;
    orbitra::game::registerGameClasses(classes);
    if (options.autoplay) {
        return orbitra::tools::runAutoplay(options, classes, std::cout, std::cerr);
    }
    return orbitra::runHeadless(options, classes, std::cin, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "orbitra: " << error.what() << '\n';
        return 1;
    }
}
