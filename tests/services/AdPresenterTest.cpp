/*
 * Checks how the local ad services behave once a presenter is attached that shows cards and waits
 * for them to be closed. A show() hands the card a request and a callback; the test calls that
 * callback itself, and the result reaches the game's handler in a later frame. The presenter must
 * be set before the show or request that should use it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "ServiceHarness.h"

namespace orbitra::test {
namespace {

// A card the test closes by hand, as a viewer would.
struct HeldCard : AdPresenter {
    std::vector<AdCardRequest> shown;
    // Holds the callback of the latest card; a new card replaces it.
    std::function<void(bool)> close;

    void present(const AdCardRequest& request, std::function<void(bool skipped)> done) override {
        shown.push_back(request);
        // Kept instead of called, so the card stays up until the test decides how it ended.
        close = std::move(done);
    }
};

// The cases pair each placement with what its card should allow: "video" can be skipped and
// "rewardedVideo" cannot.
TEST(AdPresenterTest, AVideoResultIsWhatTheViewerDidNotWhatTheScriptSet) {
    struct Case {
        const char* placement;
        bool skippable;
        bool skipped;
        VideoResult result;
    };
    for (const Case& c :
         {Case{"video", true, true, VideoResult::Skipped}, Case{"video", true, false, VideoResult::Finished},
          Case{"rewardedVideo", false, false, VideoResult::Finished}}) {
        ServiceHarness s;
        HeldCard card;
        s.services().setAdPresenter(&card);
        LocalVideoAds& ads = s.services().videoAds();
        ads.setReady(c.placement, true);
        // Failed is not expected in any case, so a result taken from the script would be noticed.
        ads.setResult(VideoResult::Failed);
        // Empty until the handler runs, which tells "no result yet" apart from a real result.
        std::optional<VideoResult> seen;
        ads.show(c.placement, [&](VideoResult r) { seen = r; });
        ASSERT_EQ(card.shown.size(), 1u);
        EXPECT_EQ(card.shown[0].placement, c.placement);
        EXPECT_EQ(card.shown[0].skippable, c.skippable);
        s.engine().runFrames(3);
        EXPECT_FALSE(seen) << "no result while the card is up";
        card.close(c.skipped);
        EXPECT_FALSE(seen) << "the result reaches the game in a frame, never inside the card's callback";
        s.engine().runFrame();
        EXPECT_EQ(seen, c.result) << c.placement;
    }
}

TEST(AdPresenterTest, APlacementThatIsNotReadyFailsWithoutACard) {
    ServiceHarness s;
    HeldCard card;
    s.services().setAdPresenter(&card);
    std::optional<VideoResult> seen;
    // The placement was not made ready, so the request fails without reaching the presenter.
    s.services().videoAds().show("rewardedVideo", [&](VideoResult r) { seen = r; });
    s.engine().runFrame();
    EXPECT_TRUE(card.shown.empty());
    EXPECT_EQ(seen, VideoResult::Failed);
}

TEST(AdPresenterTest, InterstitialsShowASkippableCardOnlyWhenThereIsAnAd) {
    ServiceHarness s;
    HeldCard card;
    s.services().setAdPresenter(&card);
    LocalPreloadInterstitials& preload = s.services().preloadInterstitials();
    preload.show();
    EXPECT_TRUE(card.shown.empty());
    preload.setPreloaded(true);
    preload.show();
    s.services().zoneInterstitials().show(ZoneAd{7, "zone1"});
    // The first show() had no preloaded ad, so the two cards come from the second one and from the
    // zone ad.
    ASSERT_EQ(card.shown.size(), 2u);
    EXPECT_EQ(card.shown[0].service, "preload");
    EXPECT_EQ(card.shown[1].service, "zone");
    EXPECT_TRUE(card.shown[0].skippable && card.shown[1].skippable);
}

TEST(AdPresenterTest, WithACardEveryZoneRequestIsFilled) {
    ServiceHarness s;
    HeldCard card;
    LocalZoneInterstitials& zone = s.services().zoneInterstitials();
    zone.configure("app7", {}, {"zoneA"});
    std::vector<int> delivered;
    zone.setHandlers([&](const std::shared_ptr<const ZoneAd>& ad) { delivered.push_back(ad->id); }, nullptr);
    zone.request("zoneA");
    s.engine().runFrame();
    EXPECT_TRUE(delivered.empty()) << "without a card only a script delivers";
    s.services().setAdPresenter(&card);
    zone.request("zoneA");
    s.engine().runFrame();
    // The id is 1 because the request without a card created no ad.
    EXPECT_EQ(delivered, std::vector<int>{1});
}

}  // namespace
}  // namespace orbitra::test
