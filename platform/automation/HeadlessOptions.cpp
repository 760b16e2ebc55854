#include "automation/HeadlessOptions.h"

#include <charconv>

#include "automation/CommandError.h"
#include "automation/ServiceCommands.h"
#include "automation/ValueText.h"

namespace orbitra {

namespace {

uint64_t parseSeed(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw CommandError("--seed takes a whole number, not '" + text + "'");
    }
    return seed;
}

int parseFps(const std::string& text) {
    const int32_t fps = parseIntText(text);
    if (fps < 1 || fps > 1000) {
        throw CommandError("--fps takes 1 to 1000 frames a second, not " + text);
    }
    return fps;
}

bool parseDevice(const std::string& text) {
    if (text != "desktop" && text != "android") {
        throw CommandError("--device is desktop or android, not '" + text + "'");
    }
    return text == "android";
}

int parseLevel(const std::string& text) {
    const int32_t level = parseIntText(text);
    if (level < 1 || level > 60) {
        throw CommandError("--level takes 1 to 60, not " + text);
    }
    return level;
}

}  // namespace

HeadlessOptions parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--trace" || option == "--autoplay") {
            (option == "--trace" ? options.trace : options.autoplay) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw CommandError(option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown option '" + option + "'");
        }
        const std::string& value = args[++i];
        if (option == "--assets") {
            options.assets = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--seed") {
            options.seed = parseSeed(value);
        } else if (option == "--fps") {
            options.fps = parseFps(value);
        } else if (option == "--net") {
            options.net = parseReachabilityWord(value);
        } else if (option == "--device") {
            options.android = parseDevice(value);
        } else if (option == "--level") {
            options.level = parseLevel(value);
        } else if (option == "--script") {
            options.script = value;
        } else {
            throw CommandError("unknown option '" + option + "'");
        }
    }
    return options;
}

}  // namespace orbitra
