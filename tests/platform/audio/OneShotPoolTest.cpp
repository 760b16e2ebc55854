#include <gtest/gtest.h>

#include <vector>

#include "audio/OneShotPool.h"
#include "orbitra/EngineError.h"

namespace orbitra::test {
namespace {

// Players that keep playing once started, until the test frees them.
class OneShotPoolTest : public ::testing::Test {
protected:
    std::size_t shoot() {
        const std::size_t player = pool.take([this](std::size_t i) { return playing.at(i); });
        playing.at(player) = true;
        return player;
    }

    OneShotPool pool{3};
    std::vector<bool> playing = std::vector<bool>(3, false);
};

TEST_F(OneShotPoolTest, AShotTakesTheFirstFreePlayer) {
    playing = {true, false, false};
    EXPECT_EQ(shoot(), 1u);
    EXPECT_EQ(shoot(), 2u);
}

TEST_F(OneShotPoolTest, WhenAllArePlayingTheOldestIsCutOff) {
    EXPECT_EQ(shoot(), 0u);
    EXPECT_EQ(shoot(), 1u);
    EXPECT_EQ(shoot(), 2u);
    EXPECT_EQ(shoot(), 0u);
    EXPECT_EQ(shoot(), 1u);
    // Player 0 ends and is reused; then player 2, started before 0 and 1, is the oldest.
    playing[0] = false;
    EXPECT_EQ(shoot(), 0u);
    EXPECT_EQ(shoot(), 2u);
    EXPECT_EQ(shoot(), 1u);
}

TEST_F(OneShotPoolTest, NeedsAPlayer) { EXPECT_THROW(OneShotPool(0), EngineError); }

}  // namespace
}  // namespace orbitra::test
