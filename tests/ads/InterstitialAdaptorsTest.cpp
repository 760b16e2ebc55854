/*
 * Checks how the scene's ad adaptors start their services, hold a delivered zone ad and fall back
 * from one source to the next. Services are driven by hand (deliver, expire, set ready), and a
 * frame is run so that the adaptors hear of it. Expectations compare trace lines in order, so most
 * tests take the trace once their preparation is done.
 */
#include <gtest/gtest.h>

#include "AdsSceneTest.h"
#include "ads/PreloadAds.h"
#include "ads/ZoneAds.h"

namespace orbitra::test {
namespace {

using InterstitialAdaptorsTest = AdsSceneTest;

TEST_F(InterstitialAdaptorsTest, EveryLoadStartsBothServicesWithTheBuildsIdentifiersAndNeverShowsTheKey) {
    engine().loadScene("SampleScene");
    frames(1);
    const Lines lines = trace.take();
    EXPECT_EQ(callsTo(lines, "preload"), (Lines{"set_key ***(86)", "initialise ", "preload "}));
    EXPECT_EQ(callsTo(lines, "zone"),
              (Lines{"configure app=appb3dea13519a60a077b user=foo orientation=all zones=vzbd142880e8427abeec",
                     "request vzbd142880e8427abeec"}));
    // The identifiers may appear in the trace, but the revealed key may not, in any line and not
    // just the preload ones. Searching with rfind from position 0 matches only a line that starts
    // with "warning".
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(config.secret(game::configKey::kPreloadKey).reveal()), std::string::npos) << line;
        EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
    }
}

TEST_F(InterstitialAdaptorsTest, ALapsingZoneAdIsRequestedAgainForItsZoneAndStaysHeldUntilANewOneComes) {
    const auto first = services().zoneInterstitials().deliver();
    frames(1);
    services().zoneInterstitials().expire();
    frames(1);
    EXPECT_EQ(callsTo(trace.take(), "zone"),
              (Lines{"deliver 1 " + zoneId(), "expire 1 " + zoneId(), "request " + zoneId()}));
    // No replacement has come yet, so this shows the lapsed ad; its id is therefore the first in
    // the list below.
    call("ZoneAds", "PlayAd");
    const auto second = services().zoneInterstitials().deliver();
    frames(1);
    call("ZoneAds", "PlayAd");
    EXPECT_EQ(services().zoneInterstitials().shown(), (std::vector<int>{first->id, second->id}));
}

TEST_F(InterstitialAdaptorsTest, OnlyTheNewestAdaptorHearsOfAdsAndADestroyedOneLetsGoOfTheService) {
    // With a second scene loaded, an earlier adaptor has existed; the delivery must reach the new
    // one.
    engine().loadScene("SampleScene");
    frames(1);
    services().zoneInterstitials().deliver();
    frames(1);
    pressButton("moreDiamondBtn");
    pressButton("sixDiamonds");
    EXPECT_EQ(label("adsCanvas").text, "YOU GOT 6 DIAMONDS") << "the new scene's adaptor holds the ad";
    world().destroy(object("ads"));
    // Lets the destruction take effect before the next delivery, which is then the second one,
    // hence id 2, and finds no handler registered.
    frames(1);
    trace.take();
    services().zoneInterstitials().deliver();
    frames(1);
    EXPECT_EQ(trace.take(), (Lines{"ad zone deliver 2 " + zoneId(),
                                   "warning zone interstitial 2 " + zoneId() + " delivered with no handler"}));
}

TEST_F(InterstitialAdaptorsTest, AnAmountWithoutAVideoFlowAndNothingPreloadedDoesNothing) {
    services().videoAds().setReady("rewardedVideo", true);
    services().videoAds().setReady("video", true);
    services().zoneInterstitials().deliver();
    frames(1);
    trace.take();
    // 4 is neither of the amounts the buttons grant. Video and zone ads are both available, so an
    // empty trace shows that this amount falls back to neither of them.
    world().findObjectOfType<game::PreloadAds>()->PlayAdForDiamond(4);
    // A video result comes on a later frame, so a single moment's check could miss a late grant.
    frames(framesOf(1.0));
    EXPECT_EQ(trace.take(), Lines{});
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(label("adsCanvas").text, "");
}

// The sources available when the run ends and the exact ad lines expected. Going down the table,
// each row removes the source used by the row above, which pins the order preloaded, video, zone,
// nothing.
struct RunEndCase {
    const char* name;
    bool preloaded;
    bool videoReady;
    bool zoneDelivered;
    Lines shown;
};

class RunEndInterstitialTest : public AdsSceneTest, public ::testing::WithParamInterface<RunEndCase> {};

// The hit that shows an interstitial takes the first source that has one, rewards nothing and
// says nothing.
INSTANTIATE_TEST_SUITE_P(
    Sources, RunEndInterstitialTest,
    ::testing::Values(RunEndCase{"preloaded", true, true, true, {"ad preload show preloaded"}},
                      RunEndCase{"video", false, true, true, {"ad video show video", "ad video result video finished"}},
                      RunEndCase{"zone", false, false, true, {"ad zone show 1 vzbd142880e8427abeec"}},
                      RunEndCase{"none", false, false, false, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(RunEndInterstitialTest, FallsBackFromPreloadedToVideoToZone) {
    const RunEndCase& c = GetParam();
    services().preloadInterstitials().setPreloaded(c.preloaded);
    services().videoAds().setReady("video", c.videoReady);
    if (c.zoneDelivered) {
        services().zoneInterstitials().deliver();
    }
    frames(1);
    // Has to follow the delivery: its line also starts with "ad " and would pass the filter below.
    trace.take();
    call("gameManager", "adsOrGameOver");
    // Leaves time for the video's result line, which follows its show.
    frames(framesOf(3.0));
    Lines ads;
    for (const std::string& line : trace.take()) {
        // Ending a run may record other kinds of event; only the ad lines are compared.
        if (line.starts_with("ad ")) {
            ads.push_back(line);
        }
    }
    EXPECT_EQ(ads, c.shown);
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(label("adsCanvas").text, "");
    EXPECT_EQ(label("adsContinue").text, "");
}

}  // namespace
}  // namespace orbitra::test
