// The controller's creation step, the colour scheme and the two mode buttons.

#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "orbitra/Animation.h"
#include "orbitra/Random.h"
#include "orbitra/Render.h"

namespace orbitra::test {
namespace {

using game::gameManager;

// Fixture for what the scene looks like right after creation. The game keeps mode, scheme and run
// flags in static fields that outlive a boot, so tests either set them before boot() or put them
// back between boots.
class SceneStartTest : public GameSceneTest {
protected:
    // The colours the scene shows now, and the scheme indices they should come from.
    void expectScheme(int32_t fogIndex, int32_t hurdleIndex) {
        // The cast turns a negative index into a huge one, so at() throws for it just as for an
        // index past the end.
        const Rgba sky = fogTable().at(static_cast<std::size_t>(fogIndex));
        EXPECT_EQ(world().renderSettings().fogColor, sky);
        EXPECT_EQ(world().mainCamera()->background, sky);
        EXPECT_EQ(object("anotherCamera").getComponent<Camera>()->background, sky);
        // The ground is looked up with the fog index, not one of its own: sky and ground form a
        // pair, so the ground table must be at least as long as the fog table. Only the hurdle
        // colour is chosen separately.
        EXPECT_EQ(object("groundPlane").getComponent<MeshRenderer>()->material()->color,
                  groundTable().at(static_cast<std::size_t>(fogIndex)));
        EXPECT_EQ(gameManager::hC, hurdleTable().at(static_cast<std::size_t>(hurdleIndex)));
    }
    // Spoils every colour the scheme sets, so that a later creation step must set them again.
    void spoilColours() {
        // White works as a marker only as long as no scheme uses it for these colours.
        world().renderSettings().fogColor = Rgba::white();
        world().mainCamera()->background = Rgba::white();
        object("anotherCamera").getComponent<Camera>()->background = Rgba::white();
        object("groundPlane").getComponent<MeshRenderer>()->material()->color = Rgba::white();
        gameManager::hC = Rgba::white();
    }
};

TEST_F(SceneStartTest, FirstLaunchShowsLevelOneInLevelModeWithSound) {
    boot();
    gameManager& g = gm();
    // The stored level counts from 0 and the label from 1, so an empty store gives level 1 and
    // hint 0.
    EXPECT_EQ(worldText("lvl"), "LEVEL [1/60]");
    EXPECT_EQ(worldText("hint"), hintOf(0));
    EXPECT_FALSE(active("mainScreenHighScore"));
    EXPECT_EQ(text("mainScreenHighScoreTxt"), "0");
    EXPECT_FALSE(button("levelBtn").interactable);
    EXPECT_TRUE(button("endlessBtn").interactable);
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_TRUE(active("soundOn"));
    EXPECT_FALSE(active("soundOff"));
    EXPECT_EQ(engine().audio().masterVolume(), 1.0f);
    EXPECT_EQ(g.diamonds, 0);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_EQ(gameManager::diamondNeeded, 1);
    EXPECT_FALSE(g.onlyOnce);
    // The animation player and the share panel's UI element are taken at creation.
    EXPECT_EQ(g.anLvl.get(), object("LevelHintObj").getComponent<AnimationPlayer>());
    EXPECT_EQ(g.rectTransform.get(), object("share").getComponent<UiElement>());
    // The creation step reads the store and writes nothing.
    EXPECT_TRUE(events.starting("store ").empty());
}

TEST_F(SceneStartTest, StoredHighScoreIsShownOnTheMainScreen) {
    settings.set("highScore", 4321);
    boot();
    EXPECT_EQ(text("mainScreenHighScoreTxt"), "4321");
    // Level mode keeps the display hidden.
    EXPECT_FALSE(active("mainScreenHighScore"));
}

TEST_F(SceneStartTest, StoredLevel59ShowsTheLastLevelAndItsHint) {
    // Index 59 is the last valid one: 59 + 1 gives the 60 on the label, and the hint is still
    // taken from the table.
    settings.set("gameLevel", 59);
    boot();
    EXPECT_EQ(worldText("lvl"), "LEVEL [60/60]");
    EXPECT_EQ(worldText("hint"), hintOf(59));
    EXPECT_FALSE(gameManager::EndlessMode);
}

TEST_F(SceneStartTest, StoredLevel60MeansAllLevelsClearedInLevelMode) {
    settings.set("gameLevel", 60);
    // 60 is one past the last index, so no level or hint exists for it and fixed texts take their
    // place.
    boot();
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_EQ(worldText("hint"), "All Level Cleared");
    // The label reads the same as in endless mode, but the mode itself has not changed; the flag
    // and the buttons tell the two cases apart.
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_FALSE(button("levelBtn").interactable);
    EXPECT_TRUE(button("endlessBtn").interactable);
    EXPECT_FALSE(active("mainScreenHighScore"));
}

TEST_F(SceneStartTest, StoredLevelFarBeyond60IsStillAllCleared) {
    // Fits in an int32_t, whose maximum is 2147483647, and shows that the cleared case covers
    // everything from 60 up rather than 60 alone.
    settings.set("gameLevel", 2000000000);
    boot();
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_EQ(worldText("hint"), "All Level Cleared");
}

TEST_F(SceneStartTest, EndlessModeIsRememberedForAnyNonZeroValue) {
    for (const int32_t value : {1, 7, -1}) {
        SCOPED_TRACE(value);
        // Without this, EndlessMode left true by the previous round could hide a value that fails
        // to switch it on.
        restoreProcessStartFields();
        settings.set("endless", value);
        settings.set("highScore", 77);
        boot();
        EXPECT_TRUE(gameManager::EndlessMode);
        EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
        EXPECT_EQ(worldText("hint"), "");
        EXPECT_TRUE(active("mainScreenHighScore"));
        EXPECT_EQ(text("mainScreenHighScoreTxt"), "77");
        EXPECT_TRUE(button("levelBtn").interactable);
        EXPECT_FALSE(button("endlessBtn").interactable);
    }
}

TEST_F(SceneStartTest, CreationPutsTheRunStateBack) {
    // Set before boot() with values that differ from the expected ones, so the checks pass only if
    // creation itself overwrites them.
    gameManager::gameStart = true;
    gameManager::diamondNeeded = 64;
    gameManager::EndlessMode = true;  // the store says level mode
    boot();
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_EQ(gameManager::diamondNeeded, 1);
    EXPECT_FALSE(gameManager::EndlessMode);
}

TEST_F(SceneStartTest, FirstCreationDrawsFogThenHurdleIndexFromTheEngineGenerator) {
    boot(7);
    // Nothing else in the scene draws at creation: the two draws are the generator's first.
    Random replica(7);
    // The replica has to ask for the same ranges in the same order, fog first, because each draw
    // moves the generator on. Swapping the two would give other indices.
    const int32_t a = replica.range(0, static_cast<int32_t>(fogTable().size()));
    const int32_t b = replica.range(0, static_cast<int32_t>(hurdleTable().size()));
    // Together these flags record that a scheme exists, which is what lets the next load reuse it
    // instead of drawing again.
    EXPECT_TRUE(gameManager::alreadyDone);
    EXPECT_FALSE(gameManager::firstTime);
    EXPECT_FALSE(gameManager::levelCleared);
    EXPECT_EQ(gameManager::alreadyDoneFog, a);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, b);
    expectScheme(a, b);
}

TEST_F(SceneStartTest, DifferentSeedsGiveSchemesWithinTheTables) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed needs a fresh process state; otherwise the second boot would find a scheme
        // already chosen and keep the indices of seed 1.
        restoreProcessStartFields();
        boot(seed);
        // The range checks are fatal because expectScheme would throw from at() on a bad index
        // instead of reporting it clearly.
        ASSERT_GE(gameManager::alreadyDoneFog, 0);
        ASSERT_LT(gameManager::alreadyDoneFog, static_cast<int32_t>(fogTable().size()));
        ASSERT_GE(gameManager::alreadyDoneHurdel, 0);
        ASSERT_LT(gameManager::alreadyDoneHurdel, static_cast<int32_t>(hurdleTable().size()));
        expectScheme(gameManager::alreadyDoneFog, gameManager::alreadyDoneHurdel);
    }
}

