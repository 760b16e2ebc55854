#include <gtest/gtest.h>

#include <sstream>

#include "GameClasses.h"
#include "GameConfig.h"
#include "config/BuildConfigLoader.h"
#include "data/AssetLoader.h"
#include "setup/GameConfigKeys.h"
#include "support/ProcessStartFields.h"
#include "tools/LevelBot.h"

namespace orbitra::test {
namespace {

class LevelBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        restoreProcessStartFields();
        game::registerGameClasses(classes);
        assets = loadAssets(ORBITRA_ASSETS_DIR, classes);
        config = loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys());
    }
    void TearDown() override { restoreProcessStartFields(); }

    tools::LevelSolution solve(int level) {
        tools::LevelBotOptions options;
        options.level = level;
        tools::LevelBot bot(classes, assets, config, options, progress);
        return bot.solve();
    }

    ClassRegistry classes;
    AssetLibrary assets;
    BuildConfig config;
    std::ostringstream progress;
};

TEST_F(LevelBotTest, TheFirstFiveLevelsCanBeCleared) {
    for (int level = 1; level <= 5; ++level) {
        const tools::LevelSolution solution = solve(level);
        EXPECT_TRUE(solution.cleared) << "level " << level << "\n" << progress.str();
    }
}

TEST_F(LevelBotTest, AFoundScheduleReplaysToTheSameClear) {
    tools::LevelBotOptions options;
    tools::LevelBot bot(classes, assets, config, options, progress);
    const tools::LevelSolution solution = bot.solve();
    ASSERT_TRUE(solution.cleared) << progress.str();
    const tools::LevelOutcome replay = bot.play(solution.taps, solution.frames + 10);
    EXPECT_EQ(replay.end, tools::LevelOutcome::End::Cleared);
    EXPECT_EQ(replay.frame, solution.frames);
}

TEST_F(LevelBotTest, WithoutTapsTheFirstHurdleEndsTheRun) {
    tools::LevelBotOptions options;
    tools::LevelBot bot(classes, assets, config, options, progress);
    const tools::LevelOutcome outcome = bot.play({}, 60 * 120);
    EXPECT_EQ(outcome.end, tools::LevelOutcome::End::Hit);
    EXPECT_GT(outcome.z, 0.0f);
}

}  // namespace
}  // namespace orbitra::test
