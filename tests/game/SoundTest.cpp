// The four sound effects and the saved sound switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "flow/storeManager.h"
#include "orbitra/Sound.h"

namespace orbitra::test {
namespace {

using SoundTest = GameSceneTest;

TEST_F(SoundTest, StoredOneStartsMuted) {
    // Must be stored before boot(), because the switch is read when the scene is created. 1 means
    // muted, not sound on.
    settings.set("sound", 1);
    boot();
    EXPECT_EQ(engine().audio().masterVolume(), 0.0f);
    EXPECT_TRUE(active("soundOff"));
    EXPECT_FALSE(active("soundOn"));
    // Compares the whole list of volume events, so setting the volume twice or switching it on
    // first would also fail.
    EXPECT_EQ(events.starting("volume "), (std::vector<std::string>{"volume 0"}));
}

TEST_F(SoundTest, EveryOtherStoredValueStartsWithSound) {
    // Only 1 mutes. Unlike the endless key, where any non-zero value counts, 2, -1 and 100 leave
    // the sound on here.
    for (const int32_t value : {0, 2, -1, 100}) {
        SCOPED_TRACE(value);
        settings.set("sound", value);
        boot();
        EXPECT_EQ(engine().audio().masterVolume(), 1.0f);
        EXPECT_FALSE(active("soundOff"));
        EXPECT_TRUE(active("soundOn"));
    }
}

TEST_F(SoundTest, NoStoredKeyStartsWithSound) {
    boot();
    // Creation falls back to sound on without writing that default into the store.
    EXPECT_FALSE(settings.contains("sound"));
    EXPECT_EQ(engine().audio().masterVolume(), 1.0f);
    EXPECT_TRUE(active("soundOn"));
    EXPECT_FALSE(active("soundOff"));
}

TEST_F(SoundTest, MutingClicksFirstThenSilences) {
    boot();
    // Drops what the boot logged, so the exact comparison below sees only the events of the press.
    events.log.clear();
    press("soundOnClicked");
    // The order matters: the click is asked for while the volume is still 1, since after the mute
    // it could not be heard.
    EXPECT_EQ(events.log, (std::vector<std::string>{"sound click 0.5", "volume 0", "store sound 1"}));
    EXPECT_EQ(engine().audio().masterVolume(), 0.0f);
    EXPECT_TRUE(active("soundOff"));
    EXPECT_FALSE(active("soundOn"));
    EXPECT_EQ(stored("sound"), 1);
}

TEST_F(SoundTest, UnmutingRestoresTheVolumeThenClicks) {
    settings.set("sound", 1);
    boot();
    events.log.clear();
    press("soundOffClicked");
    // The reverse of muting: the volume has to be back before the click, or the player would get
    // no audible answer to the press.
    EXPECT_EQ(events.log, (std::vector<std::string>{"volume 1", "store sound 0", "sound click 0.5"}));
    EXPECT_EQ(engine().audio().masterVolume(), 1.0f);
    EXPECT_FALSE(active("soundOff"));
    EXPECT_TRUE(active("soundOn"));
    EXPECT_EQ(stored("sound"), 0);
}

TEST_F(SoundTest, TheSwitchIsTheStateOfTheNextLoad) {
    boot();
    press("soundOnClicked");
    // Reloading runs the creation step again, which has to arrive at the same volume and icons
    // from the value the press stored. The second half repeats this in the other direction, so a
    // switch stuck on mute would fail.
    call("loadMainScene");
    frames(1);
    EXPECT_EQ(engine().audio().masterVolume(), 0.0f);
    EXPECT_TRUE(active("soundOff"));
    EXPECT_FALSE(active("soundOn"));
    press("soundOffClicked");
    call("loadMainScene");
    frames(1);
    EXPECT_EQ(engine().audio().masterVolume(), 1.0f);
    EXPECT_TRUE(active("soundOn"));
}

TEST_F(SoundTest, TheStoreManagerPlaysEachEffectOnceAtHalfVolume) {
    boot();
    game::storeManager& store = the<game::storeManager>();
    // The store manager plays through the player on the sound object, so both must refer to the
    // same component.
    EXPECT_EQ(store.source.get(), object("sound").getComponent<SoundPlayer>());
    events.log.clear();
    store.clickSound();
    store.tapSound();
    store.CoinSound();
    store.clickSound2();
    // One entry per call, in call order. A swapped clip, a doubled effect or another volume would
    // each break the match.
    EXPECT_EQ(events.log,
              (std::vector<std::string>{"sound click 0.5", "sound tap 0.5", "sound coin 0.5", "sound click2 0.5"}));
}

TEST_F(SoundTest, TheControllerForwardsToTheStoreManagerOfTheMoment) {
    boot();
    events.log.clear();
    // Goes through the controller by method name and expects the same four entries as calling the
    // store manager directly.
    call("clickSound");
    call("tapSound");
    call("CoinSound");
    call("clickSound2");
    EXPECT_EQ(events.log,
              (std::vector<std::string>{"sound click 0.5", "sound tap 0.5", "sound coin 0.5", "sound click2 0.5"}));
}

TEST_F(SoundTest, TwoEffectsInOneFrameBothPlay) {
    boot();
    // Both calls are queued before any frame runs, so the single frame below handles them
    // together.
    engine().input().queueCall({"gameManager", "clickSound"});
    engine().input().queueCall({"gameManager", "CoinSound"});
    frames(1);
    // Fatal because the two lines below index into the list. The shots keep the order in which the
    // calls were queued.
    ASSERT_EQ(engine().audio().shotsThisFrame().size(), 2u);
    EXPECT_EQ(engine().audio().shotsThisFrame()[0].clip, "click");
    EXPECT_EQ(engine().audio().shotsThisFrame()[1].clip, "coin");
}

TEST_F(SoundTest, MutedEffectsAreStillRequested) {
    // The switch is the master volume; the effects themselves go on being asked for.
    settings.set("sound", 1);
    boot();
    events.log.clear();
    call("clickSound");
    // The request is logged as usual at 0.5 even though the master volume is 0. Code that skipped
    // effects while muted would leave this list empty.
    EXPECT_EQ(events.log, (std::vector<std::string>{"sound click 0.5"}));
    EXPECT_EQ(engine().audio().masterVolume(), 0.0f);
}

}  // namespace
}  // namespace orbitra::test
