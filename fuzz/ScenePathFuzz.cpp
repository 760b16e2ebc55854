// libFuzzer target for the runner's paths: the input is a path, then a line break and a value.
// The path is read as `get` reads it and written as `set` writes it, on the game's first scene
// just after the first tap. Each must succeed or end in an error the runner reports as a script
// line's message, and what `get` prints must be valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "automation/JsonWriter.h"
#include "automation/ScenePath.h"
#include "automation/ScriptRunner.h"
#include "automation/ValueJson.h"
#include "data/Utf8Text.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::fuzz {
namespace {

void readPath(const std::string& path, Engine& engine) {
    const Value value = ScenePath(path, engine).get();
    JsonWriter json;
    writeValue(json, value);
    if (findBadTextByte(json.text()) != std::string::npos) {
        __builtin_trap();  // `get` would print text that is not UTF-8
    }
}

}  // namespace
}  // namespace orbitra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace orbitra;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string path = input.substr(0, split);
    const std::string value = split == std::string::npos ? "0" : input.substr(split + 1);

    static const tools::ClassFieldSnapshot start(fuzz::gameClasses());
    start.restore();
    SettingsStore settings{std::filesystem::path{}};
    LocalEngine local(fuzz::gameClasses(), fuzz::gameData().assets, settings);
    Engine& engine = local.engine();
    engine.setBuildConfig(fuzz::gameData().config);
    engine.loadScene("SampleScene");
    std::ostringstream out;
    ScriptRunner runner(local, out);
    std::istringstream firstTap("frames 2\ntap\nframes 2\n");
    std::ostringstream err;
    runner.run(firstTap, err);
    try {
        fuzz::readPath(path, engine);
        ScenePath(path, engine).set(value);
        engine.runFrame();
        fuzz::readPath(path, engine);
    } catch (const std::exception&) {
        // what the runner reports as the script line's error
    }
    return 0;
}
