/*
 * Checks the table that a level proof prints and the claims it makes about the game's levels. The
 * fixture's prove() runs proveLevels into string streams and splits the output into lines, which
 * the helpers then examine for column alignment and for the difficulty in the last cell. The last
 * test instead goes through runAutoplay for the whole game and checks the number of taps and the
 * rise in difficulty. Builds that are not optimised run only the test of failed proofs, which
 * needs a single replay per row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GameRules.h"
#include "player/playerHolder.h"
#include "support/BuildKind.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"
#include "tools/Autoplay.h"
#include "tools/LevelProof.h"
#include "track/frameManager.h"

namespace orbitra::test {
namespace {

// Where the holder starts in the game's scene.
float holderStartZ() {
    const SceneDesc* scene = gameAssets().assets.scene(game::kMainScene);
    const auto& objects = scene->content.objects;
    // The holder is found by its tag, not its object name. Without such an object the start counts
    // as z 0.
    const auto holder =
        std::find_if(objects.begin(), objects.end(), [](const ObjectDesc& o) { return o.tag == "playerHolder"; });
    return holder == objects.end() ? 0.0f : holder->position.z;
}

// A final newline adds no empty line, so the last element is the table's closing total.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

// Where each word of a line ends: the columns of a right-aligned table end at the same places.
std::vector<std::size_t> wordEnds(const std::string& line) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A word ends at a non-space followed by a space or by the end of the line: "ab  c" gives
        // 1 and 4. Left edges are ignored because cells of different lengths start at different
        // places.
        if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) {
            ends.push_back(i);
        }
    }
    return ends;
}

// A row's last cell.
double difficultyOf(const std::string& row) { return std::stod(row.substr(row.find_last_of(' ') + 1)); }

struct ProofRun {
    // Neither of the statuses the tests expect (0 and 1), so a run that never set it cannot pass.
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

class LevelProofTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    static ProofRun prove(const tools::LevelProofPlan& plan) {
        const GameAssets& game = gameAssets();
        std::ostringstream out;
        std::ostringstream err;
        ProofRun run;
        run.status = tools::proveLevels(game.classes, game.assets, game.config, plan, out, err);
        run.out = lines(out.str());
        run.err = err.str();
        return run;
    }
};

TEST_F(LevelProofTest, PrintsAnAlignedRowPerLevelAndSeedInOrder) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "proofs over many levels run in the optimised build; this build proves level 1";
    }
    const ProofRun run = prove({.levels = {1, 60}, .seeds = {2, 3}, .bot = {}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The header, two levels times two seeds, and the total.
    ASSERT_EQ(run.out.size(), 6u);
    EXPECT_EQ(run.out[0], "level  seed  taps  replays       ms  cleared  difficulty");
    const std::pair<int, int> order[] = {{1, 2}, {1, 3}, {60, 2}, {60, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& row = run.out[i + 1];
        EXPECT_EQ(wordEnds(row), wordEnds(run.out[0])) << row;
        std::istringstream cells(row);
        int level = 0;
        int seed = 0;
        std::size_t taps = 0;
        int replays = 0;
        // Starts at -1 because an extraction that fails leaves the cells after it untouched; a row
        // broken off early then fails the checks below.
        long milliseconds = -1;
        std::string cleared;
        double difficulty = 0.0;
        cells >> level >> seed >> taps >> replays >> milliseconds >> cleared >> difficulty;
        EXPECT_EQ(std::pair(level, seed), order[i]) << row;
        EXPECT_GT(taps, 0u) << row;
        EXPECT_GT(replays, static_cast<int>(taps)) << row;
        EXPECT_GE(milliseconds, 0) << row;
        EXPECT_EQ(cleared, "yes") << row;
        EXPECT_GT(difficulty, 0.0) << row;
    }
    // The last level asks for tighter taps than the first.
    EXPECT_GT(difficultyOf(run.out[3]), difficultyOf(run.out[1]));
    EXPECT_EQ(run.out[5], "cleared 4 of 4");
}

TEST_F(LevelProofTest, NamesEveryLevelAndSeedItCouldNotClearAndFails) {
    // One replay is the run without steering taps, which hits the first hurdle.
    tools::LevelBotOptions giveUpAtOnce;
    giveUpAtOnce.maxReplays = 1;
    const ProofRun run = prove({.levels = {1, 3}, .seeds = {1, 12345}, .bot = giveUpAtOnce});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.out.size(), 6u);
    // The seed column is one character wider than in the table above: 12345 has five digits, the
    // heading only four letters.
    EXPECT_EQ(run.out[0], "level   seed  taps  replays       ms  cleared  difficulty");
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(wordEnds(run.out[i]), wordEnds(run.out[0])) << run.out[i];
        // A level that was not cleared still gets its full row, with a difficulty of 0.0.
        EXPECT_TRUE(run.out[i].ends_with(" no         0.0")) << run.out[i];
    }
    EXPECT_EQ(run.out[5], "cleared 0 of 4");
    // All failures go into one line on the error stream, in the order of the rows.
    EXPECT_EQ(run.err,
              "orbitra: the level bot could not clear level 1 at seed 1, level 1 at seed 12345, level 3 at seed 1, "
              "level 3 at seed 12345\n");
}

TEST_F(LevelProofTest, EveryLevelOfTheGameCanBeClearedAtSeedOne) {
    if (!kOptimisedBuild) {
        GTEST_SKIP() << "the proof of every level runs in the optimised build; this build samples levels";
    }
    const GameAssets& game = gameAssets();
    HeadlessOptions options;
    options.assets = ORBITRA_ASSETS_DIR;
    tools::AutoplayOptions autoplay;
    autoplay.autoplay = true;
    // Stands in for a list of levels; the remaining autoplay options keep their defaults.
    autoplay.all = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(tools::runAutoplay(options, autoplay, game.classes, out, err), 0) << err.str() << out.str();
    const std::vector<std::string> table = lines(out.str());
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back(), "cleared 60 of 60") << out.str();
    // A level asks for a decision every two seconds of its run: the bot, which taps only when it
    // must, needs at least that many taps after the one that starts the run.
    const float runSeconds = (game::frameManager::kFinishZ - holderStartZ()) / game::playerHolder::kUnitsPerSecond;
    // Row 0 is the header and the last row the total, so levels 1 to 60 are rows 1 to 60.
    for (std::size_t row = 1; row + 1 < table.size(); ++row) {
        std::istringstream cells(table[row]);
        int level = 0;
        int seed = 0;
        int taps = 0;
        cells >> level >> seed >> taps;
        // Compared as floats so that the half is not rounded away: a run of 41 seconds asks for
        // 20.5, which 20 taps miss and 21 meet.
        EXPECT_GE(static_cast<float>(taps), runSeconds / 2.0f) << "level " << level << " asks for too few decisions";
    }
    // Each block of ten levels is harder, by the bot's figure, than the one before.
    std::vector<double> blocks(game::kLevelCount / 10, 0.0);
    for (std::size_t row = 1; row + 1 < table.size(); ++row) {
        // Rows 1 to 10 fall into block 0 and row 11 opens block 1. Adding a tenth of each figure
        // makes the sum the block's mean.
        blocks[(row - 1) / 10] += difficultyOf(table[row]) / 10.0;
    }
    // Strictly harder: equal means fail too. Block 1 is reported as levels 11 to 20.
    for (std::size_t block = 1; block < blocks.size(); ++block) {
        EXPECT_GT(blocks[block], blocks[block - 1]) << "levels " << block * 10 + 1 << " to " << block * 10 + 10;
    }
}

}  // namespace
}  // namespace orbitra::test
