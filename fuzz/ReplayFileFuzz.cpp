// libFuzzer target for the replay file's reader: the input is the bytes of a replay. The reader
// must refuse it with a ReplayError or read it; a replay it reads is written back to text that
// reads as the same replay.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using orbitra::replay::ReplayFile;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const orbitra::replay::ReplayMaker here = orbitra::replay::ReplayMaker::here(orbitra::fuzz::gameData().assets);
    try {
        const orbitra::replay::Replay replay = ReplayFile::read(text, here, orbitra::fuzz::gameClasses());
        if (ReplayFile::read(ReplayFile::write(replay), here, orbitra::fuzz::gameClasses()) != replay) {
            __builtin_trap();
        }
    } catch (const orbitra::replay::ReplayError&) {
    }
    return 0;
}
