/*
 * Carries out a script line by line against a running engine. run reads lines and passes them to
 * execute, which splits them, skips blanks and comments and lets runCommand find the handler in
 * the fixed table or among the added commands. Touches, presses, keys, focus changes and calls are
 * queued for the engine, while set, hide, show and the queries act at once; frames and seconds
 * move time on through runFrames. A handler reports failure by throwing, which run turns into
 * status 1.
 */
#include "automation/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "automation/CommandError.h"
#include "automation/JsonWriter.h"
#include "automation/SceneJson.h"
#include "automation/ScenePath.h"
#include "automation/ScriptLine.h"
#include "automation/ServiceCommands.h"
#include "automation/ValueJson.h"
#include "automation/ValueText.h"
#include "data/MessageText.h"
#include "data/Utf8Text.h"
#include "local/LocalEngine.h"
#include "ui/UiSystem.h"

namespace orbitra {

namespace {

// `count` includes the command itself: "get PATH" expects 2.
void expectWords(const std::vector<std::string>& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) {
        throw CommandError("usage: " + std::string(usage));
    }
}

// Counts come through a 32-bit parse, so 2147483647 is the largest; 0 is allowed and runs nothing.
long long parseCount(const std::string& text) {
    const int32_t count = parseIntText(text);
    if (count < 0) {
        throw CommandError("a frame count cannot be negative");
    }
    return count;
}

// Splits at the first dot: Shop.Buy gives "Shop" and "Buy", while ".Buy" and "Shop." are refused
// because one half is empty.
Binding parseOperation(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
        throw CommandError("usage: call CLASS.OP");
    }
    return {text.substr(0, dot), text.substr(dot + 1)};
}

}  // namespace

// The runner's commands: dispatched by their first word, listed by help in this order.
std::span<const ScriptRunner::CommandRow> ScriptRunner::table() {
    // Several rows may share a first word, as the ads rows do. runCommand takes the first match,
    // so such rows must name the same handler, and that handler receives the first row's usage
    // text.
    static const CommandRow rows[] = {
        {{"frames N", "run N frames"}, &ScriptRunner::framesCommand},
        {{"seconds S", "run round(S x fps) frames"}, &ScriptRunner::secondsCommand},
        {{"tap", "one press of the full-screen touch area in the next frame"}, &ScriptRunner::tapCommand},
        {{"press OP", "press the active button bound to operation OP"}, &ScriptRunner::pressCommand},
        {{"pointer X Y", "a press at canvas coordinates (720 x 1280, origin top-left)"}, &ScriptRunner::pointerCommand},
        {{"key back", "the back key goes down in the next frame"}, &ScriptRunner::keyCommand},
        {{"net none|mobile|lan", "set network reachability"}, &ScriptRunner::serviceCommand},
        {{"focus on|off", "report a focus change in the next frame"}, &ScriptRunner::focusCommand},
        {{"hide", "hide the game (a minimised window, a hidden tab): its clock stops"}, &ScriptRunner::hideCommand},
        {{"show", "show the game again; a run that was moving waits for a tap"}, &ScriptRunner::showCommand},
        {{"ads video ready PLACEMENT yes|no", "readiness of a video placement (default: no)"},
         &ScriptRunner::serviceCommand},
        {{"ads video result finished|skipped|failed", "the result of later video shows (default: finished)"},
         &ScriptRunner::serviceCommand},
        {{"ads preload ready yes|no", "whether an interstitial is preloaded (default: no)"},
         &ScriptRunner::serviceCommand},
        {{"ads zone deliver", "the zone service delivers a new ad now"}, &ScriptRunner::serviceCommand},
        {{"ads zone expire", "the zone service reports the held ad as expiring"}, &ScriptRunner::serviceCommand},
        {{"set PATH VALUE", "write a settings key, a field or a property"}, &ScriptRunner::setCommand},
        {{"call CLASS.OP", "run an operation of the scene's single CLASS in the next frame"},
         &ScriptRunner::callCommand},
        {{"get PATH", "print {\"path\":\"PATH\",\"value\":V}"}, &ScriptRunner::getCommand},
        {{"objects", "print the live objects in creation order"}, &ScriptRunner::objectsCommand},
        {{"dump", "print the whole scene as one JSON line"}, &ScriptRunner::dumpCommand},
        {{"quit", "stop (the end of the script also stops)"}, &ScriptRunner::quitCommand},
    };
    return rows;
}

