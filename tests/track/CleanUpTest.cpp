/*
 * Moves a sweeper volume to the origin, runs one frame and lists which of five named objects are
 * still found, once per setting of the volume's `everything` flag. The flag is set and the scene
 * runs five frames before the sweeper is moved.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "track/destroyer.h"

namespace orbitra::test {
namespace {

class CleanUpTest : public TrackFixture {
protected:
    std::vector<std::string> survivorsOfTheSweep(bool everything) {
        play("Sweeper");
        the<game::destroyer>().everything = everything;
        frames(5);
        EXPECT_NE(find("sweeper"), nullptr);
        moveTo("sweeper", {0, 0, 0});
        frames(1);
        std::vector<std::string> left;
        // The order of these names is the order of the result, so the expected lists must follow
        // it.
        for (const char* name : {"hurdle", "piece", "body", "diamond", "finish"}) {
            if (find(name) != nullptr) {
                left.emplace_back(name);
            }
        }
        return left;
    }
};

TEST_F(CleanUpTest, AVolumeForTrackObjectsTakesOnlyHurdlesAndOrdinaryPieces) {
    EXPECT_EQ(survivorsOfTheSweep(false), (std::vector<std::string>{"body", "diamond", "finish"}));
}

TEST_F(CleanUpTest, AVolumeForEverythingTakesWhateverEntersThePlayersBodyIncluded) {
    EXPECT_EQ(survivorsOfTheSweep(true), std::vector<std::string>{});
    EXPECT_NE(find("sweeper"), nullptr);
}

}  // namespace
}  // namespace orbitra::test
