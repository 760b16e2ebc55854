/*
 * Moves the holder into the portal of the effectPortal scene and checks where the holder and the
 * pivot end up. The holder's position gives the distance along z, while the pivot's rotation gives
 * the swing, so a pass has to set both.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"

namespace orbitra::test {
namespace {

class EffectPortalTest : public EffectFixture {
protected:
    Transform& holder() { return object("holder").transform(); }
    Transform& pivot() { return object("pivot").transform(); }
    void passThePortal() {
        // Places the holder itself, not the body as reach does, because the holder is what the
        // portal then moves; the one frame after it is enough for the pass.
        holder().setPosition({0, 1, 10});
        frames(1);
    }
};

TEST_F(EffectPortalTest, ThePlayerJumpsToTheMarkersDistanceWithTheGivenSwing) {
    play("effectPortal");
    passThePortal();
    EXPECT_EQ(holder().position(), (Vec3{0, 1, 120}));
    EXPECT_EQ(pivot().rotation(), Quat::fromEuler(0, 135, 0));
}

TEST_F(EffectPortalTest, TheHolderLandsOnTheCentreLineAtHeightOneWhereverItWas) {
    // Off-centre, too high, too low and slightly before or behind: x and y must be reset, not
    // carried over.
    for (const Vec3 before : {Vec3{0, 1, 10}, Vec3{2.5f, 1, 10}, Vec3{-1, 3, 10.4f}, Vec3{0.5f, -0.5f, 9.6f}}) {
        SCOPED_TRACE(testing::Message() << before.x << ", " << before.y << ", " << before.z);
        play("effectPortal");
        holder().setPosition(before);
        frames(1);
        EXPECT_EQ(holder().position(), (Vec3{0, 1, 120}));
    }
}

TEST_F(EffectPortalTest, EveryPassMovesThePlayerAgain) {
    play("effectPortal");
    passThePortal();
    frames(5);
    // Turned away from 135 first, so that the last check fails unless the second pass sets the
    // swing again.
    pivot().setRotation(Quat::fromEuler(0, 10, 0));
    passThePortal();  // back through it, as after a continue
    EXPECT_EQ(holder().position(), (Vec3{0, 1, 120}));
    EXPECT_EQ(pivot().rotation(), Quat::fromEuler(0, 135, 0));
}

TEST_F(EffectPortalTest, OnlyThePlayerWorksThePortal) {
    play("effectPortal");
    reach("portal", "stranger");
    // The holder and the pivot still have the values the scene starts them with.
    EXPECT_EQ(holder().position(), (Vec3{0, 1, -10}));
    EXPECT_EQ(pivot().rotation(), Quat::fromEuler(0, 30, 0));
}

// The marker's own place counts at the moment of the pass, not where it was at creation.
TEST_F(EffectPortalTest, TheMarkerIsReadAtThePass) {
    play("effectPortal");
    // The marker's height is 0 but the holder lands at 1, so only the marker's z is used.
    moveTo("marker", {0, 0, 75});
    passThePortal();
    EXPECT_EQ(holder().position(), (Vec3{0, 1, 75}));
}

}  // namespace
}  // namespace orbitra::test
