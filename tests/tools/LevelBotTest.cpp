/*
 * Checks the level bot against the game's own data: that it clears early and late levels, that a
 * schedule it finds can be replayed, and that it respects its replay budget. Each test asks the
 * fixture for a bot with its own options, then either searches with solve() or plays a given tap
 * list with play(). The bots play the real game inside this process, so class-level fields are
 * restored before and after every test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/BuildKind.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"
#include "tools/LevelBot.h"

namespace orbitra::test {
namespace {

class LevelBotTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    // A bot over the game's own data.
    tools::LevelBot bot(tools::LevelBotOptions options = {}) {
        const GameAssets& game = gameAssets();
        return tools::LevelBot(game.classes, game.assets, game.config, options, progress);
    }
    tools::LevelSolution solve(int level) { return bot({.level = level}).solve(); }

    // Shared by all bots of one test, so a failure message that prints it also shows the searches
    // made earlier in that test.
    std::ostringstream progress;
};

TEST_F(LevelBotTest, TheFirstFiveLevelsCanBeCleared) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "proofs over many levels run in the optimised build; this build proves level 1";
    }
    for (int level = 1; level <= 5; ++level) {
        const tools::LevelSolution solution = solve(level);
        EXPECT_TRUE(solution.cleared) << "level " << level << "\n" << progress.str();
    }
}

// Every character can clear the levels: the slowest turn (1.6) and the fastest (2.7) on late levels,
// among them the memory lane, whose switch pad must be met well before the gate it opens.
TEST_F(LevelBotTest, TheSlowestAndTheFastestCharacterClearLateLevels) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "proofs over many levels run in the optimised build; this build proves level 1";
    }
    for (const int character : {1, 11}) {
        for (const int level : {41, 57, 60}) {
            const tools::LevelSolution solution = bot({.level = level, .character = character}).solve();
            EXPECT_TRUE(solution.cleared) << "level " << level << ", character " << character;
        }
    }
}

TEST_F(LevelBotTest, AFoundScheduleReplaysToTheSameClear) {
    tools::LevelBot first = bot();
    const tools::LevelSolution solution = first.solve();
    ASSERT_TRUE(solution.cleared) << progress.str();
    // Ten frames of slack let a clear that comes slightly late show up as a wrong frame number
    // below, not just as a run that never cleared.
    const tools::LevelOutcome replay = first.play(solution.taps, solution.frames + 10);
    EXPECT_EQ(replay.end, tools::LevelOutcome::End::Cleared);
    EXPECT_EQ(replay.frame, solution.frames);
}

TEST_F(LevelBotTest, TheSearchStopsAtItsReplayBudget) {
    for (const int budget : {1, 2, 7}) {
        const tools::LevelSolution solution = bot({.level = 30, .maxReplays = budget}).solve();
        EXPECT_FALSE(solution.cleared) << budget;
        // Equality, not an upper bound: a search that gives up early fails here as well as one
        // that overruns.
        EXPECT_EQ(solution.replays, budget);
    }
}

TEST_F(LevelBotTest, WithoutTapsTheFirstHurdleEndsTheRun) {
    // 60 * 120 is 7200 frames, two minutes at 60 fps, as an upper limit. The empty list still
    // gives a moving run, since it ends in a hit beyond z 0.
    const tools::LevelOutcome outcome = bot().play({}, 60 * 120);
    EXPECT_EQ(outcome.end, tools::LevelOutcome::End::Hit);
    EXPECT_GT(outcome.z, 0.0f);
}

}  // namespace
}  // namespace orbitra::test
