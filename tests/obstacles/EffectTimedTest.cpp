/*
 * Checks pieces that appear after a delay and pieces that blink, both without a player touching
 * anything. Each test is a table of moments handed to expectTimeline, which plays the scene once
 * and steps forward from one moment to the next. Pairs such as 0.49 and 0.5 pin a change to its
 * time from both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"

namespace orbitra::test {
namespace {

// What should be shown, this many seconds after the scene's creation frame.
struct Moment {
    // Must not decrease within a timeline, as the scene can only be run forward.
    double seconds;
    // A name in neither list is not checked at that moment.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

class EffectTimedTest : public EffectFixture {
protected:
    // Walks the moments in order from the creation frame, checking each.
    void expectTimeline(const std::vector<Moment>& timeline) {
        play("effectTimed");
        int elapsed = 0;
        for (const Moment& moment : timeline) {
            SCOPED_TRACE(testing::Message() << moment.seconds << " s");
            // Runs only the difference: at 60 frames a second, going from 0.5 to 1.0 is 60 - 30 =
            // 30 frames. Counting from the total keeps rounding from adding up.
            frames(framesOf(moment.seconds) - elapsed);
            elapsed = framesOf(moment.seconds);
            for (const std::string& name : moment.shown) {
                EXPECT_TRUE(shown(name)) << name;
            }
            for (const std::string& name : moment.hidden) {
                EXPECT_FALSE(shown(name)) << name;
            }
        }
    }
};

TEST_F(EffectTimedTest, EachPieceAppearsAfterItsOwnDelay) {
    expectTimeline({
        {0.49, {}, {"first", "second", "third"}},
        {0.5, {"first"}, {"second", "third"}},
        {0.99, {"first"}, {"second", "third"}},
        {1.0, {"first", "third"}, {"second"}},
        {1.49, {"first", "third"}, {"second"}},
        {1.5, {"first", "second", "third"}, {}},
    });
}

TEST_F(EffectTimedTest, WithNoDelaysThePiecesAppearInTheCreationFrame) {
    // At 0.0 no further frame is run, so the pieces must be there straight after play.
    expectTimeline({{0.0, {"now1", "now2", "now3"}, {}}});
}

TEST_F(EffectTimedTest, UnsetPiecesAreSkipped) {
    // The check at 1.0 shows that the unset pieces, whose turns may come later, do not disturb the
    // one that is set.
    expectTimeline({{0.25, {}, {"onlyOne"}}, {0.5, {"onlyOne"}, {}}, {1.0, {"onlyOne"}, {}}});
}

TEST_F(EffectTimedTest, TheBlinkerWithItsConstructionTimingsAlternatesEverySecond) {
    // Shown from 0 to 1, hidden from 1 to 2, and so on: an even whole second means shown. 60.5 and
    // 61.5 check that the rhythm has not slipped after thirty rounds.
    expectTimeline({
        {0.5, {"blinker", "blinkerChild"}, {}},
        {0.99, {"blinker"}, {}},
        {1.0, {}, {"blinker", "blinkerChild"}},
        {1.5, {}, {"blinker"}},
        {1.99, {}, {"blinker"}},
        {2.0, {"blinker", "blinkerChild"}, {}},
        {2.5, {"blinker"}, {}},
        {3.5, {}, {"blinker"}},
        {4.5, {"blinker"}, {}},
        {60.5, {"blinker"}, {}},
        {61.5, {}, {"blinker"}},
    });
}

TEST_F(EffectTimedTest, TheBlinkerKeepsItsOwnTimings) {
    // The first showing lasts 0.5 s, the hiding 0.25 s and later showings 2 s: 0.5 + 0.25 = 0.75,
    // + 2 = 2.75, + 0.25 = 3.0.
    expectTimeline({
        {0.49, {"quickBlinker"}, {}},
        {0.5, {}, {"quickBlinker"}},
        {0.74, {}, {"quickBlinker"}},
        {0.75, {"quickBlinker"}, {}},
        {2.74, {"quickBlinker"}, {}},
        {2.75, {}, {"quickBlinker"}},
        {3.0, {"quickBlinker"}, {}},
    });
}

}  // namespace
}  // namespace orbitra::test
