// `orbitra-desktop --replay FILE` in a real window on a virtual display: a recorded run plays at
// real speed under the front end's REPLAY badge, and its last picture is the run's result card.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DesktopProcess.h"
#include "DesktopShot.h"
#include "render/PngFile.h"
#include "replay/ReplayFile.h"
#include "support/ProcessStartFields.h"
#include "support/RecordedRun.h"

namespace orbitra::test {
namespace {

namespace fs = std::filesystem;

// A short run: the first tap, no steering, and the first hit declined: about three seconds.
replay::Replay shortRun() {
    RecordedRun run;
    run.frames(1);
    run.engine().input().queueTouch();
    EXPECT_TRUE(run.declineTheNextContinue(1000));
    EXPECT_TRUE(run.runEnded());
    return *run.replay();
}

// The share of the badge's orange in the top band's middle of the picture.
double orangeAtTheTop(const PngImage& image) {
    const Shot shot{image};
    const auto width = static_cast<float>(image.width);
    const UiRect band{{width * 0.38f, 0.0f}, {width * 0.24f, static_cast<float>(image.height) * 0.08f}};
    return shot.share(band, [&](int x, int y) {
        const Pixel p = shot.at(x, y);
        return p.r > 150 && p.g > 40 && p.g * 10 < p.r * 7 && p.b < 60;
    });
}

TEST(DesktopReplayTest, AReplayPlaysInTheWindowUnderTheBadge) {
    restoreProcessStartFields();
    const replay::Replay run = shortRun();
    restoreProcessStartFields();
    const fs::path folder = fs::path(ORBITRA_TEST_ARTIFACTS) / "desktop-replay";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "run.replay", std::ios::binary) << replay::ReplayFile::write(run);
    const XvfbDisplay display;
    const DesktopRun shown = runDesktop(display.display(),
                                        {"--size", "360x640", "--replay", (folder / "run.replay").string(),
                                         "--replay-shot", (folder / "end.png").string()},
                                        folder);
    EXPECT_EQ(shown.status, 0) << shown.err;
    const std::optional<PngImage> end = readPng(folder / "end.png");
    ASSERT_TRUE(end.has_value()) << shown.out << shown.err;
    EXPECT_GT(orangeAtTheTop(*end), 0.1) << "the REPLAY badge";
}

}  // namespace
}  // namespace orbitra::test
