// The character shop and the exit confirmation as a window draws them: an owned character in
// colour over an "UNLOCKED" button, a locked one black with its price and a diamond on the button,
// and the back key's YES / NO card.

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
#include "ui/UiSystem.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

const fs::path kShots = fs::path(ORBITRA_TEST_ARTIFACTS) / "desktop-shop";

// The first character (owned) at the front, then the second (locked, 30 diamonds) once the
// turntable has turned, then the exit confirmation the back key asks for.
std::string script() {
    const auto shot = [](const char* name) { return "screenshot " + (kShots / name).string() + "\n"; };
    return "frames 30\n" + shot("unlocked.png") + "frames 2\npress Right\nframes 40\n" + shot("locked.png") +
           "frames 2\nkey back\nframes 10\n" + shot("exit.png") + "frames 2\n";
}

// Where the front character stands on screen and where the controls are, at one shot.
struct Places {
    Vec2 front;
    UiRect priceIcon, exitTitle, yes, no;
};

Vec2 project(World& world, const GameObject& object) {
    const Vec3 ndc =
        CameraView(*world.mainCamera(), 720.0f / 1280.0f).viewProjection().project(object.transform().position());
    return {(ndc.x + 1.0f) * 360.0f, (1.0f - ndc.y) * 640.0f};
}

// The same script run headless, frame for frame as the window runs it.
std::vector<Places> expectedPlaces() {
    restoreProcessStartFields();
    GameSession session;
    std::vector<Places> places;
    std::ostringstream out;
    ScriptRunner runner(session.local(), out);
    runner.addCommand({"screenshot FILE", "note where things are"}, [&](const std::vector<std::string>&) {
        World& world = session.engine().world();
        const UiSystem ui(world);
        const auto rect = [&](const char* name) { return *ui.rectOf(*world.findByName(name)); };
        const char* front = places.empty() ? "shopSlot0" : "shopSlot1";
        places.push_back({project(world, *world.findByName(front)), rect("shopPriceIcon"), rect("exitTitle"),
                          rect("exitYesBtn"), rect("exitNoBtn")});
    });
    std::istringstream in(script());
    std::ostringstream err;
    EXPECT_EQ(runner.run(in, err), 0) << err.str();
    restoreProcessStartFields();
    return places;
}

UiRect around(Vec2 centre) { return {{centre.x - 20.0f, centre.y - 30.0f}, {40.0f, 40.0f}}; }

double darkShare(const Shot& s, UiRect rect) {
    return s.share(rect, [&](int x, int y) { return distance(s.at(x, y), {0, 0, 0}) <= 45; });
}

// The diamond icon's light blue.
double diamondShare(const Shot& s, UiRect rect) {
    return s.share(rect, [&](int x, int y) {
        const Pixel p = s.at(x, y);
        return p.b > 200 && p.b > p.r + 50;
    });
}

TEST(DesktopShopTest, TheShopShowsOwnedCharactersInColourAndLockedOnesBlackWithTheirPriceAndTheBackKeyAsksToExit) {
    const DesktopRun run = runScriptedWindow(kShots, script());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Places> places = expectedPlaces();
    ASSERT_EQ(places.size(), 3u);
    const Shot unlocked = loadShot(kShots, "unlocked.png", run);
    const Shot locked = loadShot(kShots, "locked.png", run);
    const Shot exit = loadShot(kShots, "exit.png", run);
    {
        SCOPED_TRACE("the front character");
        EXPECT_LT(darkShare(unlocked, around(places[0].front)), 0.1) << "an owned character is in colour";
        EXPECT_GT(darkShare(locked, around(places[1].front)), 0.4) << "a locked character is black";
    }
    {
        SCOPED_TRACE("the action button");
        EXPECT_LT(diamondShare(unlocked, places[0].priceIcon), 0.05) << "no price for an owned character";
        EXPECT_GT(diamondShare(locked, places[1].priceIcon), 0.2) << "the price's diamond";
    }
    {
        SCOPED_TRACE("the exit confirmation");
        const Places& at = places[2];
        EXPECT_GT(exit.share(at.exitTitle,
                             [&](int x, int y) {
                                 return distance(exit.at(x, y), {33, 43, 77}) <= 40;
                             }),
                  0.08)
            << "the dark title on the light card";
        EXPECT_GT(exit.share(at.yes,
                             [&](int x, int y) {
                                 const Pixel p = exit.at(x, y);
                                 return p.r > 150 && p.b < 80 && p.r > p.g + 60;
                             }),
                  0.5)
            << "YES is orange";
        EXPECT_GT(exit.share(at.no,
                             [&](int x, int y) {
                                 const Pixel p = exit.at(x, y);
                                 return p.g > 90 && p.g > p.r + 40 && p.g > p.b + 40;
                             }),
                  0.5)
            << "NO is green";
    }
}

}  // namespace
}  // namespace orbitra::test
