#include <gtest/gtest.h>

#include "orbitra/AnimationPlayer.h"
#include "orbitra/Button.h"
#include "orbitra/Image.h"
#include "PlayerFixture.h"

namespace orbitra::test {
namespace {

// 0.002 a frame in single precision reaches 1 on the 501st step.
constexpr int kFillFrames = 501;
constexpr int kCoolingFrames = 300;

class PowerUpMeterTest : public PlayerFixture {
protected:
    float fill() { return named("meter").getComponent<Image>()->fillAmount(); }
    bool offered() { return shown("shine") && named("powerBtn").getComponent<Button>()->interactable; }
    bool pressable() { return named("powerBtn").getComponent<Button>()->interactable; }
    // The run started the meter and it filled; the power-up is offered.
    void fillUp() {
        meter().flagTrue();
        runFrames(kFillFrames + 1);
        ASSERT_TRUE(offered());
    }
};

TEST_F(PowerUpMeterTest, BeforeTheFirstTapTheMeterStaysStill) {
    play();
    runSeconds(20.0);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(shown("shine"));
    EXPECT_FALSE(pressable());
}

TEST_F(PowerUpMeterTest, TheMeterFillsInFiveHundredAndOneFramesThenOffersThePowerUp) {
    play();
    meter().flagTrue();
    runFrames(kFillFrames - 1);
    EXPECT_LT(fill(), 1.0f);
    EXPECT_GT(fill(), 0.999f);
    runFrames(1);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_FALSE(shown("shine"));
    EXPECT_FALSE(pressable());
    runFrames(1);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(meter().flag);
    runSeconds(10.0);
    EXPECT_TRUE(offered());
}

TEST_F(PowerUpMeterTest, TheMeterPausesWhileSwitchedOffAndGoesOnFromWhereItStopped) {
    play();
    meter().flagTrue();
    runFrames(200);
    const float stopped = fill();
    meter().enabled = false;
    runSeconds(5.0);
    EXPECT_EQ(fill(), stopped);
    meter().enabled = true;
    runFrames(kFillFrames - 200);
    EXPECT_FALSE(offered());
    runFrames(1);
    EXPECT_TRUE(offered());
}

TEST_F(PowerUpMeterTest, APressWithdrawsTheOfferAndLeavesTheFill) {
    play();
    fillUp();
    meter().PowerUpPressed();
    EXPECT_FALSE(shown("shine"));
    EXPECT_FALSE(pressable());
    EXPECT_EQ(named("meter").getComponent<AnimationPlayer>()->lastClip(), "powerNull");
    runFrames(kCoolingFrames - 1);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_TRUE(shown("widget"));
    EXPECT_FALSE(meter().flag);
}

TEST_F(PowerUpMeterTest, InEndlessModeTheMeterFillsAgainFromEmptyFiveSecondsAfterEachPress) {
    gameManager::EndlessMode = true;
    play();
    fillUp();
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        meter().PowerUpPressed();
        runFrames(kCoolingFrames);
        EXPECT_TRUE(meter().flag);
        EXPECT_EQ(meter().pointer, 0.0f);
        EXPECT_EQ(fill(), 1.0f);  // the fill shows the restart from the next frame on
        runFrames(kFillFrames);
        EXPECT_FALSE(offered());
        runFrames(1);
        EXPECT_TRUE(offered());
    }
}

TEST_F(PowerUpMeterTest, InLevelModeTheWidgetGoesFiveSecondsAfterThePressForTheRestOfTheRun) {
    play();
    fillUp();
    powerUpManager& widget = meter();
    widget.PowerUpPressed();
    runFrames(kCoolingFrames - 1);
    EXPECT_TRUE(shown("widget"));
    runFrames(1);
    EXPECT_FALSE(shown("widget"));
    runSeconds(20.0);
    EXPECT_FALSE(shown("widget"));
    EXPECT_FALSE(widget.flag);
}

}  // namespace
}  // namespace orbitra::test
