#include "desktop/DesktopOptions.h"

#include <charconv>

#include "automation/CommandError.h"

namespace orbitra::desktop {

namespace {

int parseSide(std::string_view text, const std::string& whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 90 || value > 8192) {
        throw CommandError("--size takes WIDTHxHEIGHT in pixels (90 to 8192 each), not '" + whole + "'");
    }
    return value;
}

}  // namespace

DesktopOptions parseDesktopOptions(const std::vector<std::string>& args, HeadlessOptions defaults) {
    DesktopOptions options;
    std::vector<std::string> runnerArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--bench-render") {
            options.benchRender = true;
        } else if (args[i] == "--size") {
            if (i + 1 >= args.size()) {
                throw CommandError("--size needs a value");
            }
            const std::string& size = args[++i];
            const std::size_t x = size.find('x');
            if (x == std::string::npos) {
                throw CommandError("--size takes WIDTHxHEIGHT, not '" + size + "'");
            }
            options.width = parseSide(std::string_view(size).substr(0, x), size);
            options.height = parseSide(std::string_view(size).substr(x + 1), size);
        } else {
            runnerArgs.push_back(args[i]);
        }
    }
    options.run = parseHeadlessOptions(runnerArgs, std::move(defaults));
    if (options.run.autoplay) {
        throw CommandError("--autoplay is an option of the headless runner");
    }
    options.run.fps = 60;
    return options;
}

}  // namespace orbitra::desktop
