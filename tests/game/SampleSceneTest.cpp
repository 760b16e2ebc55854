#include <gtest/gtest.h>

#include "support/GameScript.h"

namespace orbitra::test {
namespace {

// Builds the expected line for a path and its printed value. Text values bring their own escaped
// quotes, while numbers and flags are bare.
const auto& value = getLine;

// The game's own SampleScene driven through the runner, as outside checks drive it.
const auto& runGame = runCleanGameScript;

TEST(SampleScene, AFreshGameShowsLevelOneAndStartsOnTheFirstTap) {
    const Lines lines = runGame(
        "frames 1\nget @lvl.text\nget @hint.text\nget @mainScreenHighScore.visible\nget @levelBtn.interactable\n"
        "get @shopTurntable.visible\ntap\nframes 1\nget @playerSelectCanvas.visible\nget @shopTurntable.visible\n"
        "get @lvl.visible\nget gameManager.gameStart\nseconds 1.5\n"
        "get gameManager.gameStart\nget frameManager.framePointer\nget @screenTouch.active\n");
    EXPECT_EQ(lines, (Lines{value("@lvl.text", "\"LEVEL [1/60]\""), value("@hint.text", "\"Tap to change direction\""),
                            value("@mainScreenHighScore.visible", "false"), value("@levelBtn.interactable", "false"),
                            value("@shopTurntable.visible", "true"), value("@playerSelectCanvas.visible", "false"),
                            value("@shopTurntable.visible", "false"), value("@lvl.visible", "false"),
                            value("gameManager.gameStart", "false"), value("gameManager.gameStart", "true"),
                            value("frameManager.framePointer", "160"), value("@screenTouch.active", "true")}));
}

TEST(SampleScene, AnUnsteeredRunIsHitAndCanBeContinuedForADiamond) {
    const Lines lines = runGame(
        "frames 1\ntap\nseconds 6\nget @continueScreen.visible\nget gameManager.gameStart\n"
        "press continueForDiamond\nframes 1\nget @adsContinue.text\n"
        "set store.totalDiamonds 3\npress continueForDiamond\nframes 1\n"
        "get @continueScreen.visible\nget gameManager.gameStart\nget store.totalDiamonds\nget "
        "gameManager.diamondNeeded\n");
    EXPECT_EQ(lines, (Lines{value("@continueScreen.visible", "true"), value("gameManager.gameStart", "false"),
                            value("@adsContinue.text", "\"Not enough diamonds\""),
                            value("@continueScreen.visible", "false"), value("gameManager.gameStart", "true"),
                            value("store.totalDiamonds", "2"), value("gameManager.diamondNeeded", "2")}));
}

// The mode buttons slide the label out and back in with its clips; it comes back where it stood.
TEST(SampleScene, TheLevelLabelSlidesBackToItsPlaceAfterEachModeChange) {
    const Lines lines = runGame(
        "frames 1\nget @LevelHintObj.position\npress EndlessModeFn\nseconds 0.5\nget @LevelHintObj.position\n"
        "press LevelModeFn\nseconds 0.5\nget @LevelHintObj.position\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(lines[2], lines[0]);
}

// Until the power-up is ready its button lets presses through, so a thumb resting there steers.
TEST(SampleScene, APressOnThePowerUpButtonBeforeItIsReadySteers) {
    const Lines lines = runGame(
        "frames 1\ntap\nseconds 2\nget rotatePivot.touched\npointer 594 1130\nframes 1\nget rotatePivot.touched\n"
        "get @powerUpBtn.interactable\n");
    EXPECT_EQ(lines, (Lines{value("rotatePivot.touched", "true"), value("rotatePivot.touched", "false"),
                            value("@powerUpBtn.interactable", "false")}));
}

// The shop's index names a character: a script cannot point it past the twelve, where a press
// would read beyond the shop's lists.
TEST(SampleScene, TheShopsIndexCannotBeSetPastTheCharacters) {
    const RunResult run = runGameScript("frames 1\nset platformRotation.currentPlayer 12\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "orbitra: script line 2: platformRotation.currentPlayer: 'currentPlayer' must be within 0..11\n");
}

TEST(SampleScene, EndlessModeIsRememberedAndLaysRandomSegments) {
    // The store is set before the first frame because the mode and high score are read when the
    // scene is created.
    const Lines lines = runGame(
        "set store.endless 1\nset store.highScore 12\nframes 1\nget @lvl.text\nget @mainScreenHighScoreTxt.text\n"
        "tap\nseconds 2\nget frameManager.randomFrameBool\nget @endlessScore.text\n");
    EXPECT_EQ(lines, (Lines{value("@lvl.text", "\"ENDLESS MODE\""), value("@mainScreenHighScoreTxt.text", "\"12\""),
                            value("frameManager.randomFrameBool", "true"), value("@endlessScore.text", "\"2\"")}));
}

// The paths outside checks read the run by: a behaviour's object properties and its own flag. The body
// passes through hurdles, so the run is still on when the pivot is switched back on.
TEST(SampleScene, ABehavioursObjectAndFlagAreReadAndSetThroughItsPath) {
    const Lines lines = runGame(
        "frames 1\nset @player0.isTrigger true\ntap\nseconds 2\nget gameManager.powerUpmanage.enabled\n"
        "get gameManager.powerUpmanage.active\n"
        "set rotatePivot.enabled false\nget rotatePivot.rotation\nseconds 1\nget rotatePivot.rotation\n"
        "get @pivot.rotation\nset rotatePivot.enabled true\nseconds 1\nget rotatePivot.rotation\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], value("gameManager.powerUpmanage.enabled", "true"));
    EXPECT_EQ(lines[1], value("gameManager.powerUpmanage.active", "true"));
    // A switched-off pivot stops turning; its path reads the pivot object's rotation.
    EXPECT_EQ(lines[2], lines[3]);
    EXPECT_EQ(lines[4].substr(lines[4].find("\"value\"")), lines[3].substr(lines[3].find("\"value\"")));
    EXPECT_NE(lines[5], lines[3]);
    // The hit switches the power-up manager off.
    EXPECT_EQ(runGame("frames 1\ntap\nseconds 6\nget gameManager.powerUpmanage.enabled\n"),
              (Lines{value("gameManager.powerUpmanage.enabled", "false")}));
}

}  // namespace
}  // namespace orbitra::test
