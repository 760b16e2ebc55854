// The first tap of a scene starts the run; every tap reverses the swing.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "data/PrefabDesc.h"
#include "orbitra/Animation.h"
#include "orbitra/Render.h"
#include "player/cameraFollow.h"
#include "player/playerScript.h"
#include "player/powerUpManager.h"
#include "player/rotatePivot.h"
#include "track/frameManager.h"

namespace orbitra::test {
namespace {

using game::gameManager;

// Each test boots the scene, taps, and reads the outcome from the game's objects, its static flags
// and the recorded events.
class FirstTapTest : public GameSceneTest {
protected:
    // "name@z" for every root copy of a segment prefab, in creation order.
    std::vector<std::string> segments() {
        std::vector<std::string> found;
        for (GameObject* o : world().objects()) {
            // Objects without a prefab and the children inside a copy are skipped, so each laid
            // segment counts once.
            if (o->alive() && o->prefab() != nullptr && o->parent() == nullptr) {
                // The cast drops the fraction, so a segment at 40.5 would also read as "@40".
                found.push_back(o->prefab()->name + "@" +
                                std::to_string(static_cast<int>(o->transform().position().z)));
            }
        }
        return found;
    }
    // The swing's direction: the first tap makes it true and each tap that arrives flips it.
    bool touched() { return the<game::rotatePivot>().touched; }
    std::string bodyClip() { return object("body0").getComponent<AnimationPlayer>()->lastClip(); }
};

TEST_F(FirstTapTest, TheFirstTapTurnsTheMainScreenIntoThePlayView) {
    boot();
    ASSERT_FALSE(touched());
    tap();
    gameManager& g = gm();
    // Comparing the whole list also proves that the tap made no other sound.
    EXPECT_EQ(events.starting("sound "), (std::vector<std::string>{"sound tap 0.5"}));
    EXPECT_TRUE(touched());
    EXPECT_EQ(bodyClip(), "PlayerLtoR");
    EXPECT_TRUE(g.onlyOnce);
    EXPECT_TRUE(game::cameraFollow::followPlayer);
    EXPECT_FALSE(active("playerSelectCanvas"));
    EXPECT_TRUE(active("directionlight"));
    EXPECT_FALSE(active("moreDiamondBtn"));
    EXPECT_FALSE(object("mainCamera").getComponent<BlurEffect>()->enabled);
    EXPECT_TRUE(active("levelSlider"));
    EXPECT_FALSE(active("share"));
    EXPECT_EQ(text("dia"), "0");
    EXPECT_FALSE(active("screenTouch"));
    EXPECT_TRUE(the<game::powerUpManager>().flag);
    // Level 1: its three segments and the finish.
    EXPECT_EQ(segments(), (std::vector<std::string>{"seg0@40", "seg1@80", "seg2@120", "finish@160"}));
    EXPECT_FALSE(game::frameManager::randomFrameBool);
    // Not yet: the marker, the run itself.
    EXPECT_TRUE(active("playerCircle"));
    EXPECT_FALSE(gameManager::gameStart);
}

TEST_F(FirstTapTest, TheTimelineRunsAtHalfASecondAndAtOneAndAHalfSeconds) {
    boot();
    tap();
    // 0.5 s is 30 frames after the tap's frame.
    frames(29);
    EXPECT_TRUE(active("playerCircle"));
    EXPECT_NE(bodyClip(), "playerDrop");
    // The 30th frame after the tap: 30 frames at 60 a second are 0.5 s. Checking at 29 and again
    // at 30 pins the step to one exact frame.
    frames(1);
    EXPECT_FALSE(active("playerCircle"));
    EXPECT_EQ(bodyClip(), "playerDrop");
    EXPECT_FALSE(gameManager::gameStart);
    // 1.5 s is 90 frames after it.
    frames(59);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_FALSE(active("screenTouch"));
    const float zBefore = object("holder").transform().position().z;
    // The 90th frame: 30 + 59 + 1, which is 1.5 s.
    frames(1);
    EXPECT_TRUE(gameManager::gameStart);
    EXPECT_TRUE(active("screenTouch"));
    EXPECT_TRUE(active("trailOne"));
    // From here the holder moves.
    frames(10);
    EXPECT_GT(object("holder").transform().position().z, zBefore);
}

TEST_F(FirstTapTest, TapsWhileTheTouchAreaIsOffDoNotArrive) {
    boot();
    tap();
    // Ten frames in, the touch area is still off; it comes back at frame 90.
    frames(10);
    tap();
    // A tap that arrived would make this 2 and flip the direction to false.
    EXPECT_EQ(events.count("sound tap 0.5"), 1);
    EXPECT_TRUE(touched());
}

TEST_F(FirstTapTest, LaterTapsOnlyPlayTheTapAndReverseTheSwing) {
    boot();
    startRun();
    // Undo a few of the first tap's changes by hand: a later tap must not make them again.
    object("directionlight").setActive(false);
    object("playerSelectCanvas").setActive(true);
    object("playerCircle").setActive(true);
    const std::vector<std::string> laid = segments();
    // Drops the first tap's sound, so the list below holds only what the later tap played.
    events.log.clear();

    tap();
    EXPECT_EQ(events.starting("sound "), (std::vector<std::string>{"sound tap 0.5"}));
    EXPECT_FALSE(touched());
    EXPECT_EQ(bodyClip(), "playerRtoL");
    EXPECT_TRUE(active("screenTouch"));
    tap();
    EXPECT_TRUE(touched());
    EXPECT_EQ(bodyClip(), "PlayerLtoR");
    // Longer than both delays of the timeline, 0.5 s and 1.5 s. Had a later tap started it again,
    // the marker would be hidden by now.
    seconds(2);
    EXPECT_FALSE(active("directionlight"));
    EXPECT_TRUE(active("playerSelectCanvas"));
    EXPECT_TRUE(active("playerCircle"));
    EXPECT_EQ(segments(), laid);
    EXPECT_TRUE(gameManager::gameStart);
}

TEST_F(FirstTapTest, TwoTapsInOneFrameLeaveTheDirectionAsItWas) {
    boot();
    startRun();
    // Both touches are queued before the frame runs, so that one frame handles them together.
    engine().input().queueTouch();
    engine().input().queueTouch();
    frames(1);
    EXPECT_TRUE(touched());  // the first tap set it; the two in one frame cancel out
    // One sound from the tap that started the run and two from this frame. The count shows that
    // both taps arrived, since an unchanged direction alone could also mean that both were lost.
    EXPECT_EQ(events.count("sound tap 0.5"), 3);
}

TEST_F(FirstTapTest, TheDiamondCounterStartsAtZeroWhateverTheWalletHolds) {
    // Neither the authored 7 nor 0, so a counter that copied the wallet would show up.
    settings.set("totalDiamonds", 25);
    boot();
    ASSERT_EQ(text("dia"), "7");  // as authored
    tap();
    EXPECT_EQ(text("dia"), "0");
}

TEST_F(FirstTapTest, EndlessModeLaysRandomSegmentsAndStartsTheScore) {
    settings.set("endless", 1);
    boot();
    tap();
    EXPECT_TRUE(game::frameManager::randomFrameBool);
    EXPECT_TRUE(game::frameManager::canCount);
    EXPECT_EQ(game::frameManager::scorePointer, 1);
    // The test scene's only random template is index 2.
    EXPECT_EQ(segments(), (std::vector<std::string>{"seg2@40", "seg2@80", "seg2@120"}));
}

TEST_F(FirstTapTest, LevelModeWithAllLevelsClearedLaysEndlessSegments) {
    settings.set("gameLevel", 60);
    boot();
    tap();
    // The game is still in level mode; only the layout is random.
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_TRUE(game::frameManager::randomFrameBool);
    EXPECT_EQ(segments(), (std::vector<std::string>{"seg2@40", "seg2@80", "seg2@120"}));
}

// The game never stores a level below 0; one found there (a hand-edited or damaged store) plays
// level 1 as a fresh game rather than stopping at the first tap.
TEST_F(FirstTapTest, AStoredLevelBelowZeroPlaysLevelOneAsAFreshGame) {
    for (const int32_t level : {-1, -2, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(level);
        settings.set("gameLevel", level);
        boot();
        EXPECT_EQ(worldText("lvl"), "LEVEL [1/60]");
        EXPECT_EQ(worldText("hint"), hintOf(0));
        EXPECT_EQ(stored("gameLevel"), 0);
        tap();
        EXPECT_EQ(segments(), (std::vector<std::string>{"seg0@40", "seg1@80", "seg2@120", "finish@160"}));
    }
}

// Any stored value from 60 up, the largest included, is every level cleared, with no arithmetic
// on it that could overflow.
TEST_F(FirstTapTest, TheLargestStoredLevelLaysEndlessSegments) {
    settings.set("gameLevel", std::numeric_limits<int32_t>::max());
    boot();
    tap();
    EXPECT_TRUE(game::frameManager::randomFrameBool);
    EXPECT_EQ(segments(), (std::vector<std::string>{"seg2@40", "seg2@80", "seg2@120"}));
    EXPECT_EQ(stored("gameLevel"), std::numeric_limits<int32_t>::max());
}

// The endless run's counters are the game's 32-bit integers: past the largest they wrap, as the
// game's integers do, instead of overflowing.
TEST_F(FirstTapTest, EndlessCountersWrapPastTheLargestInteger) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    settings.set("gameLevel", 60);
    boot();
    tap();
    game::frameManager& track = the<game::frameManager>();
    track.framePointer = kLargest - 20;
    call("frameManager", "randomFrame");
    EXPECT_EQ(track.framePointer, std::numeric_limits<int32_t>::min() + 19);
    game::frameManager::scorePointer = kLargest;
    game::frameManager::canCount = true;
    call("frameManager", "scoreFn");
    EXPECT_EQ(game::frameManager::scorePointer, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(text("endlessScore"), "-2147483648");
}

TEST_F(FirstTapTest, AModeButtonBeforeTheTapDecidesTheLayout) {
    boot();
    // Pressed after the scene has loaded, so the layout must be chosen at the tap and not at boot.
    press("EndlessModeFn");
    tap();
    EXPECT_TRUE(game::frameManager::randomFrameBool);
}

TEST_F(FirstTapTest, EveryLoadHasItsOwnFirstTap) {
    boot();
    // Leaves gameStart and followPlayer true. They are static and outlive the scene, so the checks
    // after the reload prove that they are reset.
    startRun();
    call("loadMainScene");
    frames(1);
    // Fetched again through gm(), as a reference taken before the reload would belong to the old
    // scene.
    EXPECT_FALSE(gm().onlyOnce);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_FALSE(game::cameraFollow::followPlayer);
    EXPECT_TRUE(active("playerSelectCanvas"));
    tap();
    EXPECT_TRUE(gm().onlyOnce);
    EXPECT_FALSE(active("playerSelectCanvas"));
    // The full 90 frames, to show that the timeline runs again from the new scene's tap.
    seconds(1.5);
    EXPECT_TRUE(gameManager::gameStart);
}

}  // namespace
}  // namespace orbitra::test
