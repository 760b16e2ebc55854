/*
 * Builds the window program's option table and reads the arguments through it. The table joins the
 * window's own rows with those of the headless runner, the level bot and the information options,
 * rewording or refusing the ones that differ in a window. Each row writes straight into one
 * DesktopOptions, and combinations that make no sense together are refused after parsing, once the
 * order of the arguments no longer matters.
 */
#include "desktop/DesktopOptions.h"

#include <charconv>

#include "automation/CommandError.h"
#include "tools/Autoplay.h"

namespace orbitra::desktop {

namespace {

// The whole text must be one number: "450px" stops short of the end, and a number too large for
// int comes back as an error. The bounds 90 and 8192 are themselves accepted.
int parseSide(std::string_view text, const std::string& whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 90 || value > 8192) {
        throw CommandError("--size takes WIDTHxHEIGHT in pixels (90 to 8192 each), not '" + whole + "'");
    }
    return value;
}

void parseSize(const std::string& size, DesktopOptions& options) {
    // The split is at the first x, so "450x800" gives 450 and 800, while "450x800x2" fails in
    // parseSide because "800x2" is not a number.
    const std::size_t x = size.find('x');
    if (x == std::string::npos) {
        throw CommandError("--size takes WIDTHxHEIGHT, not '" + size + "'");
    }
    options.width = parseSide(std::string_view(size).substr(0, x), size);
    options.height = parseSide(std::string_view(size).substr(x + 1), size);
}

// What help says of a runner option that means something else in a window.
CommandOption inTheWindow(CommandOption option) {
    // Only the help text changes here; the row still takes its value, which parseDesktopOptions
    // then overwrites.
    if (option.name == "--fps") {
        option.meaning = "ignored: the window runs in real time, 60 frames a second";
    } else if (option.name == "--script") {
        option.meaning = "a script drives the window, - for standard input (default: none, a person plays)";
    }
    return option;
}

}  // namespace

CommandOptions desktopCommandOptions(DesktopOptions& options) {
    // The rows keep this pointer, so the options must outlive the table and stay where they are.
    DesktopOptions* o = &options;
    CommandOptions table = {
        {"--size", "WxH", "the window's first size in pixels (default: 450x800)",
         [o](const std::string& value) { parseSize(value, *o); }},
        {"--bench-render", "", "time the start-up and the drawing of a run instead of playing",
         [o](const std::string&) { o->benchRender = true; }},
        {"--replay", "FILE", "watch a replay (docs/replays.md) at real speed instead of playing; the back key stops it",
         [o](const std::string& value) { o->replay = value; }},
        {"--replay-shot", "FILE", "with --replay or --autoplay: write the picture as the replay ends as a PNG",
         [o](const std::string& value) { o->replayShot = value; }},
    };
    for (CommandOption& option : headlessCommandOptions(options.run)) {
        table.push_back(inTheWindow(std::move(option)));
    }
    // The level bot shows its clearing run of one level in the window; proving every level
    // belongs to the headless runner, named here only to say so.
    for (CommandOption& bot : tools::autoplayCommandOptions(options.autoplay)) {
        if (bot.name == "--all" || bot.name == "--seeds") {
            // The name is copied into the handler, because the row it comes from is gone once the
            // loop ends.
            table.push_back({bot.name, bot.value, "", [name = bot.name](const std::string&) {
                                 throw CommandError(name + " is an option of the headless runner");
                             }});
        } else {
            if (bot.name == "--autoplay") {
                bot.meaning = "watch the level bot's clearing run of --level N (default: 1) instead of playing";
            }
            table.push_back(std::move(bot));
        }
    }
    for (CommandOption& option : infoCommandOptions(options.info)) {
        table.push_back(std::move(option));
    }
    return table;
}

DesktopOptions parseDesktopOptions(const std::vector<std::string>& args, HeadlessOptions defaults) {
    DesktopOptions options;
    // The defaults go in before parsing, so that arguments write over them.
    options.run = std::move(defaults);
    parseCommandOptions(args, desktopCommandOptions(options));
    // Set after parsing, so a value given with --fps has no effect.
    options.run.fps = 60;
    if (!options.replay.empty() && options.autoplay.autoplay) {
        throw CommandError("--replay and --autoplay each show a run: give one");
    }
    if ((!options.replay.empty() || options.autoplay.autoplay) && !options.run.script.empty()) {
        throw CommandError("a replay takes no script: it plays its own inputs");
    }
    // The level is optional, so even --level 1, the default, is noticed without --autoplay. The
    // character below has no such state: 0 counts as none given.
    if (options.autoplay.level && !options.autoplay.autoplay) {
        throw CommandError("--level goes with --autoplay");
    }
    if (options.autoplay.character != 0 && !options.autoplay.autoplay) {
        throw CommandError("--character goes with --autoplay: a person picks theirs on the turntable");
    }
    return options;
}

}  // namespace orbitra::desktop