TEST_F(SceneStartTest, ReloadWithoutAClearedLevelReusesTheScheme) {
    boot();
    const int32_t f = gameManager::alreadyDoneFog;
    const int32_t h = gameManager::alreadyDoneHurdel;
    // hC is static and survives the reload, so without spoiling it the old colour would pass even
    // if creation applied nothing.
    spoilColours();
    call("loadMainScene");
    frames(1);
    // The boot counts as the first load and the reload as the second, which proves that creation
    // really ran again.
    EXPECT_EQ(engine().sceneLoads(), 2);
    EXPECT_EQ(gameManager::alreadyDoneFog, f);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, h);
    expectScheme(f, h);
}

TEST_F(SceneStartTest, TheReusedSchemeIsTheStoredIndicesNotANewDraw) {
    // A process where a scheme was chosen earlier: the creation step applies the remembered indices.
    gameManager::firstTime = false;
    gameManager::alreadyDone = true;
    // Two different indices, so a mix-up of the fog and hurdle fields would show up in the
    // colours.
    gameManager::alreadyDoneFog = 3;
    gameManager::alreadyDoneHurdel = 6;
    boot();
    EXPECT_EQ(gameManager::alreadyDoneFog, 3);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, 6);
    expectScheme(3, 6);
}

TEST_F(SceneStartTest, ReloadAfterAClearedLevelDrawsANewScheme) {
    boot(3);
    Random replica(3);
    // The first boot used up these two draws. They are thrown away here so that a and b are the
    // third and fourth numbers, the ones the reload should get.
    replica.range(0, static_cast<int32_t>(fogTable().size()));
    replica.range(0, static_cast<int32_t>(hurdleTable().size()));
    const int32_t a = replica.range(0, static_cast<int32_t>(fogTable().size()));
    const int32_t b = replica.range(0, static_cast<int32_t>(hurdleTable().size()));
    // Set by hand in place of playing a level to its end; it is the only difference from the
    // reload that keeps its scheme.
    gameManager::levelCleared = true;
    call("loadMainScene");
    frames(1);
    // Creation uses the flag up, so one cleared level brings one new scheme and not a new one on
    // every later load.
    EXPECT_FALSE(gameManager::levelCleared);
    EXPECT_EQ(gameManager::alreadyDoneFog, a);
    EXPECT_EQ(gameManager::alreadyDoneHurdel, b);
    expectScheme(a, b);
}

