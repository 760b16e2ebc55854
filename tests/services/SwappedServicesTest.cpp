// The engine runs the game on whatever services it is given: here a set of the test's own, not
// the local ones, and the game's wallet follows what they answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/gameManager.h"
#include "orbitra/Services.h"
#include "orbitra/Ui.h"
#include "store/SettingsStore.h"
#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

// This and the structs below stand in for the services the engine needs. Most do nothing or say
// no, so whatever the game does in these tests comes from the network and the videos.
struct FixedApplication : Application {
    bool onAndroidDevice() const override { return false; }
    void requestQuit() override {}
};

struct SwitchedNetwork : Network {
    // A test changes this between frames to take the game offline or back. It starts as a working
    // connection, so videos can be asked for at once.
    Reachability state = Reachability::Mobile;
    Reachability reachability() const override { return state; }
};

struct NoWebPages : WebPages {
    bool open(std::string_view /*url*/) override { return false; }
};

struct NoScreenshots : Screenshots {
    bool take(std::string_view /*fileName*/) override { return false; }
    std::string filePath(std::string_view fileName) const override { return std::string(fileName); }
};

struct NoAndroid : AndroidBridge {
    // Being noreturn, it lets the functions below end without a return value of their own. A call
    // that reaches Android shows up as an AndroidError.
    [[noreturn]] static void refuse() { throw AndroidError("no Android here"); }
    AndroidClassRef findClass(std::string_view) override { refuse(); }
    AndroidObjectRef newObject(std::string_view, const AndroidArgs&) override { refuse(); }
    AndroidValue getStatic(const AndroidClassRef&, std::string_view) override { refuse(); }
    AndroidValue call(AndroidObjectRef, std::string_view, const AndroidArgs&) override { refuse(); }
    AndroidValue callStatic(const AndroidClassRef&, std::string_view, const AndroidArgs&) override { refuse(); }
};

// Every placement ready; a show is held until the test ends it.
struct HeldVideoAds : VideoAds {
    // Gathers every placement asked for and is never emptied, so tests compare the whole list and
    // a surplus show would be noticed.
    std::vector<std::string> shown;
    // Holds one handler only: a second show before the first has ended would replace it.
    VideoResultHandler pending;
    bool isReady(std::string_view /*placement*/) const override { return true; }
    void show(std::string_view placement, VideoResultHandler onResult) override {
        shown.emplace_back(placement);
        pending = std::move(onResult);
    }
};

struct NeverPreloaded : PreloadInterstitials {
    void setKey(std::string_view) override {}
    void initialise() override {}
    void preload() override {}
    bool isPreloaded() const override { return false; }
    void show() override {}
};

struct NoZoneAds : ZoneInterstitials {
    void configure(std::string_view, const ZoneOptions&, const std::vector<std::string>&) override {}
    // The handlers are dropped, so the game never hears from a zone ad. The fixed number is enough
    // because releaseHandlers ignores it.
    Registration setHandlers(ZoneAdHandler, ZoneAdHandler) override { return 1; }
    void releaseHandlers(Registration) override {}
    void request(std::string_view) override {}
    void show(const ZoneAd&) override {}
};

struct Nobody : GameServices {
    // localUser returns a reference to this member, so it stays valid as long as the service does.
    GameUser user;
    const GameUser& localUser() const override { return user; }
};

struct NoHaptics : Haptics {
    void play(Haptic) override {}
};

// The engine sees only the interfaces returned below, while a test reaches the same objects
// through the fields. That is how it can change the network or end a video under a running engine.
struct TestServices : Services {
    FixedApplication app;
    SwitchedNetwork net;
    NoWebPages pages;
    NoScreenshots shots;
    NoAndroid bridge;
    HeldVideoAds videos;
    NeverPreloaded preload;
    NoZoneAds zone;
    Nobody games;
    NoHaptics feel;

