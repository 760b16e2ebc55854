/*
 * Checks the seeded random numbers, then the sound, settings, animation, camera shake and image
 * fill of a running engine. The service tests share a fixture that starts an engine and attaches a
 * listener, which turns each report into a line of text; tests compare those lines in order.
 * Sounds, settings and clip starts are reported during the call itself, while poses, fills and
 * shakes move on only as frames are run. The expected poses rest on a frame lasting 1/60 of a
 * second.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineHarness.h"
#include "orbitra/Animation.h"
#include "orbitra/Random.h"
#include "orbitra/Render.h"
#include "orbitra/Sound.h"
#include "orbitra/Ui.h"
#include "render/CameraView.h"

namespace orbitra::test {
namespace {

// Both generators must be drawn from in step, one call each per turn, or their sequences would no
// longer line up. With 2000 draws over seven possible values, comparing the whole set shows both
// that 2 and 8 turn up and that 9 does not.
TEST(Random, SameSeedSameNumbersAndRangesExcludeTheMaximum) {
    Random a(7);
    Random b(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t x = a.range(2, 9);
        EXPECT_EQ(x, b.range(2, 9));
        seen.insert(x);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8}));
    // An empty or reversed range gives its minimum rather than failing.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 1), 5);
    EXPECT_NE(Random(1).nextU32(), Random(2).nextU32());
    // Unlike range(), value() may return its upper end, so 1.0 is accepted.
    for (int i = 0; i < 1000; ++i) {
        const float f = a.value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

// Records what the engine reports.
struct Recording : EngineListener {
    // Kept in the order of the calls, across all kinds of report, so a test can check their
    // sequence too.
    std::vector<std::string> events;
    void soundPlayed(std::string_view clip, float volume) override {
        // std::to_string writes a float with six decimals, which is why 0.5 is expected as
        // "0.500000".
        events.push_back("sound " + std::string(clip) + " " + std::to_string(volume));
    }
    void volumeChanged(float volume) override { events.push_back("volume " + std::to_string(volume)); }
    void clipPlayed(const GameObject& object, std::string_view clip) override {
        events.push_back("clip " + object.name() + " " + std::string(clip));
    }
    void settingWritten(std::string_view key, int32_t value) override {
        events.push_back("store " + std::string(key) + " " + std::to_string(value));
    }
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        // The engine exists only after start(), so the listener can be attached no earlier; it is
        // held by address and therefore lives in the fixture.
        h.engine->setListener(&recording);
    }
    EngineHarness h;
    Recording recording;
};

TEST_F(ServicesTest, OneShotsOverlapAndTheMasterVolumeIsClamped) {
    SoundPlayer& source = h.world().createObject("storeManager").addComponent<SoundPlayer>();
    source.playOneShot("tap", 0.5f);
    source.playOneShot("coin", 0.5f);
    // The report carries the clamped volume, not the requested one: 3 is logged as 1 and -1 as 0.
    h.engine->audio().setMasterVolume(3.0f);
    EXPECT_EQ(h.engine->audio().masterVolume(), 1.0f);
    h.engine->audio().setMasterVolume(-1.0f);
    EXPECT_EQ(h.engine->audio().shotsThisFrame().size(), 2u);
    EXPECT_EQ(recording.events, (std::vector<std::string>{"sound tap 0.500000", "sound coin 0.500000",
                                                          "volume 1.000000", "volume 0.000000"}));
    // The list of shots covers one frame only; running the next one empties it.
    h.engine->runFrame();
    EXPECT_TRUE(h.engine->audio().shotsThisFrame().empty());
}

TEST_F(ServicesTest, SettingsWritesAreReportedAndReadBack) {
    // A key that was never written reads as 0.
    EXPECT_EQ(h.engine->readSetting("totalDiamonds"), 0);
    h.engine->writeSetting("totalDiamonds", 12);
    EXPECT_EQ(h.engine->readSetting("totalDiamonds"), 12);
    EXPECT_EQ(recording.events, std::vector<std::string>{"store totalDiamonds 12"});
}

TEST_F(ServicesTest, AClipPlaysFromItsStartEveryTimeAndHoldsItsLastPose) {
    AnimationClip drop;
    drop.name = "playerDrop";
    drop.duration = 0.5f;
    AnimationTrack track;
    track.position = {{0.0f, {0, 10, 0}}, {0.5f, {0, 0, 0}}};
    track.color = {{0.0f, Rgba::white()}, {0.5f, Rgba::red()}};
    drop.tracks = {track};
    h.assets.addClip(drop);

    GameObject& body = h.world().createObject("body");
    MeshRenderer& renderer = body.addComponent<MeshRenderer>();
    // Taken before the clip runs, so it still refers to the shared material once the renderer has
    // its own copy.
    const MaterialRef shared = renderer.material();
    AnimationPlayer& player = body.addComponent<AnimationPlayer>();
    player.clips = {h.assets.clip("playerDrop")};
    player.play("playerDrop");
    // The first frame after play() shows the clip at time 0, without advancing it.
    h.engine->runFrame();
    EXPECT_EQ(body.transform().localPosition(), (Vec3{0, 10, 0}));
    // 15 frames are 0.25 s, half of the 0.5 s clip, so y has fallen from 10 to 5. The next 30
    // frames run past the end, where the last keys hold.
    h.engine->runFrames(15);
    EXPECT_EQ(body.transform().localPosition(), (Vec3{0, 5, 0}));
    h.engine->runFrames(30);
    EXPECT_EQ(body.transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(renderer.material()->color, Rgba::red());
    EXPECT_EQ(shared->color, Rgba::white());  // the animated colour stays on this renderer's own copy
    EXPECT_FALSE(player.isPlaying());
    player.play("playerDrop");
    h.engine->runFrame();
    EXPECT_EQ(body.transform().localPosition(), (Vec3{0, 10, 0}));
    EXPECT_EQ(player.lastClip(), "playerDrop");
    // A name that is not among the player's clips throws, and adds no line to the events checked
    // below.
    EXPECT_THROW(player.play("playerJump"), EngineError);
    EXPECT_EQ(recording.events, (std::vector<std::string>{"clip body playerDrop", "clip body playerDrop"}));
}

// Only players with a clip playing are advanced, yet in the order they were made, however they
// were played, so the one made later sets a pose both animate; a player whose object is off waits.
TEST_F(ServicesTest, PlayersAdvanceInTheOrderTheyWereMadeAndWaitWhileTheirObjectIsOff) {
    AnimationClip rise;
    rise.name = "rise";
    rise.duration = 1.0f;
    AnimationTrack own;
    own.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 10, 0}}};
    rise.tracks = {own};
    AnimationClip aside;
    aside.name = "aside";
    aside.duration = 1.0f;
    AnimationTrack child;
    // A track with a path drives the named child; without one, as in the clip above, it drives the
    // player's own object.
    child.path = "box";
    child.position = {{0.0f, {5, 0, 0}}, {1.0f, {5, 0, 0}}};
    aside.tracks = {child};
    h.assets.addClip(rise);
    h.assets.addClip(aside);

    GameObject& rig = h.world().createObject("rig");
    AnimationPlayer& outer = rig.addComponent<AnimationPlayer>();
    outer.clips = {h.assets.clip("aside")};
    GameObject& box = h.world().createObject("box", &rig);
    AnimationPlayer& inner = box.addComponent<AnimationPlayer>();
    inner.clips = {h.assets.clip("rise")};
    // Played in the opposite order to their making. If the order of play decided, the outer player
    // would pose the box last and leave it at (5, 0, 0).
    inner.play("rise");
    outer.play("aside");
    h.engine->runFrame();
    EXPECT_EQ(box.transform().localPosition(), (Vec3{0, 0, 0}));

    // The box is switched off through its parent, so its player must stand still too: playing, but
    // at time 0.
    rig.setActive(false);
    h.engine->runFrames(30);
    EXPECT_EQ(inner.clipTime(), 0.0f);
    EXPECT_TRUE(inner.isPlaying());
    rig.setActive(true);
    h.engine->runFrames(30);
    EXPECT_EQ(box.transform().localPosition(), (Vec3{0, 5, 0}));
    // 30 + 40 frames exceed the 60 of a one-second clip, so both have ended and the inner one's
    // last pose remains.
    h.engine->runFrames(40);
    EXPECT_FALSE(inner.isPlaying());
    EXPECT_FALSE(outer.isPlaying());
    EXPECT_EQ(box.transform().localPosition(), (Vec3{0, 10, 0}));
}

// A sound marks each showing of its object: switched on, not at creation nor while it stays on.
TEST_F(ServicesTest, ASoundPlaysEachTimeItsObjectIsShown) {
    GameObject& card = h.world().createObject("card");
    card.addComponent<SoundPlayer>().playOnShow = "hit";
    h.engine->runFrame();
    EXPECT_TRUE(recording.events.empty());
    card.setActive(false);
    // The sound is reported within setActive itself, with no frame run in between. The second call
    // changes nothing and so stays silent.
    card.setActive(true);
    card.setActive(true);
    EXPECT_EQ(recording.events, std::vector<std::string>{"sound hit 1.000000"});
}

// A shaking camera strays from its place only for its shake, each time it is shown.
TEST_F(ServicesTest, AShakingViewStraysForItsShakeAfterItIsShown) {
    GameObject& rig = h.world().createObject("rig");
    Camera& camera = rig.addComponent<Camera>();
    camera.shake = 0.3f;
    rig.setActive(false);
    // Time spent switched off must not use up the shake, which begins when the rig is shown.
    h.engine->runFrames(30);
    rig.setActive(true);
    h.engine->runFrames(3);
    EXPECT_GT((CameraView(camera, 0.5625f).position() - rig.transform().position()).length(), 0.01f);
    // 33 frames after the showing, about 0.55 s, the view must be back exactly, not just nearly.
    h.engine->runFrames(30);
    EXPECT_EQ(CameraView(camera, 0.5625f).position(), rig.transform().position());
}

// A meter's clip drains its image: the fill amount follows the keys, and only an image takes it.
TEST_F(ServicesTest, AFillTrackSetsTheImagesFillAmount) {
    AnimationClip drain;
    drain.name = "drain";
    drain.duration = 1.0f;
    AnimationTrack track;
    track.fill = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    drain.tracks = {track};
    h.assets.addClip(drain);

    GameObject& meter = h.world().createObject("meter");
    Image& image = meter.addComponent<Image>();
    AnimationPlayer& player = meter.addComponent<AnimationPlayer>();
    player.clips = {h.assets.clip("drain")};
    player.play("drain");
    h.engine->runFrame();
    EXPECT_EQ(image.fillAmount(), 1.0f);
    // Half of the one-second clip leaves half the fill; the tolerance covers float rounding in
    // between keys, while the ends are compared exactly.
    h.engine->runFrames(30);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-5f);
    h.engine->runFrames(60);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
}  // namespace orbitra::test
