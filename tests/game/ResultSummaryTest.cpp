// The result screens' lines under their titles, in the game's own scene through the runner: the
// level played, the run's diamonds and whether they were banked, and the endless score against
// the best stored before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameScript.h"

namespace orbitra::test {
namespace {

struct Case {
    const char* name;
    std::string prepare;  // store values, before the scene is built
    std::string finish;   // how the run ends, once it has started
    std::vector<std::string> reads;
    Lines expected;
};

const auto& value = getLine;

TEST(ResultSummaryTest, EachScreenNamesTheLevelTheDiamondsAndTheBest) {
    const std::string hitAndDecline = "seconds 5\npress continueScreenNo\nframes 1\n";
    const std::vector<Case> cases = {
        {"a lost level keeps nothing",
         "set store.gameLevel 6\n",
         "set gameManager.diamonds 3\n" + hitAndDecline,
         {"@gameOverLevel.text", "@gameOverDiamonds.text", "@gameOverBest.text"},
         {value("@gameOverLevel.text", "\"LEVEL 7\""), value("@gameOverDiamonds.text", "\"3 DIAMONDS NOT BANKED\""),
          value("@gameOverBest.text", "\"\"")}},
        {"a cleared level is the one just played",
         "set store.gameLevel 6\n",
         "set gameManager.diamonds 1\ncall gameManager.levelClearedFn\nframes 1\n",
         {"@levelClearLevel.text", "@levelClearText.text"},
         {value("@levelClearLevel.text", "\"LEVEL 7\""), value("@levelClearText.text", "\"+1 DIAMOND BANKED\"")}},
        {"the last level",
         "set store.gameLevel 59\n",
         "set gameManager.diamonds 2\ncall gameManager.levelClearedFn\nframes 1\n",
         {"@allClearedDiamonds.text"},
         {value("@allClearedDiamonds.text", "\"+2 DIAMONDS BANKED\"")}},
        {"an endless score over the best",
         "set store.endless 1\nset store.highScore 0\n",
         hitAndDecline,
         {"@gameOverLevel.text", "@gameOverBest.text", "@gameOverDiamonds.text"},
         {value("@gameOverLevel.text", "\"\""), value("@gameOverBest.text", "\"NEW BEST!\""),
          value("@gameOverDiamonds.text", "\"+0 DIAMONDS BANKED\"")}},
        {"an endless score under the best",
         "set store.endless 1\nset store.highScore 99\n",
         hitAndDecline,
         {"@gameOverBest.text"},
         {value("@gameOverBest.text", "\"BEST 99\"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = c.prepare + "frames 1\ntap\nseconds 2\n" + c.finish;
        for (const std::string& path : c.reads) {
            script += "get " + path + "\n";
        }
        const RunResult run = runGameScript(script);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.lines, c.expected);
    }
}

}  // namespace
}  // namespace orbitra::test
