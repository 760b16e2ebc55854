/*
 * Defines the runner's options as a table whose entries write straight into a HeadlessOptions,
 * with small parsers that refuse bad values. Each entry is applied as its argument is met, so a
 * repeated option keeps its last value, and a bad argument stops the parse after earlier ones were
 * stored.
 */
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
    // The end check refuses trailing text such as "12x", which from_chars would read as 12. A
    // minus sign or a number over 64 bits comes back as an error.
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

}  // namespace

CommandOptions headlessCommandOptions(HeadlessOptions& options) {
    // The entries keep this pointer, so options must outlive the returned table and must not move
    // while it is in use.
    HeadlessOptions* o = &options;
    return {
        {"--assets", "DIR", "the data, all of it checked before the first frame (default: the game's own)",
         [o](const std::string& value) { o->assets = value; }},
        {"--data-dir", "DIR", "the settings store and screenshots (default: $XDG_DATA_HOME/orbitra)",
         [o](const std::string& value) { o->dataDir = value; }},
        {"--seed", "N", "the seed of the engine's random numbers (default: 1)",
         [o](const std::string& value) { o->seed = parseSeed(value); }},
        {"--fps", "N", "frames a second of the fixed simulation step, 1 to 1000 (default: 60)",
         [o](const std::string& value) { o->fps = parseFps(value); }},
        {"--net", "none|mobile|lan", "network reachability (default: lan)",
         [o](const std::string& value) { o->net = parseReachabilityWord(value); }},
        {"--device", "desktop|android",
         "android takes the game's Android paths, against a local bridge (default: desktop)",
         [o](const std::string& value) { o->android = parseDevice(value); }},
        {"--trace", "", "print engine side effects as JSON lines", [o](const std::string&) { o->trace = true; }},
        {"--script", "FILE|-", "the script, - for standard input (default: -)",
         [o](const std::string& value) { o->script = value; }},
    };
}

// defaults is a copy that the table writes into, so the caller's own values stay as they were even
// when an argument is refused.
HeadlessOptions parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions defaults) {
    parseCommandOptions(args, headlessCommandOptions(defaults));
    return defaults;
}

}  // namespace orbitra
