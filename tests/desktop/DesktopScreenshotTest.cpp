#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "DesktopProcess.h"
#include "DesktopShot.h"
#include "XvfbDisplay.h"
#include "orbitra/GameObject.h"
#include "orbitra/Render.h"
#include "render/CameraView.h"
#include "render/PngFile.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"
#include "ui/UiSystem.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

// The shots are kept for people to look at: build/<preset>/test-artifacts/desktop/.
const fs::path kShots = fs::path(ORBITRA_TEST_ARTIFACTS) / "desktop";

// One window run, real time, that visits the screens a player meets.
std::string script() {
    std::string text;
    const auto add = [&text](const char* lines) { text += lines; };
    const auto shot = [&text](const char* name) { text += "screenshot " + (kShots / name).string() + "\n"; };
    add("frames 30\n");
    shot("main.png");
    add("frames 2\nset @shopTurntable.active false\nframes 2\n");
    shot("main-without-characters.png");
    add("frames 2\nset @shopTurntable.active true\ntap\nseconds 3\n");
    shot("run.png");
    add("frames 2\ncall gameManager.levelClearedFn\nseconds 2\n");
    shot("level-cleared.png");
    // The body passes through hurdles here, so that the only run end is the one called.
    add("frames 2\npress loadMainScene\nframes 30\nset @player0.isTrigger true\ntap\nseconds 2\n"
        "call gameManager.adsOrGameOver\nseconds 1\n");
    shot("continue-1.png");
    add("seconds 1.2\n");
    shot("continue-2.png");
    add("frames 2\n");
    return text;
}

// What the shots should show, worked out from the same scene run headless with the same seed:
// the colour scheme, where the UI's rectangles are, and where the shop's characters stand on screen.
struct Expected {
    Rgba fog;
    Vec2 character;
    UiRect title, levelsButton, countdown, clearedTitle, clearedCard;
};

Expected expectedLayout() {
    restoreProcessStartFields();
    GameSession game;
    Engine& engine = game.engine();
    engine.runFrames(30);
    World& world = engine.world();
    const UiSystem ui(world);
    const auto rect = [&](const char* name) { return *ui.rectOf(*world.findByName(name)); };
    const Vec3 ndc = CameraView(*world.mainCamera(), 720.0f / 1280.0f)
                         .viewProjection()
                         .project(world.findByName("shopTurntable")->transform().position());
    Expected expected{world.renderSettings().fogColor,
                      {(ndc.x + 1.0f) * 360.0f, (1.0f - ndc.y) * 640.0f},
                      rect("title"),
                      rect("levelBtn"),
                      rect("t"),
                      rect("levelClearTitle"),
                      rect("levelClearCard")};
    restoreProcessStartFields();
    return expected;
}

void expectSkyInFogColour(const Shot& s, const Expected& expected) {
    const Pixel fog = toPixel(expected.fog);
    // A strip of open sky between the top bar's controls and the horizon.
    EXPECT_GT(s.share({{300, 115}, {120, 20}}, [&](int x, int y) { return distance(s.at(x, y), fog) <= 3; }), 0.9);
}

void expectMainScreenLayout(const Shot& s, const Expected& expected) {
    const Pixel fog = toPixel(expected.fog);
    // The title's letters are in the dark ink on the sky; the levels button is a solid panel.
    EXPECT_GT(s.share(expected.title, [&](int x, int y) { return distance(s.at(x, y), {26, 33, 69}) <= 24; }), 0.08);
    EXPECT_GT(s.share(expected.levelsButton, [&](int x, int y) { return distance(s.at(x, y), fog) > 40; }), 0.8);
}

// Hiding the shop's turntable of characters, which the main screen shows in front, changes the
// picture where the camera sees it, and only there.
void expectCharacterInPlace(const Shot& with, const Shot& without, const Expected& expected) {
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = 0; y < 1280; ++y) {
        for (int x = 0; x < 720; ++x) {
            if (distance(with.at(x, y), without.at(x, y)) > 24) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 400) << "hiding the characters changed almost nothing";
    EXPECT_NEAR(sumX / count, expected.character.x, 40);
    EXPECT_NEAR(sumY / count, expected.character.y, 60);
}

void expectCountdownChanged(const Shot& first, const Shot& second, const Expected& expected) {
    EXPECT_GT(
        first.share(expected.countdown, [&](int x, int y) { return distance(first.at(x, y), second.at(x, y)) > 60; }),
        0.03);
}

void expectClearedTitle(const Shot& s, const Expected& expected) {
    const UiRect card = expected.clearedCard;
    const Pixel cardColour =
        s.at(static_cast<int>(card.origin.x + 30), static_cast<int>(card.origin.y + card.size.y / 2));
    EXPECT_GT(s.share(expected.clearedTitle, [&](int x, int y) { return distance(s.at(x, y), cardColour) > 80; }),
              0.08);
}

// One window run on a virtual display, in real time, checked shot by shot. A single test, as
// the run is the expensive part and every check reads its shots.
TEST(DesktopScreenshotTest, AScriptedWindowRunShowsEachScreenAsAPlayerSeesIt) {
    const DesktopRun run = runScriptedWindow(kShots, script());
    ASSERT_EQ(run.status, 0) << run.err;
    // No sound device on a virtual display: the game says so once and plays on silently.
    EXPECT_TRUE(run.err.empty() || run.err == "orbitra: no sound device (none could be opened); playing silent\n")
        << run.err;
    const Expected expected = expectedLayout();

    const Shot main = loadShot(kShots, "main.png", run);
    const Shot running = loadShot(kShots, "run.png", run);
    {
        SCOPED_TRACE("the sky of the main screen and of a run");
        expectSkyInFogColour(main, expected);
        expectSkyInFogColour(running, expected);
    }
    {
        SCOPED_TRACE("the main screen's title and buttons");
        expectMainScreenLayout(main, expected);
    }
    {
        SCOPED_TRACE("the characters");
        expectCharacterInPlace(main, loadShot(kShots, "main-without-characters.png", run), expected);
    }
    {
        SCOPED_TRACE("the continue countdown");
        const Shot continueView = loadShot(kShots, "continue-1.png", run);
        expectCountdownChanged(continueView, loadShot(kShots, "continue-2.png", run), expected);
        expectNoBandOverTheContinueView(continueView);
    }
    {
        SCOPED_TRACE("the level-cleared card");
        expectClearedTitle(loadShot(kShots, "level-cleared.png", run), expected);
    }
}

}  // namespace
}  // namespace orbitra::test
