/*
 * Follows the power-up meter through its cycle of filling, offering, being pressed and cooling,
 * counted in single frames. flagTrue() starts the fill, the offer comes one frame after the meter
 * is full, and PowerUpPressed() starts a five-second wait. What ends that wait depends on
 * gameManager::EndlessMode: the meter starts again, or the widget disappears.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "orbitra/Animation.h"
#include "orbitra/Ui.h"

namespace orbitra::test {
namespace {

// 0.002 a frame in single precision reaches 1 on the 501st step.
constexpr int kFillFrames = 501;
// Five seconds at 60 frames a second.
constexpr int kCoolingFrames = 300;

class PowerUpMeterTest : public PlayerFixture {
protected:
    float fill() { return object("meter").getComponent<Image>()->fillAmount(); }
    bool offered() { return shown("shine") && object("powerBtn").getComponent<Button>()->interactable; }
    bool pressable() { return object("powerBtn").getComponent<Button>()->interactable; }
    // The run started the meter and it filled; the power-up is offered.
    void fillUp() {
        // Without this call the meter stays at 0, however many frames run.
        meter().flagTrue();
        // The extra frame is needed because the offer is made in the frame after the one that
        // fills the meter.
        frames(kFillFrames + 1);
        ASSERT_TRUE(offered());
    }
};

TEST_F(PowerUpMeterTest, BeforeTheFirstTapTheMeterStaysStill) {
    play();
    seconds(20.0);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(shown("shine"));
    EXPECT_FALSE(pressable());
}

TEST_F(PowerUpMeterTest, TheMeterFillsInFiveHundredAndOneFramesThenOffersThePowerUp) {
    play();
    meter().flagTrue();
    frames(kFillFrames - 1);
    EXPECT_LT(fill(), 1.0f);
    EXPECT_GT(fill(), 0.999f);
    frames(1);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_FALSE(shown("shine"));
    EXPECT_FALSE(pressable());
    frames(1);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(meter().flag);
    seconds(10.0);
    EXPECT_TRUE(offered());
}

TEST_F(PowerUpMeterTest, TheMeterPausesWhileSwitchedOffAndGoesOnFromWhereItStopped) {
    play();
    meter().flagTrue();
    frames(200);
    const float stopped = fill();
    meter().enabled = false;
    seconds(5.0);
    EXPECT_EQ(fill(), stopped);
    meter().enabled = true;
    // The 200 frames before the pause still count: 200 + 301 = 501 fills the meter, and the next
    // frame makes the offer.
    frames(kFillFrames - 200);
    EXPECT_FALSE(offered());
    frames(1);
    EXPECT_TRUE(offered());
}

TEST_F(PowerUpMeterTest, APressWithdrawsTheOfferAndLeavesTheFill) {
    play();
    fillUp();
    meter().PowerUpPressed();
    EXPECT_FALSE(shown("shine"));
    EXPECT_FALSE(pressable());
    EXPECT_EQ(object("meter").getComponent<AnimationPlayer>()->lastClip(), "powerNull");
    // One frame short of the end of the wait, so neither mode has acted yet.
    frames(kCoolingFrames - 1);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_TRUE(shown("widget"));
    EXPECT_FALSE(meter().flag);
}

TEST_F(PowerUpMeterTest, InEndlessModeTheMeterFillsAgainFromEmptyFiveSecondsAfterEachPress) {
    gameManager::EndlessMode = true;
    play();
    fillUp();
    // The second round shows that a refilled meter can be pressed and will restart just like the
    // first.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        meter().PowerUpPressed();
        frames(kCoolingFrames);
        EXPECT_TRUE(meter().flag);
        EXPECT_EQ(meter().pointer, 0.0f);
        EXPECT_EQ(fill(), 1.0f);  // the fill shows the restart from the next frame on
        frames(kFillFrames);
        EXPECT_FALSE(offered());
        frames(1);
        EXPECT_TRUE(offered());
    }
}

TEST_F(PowerUpMeterTest, InLevelModeTheWidgetGoesFiveSecondsAfterThePressForTheRestOfTheRun) {
    play();
    fillUp();
    powerUpManager& widget = meter();
    widget.PowerUpPressed();
    frames(kCoolingFrames - 1);
    EXPECT_TRUE(shown("widget"));
    frames(1);
    EXPECT_FALSE(shown("widget"));
    // Longer than a wait and a whole fill together (about 13.4 s), so a restart would show by now.
    seconds(20.0);
    EXPECT_FALSE(shown("widget"));
    EXPECT_FALSE(widget.flag);
}

}  // namespace
}  // namespace orbitra::test
