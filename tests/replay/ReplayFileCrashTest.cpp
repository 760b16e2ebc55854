// A replay under a killed writer: a child process saves two replays over one file in turn, again
// and again, and is killed with SIGKILL at random moments: the file is then always one of the two,
// whole, and reads as a replay (the store's kill test, for the data folder's other files).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "replay/ReplayFile.h"
#include "store/DurableFile.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"
#include "support/RecordedRun.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

TEST(ReplayFileCrashTest, AReplayKilledWhileWrittenIsTheOldOrTheNewWhole) {
    restoreProcessStartFields();
    const replay::Replay first = recordEndlessRun(4.0);
    replay::Replay second = first;
    second.inputs.pop_back();
    restoreProcessStartFields();
    std::string pattern = (fs::temp_directory_path() / "orbitra-replay-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "last.replay";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 5000);
    const GameAssets& game = gameAssets();
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            for (int n = 0;; ++n) {
                replay::ReplayFile::save(file, n % 2 == 0 ? first : second);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        removeUnfinishedReplacements(file);
        if (!fs::exists(file)) {
            continue;  // killed before its first save was in place
        }
        const replay::Replay found = replay::ReplayFile::read(replay::ReplayFile::load(file),
                                                              replay::ReplayMaker::here(game.assets), game.classes);
        ASSERT_TRUE(found == first || found == second) << "after kill " << kill;
    }
    for (const auto& entry : fs::directory_iterator(pattern)) {
        EXPECT_EQ(entry.path().filename(), "last.replay") << "left behind: " << entry.path();
    }
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace orbitra::test
