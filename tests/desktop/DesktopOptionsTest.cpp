/*
 * Runs the real desktop program with options that make it stop early, and checks its exit status
 * and output. Each run goes through runDesktop with an empty display name, which waits for the
 * program and returns what it wrote. One test covers refusals, the other the help and version
 * texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesktopProcess.h"

namespace orbitra::test {
namespace {

// Bad options and data are refused before any window opens, so no display is needed.
TEST(DesktopOptionsTest, BadOptionsAndDataAreRefusedWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        // The whole of the expected error output. Empty means that some message must appear but
        // its wording is not fixed here.
        std::string message;
    };
    // Bad options end with status 1, and an assets folder that cannot be used with status 2. For
    // --size, 10x10 is well formed but under the minimum of 90, while 720 lacks the second number,
    // so the messages differ.
    const std::vector<Case> cases = {
        {{"--size", "10x10"}, 1, "orbitra: --size takes WIDTHxHEIGHT in pixels (90 to 8192 each), not '10x10'\n"},
        {{"--size", "720"}, 1, "orbitra: --size takes WIDTHxHEIGHT, not '720'\n"},
        {{"--size"}, 1, "orbitra: --size needs a value\n"},
        {{"--autoplay", "--all"}, 1, "orbitra: --all is an option of the headless runner\n"},
        {{"--level", "3"}, 1, "orbitra: --level goes with --autoplay\n"},
        {{"--character", "2"},
         1,
         "orbitra: --character goes with --autoplay: a person picks theirs on the turntable\n"},
        {{"--autoplay", "--replay", "run.replay"}, 1, "orbitra: --replay and --autoplay each show a run: give one\n"},
        {{"--frob"}, 1, "orbitra: unknown option '--frob'\n"},
        {{"--net", "wifi"}, 1, ""},
        {{"--assets", "/nonexistent/orbitra-assets"}, 2, ""},
    };
    const std::filesystem::path folder = std::filesystem::path(ORBITRA_TEST_ARTIFACTS) / "desktop-options";
    // The folder must exist first, because the child process opens its output files in it. The
    // cases can share it, as each run is waited for and read before the next one truncates the
    // files.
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

TEST(DesktopOptionsTest, HelpAndVersionAnswerBeforeAnyWindowOpens) {
    // A folder of its own: ctest runs the tests of this file side by side, and each run's output
    // goes through files in its folder.
    const std::filesystem::path folder = std::filesystem::path(ORBITRA_TEST_ARTIFACTS) / "desktop-help";
    std::filesystem::create_directories(folder);
    const DesktopRun help = runDesktop("", {"--help"}, folder);
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("usage: orbitra-desktop", 0), 0u) << help.out;
    // The two blanks after each item match the gap before its description, so the item must be
    // listed as an entry and not just mentioned in a sentence.
    for (const char* item :
         {"--size WxH  ", "--bench-render  ", "--script FILE|-  ", "--version  ", "frames N  ", "ads zone expire  ",
          "get PATH  ", "screenshot FILE  ", "--replay FILE  ", "--autoplay  ", "--level N  "}) {
        EXPECT_NE(help.out.find(item), std::string::npos) << item;
    }
    EXPECT_EQ(help.out.find("--seeds"), std::string::npos) << "proving every level is the headless runner's";
    const DesktopRun version = runDesktop("", {"--version"}, folder);
    EXPECT_EQ(version.status, 0) << version.err;
    // ORBITRA_VERSION is a string literal that the compiler joins with its neighbours, so the
    // output must be exactly this one line.
    EXPECT_EQ(version.out, "orbitra-desktop " ORBITRA_VERSION "\n");
}

}  // namespace
}  // namespace orbitra::test
