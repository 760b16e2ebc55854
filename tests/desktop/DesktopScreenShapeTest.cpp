#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DesktopProcess.h"
#include "DesktopShot.h"
#include "XvfbDisplay.h"
#include "orbitra/GameObject.h"
#include "orbitra/Render.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"
#include "ui/CanvasArea.h"
#include "ui/UiSystem.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

// A window 720 wide at a portrait shape: its canvas is as high as the window.
struct Aspect {
    const char* name;
    int height;
};

// The shots are kept for people to look at: build/<preset>/test-artifacts/desktop-aspect/<shape>/,
// beside the 9:16 run's desktop/ (each run empties its own folder).
fs::path shotsFor(const Aspect& aspect) { return fs::path(ORBITRA_TEST_ARTIFACTS) / "desktop-aspect" / aspect.name; }

// One window run that visits the screens a player meets: the main screen, a run at its start,
// the continue view, the game-over card, and after a new run the level-cleared card.
std::string script(const fs::path& shots) {
    std::string text;
    const auto add = [&text](const char* lines) { text += lines; };
    // A shot is taken at the next frame's draw: two frames pass before the next step.
    const auto shot = [&](const char* name) { text += "screenshot " + (shots / name).string() + "\nframes 2\n"; };
    // The body passes through hurdles, so that the only run ends are the ones called.
    add("frames 30\n");
    shot("main.png");
    add("set @player0.isTrigger true\ntap\nseconds 1\n");
    shot("run.png");
    add("call gameManager.adsOrGameOver\nseconds 1\n");
    shot("continue.png");
    add("press continueScreenNo\nseconds 1\n");
    shot("game-over.png");
    add("press loadMainScene\nframes 30\nset @player0.isTrigger true\ntap\nseconds 2\n"
        "call gameManager.levelClearedFn\nseconds 2\n");
    shot("level-cleared.png");
    return text;
}

// Where the UI's rectangles fall in the window's pixels, worked out from the same scene run
// headless on a canvas of the window's height.
struct Layout {
    Rgba fog;
    UiRect levelsButton, moreGamesButton, title, gameOverTitle, gameOverCard, clearedTitle, clearedCard;
};

Layout expectedLayout(float canvasHeight) {
    restoreProcessStartFields();
    GameSession game;
    Engine& engine = game.engine();
    engine.runFrames(30);
    World& world = engine.world();
    world.setCanvasHeight(canvasHeight);
    const UiSystem ui(world);
    const Vec2 top = canvasArea(canvasHeight).origin;
    const auto rect = [&](const char* name) {
        const UiRect r = *ui.rectOf(*world.findByName(name));
        return UiRect{r.origin - top, r.size};
    };
    Layout layout{
        world.renderSettings().fogColor, rect("levelBtn"),     rect("moreGamesBtn"),    rect("title"),
        rect("gameOverTitle"),           rect("gameOverCard"), rect("levelClearTitle"), rect("levelClearCard")};
    restoreProcessStartFields();
    return layout;
}

bool nearBlack(Pixel p) { return distance(p, {0, 0, 0}) <= 10; }

// The picture reaches every edge: no black bar above, below or beside it.
void expectNoBars(const Shot& s, int height) {
    const auto black = [&](int x, int y) { return nearBlack(s.at(x, y)); };
    EXPECT_LT(s.share({{0, 0}, {720, 6}}, black), 0.05) << "a bar at the top";
    EXPECT_LT(s.share({{0, static_cast<float>(height - 6)}, {720, 6}}, black), 0.05) << "a bar at the bottom";
    EXPECT_LT(s.share({{0, 0}, {6, static_cast<float>(height)}}, black), 0.05) << "a bar at the left";
    EXPECT_LT(s.share({{714, 0}, {6, static_cast<float>(height)}}, black), 0.05) << "a bar at the right";
}

// A solid control stands where the layout puts it, set apart from the sky and the road.
void expectPanel(const Shot& s, UiRect rect, const Layout& layout, const char* what) {
    const Pixel fog = toPixel(layout.fog);
    EXPECT_GT(s.share(rect, [&](int x, int y) { return distance(s.at(x, y), fog) > 40; }), 0.7) << what;
}

// A card's title has letters where the layout puts it: pixels unlike the card's own colour.
void expectCardTitle(const Shot& s, UiRect title, UiRect card) {
    const Pixel cardColour =
        s.at(static_cast<int>(card.origin.x + 30), static_cast<int>(card.origin.y + card.size.y / 2));
    EXPECT_GT(s.share(title, [&](int x, int y) { return distance(s.at(x, y), cardColour) > 80; }), 0.08);
}

std::string shapeName(const ::testing::TestParamInfo<Aspect>& shape) {
    return shape.param.height == 1280 ? "Ratio9x16" : "Ratio9x19_5";
}

class DesktopScreenShapeTest : public ::testing::TestWithParam<Aspect> {};

TEST_P(DesktopScreenShapeTest, EveryScreenFillsTheWindowWithItsControlsAtTheEdges) {
    const Aspect aspect = GetParam();
    const fs::path shots = shotsFor(aspect);
    const DesktopRun run = runScriptedWindow(shots, script(shots), "720x" + std::to_string(aspect.height));
    ASSERT_EQ(run.status, 0) << run.err;
    const Layout layout = expectedLayout(static_cast<float>(aspect.height));
    // The bottom buttons keep their margin from the window's bottom edge, whatever its height.
    EXPECT_NEAR(layout.moreGamesButton.origin.y + layout.moreGamesButton.size.y,
                static_cast<float>(aspect.height) - 80.0f, 0.5f);

    for (const char* name : {"main.png", "run.png", "continue.png", "game-over.png", "level-cleared.png"}) {
        SCOPED_TRACE(name);
        expectNoBars(loadShot(shots, name, run, aspect.height), aspect.height);
    }
    const Shot main = loadShot(shots, "main.png", run, aspect.height);
    expectPanel(main, layout.levelsButton, layout, "the levels button");
    expectPanel(main, layout.moreGamesButton, layout, "the MORE GAMES button");
    EXPECT_GT(main.share(layout.title,
                         [&](int x, int y) {
                             return distance(main.at(x, y), {26, 33, 69}) <= 24;
                         }),
              0.08)
        << "the title, in the dark ink";
    {
        SCOPED_TRACE("the continue view");
        expectNoBandOverTheContinueView(loadShot(shots, "continue.png", run, aspect.height));
    }
    {
        SCOPED_TRACE("the game-over card");
        expectCardTitle(loadShot(shots, "game-over.png", run, aspect.height), layout.gameOverTitle,
                        layout.gameOverCard);
    }
    {
        SCOPED_TRACE("the level-cleared card");
        expectCardTitle(loadShot(shots, "level-cleared.png", run, aspect.height), layout.clearedTitle,
                        layout.clearedCard);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DesktopScreenShapeTest,
                         ::testing::Values(Aspect{"9x16", 1280}, Aspect{"9x19.5", 1560}), shapeName);

}  // namespace
}  // namespace orbitra::test
