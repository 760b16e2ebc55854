#include <gtest/gtest.h>

#include <ostream>

#include "MoverRotatorFixture.h"
#include "obstacles/shuttleMover.h"

namespace orbitra::test {
namespace {

using game::shuttleMover;

// The shuttles' prefabs: markerA at the origin, markerB 3 units along z, the piece first placed
// 5 units off along x; `rot` is 90 degrees about y and `rotThan` 180.
constexpr Vec3 kMarkerA{0, 0, 0};
constexpr Vec3 kMarkerB{0, 0, 3};
const Quat kRot = Quat::fromEuler(0, 90, 0);
const Quat kRotThan = Quat::fromEuler(0, 180, 0);

struct Shuttle {
    const char* prefab;
    // Frames of a leg between the markers 3 units apart with the step size 0.1.
    int fewestFramesALeg;
    int mostFramesALeg;
    // Where the first step from posA takes the piece along z.
    float firstStep;
};

void PrintTo(const Shuttle& s, std::ostream* out) { *out << s.prefab; }

class MoverShuttleTest : public MoverRotatorFixture, public ::testing::WithParamInterface<Shuttle> {
protected:
    // The piece placed, not yet started: the test sets its mode first.
    shuttleMover& place(Stage stage = {}) {
        play("moverStage", {.fps = stage.fps, .seed = stage.seed});
        instantiate(GetParam().prefab, Vec3::zero());
        return *object("piece").getComponent<shuttleMover>();
    }
    shuttleMover& placeShuttle(bool randomStart) {
        shuttleMover& piece = place();
        piece.tF = true;
        piece.randomStart = randomStart;
        frames(1);
        return piece;
    }
    shuttleMover& placeOneWay(bool randomStart, Stage stage = {}) {
        shuttleMover& piece = place(stage);
        piece.randomStart = randomStart;
        frames(1);
        return piece;
    }
    Vec3 at() { return positionOf("piece"); }

