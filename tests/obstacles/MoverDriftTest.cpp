#include <gtest/gtest.h>

#include "MoverRotatorFixture.h"
#include "obstacles/move.h"

namespace orbitra::test {
namespace {

using game::move;

using MoverDriftTest = MoverRotatorFixture;

// The drift's prefab moves 0.1 along x a frame, whatever the frame rate: a second carries it
// 6 units at 60 frames per second and 3 at 30.
TEST_F(MoverDriftTest, TheDriftIsSoFarAFrameNotASecond) {
    for (const int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        place<move>("moverStage", "moverDrift", {.fps = fps});
        seconds(1.0);
        EXPECT_NEAR(positionOf("moverDrift").x, 0.1f * static_cast<float>(fps), 1e-3f);
        EXPECT_EQ(positionOf("moverDrift").z, 0.0f);
    }
}

TEST_F(MoverDriftTest, TheDriftingPieceIsGoneItsLifetimeAfterCreation) {
    for (const float lifetime : {4.0f, 0.5f}) {
        SCOPED_TRACE(lifetime);
        place<move>("moverStage", "moverDrift", {}).time = lifetime;
        frames(framesIn(lifetime));
        ASSERT_NE(find("moverDrift"), nullptr);
        frames(1);
        EXPECT_EQ(find("moverDrift"), nullptr);
    }
}

}  // namespace
}  // namespace orbitra::test
