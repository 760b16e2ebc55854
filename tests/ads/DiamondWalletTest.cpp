/*
 * Checks the more-diamonds panel against scripted ad services: which source answers a button, what
 * reaches the wallet and the labels, and when a message disappears. A test prepares the services
 * and the wallet, presses a button, runs frames and compares the labels and the recorded trace.
 * Taking the trace empties it, so an early take marks where a test's own lines begin. A video
 * answers a frame after the press, whereas preloaded and zone interstitials, and the refusals,
 * answer within the press itself.
 */
#include <gtest/gtest.h>

#include "AdsSceneTest.h"

namespace orbitra::test {
namespace {

using DiamondWalletTest = AdsSceneTest;

// The panel is opened from the main screen, as a player reaches its buttons.
class MoreDiamondsPanelTest : public AdsSceneTest {
protected:
    // The base set-up has to run first, because the press needs its scene. The take then drops the
    // click and whatever loading recorded.
    void SetUp() override {
        AdsSceneTest::SetUp();
        pressButton("moreDiamondBtn");
        trace.take();
    }
    // The panel's message line is empty from `seconds` after `since` (a frame count), not a frame earlier.
    void expectClearedAfter(double seconds, uint64_t since) {
        const uint64_t due = since + static_cast<uint64_t>(framesOf(seconds));
        // Stops one frame short of the due frame: with `since` 100 and 180 frames to wait, it runs
        // up to frame 279, then one more to 280. Call it while the due frame is still ahead; the
        // subtraction is unsigned, and a missed due frame turns into a negative count after the
        // cast.
        frames(static_cast<int>(due - 1 - engine().frame()));
        EXPECT_NE(label("adsCanvas").text, "") << "cleared early, at frame " << engine().frame();
        frames(1);
        EXPECT_EQ(label("adsCanvas").text, "");
    }
};

TEST_F(DiamondWalletTest, ThePanelOpensAndClosesWithAClickAndRemembersWhetherItIsOpen) {
    pressButton("moreDiamondBtn");
    EXPECT_TRUE(object("moreDiamonds").activeSelf());
    EXPECT_TRUE(manager().moreDiamond);
    pressButton("closePanel");
    EXPECT_FALSE(object("moreDiamonds").activeSelf());
    EXPECT_FALSE(manager().moreDiamond);
    // One click for opening and one for closing; comparing the whole trace also rules out any
    // other event.
    EXPECT_EQ(trace.take(), (Lines{"sound click", "sound click"}));
}

// One video outcome: the placement made ready behind `button`, the result it reports, and the
// diamonds and message expected from it. `granted` is the amount added, so 0 means the wallet
// keeps its value.
struct VideoCase {
    const char* button;
    const char* placement;
    VideoResult result;
    int32_t granted;
    const char* message;
    Rgba color;
};

// WithParamInterface adds the parameter alone; the fixture already derives from ::testing::Test,
// and TestWithParam would bring in a second one.
class RewardVideoTest : public MoreDiamondsPanelTest, public ::testing::WithParamInterface<VideoCase> {};

// The rewarded video pays only when finished; the skippable one also when skipped, and its
// failure is the one message shown in green.
INSTANTIATE_TEST_SUITE_P(
    Results, RewardVideoTest,
    ::testing::Values(
        VideoCase{"sixDiamonds", "rewardedVideo", VideoResult::Finished, 6, "YOU GOT 6 DIAMONDS", Rgba::green()},
        VideoCase{"sixDiamonds", "rewardedVideo", VideoResult::Skipped, 0, "YOU SKIPPED AD", Rgba::red()},
        VideoCase{"sixDiamonds", "rewardedVideo", VideoResult::Failed, 0, "ERROR IN LOADING ADS", Rgba::red()},
        VideoCase{"twoDiamonds", "video", VideoResult::Finished, 2, "YOU GOT 2 DIAMONDS", Rgba::green()},
        VideoCase{"twoDiamonds", "video", VideoResult::Skipped, 2, "YOU GOT 2 DIAMONDS", Rgba::green()},
        VideoCase{"twoDiamonds", "video", VideoResult::Failed, 0, "ERROR IN LOADING ADS", Rgba::green()}),
    [](const auto& test) { return std::string(test.param.button) + std::string(videoResultName(test.param.result)); });

TEST_P(RewardVideoTest, TheResultDecidesTheGrantAndItsMessageGoesThreeSecondsLater) {
    const VideoCase& c = GetParam();
    setWallet(10);
    // Seeded so that the last check has something to lose; an already empty label would pass
    // without being cleared.
    label("adsContinue").text = "an older continue message";
    services().videoAds().setReady(c.placement, true);
    services().videoAds().setResult(c.result);
    pressButton(c.button);
    EXPECT_EQ(label("adsCanvas").text, "") << "the result comes on a later frame";
    frames(1);
    // The three seconds run from the result's frame, not from the press one frame before it.
    const uint64_t resultFrame = engine().frame();
    EXPECT_EQ(wallet(), 10 + c.granted);
    // The counter is rewritten only by a grant. After 6 diamonds it reads "16", but after a
    // skipped rewarded video it still shows "0" although the wallet holds 10.
    EXPECT_EQ(label("dia").text, c.granted != 0 ? std::to_string(10 + c.granted) : "0");
    EXPECT_EQ(label("adsCanvas").text, c.message);
    EXPECT_EQ(label("adsCanvas").color, c.color);
    EXPECT_EQ(callsTo(trace.take(), "zone"), Lines{}) << "a ready video leaves the zone service alone";
    expectClearedAfter(3.0, resultFrame);
    EXPECT_EQ(label("adsContinue").text, "") << "the clear empties both message lines";
}

TEST_F(MoreDiamondsPanelTest, WithAPreloadedInterstitialBothButtonsGrantAtOnceAndTheMessageStays) {
    setWallet(10);
    services().preloadInterstitials().setPreloaded(true);
    // Every source is ready here, so the missing video and zone calls at the end prove that the
    // preloaded one comes first.
    services().videoAds().setReady("rewardedVideo", true);
    services().videoAds().setReady("video", true);
    services().zoneInterstitials().deliver();
    // The frame lets the delivery through, and the take drops its trace line, which would
    // otherwise count as a zone call.
    frames(1);
    trace.take();
    pressButton("sixDiamonds");
    EXPECT_EQ(wallet(), 16);
    EXPECT_EQ(label("dia").text, "16");
    EXPECT_EQ(label("adsCanvas").text, "YOU GOT 6 DIAMONDS");
    EXPECT_EQ(label("adsCanvas").color, Rgba::green());
    pressButton("twoDiamonds");
    EXPECT_EQ(wallet(), 18);
    // Ten seconds is far beyond the three after which a video's message goes, so a scheduled clear
    // would have shown itself.
    frames(framesOf(10.0));
    EXPECT_EQ(label("adsCanvas").text, "YOU GOT 2 DIAMONDS") << "an interstitial's grant schedules no clear";
    const Lines lines = trace.take();
    EXPECT_EQ(callsTo(lines, "preload"), (Lines{"show preloaded", "show preloaded"}));
    EXPECT_EQ(callsTo(lines, "video"), Lines{});
    EXPECT_EQ(callsTo(lines, "zone"), Lines{});
}

TEST_F(MoreDiamondsPanelTest, OfflineBothButtonsSayNoInternetInRedForThreeSecondsAndAskNoSource) {
    setWallet(10);
    services().preloadInterstitials().setPreloaded(true);
    services().videoAds().setReady("rewardedVideo", true);
    goOffline();
    // Going offline may leave its own trace line; dropping it lets the final check demand a
    // completely empty trace.
    trace.take();
    for (const char* button : {"sixDiamonds", "twoDiamonds"}) {
        SCOPED_TRACE(button);
        pressButton(button);
        EXPECT_EQ(label("adsCanvas").text, "NO INTERNET");
        EXPECT_EQ(label("adsCanvas").color, Rgba::red());
        // The message appeared within the press, so the current frame is the start of the wait.
        // The wait also leaves the label empty for the next button.
        expectClearedAfter(3.0, engine().frame());
    }
    EXPECT_EQ(wallet(), 10);
    EXPECT_EQ(trace.take(), Lines{});
}

TEST_F(MoreDiamondsPanelTest, WithNoSourceAtAllTheZoneFallbackAsksToTryAgainLater) {
    setWallet(10);
    for (const char* button : {"sixDiamonds", "twoDiamonds"}) {
        SCOPED_TRACE(button);
        pressButton(button);
        EXPECT_EQ(label("adsCanvas").text, "PLEASE TRY AGAIN LATER");
        EXPECT_EQ(label("adsCanvas").color, Rgba::red());
        // Running the clear out before the next button matters: a pending one could empty the
        // second message early.
        expectClearedAfter(3.0, engine().frame());
    }
    EXPECT_EQ(wallet(), 10);
    EXPECT_EQ(callsTo(trace.take(), "zone"), Lines{}) << "nothing delivered, nothing shown";
}

TEST_F(MoreDiamondsPanelTest, TheZoneAdIsKeptAfterItsShowSoShowingItTwiceGrantsTwice) {
    setWallet(10);
    const auto ad = services().zoneInterstitials().deliver();
    frames(1);
    trace.take();
    pressButton("sixDiamonds");
    pressButton("sixDiamonds");
    // One delivery pays for both presses: 10 + 6 + 6 = 22.
    EXPECT_EQ(wallet(), 22);
    EXPECT_EQ(label("dia").text, "22");
    EXPECT_EQ(label("adsCanvas").text, "YOU GOT 6 DIAMONDS");
    EXPECT_EQ(label("adsCanvas").color, Rgba::green());
    const std::string shown = "show " + std::to_string(ad->id) + " " + zoneId();
    EXPECT_EQ(callsTo(trace.take(), "zone"), (Lines{shown, shown}));
    EXPECT_EQ(services().zoneInterstitials().shown(), (std::vector<int>{ad->id, ad->id}));
}

TEST_F(MoreDiamondsPanelTest, AClearScheduledForAnEarlierMessageEmptiesALaterOneEarly) {
    services().videoAds().setReady("rewardedVideo", true);
    services().videoAds().setReady("video", true);
    // One result serves both placements: skipping pays nothing for the rewarded video and 2
    // diamonds for the other.
    services().videoAds().setResult(VideoResult::Skipped);
    pressButton("sixDiamonds");
    frames(1);
    const uint64_t firstMessage = engine().frame();
    EXPECT_EQ(label("adsCanvas").text, "YOU SKIPPED AD");
    frames(framesOf(2.0));
    pressButton("twoDiamonds");
    frames(1);
    EXPECT_EQ(label("adsCanvas").text, "YOU GOT 2 DIAMONDS");
    // Counted from the first message. The second came two seconds and one frame later, so it stays
    // for one second less a frame instead of three.
    expectClearedAfter(3.0, firstMessage);
}

TEST_F(MoreDiamondsPanelTest, AVideoResultArrivingAfterASceneReloadChangesNothing) {
    setWallet(10);
    services().videoAds().setReady("rewardedVideo", true);
    trace.take();
    pressButton("sixDiamonds");
    // The reload falls between the show and its result. The service still reports the result, as
    // the trace shows, but the new scene's wallet and label stay untouched.
    engine().loadScene("SampleScene");
    frames(1);
    EXPECT_EQ(callsTo(trace.take(), "video"), (Lines{"show rewardedVideo", "result rewardedVideo finished"}));
    EXPECT_EQ(wallet(), 10);
    EXPECT_EQ(label("adsCanvas").text, "");
}

}  // namespace
}  // namespace orbitra::test
