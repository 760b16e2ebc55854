// libFuzzer target for the settings store's file: the input is the bytes of settings.txt in a
// fresh data folder. The store must either read it and write it back as it would any store, or
// set it aside byte for byte and start empty.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "orbitra-store-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { fs::remove_all(folder); });
        return fs::path(pattern) / "data";
    }();
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / "settings.txt", std::ios::binary) << bytes;

    std::ostringstream warnings;
    orbitra::SettingsStore::Entries written;
    {
        orbitra::SettingsStore store(folder, warnings);
        if (!warnings.str().empty()) {
            require(store.entries().empty());
            require(bytesOf(folder / "settings.txt.unreadable-1") == bytes);
            return 0;
        }
        // Read whole: a write keeps every entry, and the next launch reads back the same.
        require(store.set("fuzzCheck", 1));
        written = store.entries();
    }
    require(orbitra::SettingsStore(folder, warnings).entries() == written);
    require(warnings.str().empty());
    return 0;
}
