// The settings store's write: one key of a store the size the game keeps (twenty keys), each
// write durable (a new file written, synced and renamed, the folder synced), in a folder under
// the system's temporary folder; and a purchase's three writes saved as one.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "store/SettingsStore.h"

namespace orbitra::bench {
namespace {

namespace fs = std::filesystem;

class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "orbitra-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~StoreFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string numbered(const char* prefix, int number) {
    std::string key = prefix;
    key += std::to_string(number);
    return key;
}

void fillLikeTheGame(SettingsStore& store) {
    for (int key = 0; key < 20; ++key) {
        store.set(numbered("playerLocker", key), 1);
    }
}

void BM_SettingsWrite(benchmark::State& state) {
    const StoreFolder folder;
    std::ostringstream warnings;
    SettingsStore store(folder.path(), warnings);
    fillLikeTheGame(store);
    int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.set("totalDiamonds", ++value));
    }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SettingsPurchaseBatch(benchmark::State& state) {
    const StoreFolder folder;
    std::ostringstream warnings;
    SettingsStore store(folder.path(), warnings);
    fillLikeTheGame(store);
    int32_t value = 0;
    for (auto _ : state) {
        store.beginBatch();
        store.set("totalDiamonds", ++value);
        store.set("playerLocker3", 1);
        store.set("playerPointer", 3);
        benchmark::DoNotOptimize(store.endBatch());
    }
}
BENCHMARK(BM_SettingsPurchaseBatch)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orbitra::bench