    Application& application() override { return app; }
    Network& network() override { return net; }
    WebPages& webPages() override { return pages; }
    Screenshots& screenshots() override { return shots; }
    AndroidBridge& android() override { return bridge; }
    VideoAds& videoAds() override { return videos; }
    PreloadInterstitials& preloadInterstitials() override { return preload; }
    ZoneInterstitials& zoneInterstitials() override { return zone; }
    GameServices& gameServices() override { return games; }
    Haptics& haptics() override { return feel; }
};

class SwappedServicesTest : public ::testing::Test {
protected:
    // The members, the engine among them, are built before this body runs. The class-level fields
    // are put back before the scene loads, so it does not start with what an earlier test left,
    // and the one frame lets the scene start before a test sends it input.
    SwappedServicesTest() {
        restoreProcessStartFields();
        engine.setBuildConfig(gameAssets().config);
        engine.loadScene("SampleScene");
        engine.runFrame();
    }
    ~SwappedServicesTest() override { restoreProcessStartFields(); }

    // The more-diamonds panel's six-diamond button, handled in the frame run here.
    void askForTheRewardedVideo() {
        engine.input().queueCall({"gameManager", "showRewardedAd"});
        engine.runFrame();
    }
    // The held video ends as the viewer left it; the game hears of it in the next frame.
    void endTheVideo(VideoResult result) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(services.videos.pending);
        // The handler moves into the queued callback, which then owns it. It runs inside the next
        // frame, with the engine at work, and not in the middle of the test's own call.
        engine.input().queueCallback([handler = std::move(services.videos.pending), result] { handler(result); });
        engine.runFrame();
    }
    int32_t wallet() { return engine.readSetting("totalDiamonds"); }
    // Relies on the loaded scene having a gameManager, as the pointer is not checked.
    std::string message() { return engine.world().findObjectOfType<game::gameManager>()->adsCanvas->text; }

    // Declared before the engine, so they outlive it.
    TestServices services;
    SettingsStore settings{std::filesystem::path{}};
    Engine engine{gameAssets().classes, gameAssets().assets, settings, services};
};

TEST_F(SwappedServicesTest, TheRewardIsWhatTheGivenVideoServiceAnswers) {
    const struct {
        VideoResult result;
        int32_t granted;
        const char* message;
    } cases[] = {{VideoResult::Finished, 6, "YOU GOT 6 DIAMONDS"},
                 {VideoResult::Skipped, 0, "YOU SKIPPED AD"},
                 {VideoResult::Failed, 0, "ERROR IN LOADING ADS"}};
    // Follows the wallet across the cases, which share one engine. From a wallet of 10 it would
    // expect 16 after the finished video and still 16 after the skipped and the failed one.
    int32_t expected = wallet();
    std::vector<std::string> shows;
    for (const auto& c : cases) {
        askForTheRewardedVideo();
        shows.emplace_back("rewardedVideo");
        ASSERT_EQ(services.videos.shown, shows);
        // Checked while the video is still held, so a reward given on show and not on its result
        // would fail here.
        EXPECT_EQ(wallet(), expected) << "nothing is granted before the video ends";
        endTheVideo(c.result);
        expected += c.granted;
        EXPECT_EQ(wallet(), expected) << videoResultName(c.result);
        EXPECT_EQ(message(), c.message) << videoResultName(c.result);
    }
}

TEST_F(SwappedServicesTest, OfflineOnTheGivenNetworkNoVideoIsAskedFor) {
    services.net.state = Reachability::None;
    askForTheRewardedVideo();
    EXPECT_TRUE(services.videos.shown.empty());
    EXPECT_EQ(message(), "NO INTERNET");
    services.net.state = Reachability::LocalNetwork;
    askForTheRewardedVideo();
    // Exactly one entry: the request made offline was dropped, not kept back and sent once the
    // network returned.
    EXPECT_EQ(services.videos.shown, std::vector<std::string>{"rewardedVideo"});
}

}  // namespace
}  // namespace orbitra::test
