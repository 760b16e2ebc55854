#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/EngineDemo.h"
#include "app/tools/Autoplay.h"
#include "game/GameClasses.h"
#include "platform/automation/CommandError.h"
#include "platform/automation/HeadlessRunner.h"
#include "platform/reflect/ClassRegistry.h"
#include "platform/store/DataFolder.h"

namespace {

int runner(const std::vector<std::string>& args) {
    orbitra::HeadlessOptions defaults;
    defaults.assets = ORBITRA_ASSETS_DIR;
    defaults.dataDir = orbitra::defaultDataFolder();
    orbitra::HeadlessOptions options;
    try {
        options = orbitra::parseHeadlessOptions(args, defaults);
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
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args.front() == "--headless") {
            return runner({args.begin() + 1, args.end()});
        }
        return orbitra::demo::runEngineDemo(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "orbitra: " << error.what() << '\n';
        return 1;
    }
}
