// The replays a person's session keeps: the last run always, a level's best only when cleared in
// fewer frames, the endless best by its score, and a best that no longer reads here replaced.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "replay/ReplayError.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayShelf.h"
#include "support/GameAssets.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;
using replay::Replay;
using replay::ReplayFile;

class ReplayShelfTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) / ("orbitra-shelf-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static replay::ReplayMaker here() { return replay::ReplayMaker::here(gameAssets().assets); }

    // A run of level 4 (or endless) that came to the given outcome.
    static Replay run(uint64_t frames, bool cleared, bool endless = false, int32_t score = 0) {
        Replay replay;
        replay.gameVersion = here().gameVersion;
        replay.assetsHash = here().assetsHash;
        replay.start.store = ReplayFile::keptStore({{"gameLevel", 3}, {"endless", endless ? 1 : 0}});
        replay.end = frames;
        replay.outcome = {frames, 1, 0, score, cleared, endless};
        return replay;
    }
    bool keep(const Replay& replay) { return replay::ReplayShelf(folder_, here(), gameAssets().classes).keep(replay); }
    uint64_t framesIn(const std::string& name) const {
        return ReplayFile::read(ReplayFile::load(folder_ / name), here(), gameAssets().classes).outcome.frames;
    }

    fs::path folder_;
};

TEST_F(ReplayShelfTest, ALevelsBestIsItsClearInTheFewestFrames) {
    EXPECT_TRUE(keep(run(900, false)));
    EXPECT_EQ(framesIn("last.replay"), 900u);
    EXPECT_FALSE(fs::exists(folder_ / "best-level-4.replay")) << "a run that did not clear is no best";
    keep(run(2000, true));
    keep(run(2400, true));
    EXPECT_EQ(framesIn("last.replay"), 2400u);
    EXPECT_EQ(framesIn("best-level-4.replay"), 2000u);
    keep(run(1800, true));
    EXPECT_EQ(framesIn("best-level-4.replay"), 1800u);
}

TEST_F(ReplayShelfTest, TheEndlessBestIsTheHighestScoreAndABestThatNoLongerReadsIsReplaced) {
    keep(run(3000, false, true, 40));
    keep(run(5000, false, true, 30));
    EXPECT_EQ(framesIn("best-endless.replay"), 3000u);
    std::ofstream(folder_ / "best-endless.replay") << "orbitra-replay 1\n";
    keep(run(4000, false, true, 10));
    EXPECT_EQ(framesIn("best-endless.replay"), 4000u);
}

}  // namespace
}  // namespace orbitra::test
