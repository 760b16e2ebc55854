#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopProcess.h"
#include "DesktopShot.h"
#include "automation/ScriptRunner.h"
#include "orbitra/GameObject.h"
#include "orbitra/Transform.h"
#include "render/CameraView.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

const fs::path kShots = fs::path(ORBITRA_TEST_ARTIFACTS) / "desktop-moving";

// Level 5 opens with turnstiles. The run starts (the body passing through hurdles), then the holder
// and the pivot stop, so that between the two shots only the pieces that move by themselves change
// the picture.
std::string script() {
    const auto shot = [](const char* name) { return "screenshot " + (kShots / name).string() + "\n"; };
    return "frames 1\nset store.gameLevel 4\ncall gameManager.loadMainScene\nframes 20\ntap\n"
           "set @player0.isTrigger true\nseconds 2\nset playerHolder.speed 0\nset rotatePivot.playerRotationSpeed 0\n"
           "seconds 1\n" +
           shot("turnstiles-1.png") + "frames 20\n" + shot("turnstiles-2.png");
}

// Where the camera sees two pieces at each shot: the first turnstile, and the bank beside it.
struct OnScreen {
    Vec2 turnstile;
    Vec2 bank;
};

Vec2 project(World& world, std::string_view name) {
    const Vec3 ndc = CameraView(*world.mainCamera(), 720.0f / 1280.0f)
                         .viewProjection()
                         .project(world.findByName(name)->transform().position());
    return {(ndc.x + 1.0f) * 360.0f, (1.0f - ndc.y) * 640.0f};
}

// The same script run headless, frame for frame as the window runs it, noting the pieces at each shot.
std::vector<OnScreen> expectedPlaces() {
    restoreProcessStartFields();
    GameSession session;
    std::vector<OnScreen> places;
    std::ostringstream out;
    ScriptRunner runner(session.local(), out);
    runner.addCommand({"screenshot FILE", "note where the pieces are"}, [&](const std::vector<std::string>&) {
        World& world = session.engine().world();
        places.push_back({project(world, "spin1"), project(world, "bank1")});
    });
    std::istringstream in(script());
    std::ostringstream err;
    EXPECT_EQ(runner.run(in, err), 0) << err.str();
    restoreProcessStartFields();
    return places;
}

// The share of a square around the point whose pixels differ between the shots.
double changedAround(const Shot& first, const Shot& second, Vec2 centre) {
    const UiRect square{{centre.x - 50.0f, centre.y - 50.0f}, {100.0f, 100.0f}};
    return first.share(square, [&](int x, int y) { return distance(first.at(x, y), second.at(x, y)) > 40; });
}

TEST(DesktopMovingPiecesTest, TwoShotsOfAStillRunDifferWhereTheTurnstileTurnsAndNotWhereTheBankStands) {
    const DesktopRun run = runScriptedWindow(kShots, script());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<OnScreen> places = expectedPlaces();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NEAR(places[0].turnstile.x, places[1].turnstile.x, 1.0f) << "the camera has settled";
    EXPECT_NEAR(places[0].bank.y, places[1].bank.y, 1.0f);

    const Shot first = loadShot(kShots, "turnstiles-1.png", run);
    const Shot second = loadShot(kShots, "turnstiles-2.png", run);
    EXPECT_GT(changedAround(first, second, places[0].turnstile), 0.05) << "the turnstile turned";
    EXPECT_LT(changedAround(first, second, places[0].bank), 0.01) << "the bank stood still";
}

}  // namespace
}  // namespace orbitra::test