// Lists the built-in rows only; commands given to addCommand belong to one runner and do not
// appear.
std::vector<CommandHelp> ScriptRunner::commands() {
    std::vector<CommandHelp> help;
    for (const CommandRow& row : table()) {
        help.push_back(row.help);
    }
    return help;
}

// Keeps pointers to the engine's parts and to the output, so both must outlive the runner.
ScriptRunner::ScriptRunner(LocalEngine& engine, std::ostream& out)
    : engine_(&engine.engine()), services_(&engine.services()), pause_(&engine.pause()), out_(&out) {}

// The table is searched first and the added commands in the order they came, so an added command
// cannot replace a built-in one, and of two with the same name the earlier runs.
void ScriptRunner::addCommand(const CommandHelp& help, Command command) {
    extraCommands_.emplace_back(std::string(help.name()), std::move(command));
}

// Stops with 0 at the end of the input or on quit, and with 1 at the first failing line; later
// lines are not read. Reading happens inside the try, so an overlong line is reported like a
// failed command.
int ScriptRunner::run(std::istream& script, std::ostream& err) {
    std::string line;
    for (int number = 1;; ++number) {
        try {
            if (!readScriptLine(script, line)) {
                return 0;
            }
            // A script saved by an editor that marks UTF-8 starts with a byte order mark.
            const bool goOn = execute(number == 1 ? withoutByteOrderMark(line) : line);
            // Flushed after each line, so a program that sends commands one by one gets its answer
            // before the runner waits for the next.
            out_->flush();
            if (!goOn) {
                return 0;
            }
        } catch (const std::exception& error) {
            // Output already produced goes out ahead of the error message.
            out_->flush();
            err << "orbitra: script line " << number << ": " << oneLine(error.what()) << '\n';
            return 1;
        }
    }
}

// Returns whether the script should go on. Blank lines and lines whose first word starts with # do
// nothing and return true.
bool ScriptRunner::execute(std::string_view line) {
    checkScriptLineLength(line);
    const std::vector<std::string> words = splitScriptLine(line);
    if (words.empty()) {
        return true;
    }
    // Must come before the # test, since front() of an empty string is undefined.
    if (words.front().empty()) {
        throw CommandError("the command is an empty word (\"\")");
    }
    if (words.front().front() == '#') {
        return true;
    }
    runCommand(words);
    // Reading the quit flag also clears it, so a later execute call is not stopped by an old quit
    // command. The application's own quit request is not cleared here.
    return !std::exchange(quitCommanded_, false) && !quitRequested();
}

void ScriptRunner::runCommand(const std::vector<std::string>& words) {
    const std::string& command = words.front();
    for (const CommandRow& row : table()) {
        if (row.help.name() == command) {
            (this->*row.run)(words, row.help.usage);
            return;
        }
    }
    for (const auto& [name, extra] : extraCommands_) {
        if (name == command) {
            extra(words);
            return;
        }
    }
    throw CommandError("unknown command '" + command + "'");
}

void ScriptRunner::framesCommand(const Words& words, std::string_view usage) {
    expectWords(words, 2, usage);
    runFrames(parseCount(words[1]));
}

void ScriptRunner::secondsCommand(const Words& words, std::string_view usage) {
    expectWords(words, 2, usage);
    // At 60 fps, 1.5 seconds gives 90 frames, and 0.01 gives 0.6, which rounds to 1.
    const double frames = std::round(static_cast<double>(parseNumberText(words[1])) * engine_->fps());
    if (frames < 0.0) {
        throw CommandError("seconds cannot be negative");
    }
    // As many frames as `frames` takes at once.
    if (frames > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        throw CommandError("'" + words[1] + "' seconds is more than " +
                           std::to_string(std::numeric_limits<int32_t>::max()) + " frames");
    }
    // The range check has to come first: converting a double that the integer type cannot hold is
    // undefined.
    runFrames(static_cast<long long>(frames));
}

void ScriptRunner::tapCommand(const Words& words, std::string_view usage) {
    expectWords(words, 1, usage);
    // A finger on the paused picture resumes the game and presses nothing else.
    if (!pause_->resumeByFinger()) {
        // Only queued: the touch has no effect until a frame runs, so a script needs a frames or
        // seconds command after it.
        engine_->input().queueTouch();
    }
}

void ScriptRunner::pressCommand(const Words& words, std::string_view usage) {
    expectWords(words, 2, usage);
    // The button is looked up now, not in the next frame, so it must already be active when the
    // command is read.
    Button* button = UiSystem(engine_->world()).buttonBoundTo(words[1]);
    if (button == nullptr) {
        throw CommandError("no active button is bound to '" + words[1] + "'");
    }
    engine_->input().queueButton(*button);
}

