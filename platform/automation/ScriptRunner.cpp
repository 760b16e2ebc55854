#include "platform/automation/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "platform/automation/CommandError.h"
#include "platform/automation/JsonWriter.h"
#include "platform/automation/SceneJson.h"
#include "platform/automation/ScenePath.h"
#include "platform/automation/ScriptLine.h"
#include "platform/automation/ServiceCommands.h"
#include "platform/automation/ValueJson.h"
#include "platform/automation/ValueText.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

namespace orbitra {

namespace {

void expectWords(const std::vector<std::string>& words, std::size_t count, const char* usage) {
    if (words.size() != count) {
        throw CommandError(std::string("usage: ") + usage);
    }
}

long long parseCount(const std::string& text) {
    const int32_t count = parseIntText(text);
    if (count < 0) {
        throw CommandError("a frame count cannot be negative");
    }
    return count;
}

Binding parseOperation(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
        throw CommandError("usage: call CLASS.OP");
    }
    return {text.substr(0, dot), text.substr(dot + 1)};
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out) : engine_(&engine), out_(&out) {}

void ScriptRunner::addCommand(std::string name, Command command) {
    extraCommands_.emplace_back(std::move(name), std::move(command));
}

int ScriptRunner::run(std::istream& script, std::ostream& err) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            const bool goOn = execute(line);
            out_->flush();
            if (!goOn) {
                return 0;
            }
        } catch (const std::exception& error) {
            out_->flush();
            err << "orbitra: script line " << number << ": " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}

bool ScriptRunner::execute(std::string_view line) {
    const std::vector<std::string> words = splitScriptLine(line);
    if (words.empty()) {
        return true;
    }
    if (words.front().empty()) {
        throw CommandError("the command is an empty word (\"\")");
    }
    if (words.front().front() == '#') {
        return true;
    }
    const std::string& command = words.front();
    Input& input = engine_->input();
    if (command == "frames") {
        expectWords(words, 2, "frames N");
        runFrames(parseCount(words[1]));
    } else if (command == "seconds") {
        expectWords(words, 2, "seconds S");
        const double frames = std::round(static_cast<double>(parseNumberText(words[1])) * engine_->fps());
        if (frames < 0.0) {
            throw CommandError("seconds cannot be negative");
        }
        runFrames(static_cast<long long>(frames));
    } else if (command == "tap") {
        expectWords(words, 1, "tap");
        input.queueTouch();
    } else if (command == "press") {
        expectWords(words, 2, "press OP");
        Button* button = UiSystem(engine_->world()).buttonBoundTo(words[1]);
        if (button == nullptr) {
            throw CommandError("no active button is bound to '" + words[1] + "'");
        }
        input.queueButton(*button);
    } else if (command == "pointer") {
        expectWords(words, 3, "pointer X Y");
        input.queuePress({parseNumberText(words[1]), parseNumberText(words[2])});
    } else if (command == "key") {
        if (words.size() != 2 || words[1] != "back") {
            throw CommandError("usage: key back");
        }
        input.queueKeyDown(Input::kBackKey);
    } else if (command == "focus") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
            throw CommandError("usage: focus on|off");
        }
        input.queueFocus(words[1] == "on");
    } else if (command == "net" || command == "ads") {
        runServiceCommand(*engine_, words);
    } else if (command == "set") {
        expectWords(words, 3, "set PATH VALUE");
        ScenePath(words[1], *engine_).set(words[2]);
    } else if (command == "call") {
        expectWords(words, 2, "call CLASS.OP");
        const Binding binding = parseOperation(words[1]);
        const ClassInfo* cls = engine_->classes().find(binding.className);
        if (cls == nullptr || !cls->isBehaviour || cls->findOperation(binding.operation) == nullptr) {
            throw CommandError("no operation " + words[1]);
        }
        input.queueCall(binding);
    } else if (command == "get") {
        expectWords(words, 2, "get PATH");
        get(words[1]);
    } else if (command == "objects") {
        expectWords(words, 1, "objects");
        listObjects();
    } else if (command == "dump") {
        expectWords(words, 1, "dump");
        dump();
    } else if (command == "quit") {
        expectWords(words, 1, "quit");
        return false;
    } else {
        for (const auto& [name, extra] : extraCommands_) {
            if (name == command) {
                extra(words);
                return true;
            }
        }
        throw CommandError("unknown command '" + command + "'");
    }
    return !quitRequested();
}

void ScriptRunner::runFrames(long long count) {
    for (long long i = 0; i < count && !quitRequested(); ++i) {
        engine_->runFrame();
    }
}

bool ScriptRunner::quitRequested() const { return engine_->services().application().quitRequested(); }

void ScriptRunner::get(const std::string& path) {
    const Value value = ScenePath(path, *engine_).get();
    JsonWriter json;
    json.beginObject().key("path").string(path).key("value");
    writeValue(json, value);
    json.endObject();
    *out_ << json.text() << '\n';
}

void ScriptRunner::listObjects() {
    JsonWriter json;
    writeObjectList(json, *engine_);
    *out_ << json.text() << '\n';
}

void ScriptRunner::dump() {
    JsonWriter json;
    writeScene(json, *engine_);
    *out_ << json.text() << '\n';
}

}  // namespace orbitra
