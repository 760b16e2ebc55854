// libFuzzer target for the runner's script language: the input is a whole script, carried out by
// `orbitra --headless` over the game's own data with an in-memory store. A script may fail with
// its clean `script line N:` error (exit status 1); anything else is a finding. Scripts that ask
// for many frames are skipped, so each run stays short.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "automation/HeadlessRunner.h"
#include "tools/ClassFieldSnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace orbitra;
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (fuzz::runsLong(script)) {
        return 0;
    }
    static const tools::ClassFieldSnapshot start(fuzz::gameClasses());
    start.restore();
    HeadlessOptions options;
    options.assets = ORBITRA_ASSETS_DIR;
    std::istringstream input(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runHeadless(options, headlessGame(fuzz::gameClasses(), fuzz::gameData()), input, out, err);
    if (status == 1 && err.str().rfind("orbitra: script line ", 0) != 0) {
        __builtin_trap();  // a failure that is not a script line's clean error
    }
    return 0;
}