void ScriptRunner::pointerCommand(const Words& words, std::string_view usage) {
    expectWords(words, 3, usage);
    // Parsed before the pause is asked, so bad coordinates are an error even when the press would
    // only resume the game.
    const Vec2 point{parseNumberText(words[1]), parseNumberText(words[2])};
    if (!pause_->resumeByFinger()) {
        engine_->input().queuePress(point);
    }
}

void ScriptRunner::keyCommand(const Words& words, std::string_view usage) {
    if (words.size() != 2 || words[1] != "back") {
        throw CommandError("usage: " + std::string(usage));
    }
    engine_->input().queueKeyDown(Input::kBackKey);
}

void ScriptRunner::focusCommand(const Words& words, std::string_view usage) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
        throw CommandError("usage: " + std::string(usage));
    }
    engine_->input().queueFocus(words[1] == "on");
}

void ScriptRunner::hideCommand(const Words& words, std::string_view usage) {
    expectWords(words, 1, usage);
    pause_->hide();
}

// Goes directly to the pause, not through the input queue: queued input waits for a frame, and the
// loop in runFrames runs none while the game is frozen.
void ScriptRunner::showCommand(const Words& words, std::string_view usage) {
    expectWords(words, 1, usage);
    pause_->show();
}

// `net` and `ads` check their own words: one command has several forms.
void ScriptRunner::serviceCommand(const Words& words, std::string_view) { runServiceCommand(*services_, words); }

void ScriptRunner::setCommand(const Words& words, std::string_view usage) {
    // PATH and VALUE are one word each, so a value with spaces must stand in double quotes.
    expectWords(words, 3, usage);
    ScenePath(words[1], *engine_).set(words[2]);
}

void ScriptRunner::callCommand(const Words& words, std::string_view usage) {
    expectWords(words, 2, usage);
    const Binding binding = parseOperation(words[1]);
    const ClassInfo* cls = engine_->classes().find(binding.className);
    // Checks only that a behaviour class has the operation. Whether the scene holds an instance is
    // not looked at here.
    if (cls == nullptr || !cls->isBehaviour || cls->findOperation(binding.operation) == nullptr) {
        throw CommandError("no operation " + words[1]);
    }
    engine_->input().queueCall(binding);
}

void ScriptRunner::getCommand(const Words& words, std::string_view usage) {
    expectWords(words, 2, usage);
    get(words[1]);
}

void ScriptRunner::objectsCommand(const Words& words, std::string_view usage) {
    expectWords(words, 1, usage);
    listObjects();
}

void ScriptRunner::dumpCommand(const Words& words, std::string_view usage) {
    expectWords(words, 1, usage);
    dump();
}

void ScriptRunner::quitCommand(const Words& words, std::string_view usage) {
    expectWords(words, 1, usage);
    // Only raises the flag; execute reads it once the handler has returned.
    quitCommanded_ = true;
}

// Passes the time of a frames or seconds command.
void ScriptRunner::runFrames(long long count) {
    if (spendFrames_) {
        // When spendFrames_ is set it receives the whole count, and the loop below, with its stop
        // conditions, is left out.
        spendFrames_(count);
        return;
    }
    // A paused game's clock stands still: the time passes without it.
    for (long long i = 0; i < count && !quitRequested() && !pause_->frozen(); ++i) {
        // The conditions are tested before each frame, so if the third of 10 frames requests a
        // quit, 3 are run and the other 7 are dropped, not made up later. A pause cuts the count
        // short in the same way.
        engine_->runFrame();
    }
}

bool ScriptRunner::quitRequested() const { return services_->application().quitRequested(); }

void ScriptRunner::get(const std::string& path) {
    // Read before any JSON is written, so a path that leads nowhere throws and prints nothing.
    const Value value = ScenePath(path, *engine_).get();
    JsonWriter json;
    json.beginObject().key("path").string(path).key("value");
    // writeValue has to supply the one value that the open "value" key is waiting for.
    writeValue(json, value);
    json.endObject();
    *out_ << json.text() << '\n';
}

void ScriptRunner::listObjects() {
    JsonWriter json;
    // The listing is built in memory and printed in one go, so a failure on the way leaves no half
    // line in the output.
    writeObjectList(json, *engine_);
    *out_ << json.text() << '\n';
}

void ScriptRunner::dump() {
    JsonWriter json;
    writeScene(json, *engine_);
    *out_ << json.text() << '\n';
}

}  // namespace orbitra
