// The continue card's price as a player reads it: marked short (its colour, the diamond struck
// through) exactly while the banked diamonds do not cover it, and the button pressable either way.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "automation/ScriptRunner.h"
#include "flow/continuePrice.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

// The first tap, the run under way, then the body's hit as it reports one.
const std::string kHit =
    "frames 40\ntap\nseconds 2\nset gameManager.gameStart false\ncall gameManager.adsOrGameOver\nseconds 1\n";

// Process-wide fields outlive a GameSession, so they are restored on both sides of a test: neither
// an earlier test's state nor this one's can leak across.
class ContinuePriceTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    // Can be called again on the same session, which carries on from where the last script left
    // it. The ASSERT leaves only this helper: after a failed script the calling test still runs
    // its remaining checks.
    void run(GameSession& session, const std::string& script) {
        std::ostringstream out;
        std::ostringstream err;
        ScriptRunner runner(session.local(), out);
        std::istringstream in(script);
        ASSERT_EQ(runner.run(in, err), 0) << err.str();
    }
    static World& world(GameSession& session) { return session.engine().world(); }
    // Returns whether the diamond is struck through, and checks on the way that the price's colour
    // tells the same story, so a card with just one of the two marks fails in any test that calls
    // this.
    static bool markedShort(GameSession& session) {
        const auto& mark = *world(session).findObjectOfType<game::continuePrice>();
        const bool struck = world(session).findByName("payStrike")->activeSelf();
        EXPECT_EQ(struck, mark.price->color == mark.shortColor) << "the figure and the diamond agree";
        return struck;
    }
};

TEST_F(ContinuePriceTest, ThePriceIsMarkedShortExactlyWhileTheBankedDiamondsDoNotCoverIt) {
    struct Case {
        int balance;
        int price;
        bool isShort;
    };
    // The edge is equality: 4 diamonds cover a price of 4, while 3 do not.
    for (const Case c :
         {Case{0, 1, true}, Case{1, 1, false}, Case{12, 1, false}, Case{3, 4, true}, Case{4, 4, false}}) {
        SCOPED_TRACE("balance " + std::to_string(c.balance) + ", price " + std::to_string(c.price));
        // SetUp runs once for the whole test, so each further case needs its own reset before its
        // session starts.
        restoreProcessStartFields();
        GameSession session({{"totalDiamonds", c.balance}});
        // The price is set after the hit, with the card already up; the extra frame lets the mark
        // follow it.
        run(session, kHit + "set gameManager.diamondNeeded " + std::to_string(c.price) + "\nframes 1\n");
        EXPECT_EQ(markedShort(session), c.isShort);
    }
}

TEST_F(ContinuePriceTest, AShortPriceStaysPressableAndSaysSo) {
    GameSession session;
    run(session, kHit + "press continueForDiamond\nframes 2\n");
    EXPECT_TRUE(markedShort(session));
    EXPECT_TRUE(world(session).findByName("payBtn")->getComponent<Button>()->interactable);
    EXPECT_EQ(world(session).findByName("adsContinue")->getComponent<TextLabel>()->text, "Not enough diamonds");
    EXPECT_TRUE(world(session).findByName("continueScreen")->activeSelf()) << "the offer stays up";
}

TEST_F(ContinuePriceTest, AfterAPaidContinueTheDoubledPriceIsMarkedAtTheNextHit) {
    // Two diamonds pay the first price of 1 and leave 1, which the doubled price of 2 then
    // exceeds.
    GameSession session({{"totalDiamonds", 2}});
    run(session, kHit + "press continueForDiamond\nseconds 1\n");
    EXPECT_FALSE(world(session).findByName("continueScreen")->activeSelf()) << "the continue was paid";
    // Only the hit is repeated, without kHit's opening tap, because the paid run is still going.
    run(session, "set gameManager.gameStart false\ncall gameManager.adsOrGameOver\nseconds 1\n");
    EXPECT_TRUE(markedShort(session)) << "1 banked diamond against a price of 2";
}

}  // namespace
}  // namespace orbitra::test
