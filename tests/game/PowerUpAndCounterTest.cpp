// gameManager.PlayerPowerUpPressed and gameManager.diamondManager.

#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "orbitra/Animation.h"
#include "orbitra/Physics.h"
#include "player/playerHolder.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"

namespace orbitra::test {
namespace {

using PowerUpAndCounterTest = GameSceneTest;

TEST_F(PowerUpAndCounterTest, ThePressGoesToTheMeterAndToTheBody) {
    boot();
    startRun();
    // The meter fills in 501 frames and offers the button on the next.
    frames(502);
    ASSERT_TRUE(button("powerUpBtn").interactable);
    ASSERT_TRUE(active("shineImage"));
    press("PlayerPowerUpPressed");
    // The widget's half.
    EXPECT_FALSE(active("shineImage"));
    EXPECT_FALSE(button("powerUpBtn").interactable);
    EXPECT_EQ(object("powerUpSlider").getComponent<AnimationPlayer>()->lastClip(), "powerNull");
    // The body's half.
    EXPECT_EQ(game::playerHolder::speed, 2.0f);
    EXPECT_EQ(the<game::rotatePivot>().playerRotationSpeed, 3.0f);
    EXPECT_TRUE(object("body0").getComponent<BoxCollider>()->isTrigger);
    // Five seconds later both are undone; in level mode the widget goes.
    seconds(5);
    EXPECT_EQ(game::playerHolder::speed, 1.0f);
    EXPECT_EQ(the<game::rotatePivot>().playerRotationSpeed, 2.0f);
    EXPECT_FALSE(object("body0").getComponent<BoxCollider>()->isTrigger);
    EXPECT_FALSE(active("powerUpObj"));
}

TEST_F(PowerUpAndCounterTest, InEndlessModeTheMeterStartsAgainAfterThePress) {
    settings.set("endless", 1);
    boot();
    startRun();
    frames(502);
    press("PlayerPowerUpPressed");
    seconds(5);
    EXPECT_TRUE(active("powerUpObj"));
    EXPECT_TRUE(the<game::powerUpManager>().flag);
}

TEST_F(PowerUpAndCounterTest, EveryDiamondCountsOneAndShowsTheCount) {
    settings.set("totalDiamonds", 40);
    boot();
    tap();
    call("diamondManager");
    EXPECT_EQ(gm().diamonds, 1);
    EXPECT_EQ(text("dia"), "1");
    call("diamondManager");
    call("diamondManager");
    EXPECT_EQ(gm().diamonds, 3);
    EXPECT_EQ(text("dia"), "3");
    // The wallet is untouched until the run is banked.
    EXPECT_EQ(stored("totalDiamonds"), 40);
}

TEST_F(PowerUpAndCounterTest, TheCountStartsAgainWithEveryLoad) {
    boot();
    call("diamondManager");
    call("diamondManager");
    call("loadMainScene");
    frames(1);
    EXPECT_EQ(gm().diamonds, 0);
    call("diamondManager");
    EXPECT_EQ(text("dia"), "1");
}

}  // namespace
}  // namespace orbitra::test
