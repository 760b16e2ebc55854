/*
 * Checks that a capture is taken only when there is a renderer, a data folder and a plain png
 * name. Each test asks the harness's screenshot service for a file, then reads the trace for the
 * report or the fake capture for the paths it was handed.
 */
#include <gtest/gtest.h>

#include "FakeCapture.h"
#include "ServiceHarness.h"

namespace orbitra::test {
namespace {

const ServiceOptions kWithDataFolder{.dataFolder = "/data/orbitra"};

TEST(Screenshots, WithoutARendererACaptureFailsAndIsReported) {
    ServiceHarness s(kWithDataFolder);
    EXPECT_FALSE(s.services().screenshots().take("shot.png"));
    EXPECT_EQ(s.trace.take(), Lines{"screenshot /data/orbitra/shot.png failed"});
}

TEST(Screenshots, TheRenderersCaptureWritesIntoTheDataFolder) {
    ServiceHarness s(kWithDataFolder);
    FakeCapture capture;
    s.services().screenshots().setCapture(&capture);
    EXPECT_TRUE(s.services().screenshots().take("shot.png"));
    EXPECT_EQ(capture.files, std::vector<std::filesystem::path>{"/data/orbitra/shot.png"});
    EXPECT_EQ(s.services().screenshots().pathOf("shot.png"), "/data/orbitra/shot.png");
    EXPECT_EQ(s.trace.take(), Lines{"screenshot /data/orbitra/shot.png ok"});
}

TEST(Screenshots, OnlyPlainPngNamesInADataFolderAreCaptured) {
    ServiceHarness s(kWithDataFolder);
    FakeCapture capture;
    s.services().screenshots().setCapture(&capture);
    // The last name holds a real line break, as \n is an escape, while the fourth holds a single
    // backslash.
    for (const char* name :
         {"../shot.png", "/tmp/shot.png", "sub/shot.png", "sub\\shot.png", "shot.jpg", ".png", "", "sh\not.png"}) {
        EXPECT_FALSE(s.services().screenshots().take(name)) << name;
    }
    // Even a good name is refused without a data folder.
    ServiceHarness noFolder;
    noFolder.services().screenshots().setCapture(&capture);
    EXPECT_FALSE(noFolder.services().screenshots().take("shot.png"));
    EXPECT_TRUE(capture.files.empty());
}

}  // namespace
}  // namespace orbitra::test
