// A hidden window is a paused game: while hidden no frame runs, and shown again a run that was
// moving waits under "TAP TO RESUME" over its still, dimmed picture until a tap, which only resumes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DesktopProcess.h"
#include "DesktopShot.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

const fs::path kShots = fs::path(ORBITRA_TEST_ARTIFACTS) / "desktop-pause";

std::string script() {
    const auto shot = [](const char* name) { return "screenshot " + (kShots / name).string() + "\n"; };
    return "frames 1\ntap\nseconds 2\nhide\nseconds 1\nget engine.frame\nshow\n" + shot("paused.png") +
           "seconds 0.5\nget engine.frame\ntap\nframes 1\n" + shot("resumed.png") +
           "frames 1\nget engine.frame\nget gameManager.gameStart\n";
}

// The white of the resume line, in the band where it is written.
double whiteShare(const Shot& s) {
    return s.share({{60, 600}, {600, 80}}, [&](int x, int y) { return distance(s.at(x, y), {255, 255, 255}) <= 20; });
}

double brightness(const Shot& s) {
    double sum = 0.0;
    for (int y = 0; y < 1280; y += 8) {
        for (int x = 0; x < 720; x += 8) {
            const Pixel p = s.at(x, y);
            sum += p.r + p.g + p.b;
        }
    }
    return sum;
}

TEST(DesktopPauseTest, AHiddenRunStopsThenWaitsUnderTapToResumeUntilATap) {
    const DesktopRun run = runScriptedWindow(kShots, script());
    ASSERT_EQ(run.status, 0) << run.err;
    // The frame that tells the game of the focus loss, then none until the tap.
    EXPECT_NE(run.out.find(R"({"path":"engine.frame","value":122})"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(R"({"path":"engine.frame","value":123})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"path":"engine.frame","value":124})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"path":"gameManager.gameStart","value":true})"), std::string::npos) << run.out;
    const Shot paused = loadShot(kShots, "paused.png", run);
    const Shot resumed = loadShot(kShots, "resumed.png", run);
    EXPECT_GT(whiteShare(paused), 0.08) << "TAP TO RESUME is written";
    EXPECT_LT(whiteShare(resumed), whiteShare(paused) / 4) << "and gone once resumed";
    EXPECT_LT(brightness(paused), brightness(resumed) * 0.85) << "the still picture is dimmed";
}

}  // namespace
}  // namespace orbitra::test
