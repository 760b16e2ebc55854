// What the player feels: a buzz at a hit, a pattern at a cleared level and at a purchase, none of
// them while the sound switch is off.

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneTest.h"
#include "orbitra/Services.h"

namespace orbitra::test {
namespace {

class HapticsTest : public GameSceneTest {
protected:
    const std::vector<Haptic>& played() { return services().haptics().played(); }
    // A run with a hit, a paid continue and a cleared level, with the sound switch as given.
    const std::vector<Haptic>& feltInARun(bool soundOff) {
        settings.set("sound", soundOff ? 1 : 0);
        settings.set("totalDiamonds", 10);
        settings.set("endless", 1);
        boot();
        startRun();
        seconds(1);
        hit();
        press("continueForDiamond");
        call("levelClearedFn");
        frames(1);
        return played();
    }
};

TEST_F(HapticsTest, AHitAPaidContinueAndAClearedLevelEachBuzz) {
    EXPECT_EQ(feltInARun(false), (std::vector<Haptic>{Haptic::Hit, Haptic::Purchase, Haptic::LevelCleared}));
}

TEST_F(HapticsTest, NothingBuzzesWhileTheSoundIsOff) { EXPECT_EQ(feltInARun(true), std::vector<Haptic>{}); }

TEST_F(HapticsTest, TheSoundSwitchSilencesTheBuzzFromTheMomentItIsPressed) {
    settings.set("endless", 1);
    boot();
    press("soundOnClicked");
    startRun();
    seconds(1);
    hit();
    EXPECT_TRUE(played().empty());
}

}  // namespace
}  // namespace orbitra::test
