// The main screen's shop as a player reads it: the character at the front stands large and turns,
// the others stand small, and the front one's name is on its label, as the turntable turns.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "automation/ScriptRunner.h"
#include "scene/World.h"
#include "shop/platformRotation.h"
#include "shop/shopShowcase.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

// The session and runner are members, so successive run calls within a test carry on in the same
// game. The runner is declared last because it is built from the other two.
class ShopShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    void run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        // The assertion ends only this helper, and the test body carries on after the failure is
        // recorded.
        ASSERT_EQ(runner.run(in, err), 0) << err.str();
    }
    World& world() { return session.engine().world(); }
    const game::shopShowcase& showcase() { return *world().findObjectOfType<game::shopShowcase>(); }
    float scaleOf(const char* look) { return world().findByName(look)->transform().localScale().x; }
    std::string name() { return showcase().nameLabel->text; }

    GameSession session;
    std::ostringstream out;
    ScriptRunner runner{session.local(), out};
};

TEST_F(ShopShowcaseTest, TheFrontCharacterStandsLargeAndNamedAndTheOthersSmall) {
    run("frames 40\n");
    // Before any turn the scales match exactly. After a press they are compared within 0.01, as
    // the turntable has moved to its new place.
    EXPECT_FLOAT_EQ(scaleOf("shopNormal0"), showcase().frontScale);
    EXPECT_FLOAT_EQ(scaleOf("shopBlack1"), showcase().sideScale);
    EXPECT_FLOAT_EQ(scaleOf("shopBlack11"), showcase().sideScale);
    EXPECT_EQ(name(), "PIP");
    run("press Right\nframes 90\n");
    EXPECT_NEAR(scaleOf("shopBlack1"), showcase().frontScale, 0.01f);
    EXPECT_NEAR(scaleOf("shopNormal0"), showcase().sideScale, 0.01f);
    EXPECT_EQ(name(), "BEAN");
    // From character 1, the first press returns to 0 and the second wraps round to 11, the last of
    // the twelve.
    run("press Left\npress Left\nframes 90\n");
    EXPECT_NEAR(scaleOf("shopBlack11"), showcase().frontScale, 0.01f);
    EXPECT_EQ(name(), "NOVA");
}

TEST_F(ShopShowcaseTest, TheFrontFigureTurnsAndItsNeighboursStandStill) {
    run("frames 40\n");
    const Quat before = world().findByName("shopNormal0")->transform().localRotation();
    const Quat neighbour = world().findByName("shopBlack1")->transform().localRotation();
    run("frames 30\n");
    const Quat after = world().findByName("shopNormal0")->transform().localRotation();
    // For turns about the y axis this sum is the cosine of half the angle between the two poses,
    // so staying below 0.999 takes a turn of more than about 5 degrees. The absolute value is
    // needed because a quaternion and its negative are the same rotation.
    EXPECT_LT(std::abs(before.y * after.y + before.w * after.w), 0.999f) << "the front figure turns";
    const Quat still = world().findByName("shopBlack1")->transform().localRotation();
    EXPECT_FLOAT_EQ(neighbour.y, still.y);
}

}  // namespace
}  // namespace orbitra::test