TEST_F(SceneStartTest, EndlessButtonSwitchesAtOnceAndChangesTheTextsAfterAFewFrames) {
    boot();
    press("EndlessModeFn");
    // The flag, the buttons, the score display and the stored value change with the press itself;
    // only the two world texts wait for the delay.
    EXPECT_TRUE(gameManager::EndlessMode);
    EXPECT_TRUE(active("mainScreenHighScore"));
    EXPECT_TRUE(button("levelBtn").interactable);
    EXPECT_FALSE(button("endlessBtn").interactable);
    EXPECT_EQ(stored("endless"), 1);
    EXPECT_EQ(object("LevelHintObj").getComponent<AnimationPlayer>()->lastClip(), "LevelHintC_L");
    // No click sound for the mode buttons.
    EXPECT_TRUE(events.starting("sound ").empty());
    // 0.15 s at 60 frames a second is 9 frames: the texts are unchanged for 8 more.
    frames(8);
    EXPECT_EQ(worldText("lvl"), "LEVEL [1/60]");
    EXPECT_EQ(worldText("hint"), hintOf(0));
    frames(1);
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_EQ(worldText("hint"), "");
}

TEST_F(SceneStartTest, LevelButtonSwitchesBackAndShowsTheStoredLevel) {
    // Starts from endless mode with stored level 41, so the label must change from the endless
    // text to 41 + 1 = 42, with hint 41.
    settings.set("endless", 1);
    settings.set("gameLevel", 41);
    boot();
    press("LevelModeFn");
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_FALSE(active("mainScreenHighScore"));
    EXPECT_FALSE(button("levelBtn").interactable);
    EXPECT_TRUE(button("endlessBtn").interactable);
    EXPECT_EQ(stored("endless"), 0);
    EXPECT_EQ(object("LevelHintObj").getComponent<AnimationPlayer>()->lastClip(), "LevelHintC_R");
    // The same nine-frame delay as for the endless button: eight frames still show the old label
    // and the ninth replaces it.
    frames(8);
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    frames(1);
    EXPECT_EQ(worldText("lvl"), "LEVEL [42/60]");
    EXPECT_EQ(worldText("hint"), hintOf(41));
}

TEST_F(SceneStartTest, LevelButtonWithAllLevelsClearedShowsAllLevelCleared) {
    settings.set("endless", 1);
    settings.set("gameLevel", 60);
    boot();
    press("LevelModeFn");
    frames(9);
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_EQ(worldText("hint"), "All Level Cleared");
}

TEST_F(SceneStartTest, TwoPressesWithinTheDelayEndWithTheTextsOfTheLastOne) {
    boot();
    // Counting frames from this press, its text update is due at 9. The second press falls on
    // frame 3, so its own update is due at 3 + 9 = 12.
    press("EndlessModeFn");
    frames(2);
    press("LevelModeFn");  // 3 frames after the first press
    EXPECT_FALSE(gameManager::EndlessMode);
    EXPECT_EQ(stored("endless"), 0);
    // The first update comes at its own time...
    frames(5);
    // This is frame 3 + 5 = 8, one before the first update. The level text still stands although
    // the mode has already gone to endless and back.
    EXPECT_EQ(worldText("lvl"), "LEVEL [1/60]");
    frames(1);
    // The second press does not cancel the first update, so the endless text appears briefly even
    // though level mode is on.
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_EQ(worldText("hint"), "");
    // ...and the second, scheduled later, has the last word.
    frames(3);
    // Frame 9 + 3 = 12, when the second update puts the level text back. Both updates must keep
    // their order for the final text to match the mode.
    EXPECT_EQ(worldText("lvl"), "LEVEL [1/60]");
    EXPECT_EQ(worldText("hint"), hintOf(0));
    EXPECT_EQ(events.starting("clip LevelHintObj"),
              (std::vector<std::string>{"clip LevelHintObj LevelHintC_L", "clip LevelHintObj LevelHintC_R"}));
}

TEST_F(SceneStartTest, TheChosenModeIsTheModeOfTheNextLoad) {
    boot();
    press("EndlessModeFn");
    // The reload is asked for without waiting out the text delay, so the label checked below comes
    // from the new scene's creation step reading the stored mode.
    call("loadMainScene");
    frames(1);
    EXPECT_TRUE(gameManager::EndlessMode);
    EXPECT_EQ(worldText("lvl"), "ENDLESS MODE");
    EXPECT_FALSE(button("endlessBtn").interactable);
}

}  // namespace
}  // namespace orbitra::test
