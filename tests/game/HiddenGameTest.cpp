// A hidden game is a paused game: while the window or the tab is hidden (the runner's `hide`) no
// frame runs; shown again, a run that was moving waits for the player's tap, which only resumes.

#include <gtest/gtest.h>

#include "support/GameScript.h"

namespace orbitra::test {
namespace {

const auto& value = getLine;

const auto& runGame = runCleanGameScript;

TEST(HiddenGame, AMovingRunStopsWhileHiddenAndWaitsForATapOnceShown) {
    const Lines lines = runGame(
        "frames 1\ntap\nseconds 2\nget gameManager.gameStart\nget engine.frame\nget rotatePivot.touched\n"
        // Hidden: the frame that tells the game of the focus loss, then nothing for five seconds.
        "hide\nseconds 5\nget engine.frame\nget shareAndRate.isFocus\nget gameManager.gameStart\n"
        // Shown: still nothing until the tap, which steers nothing.
        "show\nseconds 2\nget engine.frame\ntap\nframes 1\nget engine.frame\nget rotatePivot.touched\n"
        "get shareAndRate.isFocus\nframes 59\nget engine.frame\n");
    EXPECT_EQ(lines,
              (Lines{value("gameManager.gameStart", "true"), value("engine.frame", "121"),
                     value("rotatePivot.touched", "true"), value("engine.frame", "122"),
                     value("shareAndRate.isFocus", "false"), value("gameManager.gameStart", "true"),
                     value("engine.frame", "122"), value("engine.frame", "123"), value("rotatePivot.touched", "true"),
                     value("shareAndRate.isFocus", "true"), value("engine.frame", "182")}));
}

// Off a run (the home screen, a result card) there is nothing to miss: shown again, the game goes on.
TEST(HiddenGame, OffARunTheGameGoesOnOnceShown) {
    const Lines lines = runGame(
        "frames 1\nhide\nseconds 3\nget engine.frame\nshow\nframes 3\nget engine.frame\n"
        "get shareAndRate.isFocus\n");
    EXPECT_EQ(lines,
              (Lines{value("engine.frame", "2"), value("engine.frame", "5"), value("shareAndRate.isFocus", "true")}));
}

// Hidden again before the tap, the run still waits for it after the next show.
TEST(HiddenGame, HiddenAgainBeforeTheTapTheRunStillWaits) {
    const Lines lines = runGame(
        "frames 1\ntap\nseconds 2\nhide\nshow\nhide\nshow\nseconds 1\nget engine.frame\npointer 360 640\n"
        "frames 2\nget engine.frame\nget gameManager.gameStart\n");
    EXPECT_EQ(lines, (Lines{value("engine.frame", "122"), value("engine.frame", "124"),
                            value("gameManager.gameStart", "true")}));
}

}  // namespace
}  // namespace orbitra::test
