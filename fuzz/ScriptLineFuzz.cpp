// libFuzzer target for the runner's line reader and the page's command, with lines of any length
// up to 16 MB. The input is stretched: its first four bytes give the script's length (at most
// 16 MB), the rest is repeated to fill it, so a small input makes a huge line.
//  - The reader must give every line std::getline gives, and refuse exactly those longer than the
//    bound with its clean error, carrying on with the line after.
//  - The first lines then go to the interpreter as orbitra.command hands it one (a refusal or any
//    command's error is an answer); only scripts that stay short are run.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "automation/CommandError.h"
#include "automation/HeadlessRunner.h"
#include "automation/ScriptLine.h"
#include "automation/ScriptRunner.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::fuzz {
namespace {

constexpr std::size_t kMostBytes = std::size_t{16} << 20U;
// Commands handed to the interpreter per input: a page gets one a call, and millions of short
// lines would only measure the exceptions of as many errors.
constexpr int kMostCommands = 64;

std::string stretched(const uint8_t* data, std::size_t size) {
    uint32_t length = 0;
    if (size < sizeof length) {
        return {reinterpret_cast<const char*>(data), size};
    }
    std::memcpy(&length, data, sizeof length);
    const std::string pattern(reinterpret_cast<const char*>(data) + sizeof length, size - sizeof length);
    std::string script;
    if (pattern.empty()) {
        return script;
    }
    const std::size_t wanted = length % (kMostBytes + 1);
    script.reserve(wanted);
    while (script.size() < wanted) {
        script.append(pattern, 0, wanted - script.size());
    }
    return script;
}

void checkReader(const std::string& script) {
    std::istringstream reader(script);
    std::istringstream reference(script);
    for (;;) {
        std::string expected;
        const bool more = static_cast<bool>(std::getline(reference, expected));
        std::string line;
        bool read = false;
        try {
            read = readScriptLine(reader, line);
            if (read && (line != expected || line.size() > kMaxScriptLineBytes)) {
                __builtin_trap();  // a line other than the script's
            }
        } catch (const CommandError&) {
            if (expected.size() <= kMaxScriptLineBytes) {
                __builtin_trap();  // a line within the bound refused
            }
            read = true;
        }
        if (read != more) {
            __builtin_trap();  // lines lost or made up
        }
        if (!more) {
            return;
        }
    }
}

// The script's first kMostCommands lines.
std::string firstCommands(const std::string& script) {
    std::size_t end = 0;
    for (int count = 0; count < kMostCommands && end < script.size(); ++count) {
        const std::size_t lineEnd = script.find('\n', end);
        end = lineEnd == std::string::npos ? script.size() : lineEnd + 1;
    }
    return script.substr(0, end);
}

void runAsThePage(const std::string& script) {
    static const tools::ClassFieldSnapshot start(gameClasses());
    start.restore();
    const HeadlessGame game = headlessGame(gameClasses(), gameData());
    std::ostringstream warnings;
    SettingsStore settings({}, warnings);
    LocalEngine local(game.classes, game.assets, settings, EngineConfig{});
    local.engine().setBuildConfig(game.config);
    local.engine().loadScene(game.firstScene);
    std::ostringstream out;
    ScriptRunner runner(local, out);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            if (!runner.execute(line)) {
                return;
            }
        } catch (const std::exception&) {
            // the page's answer: the command's error
        }
    }
}

}  // namespace
}  // namespace orbitra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace orbitra;
    const std::string script = fuzz::stretched(data, size);
    fuzz::checkReader(script);
    const std::string commands = fuzz::firstCommands(script);
    if (!fuzz::runsLong(commands)) {
        fuzz::runAsThePage(commands);
    }
    return 0;
}