    // Runs frames until the heading is `heading`; the number of frames that took.
    int framesUntilHeading(const shuttleMover& piece, bool heading) {
        int count = 0;
        while (piece.now != heading && count < 1000) {
            frames(1);
            ++count;
        }
        return count;
    }
};

// The piece stands at posA from creation, which counts as arriving there: the first frame heads it
// for posEnd and the second leaves, whether or not a random start was asked for.
TEST_P(MoverShuttleTest, TheShuttleRunsFromTheFirstFrame) {
    for (const bool randomStart : {false, true}) {
        SCOPED_TRACE(randomStart ? "random start" : "no random start");
        shuttleMover& piece = placeShuttle(randomStart);
        EXPECT_EQ(at(), kMarkerA);
        EXPECT_TRUE(piece.now);
        frames(1);
        EXPECT_NEAR(at().z, GetParam().firstStep, 1e-6f);
        EXPECT_EQ(at().x, 0.0f);
    }
}

// Legs out to posEnd take the frames of the law; a leg back takes one fewer, as the frame of arrival
// at posEnd took its first step. Neither depends on the frame rate.
TEST_P(MoverShuttleTest, EachLegTakesTheFramesItsLawGives) {
    for (const int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        shuttleMover& piece = place({.fps = fps});
        piece.tF = true;
        piece.randomStart = false;  // its activation would turn the piece round mid-leg
        frames(1);
        for (int trip = 0; trip < 2; ++trip) {
            SCOPED_TRACE(trip);
            const int out = framesUntilHeading(piece, false);
            EXPECT_GE(out, GetParam().fewestFramesALeg);
            EXPECT_LE(out, GetParam().mostFramesALeg);
            const int back = framesUntilHeading(piece, true);
            EXPECT_GE(back, GetParam().fewestFramesALeg - 1);
            EXPECT_LE(back, GetParam().mostFramesALeg - 1);
        }
    }
}

// In the frame it arrives at posEnd the piece turns round and takes its first step back.
TEST_P(MoverShuttleTest, TheArrivalFrameShowsThePieceOneStepBack) {
    shuttleMover& piece = placeShuttle(false);
    framesUntilHeading(piece, false);
    const Vec3 oneStepBack =
        GetParam().prefab == std::string_view("moverShuttle") ? Vec3{0, 0, 2.9f} : Vec3{0, 0, 2.7f};
    EXPECT_LT((at() - oneStepBack).length(), 1e-4f);
}

// Heading back to posA, the first arrival of the player turns the piece round at once; a later
// arrival does not, nor does a stranger's.
TEST_P(MoverShuttleTest, ThePlayersFirstArrivalSendsThePieceBackToPosEnd) {
    shuttleMover& piece = placeShuttle(false);
    framesUntilHeading(piece, false);
    reach("stranger", "piece");
    EXPECT_FALSE(piece.now);
    frames(5);
    reach("body", "piece");
    EXPECT_TRUE(piece.now);
    const float turnedAt = at().z;
    frames(3);
    EXPECT_GT(at().z, turnedAt);

    stepOff("body");
    framesUntilHeading(piece, false);
    frames(5);
    reach("body", "piece");
    EXPECT_FALSE(piece.now);
}

TEST_P(MoverShuttleTest, ThePieceTurnsTowardRotThenRotThanFromThePlayersArrival) {
    shuttleMover& piece = placeShuttle(false);
    EXPECT_EQ(piece.target, kRot);
    // Ten times the frame time of the angle left closes per frame: 90 degrees are all but gone in a second.
    seconds(1.0);
    EXPECT_LT(angleBetween(rotationOf("piece"), kRot), 1e-2f);
    reach("body", "piece");
    EXPECT_EQ(piece.target, kRotThan);
    seconds(1.0);
    EXPECT_LT(angleBetween(rotationOf("piece"), kRotThan), 1e-2f);
}

TEST_P(MoverShuttleTest, OneWayWithoutARandomStartOrThePlayerNeverLeavesPosA) {
    shuttleMover& piece = placeOneWay(false);
    seconds(10.0);
    EXPECT_EQ(at(), kMarkerA);
    EXPECT_FALSE(piece.now);
    EXPECT_EQ(piece.rand, 0);
    EXPECT_LT(angleBetween(rotationOf("piece"), kRot), 1e-3f);
}

// After 3 or 4 whole seconds the piece closes a tenth of the distance left every frame and comes
// to rest at posEnd.
TEST_P(MoverShuttleTest, OneWayWithARandomStartSetsOffAfterThreeOrFourSeconds) {
    bool seen[2] = {false, false};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        shuttleMover& piece = placeOneWay(true, {.seed = seed});
        ASSERT_TRUE(piece.rand == 3 || piece.rand == 4) << piece.rand;
        seen[piece.rand - 3] = true;
        frames(framesOf(piece.rand));
        EXPECT_EQ(at(), kMarkerA);
        EXPECT_TRUE(piece.now);
        frames(1);
        EXPECT_NEAR(at().z, 0.3f, 1e-6f);
        framesUntilHeading(piece, false);
        EXPECT_EQ(at(), kMarkerB);
        const Vec3 rested = at();
        seconds(2.0);
        EXPECT_EQ(at(), rested);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_P(MoverShuttleTest, OneWayStartsAtThePlayersArrivalAndTheLaterActivationChangesNothingVisible) {
    shuttleMover& piece = placeOneWay(true);
    frames(30);
    reach("body", "piece");
    EXPECT_TRUE(piece.now);
    frames(1);
    EXPECT_GT(at().z, 0.0f);
    framesUntilHeading(piece, false);
    const Vec3 rested = at();
    EXPECT_EQ(rested, kMarkerB);
    seconds(5.0);  // the activation comes meanwhile
    EXPECT_EQ(at(), rested);
    EXPECT_FALSE(piece.now);
}

// The markers are read every frame: a marker moved mid-trip takes the piece with it.
TEST_P(MoverShuttleTest, AMovedMarkerCarriesThePathWithIt) {
    shuttleMover& piece = placeOneWay(false);
    reach("body", "piece");
    frames(10);
    const Vec3 moved{2, 0, 6};
    object("markerB").transform().setPosition(moved);
    framesUntilHeading(piece, false);
    EXPECT_EQ(at(), moved);
}

INSTANTIATE_TEST_SUITE_P(BothLaws, MoverShuttleTest,
                         ::testing::Values(Shuttle{"moverShuttle", 30, 31, 0.1f},
                                           Shuttle{"moverShuttleLerp", 119, 121, 0.3f}),
                         [](const ::testing::TestParamInfo<Shuttle>& shuttle) {
                             return std::string(shuttle.param.prefab);
                         });

}  // namespace
}  // namespace orbitra::test
