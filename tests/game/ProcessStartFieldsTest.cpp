// Every test starts from the game's class-level fields as the process started.

#include <gtest/gtest.h>

#include "flow/gameManager.h"
#include "player/cameraFollow.h"
#include "player/playerHolder.h"
#include "support/ProcessStartFields.h"
#include "track/frameManager.h"

namespace orbitra::test {
namespace {

using game::gameManager;

// Gives all fifteen fields a value different from their start value, so a field the reset leaves
// out fails on its own line. A new class-level field needs a line in both halves.
TEST(ProcessStartFields, EveryClassLevelFieldOfTheGameIsPutBack) {
    gameManager::gameStart = true;
    gameManager::levelCleared = true;
    // This flag starts as true, and diamondNeeded and speed start at 1, so a reset that merely
    // zeroed everything would fail here.
    gameManager::firstTime = false;
    gameManager::alreadyDone = true;
    gameManager::alreadyDoneFog = 4;
    gameManager::alreadyDoneHurdel = 6;
    gameManager::hC = Rgba::white();
    gameManager::showPhotoAd = 2;
    gameManager::diamondNeeded = 8;
    gameManager::EndlessMode = true;
    game::frameManager::randomFrameBool = true;
    game::frameManager::canCount = true;
    game::frameManager::scorePointer = 42;
    game::cameraFollow::followPlayer = true;
    game::playerHolder::speed = 2.0f;
    restoreProcessStartFields();
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_FALSE(gameManager::levelCleared);
    EXPECT_TRUE(gameManager::firstTime);
    EXPECT_FALSE(gameManager::alreadyDone);
    EXPECT_EQ(gameManager::alreadyDoneFog, 0);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, 0);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(gameManager::hC, (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(gameManager::showPhotoAd, 0);
    EXPECT_EQ(gameManager::diamondNeeded, 1);
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_FALSE(game::frameManager::randomFrameBool);
    EXPECT_FALSE(game::frameManager::canCount);
    EXPECT_EQ(game::frameManager::scorePointer, 0);
    EXPECT_FALSE(game::cameraFollow::followPlayer);
    EXPECT_EQ(game::playerHolder::speed, 1.0f);
}

}  // namespace
}  // namespace orbitra::test
