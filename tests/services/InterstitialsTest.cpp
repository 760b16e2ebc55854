/*
 * Covers the two interstitial services: one with a single preloaded flag, and one that delivers
 * numbered ads by zone. For the zone service, deliver() and expire() only queue an event, and the
 * handlers registered at the time of the next frame hear of it. The trace records each request,
 * which is how the tests check order and warnings.
 */
#include <gtest/gtest.h>

#include "ServiceHarness.h"

namespace orbitra::test {
namespace {

using namespace std::string_literals;

TEST(PreloadInterstitials, TheKeyIsReportedOnlyRedacted) {
    ServiceHarness s;
    const std::string key = "4f7b2c9e1a5d8b3c6e0f2a7d";
    s.services().preloadInterstitials().setKey(key);
    // The report gives stars and the length, 24 characters here, and no part of the key.
    EXPECT_EQ(s.trace.take(), Lines{"ad preload set_key ***(24)"});
}

TEST(PreloadInterstitials, IsPreloadedAnswersWhatWasSetAndAShowDoesNotUseItUp) {
    ServiceHarness s;
    LocalPreloadInterstitials& ads = s.services().preloadInterstitials();
    ads.setKey("k");
    ads.initialise();
    // Asking for a preload does not make an ad ready; only setPreloaded() does that, so the first
    // show() counts nothing.
    ads.preload();
    EXPECT_FALSE(ads.isPreloaded());
    ads.show();
    EXPECT_EQ(ads.adsShown(), 0);
    ads.setPreloaded(true);
    ads.show();
    ads.show();
    EXPECT_TRUE(ads.isPreloaded());
    EXPECT_EQ(ads.adsShown(), 2);
    EXPECT_EQ(s.trace.take(), (Lines{"ad preload set_key ***(1)", "ad preload initialise ", "ad preload preload ",
                                     "ad preload show not_preloaded", "ad preload set_preloaded true",
                                     "ad preload show preloaded", "ad preload show preloaded"}));
}

TEST(PreloadInterstitials, CallsOutOfOrderAreWarnedAbout) {
    ServiceHarness s;
    LocalPreloadInterstitials& ads = s.services().preloadInterstitials();
    ads.preload();
    ads.initialise();
    EXPECT_TRUE(ads.initialised());
    // Both calls only produce a warning: the service still counts as initialised, even without a
    // key.
    EXPECT_EQ(s.trace.take(),
              (Lines{"ad preload preload ", "warning preload interstitials: preload before initialise()",
                     "ad preload initialise ", "warning preload interstitials initialised without a key"}));
}

class ZoneInterstitialsTest : public ::testing::Test {
protected:
    void SetUp() override { zone.configure("app7", {.userId = "player1"}, {"zoneA", "zoneB"}); }
    // A handler that notes each ad it hears of, with its own name.
    ZoneAdHandler noting(const std::string& who) {
        // The name is copied into the handler because the handler outlives the argument.
        return [this, who](const std::shared_ptr<const ZoneAd>& ad) {
            heard.push_back(who + " " + std::to_string(ad->id) + " " + ad->zoneId);
        };
    }

    ServiceHarness s;
    LocalZoneInterstitials& zone = s.services().zoneInterstitials();
    std::vector<std::string> heard;
};

TEST_F(ZoneInterstitialsTest, DeliveredAndExpiredAdsReachTheHandlersOnTheNextFrame) {
    zone.setHandlers(noting("delivered"), noting("expired"));
    // No zone has been requested yet, so the ad goes to zoneA, the first one configured.
    const std::shared_ptr<const ZoneAd> first = zone.deliver();
    zone.request("zoneB");
    zone.deliver();
    // Applies to the newest ad, number 2; the first stays valid.
    zone.expire();
    EXPECT_TRUE(heard.empty());
    s.engine().runFrame();
    // Events keep the order in which they were queued, so ad 2 is delivered before it expires.
    EXPECT_EQ(heard, (std::vector<std::string>{"delivered 1 zoneA", "delivered 2 zoneB", "expired 2 zoneB"}));
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(s.trace.take(), (Lines{"ad zone configure app=app7 user=player1 orientation=all zones=zoneA,zoneB",
                                     "ad zone deliver 1 zoneA", "ad zone request zoneB", "ad zone deliver 2 zoneB",
                                     "ad zone expire 2 zoneB"}));
}

TEST_F(ZoneInterstitialsTest, OnlyTheNewestRegistrationHearsAndReleasingAnOlderOneLeavesIt) {
    const auto old = zone.setHandlers(noting("old"), noting("old"));
    zone.deliver();
    // The adaptor is recreated (a scene load) before the delivery reaches the game.
    const auto current = zone.setHandlers(noting("new"), noting("new"));
    // The old owner lets go after the new one has registered. Releasing by registration keeps that
    // late call from removing the new handlers.
    zone.releaseHandlers(old);
    s.engine().runFrame();
    EXPECT_EQ(heard, std::vector<std::string>{"new 1 zoneA"});

    zone.releaseHandlers(current);
    zone.deliver();
    s.engine().runFrame();
    // Still the one entry from before, since nobody was registered for ad 2.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(s.trace.take().back(), "warning zone interstitial 2 zoneA delivered with no handler");
}

TEST_F(ZoneInterstitialsTest, TheSameAdCanBeShownAgain) {
    std::shared_ptr<const ZoneAd> kept;
    // Keeps a share of the ad, so it is still there to show long after the handler has returned.
    zone.setHandlers([&](const std::shared_ptr<const ZoneAd>& ad) { kept = ad; }, nullptr);
    zone.deliver();
    s.engine().runFrame();
    ASSERT_NE(kept, nullptr);
    zone.show(*kept);
    s.engine().runFrames(30);
    zone.show(*kept);
    EXPECT_EQ(zone.shown(), (std::vector<int>{1, 1}));
    const Lines lines = s.trace.take();
    // Only the last two lines matter here; the earlier ones report the setup and the delivery.
    EXPECT_EQ((Lines{lines.end() - 2, lines.end()}), (Lines{"ad zone show 1 zoneA", "ad zone show 1 zoneA"}));
}

TEST(ZoneInterstitials, NothingToDeliverOrExpireIsAScriptError) {
    ServiceHarness s;
    // No zones are configured in this harness, and for expire() no ad has been delivered, so both
    // throw instead of doing nothing.
    EXPECT_THROW(s.services().zoneInterstitials().deliver(), EngineError);
    EXPECT_THROW(s.services().zoneInterstitials().expire(), EngineError);
}

}  // namespace
}  // namespace orbitra::test
