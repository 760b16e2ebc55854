/*
 * Checks what pressing the continue screen's video button does when the video is watched, skipped,
 * failed, not ready or out of reach offline. The fixture brings the game to the continue screen
 * with 5 diamonds and an empty trace. Each test then sets the network and video state, presses the
 * button and reads the screen, label and trace.
 */
#include <gtest/gtest.h>

#include "AdsSceneTest.h"

namespace orbitra::test {
namespace {

// The player has just been hit: the continue screen is up, counting down.
class ContinueVideoTest : public AdsSceneTest {
protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        setWallet(5);
        // Not this hit's turn for an interstitial, so only the continue video is in play.
        game::gameManager::showPhotoAd = 2;
        call("gameManager", "adsOrGameOver");
        trace.take();
    }
    float holderZ() { return object("holder").transform().position().z; }
    void expectStillOffered() {
        EXPECT_TRUE(object("continueScreen").activeSelf());
        EXPECT_FALSE(game::gameManager::gameStart);
        EXPECT_TRUE(object("otherCamera").activeSelf());
    }
    // The continue screen's message is gone from `seconds` after now, not a frame earlier.
    void expectMessageFor(double seconds) {
        // Stops one frame short of the deadline, then runs one more, so clearing too early and
        // clearing too late both fail.
        frames(framesOf(seconds) - 1);
        EXPECT_NE(label("adsContinue").text, "") << "cleared early, at frame " << engine().frame();
        frames(1);
        EXPECT_EQ(label("adsContinue").text, "");
    }
};

// Finished and skipped share one set of expectations, so a skipped video must earn the same
// continue as a watched one.
class ContinueResultTest : public ContinueVideoTest, public ::testing::WithParamInterface<VideoResult> {};

INSTANTIATE_TEST_SUITE_P(Results, ContinueResultTest, ::testing::Values(VideoResult::Finished, VideoResult::Skipped),
                         [](const auto& test) { return std::string(videoResultName(test.param)); });

TEST_P(ContinueResultTest, AWatchedOrSkippedVideoResumesTheRunForFree) {
    ASSERT_TRUE(object("continueScreen").activeSelf());
    // Read before the press, because the resumed run moves the holder.
    const float hitZ = holderZ();
    services().videoAds().setReady("video", true);
    services().videoAds().setResult(GetParam());
    trace.take();
    pressButton("continueVideo");
    // The result takes effect in the next frame, so right after the press the offer must still
    // stand.
    expectStillOffered();
    frames(1);
    EXPECT_FALSE(object("continueScreen").activeSelf());
    EXPECT_TRUE(object("screenTouch").activeSelf());
    EXPECT_FALSE(object("otherCamera").activeSelf());
    EXPECT_TRUE(game::gameManager::gameStart);
    // The tolerance leaves room for the little the holder runs in the resuming frame: from 100 it
    // must be within 0.1 of 70.
    EXPECT_NEAR(holderZ(), hitZ - 30.0f, 0.1f) << "stepped back 30 units, then moving again";
    EXPECT_EQ(wallet(), 5);
    EXPECT_EQ(game::gameManager::diamondNeeded, 1) << "a video continue does not raise the price";
    // The whole trace is compared, so an extra report or sound fails the test, as does a click
    // that comes before the result.
    EXPECT_EQ(trace.take(),
              (Lines{"ad video show video", "ad video result video " + std::string(videoResultName(GetParam())),
                     "sound click"}));
}

TEST_F(ContinueVideoTest, AFailedVideoSaysSoInRedForThreeSecondsAndTheOfferStays) {
    services().videoAds().setReady("video", true);
    services().videoAds().setResult(VideoResult::Failed);
    pressButton("continueVideo");
    // The failure also arrives a frame after the press, and the three seconds are counted from
    // there.
    frames(1);
    expectStillOffered();
    EXPECT_EQ(label("adsContinue").text, "ERROR IN LOADING ADS");
    EXPECT_EQ(label("adsContinue").color, Rgba::red());
    expectMessageFor(3.0);
}

TEST_F(ContinueVideoTest, AVideoThatIsNotReadyAsksToTryAgainLaterAndIsNotShown) {
    // No video was made ready, so the refusal comes at once, with no frame to wait for.
    pressButton("continueVideo");
    expectStillOffered();
    EXPECT_EQ(label("adsContinue").text, "PLEASE TRY AGAIN LATER");
    EXPECT_EQ(label("adsContinue").color, Rgba::red());
    expectMessageFor(3.0);
    // Only the video lines are compared, so other reports and sounds do not matter here.
    EXPECT_EQ(callsTo(trace.take(), "video"), Lines{});
}

TEST_F(ContinueVideoTest, OfflineItSaysNoInternetForTwoSecondsInTheLabelsOwnColour) {
    // The video is ready, so only the lost connection can account for the refusal.
    services().videoAds().setReady("video", true);
    goOffline();
    trace.take();
    pressButton("continueVideo");
    expectStillOffered();
    EXPECT_EQ(label("adsContinue").text, "No Internet");
    EXPECT_EQ(label("adsContinue").color, Rgba(1, 1, 0, 1));
    expectMessageFor(2.0);
    // Offline, the press must leave no trace at all, not even a click sound.
    EXPECT_EQ(trace.take(), Lines{});
}

TEST_F(ContinueVideoTest, OfflineTheMessageKeepsTheColourAnEarlierMessageGaveTheLabel) {
    // Still online with no video ready, so this press turns the label red. The offline press that
    // follows replaces the text but must leave the colour alone.
    pressButton("continueVideo");
    ASSERT_EQ(label("adsContinue").color, Rgba::red());
    goOffline();
    pressButton("continueVideo");
    EXPECT_EQ(label("adsContinue").text, "No Internet");
    EXPECT_EQ(label("adsContinue").color, Rgba::red());
}

}  // namespace
}  // namespace orbitra::test
