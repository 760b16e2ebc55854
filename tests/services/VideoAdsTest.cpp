/*
 * Pins down when, how often and with what outcome the local video ads answer a show. A test sets
 * readiness or the result, calls show, and then runs frames, because the handler is called from a
 * later frame and not from show itself. What came back is read from the event log, a captured
 * variable or the trace.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ServiceHarness.h"

namespace orbitra::test {
namespace {

// Shows a rewarded video in its first frame step and notes when the result comes back.
class RewardButton : public Behaviour {
public:
    static constexpr const char* kTypeName = "RewardButton";
    static void reflect(ClassBuilder<RewardButton>&) {}
    void update() override {
        eventLog().emplace_back("update");
        // Limits the show to the first update; later updates add only their own log entry.
        if (!asked_) {
            asked_ = true;
            engineOf(*this).services().videoAds().show("rewardedVideo", [](VideoResult result) {
                eventLog().push_back("result " + std::string(videoResultName(result)));
            });
        }
    }

private:
    bool asked_ = false;
};

TEST(VideoAds, TheResultArrivesInTheNextFramesInputPhaseAndOnlyThen) {
    // The log does not belong to the harness, so entries left by an earlier test must go first.
    eventLog().clear();
    ServiceHarness s;
    s.h.registerClasses<RewardButton>();
    s.services().videoAds().setReady("rewardedVideo", true);
    s.h.world().createObject("rewardButton").addComponent<RewardButton>();
    s.engine().runFrames(3);
    // Frame one logs an update and asks for the video, frame two delivers the result ahead of its
    // update, and frame three has only an update. No result was set, so finished is the default.
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"update", "result finished", "update", "update"}));
}

TEST(VideoAds, AReadyPlacementDeliversTheResultSetForShowsExactlyOnce) {
    ServiceHarness s;
    LocalVideoAds& ads = s.services().videoAds();
    ads.setReady("video", true);
    for (const VideoResult result : {VideoResult::Skipped, VideoResult::Failed, VideoResult::Finished}) {
        ads.setResult(result);
        std::vector<VideoResult> seen;
        ads.show("video", [&](VideoResult r) { seen.push_back(r); });
        EXPECT_TRUE(seen.empty());
        // One frame would deliver the result; the second would reveal a repeated delivery. Both
        // run while seen, captured by reference, is still alive.
        s.engine().runFrames(2);
        EXPECT_EQ(seen, std::vector<VideoResult>{result}) << videoResultName(result);
        // Showing a video does not use up its readiness.
        EXPECT_TRUE(ads.isReady("video"));
    }
}

TEST(VideoAds, APlacementThatIsNotReadyFails) {
    ServiceHarness s;
    LocalVideoAds& ads = s.services().videoAds();
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    // Starts empty, so a handler that was never called cannot pass for one that received Failed.
    std::optional<VideoResult> seen;
    ads.show("rewardedVideo", [&](VideoResult r) { seen = r; });
    // A show without a handler still has its result reported in the trace.
    ads.show("video");
    s.engine().runFrame();
    EXPECT_EQ(seen, VideoResult::Failed);
    // Both shows precede both results, since results wait for the frame and then arrive in the
    // order of asking.
    EXPECT_EQ(s.trace.take(), (Lines{"ad video show rewardedVideo", "ad video show video",
                                     "ad video result rewardedVideo failed", "ad video result video failed"}));
}

TEST(VideoAds, AnUnknownPlacementIsNeverReadyAndCannotBeSet) {
    ServiceHarness s;
    LocalVideoAds& ads = s.services().videoAds();
    // Setting an unknown placement throws and leaves no line in the trace, whereas showing one
    // only warns and then fails like a placement that is not ready.
    EXPECT_THROW(ads.setReady("banner", true), EngineError);
    EXPECT_FALSE(ads.isReady("banner"));
    std::optional<VideoResult> seen;
    ads.show("banner", [&](VideoResult r) { seen = r; });
    s.engine().runFrame();
    EXPECT_EQ(seen, VideoResult::Failed);
    EXPECT_EQ(s.trace.take(),
              (Lines{"ad video show banner", "warning no video placement 'banner'", "ad video result banner failed"}));
}

TEST(VideoAds, SettingsAreReportedButReadinessQueriesAreNot) {
    ServiceHarness s;
    LocalVideoAds& ads = s.services().videoAds();
    ads.setReady("rewardedVideo", true);
    ads.setResult(VideoResult::Skipped);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ads.isReady("rewardedVideo"));
    }
    EXPECT_EQ(s.trace.take(), (Lines{"ad video set_ready rewardedVideo true", "ad video set_result skipped"}));
}

}  // namespace
}  // namespace orbitra::test
