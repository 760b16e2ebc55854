#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/desktop/DesktopProcess.h"

namespace orbitra::test {
namespace {

// Bad options and data are refused before any window opens, so no display is needed.
TEST(DesktopOptionsTest, BadOptionsAndDataAreRefusedWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--size", "10x10"}, 1, "orbitra: --size takes WIDTHxHEIGHT in pixels (90 to 8192 each), not '10x10'\n"},
        {{"--size", "720"}, 1, "orbitra: --size takes WIDTHxHEIGHT, not '720'\n"},
        {{"--size"}, 1, "orbitra: --size needs a value\n"},
        {{"--autoplay"}, 1, "orbitra: --autoplay is an option of the headless runner\n"},
        {{"--level", "3"}, 1, "orbitra: --level is an option of the headless runner\n"},
        {{"--frob"}, 1, "orbitra: unknown option '--frob'\n"},
        {{"--net", "wifi"}, 1, ""},
        {{"--assets", "/nonexistent/orbitra-assets"}, 2, ""},
    };
    const std::filesystem::path folder = std::filesystem::path(ORBITRA_TEST_ARTIFACTS) / "desktop-options";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        const DesktopRun run = runDesktop("", c.args, folder);
        EXPECT_EQ(run.status, c.status) << c.args.front() << ": " << run.err;
        if (!c.message.empty()) {
            EXPECT_EQ(run.err, c.message);
        } else {
            EXPECT_NE(run.err, "") << c.args.front();
        }
    }
}

}  // namespace
}  // namespace orbitra::test
