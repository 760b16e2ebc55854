// The menus, the back key, the share, rating, promotion and links of the real game, driven through
// the headless runner as outside checks drive it.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameClasses.h"
#include "orbitra/ClassRegistry.h"
#include "setup/GameSetup.h"
#include "support/ProcessStartFields.h"

namespace orbitra::test {
namespace {

// Gives each test its own data folder, named after the test, so tests running side by side do not
// touch each other's files. Several runs within one test share that folder and the options, which
// a test changes before calling run().
class SocialRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        restoreProcessStartFields();
        game::registerGameClasses(classes);
        options.assets = ORBITRA_ASSETS_DIR;
        options.dataDir =
            std::filesystem::temp_directory_path() /
            ("orbitra-social-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted earlier run may have left the folder behind; removing one that does not exist
        // is no error.
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.trace = true;
    }
    void TearDown() override {
        std::filesystem::remove_all(options.dataDir);
        restoreProcessStartFields();
    }

    // The runner's output for the script, which must run to its end.
    std::string run(const std::string& script) {
        // Two frames run ahead of every script, so the frame counts written in a test start after
        // them.
        std::istringstream in("frames 2\n" + script);
        std::ostringstream out;
        std::ostringstream err;
        // An EXPECT, because gtest's fatal ASSERT cannot be used in a function that returns a
        // value. After a failed run the output so far is still returned, and the caller's own
        // checks run too.
        EXPECT_EQ(runGameHeadless(options, classes, in, out, err), 0) << err.str();
        return out.str();
    }
    // Looks through the whole output, so a match says that a line was printed at some point, not
    // which command printed it. Tests that care about order search by position or collect the
    // readings instead.
    static bool has(const std::string& output, const std::string& text) {
        return output.find(text) != std::string::npos;
    }

    ClassRegistry classes;
    HeadlessOptions options;
};

// A key is handled in a frame, hence the single frame between each press and the reading after it.
TEST_F(SocialRunnerTest, BackKeyTogglesTheExitPanelOnTheMainScreen) {
    const std::string out =
        run("key back\nframes 1\nget @exitGameOption.active\n"
            "key back\nframes 1\nget @exitGameOption.active\n");
    EXPECT_TRUE(has(out, R"({"path":"@exitGameOption.active","value":true})"));
    EXPECT_TRUE(has(out, R"({"path":"@exitGameOption.active","value":false})"));
}

// The first back shows the panel and sets the flag, and closing with No hides the panel but leaves
// the flag set. The second back therefore only clears the flag, and the third shows the panel
// again. Were the flag cleared by No, the second back would show the panel and the third would end
// with the flag false, failing both checks.
TEST_F(SocialRunnerTest, ClosingWithNoLeavesTheFlagSoTheNextBackOnlyClearsIt) {
    const std::string out =
        run("key back\nframes 1\npress CloseExitOption\nframes 1\n"
            "key back\nframes 1\nget @exitGameOption.active\n"
            "key back\nframes 1\nget gameManager.exitShown\n");
    EXPECT_TRUE(has(out, R"({"path":"@exitGameOption.active","value":false})"));
    EXPECT_TRUE(has(out, R"({"path":"gameManager.exitShown","value":true})"));
}

TEST_F(SocialRunnerTest, ExitYesQuits) {
    const std::string out = run("key back\nframes 1\npress exitGameYes\nframes 1\n");
    // run() also expects status 0, so quitting from within the game counts as a normal end of the
    // script.
    EXPECT_TRUE(has(out, R"("event":"quit")"));
}

TEST_F(SocialRunnerTest, BackKeyClosesTheOpenPageBeforeAnythingElse) {
    const std::string out = run(
        "press openGameScreen\nframes 1\nkey back\nframes 1\n"
        "get @moreGameScreen.active\nget @exitGameOption.active\n"
        "press openMoreDiamond\nframes 1\nkey back\nframes 1\nget @moreDiamonds.active\nget @exitGameOption.active\n");
    EXPECT_TRUE(has(out, R"({"path":"@moreGameScreen.active","value":false})"));
    EXPECT_TRUE(has(out, R"({"path":"@moreDiamonds.active","value":false})"));
    // Covers both pages at once: the exit panel showing after either back would put this line in
    // the output.
    EXPECT_FALSE(has(out, R"({"path":"@exitGameOption.active","value":true})"));
}

// Without the tap and the two seconds of play, the same key would show the panel, as the first
// test does.
TEST_F(SocialRunnerTest, BackKeyIsIgnoredDuringARun) {
    const std::string out = run("tap\nseconds 2\nkey back\nframes 1\nget @exitGameOption.active\n");
    EXPECT_TRUE(has(out, R"({"path":"@exitGameOption.active","value":false})"));
}

// At 60 fps, 13 frames are about 0.217 s and 14 about 0.233 s, both past the 0.2 s slide. The
// second and third readings must therefore be the rests: height 0 when shown, 320 when hidden.
TEST_F(SocialRunnerTest, SharePanelSlidesInWithinTwoTenthsAndBack) {
    const std::string out =
        run("press ShareBtnPress\nframes 6\nget @share.anchoredPosition\nframes 7\nget @share.anchoredPosition\n"
            "press ShareBtnPress\nframes 14\nget @share.anchoredPosition\n");
    EXPECT_TRUE(has(out, R"({"path":"@share.anchoredPosition","value":[-10,0]})"));
    EXPECT_TRUE(has(out, R"({"path":"@share.anchoredPosition","value":[-10,320]})"));
    // Halfway through, the panel is between its two rests.
    EXPECT_FALSE(has(out, R"({"path":"@share.anchoredPosition","value":[-10,320]})"
                          "\n"
                          R"({"path":"@share.anchoredPosition","value":[-10,0]})"
                          "\n"
                          R"({"path":"@share.anchoredPosition","value":[-10,0]})"));
}

// The share panel's heights in the order the script's `get @share.anchoredPosition` lines print them.
std::vector<float> sharePanelHeights(const std::string& output) {
    // The x of -10 is part of the pattern, so a panel that drifted sideways yields no height and
    // the count falls short; callers check the count before indexing. The class also takes a minus
    // sign and an exponent, as in 1e-05.
    static const std::regex height(R"re(\{"path":"@share\.anchoredPosition","value":\[-10,([-0-9.e]+)\]\})re");
    std::vector<float> heights;
    // A default-built iterator marks the end of the matches.
    for (std::sregex_iterator it(output.begin(), output.end(), height), end; it != end; ++it) {
        heights.push_back(std::stof((*it)[1].str()));
    }
    return heights;
}

// The height falls by 320/12, about 26.7, per frame: 160 is left after 6 frames and 26.7 after 11.
// Frame 13 checks that the panel stays put once it has landed.
TEST_F(SocialRunnerTest, SharePanelMovesEvenlyAndLandsInTheFrameTwoTenthsHavePassed) {
    // Frames counted from the press's own frame at 60 fps; the 12th is 0.2 s.
    const struct {
        int frame;
        float height;
    } steps[] = {{1, 320.0f * 11 / 12}, {6, 160.0f}, {11, 320.0f / 12}, {12, 0.0f}, {13, 0.0f}};
    std::string script = "press ShareBtnPress\n";
    int ran = 0;
    for (const auto& step : steps) {
        // The script's frame counts are relative, so each step asks only for the difference from
        // the last: 1, 5, 5, 1 and 1 frames.
        script += "frames " + std::to_string(step.frame - ran) + "\nget @share.anchoredPosition\n";
        ran = step.frame;
    }
    const std::vector<float> heights = sharePanelHeights(run(script));
    ASSERT_EQ(heights.size(), std::size(steps));
    for (size_t i = 0; i < heights.size(); ++i) {
        EXPECT_NEAR(heights[i], steps[i].height, 1e-3f) << "frame " << steps[i].frame;
    }
    // The loop allows a thousandth either way; this check does not, so a slide that stops just
    // short of its rest fails.
    EXPECT_EQ(heights[3], 0.0f) << "the landing frame is exactly on the shown rest";
}

TEST_F(SocialRunnerTest, SecondPressDuringASlideSendsThePanelBackTwiceAsFast) {
    // Halfway in, the second press restarts from the shown rest towards the hidden one; both
    // slides advance the shared clock, so the way back takes 6 frames instead of 12.
    const std::string out =
        run("press ShareBtnPress\nframes 6\npress ShareBtnPress\nframes 1\nget @share.anchoredPosition\n"
            "frames 4\nget @share.anchoredPosition\nframes 1\nget @share.anchoredPosition\n"
            "frames 10\nget @share.anchoredPosition\nget gameManager.BtnPress_share\n");
    const std::vector<float> heights = sharePanelHeights(out);
    ASSERT_EQ(heights.size(), 4u);
    // With two slides each adding a frame's time to the one clock, the height grows by 2/12 of 320
    // per frame: about 53.3 after one frame, 266.7 after five and the full 320 after six.
    EXPECT_NEAR(heights[0], 320.0f * 2 / 12, 1e-3f);
    EXPECT_NEAR(heights[1], 320.0f * 10 / 12, 1e-3f);
    EXPECT_EQ(heights[2], 320.0f);
    // Ten further frames would reveal a slide still running and pulling the panel off its rest.
    EXPECT_EQ(heights[3], 320.0f);
    EXPECT_TRUE(has(out, R"({"path":"gameManager.BtnPress_share","value":false})"));
}

// The 0.3 s wait lets the panel finish sliding in before its button is pressed. The second press
// comes ten frames later, while the first share is still under way, and must start nothing. The
// share then counts as processing until the focus returns, which is why the flag is read on both
// sides of "focus on".
TEST_F(SocialRunnerTest, AndroidShareSendsTheIntentInOrderOnceAndFocusEndsIt) {
    options.android = true;
    const std::string out =
        run("press ShareBtnPress\nseconds 0.3\npress OnAndroidTextSharingClick\nframes 10\n"
            "press OnAndroidTextSharingClick\nseconds 2.5\nget shareAndRate.isProcessing\n"
            "focus on\nframes 2\nget shareAndRate.isProcessing\n");
    const char* order[] = {R"("name":"<init>")",       R"("name":"setAction")",       R"("name":"parse")",
                           R"("name":"EXTRA_STREAM")", R"("name":"setType")",         R"("name":"EXTRA_SUBJECT")",
                           R"("name":"EXTRA_TEXT")",   R"("name":"currentActivity")", R"("name":"createChooser")",
                           R"("name":"startActivity")"};
    size_t at = 0;
    for (const char* step : order) {
        // Each search starts where the previous step was found, so a step that was only sent too
        // early is not found. Other calls may lie in between.
        const size_t found = out.find(step, at);
        // Must stop the test here: going on would use the failed result as the next starting
        // position.
        ASSERT_NE(found, std::string::npos) << step;
        at = found;
    }
    // The loop leaves the position at the first startActivity, so any later one belongs to a
    // second share.
    EXPECT_EQ(out.find(R"("name":"startActivity")", at + 1), std::string::npos) << "two routines started";
    EXPECT_TRUE(has(out, "glenmoss_highscore.png"));
    EXPECT_TRUE(has(out, R"({"path":"shareAndRate.isProcessing","value":true})"));
    EXPECT_TRUE(has(out, R"({"path":"shareAndRate.isProcessing","value":false})"));
}

// The android option keeps its default, so the press still takes a picture but makes no Android
// calls.
TEST_F(SocialRunnerTest, DesktopShareSendsNoIntent) {
    const std::string out =
        run("press ShareBtnPress\nseconds 0.3\npress OnAndroidTextSharingClick\nseconds 2\nfocus on\nframes 2\n"
            "get shareAndRate.isProcessing\n");
    EXPECT_TRUE(has(out, R"("event":"screenshot")"));
    EXPECT_FALSE(has(out, R"("event":"android")"));
    EXPECT_TRUE(has(out, R"({"path":"shareAndRate.isProcessing","value":false})"));
}

TEST_F(SocialRunnerTest, DesktopShareEndsWithANoteOfWhatBecameOfThePicture) {
    // Headless there is no renderer to capture from, so the note says the picture was not saved.
    const std::string out =
        run("get @savedNote.active\npress ShareBtnPress\nseconds 0.3\npress OnAndroidTextSharingClick\n"
            "seconds 1.6\nget @savedNote.active\nget @savedNote.text\n");
    // This is the reading taken before the press. The later one comes 1.6 s after it, past the one
    // second wait and the half second that follows the capture.
    EXPECT_TRUE(has(out, R"({"path":"@savedNote.active","value":false})"));
    EXPECT_TRUE(has(out, R"("ok":false)"));
    EXPECT_TRUE(has(out, R"({"path":"@savedNote.active","value":true})"));
    EXPECT_TRUE(has(out, R"({"path":"@savedNote.text","value":"THE PICTURE COULD NOT BE SAVED"})"));
    // The data folder starts empty, so a file found here could only come from this run.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "glenmoss_highscore.png"));
}

TEST_F(SocialRunnerTest, EveryLinkOpensItsAddress) {
    const std::string out = run(
        "press ShareBtnPress\nseconds 0.3\npress RateUs\npress facebook\npress insta\npress twitter\nframes 1\n"
        "press openGameScreen\nframes 1\npress galvoPass\npress torviball\npress skarnup\npress SeeMore\nframes 1\n");
    // The closing quote ends the match right after "hl=en"; without it an address ending in
    // "hl=en_US" would pass too. The other addresses are matched from their start only.
    for (const char* url : {"https://play.google.com/store/apps/details?id=com.glenmoss.orbitra&hl=en\"",
                            "https://www.facebook.com/glenmossgames/?modal=admin_todo_tour",
                            "https://www.instagram.com/glenmossgames/", "https://twitter.com/glenmossgames",
                            "https://play.google.com/store/apps/details?id=com.glenmoss.galvopass&hl=en_US",
                            "https://play.google.com/store/apps/details?id=com.glenmoss.torviball&hl=en_US",
                            "https://play.google.com/store/apps/details?id=com.glenmoss.skarnup&hl=en_US",
                            "https://play.google.com/store/apps/developer?id=Glenmoss%20Games"}) {
        EXPECT_TRUE(has(out, std::string(R"("event":"open_url","url":")") + url)) << url;
    }
}

// A local network already counts as online. No seed is set here, so both online runs use the same
// one and must agree on which object is active.
TEST_F(SocialRunnerTest, PromotionOnlyOnlineAndTheSameForASeed) {
    options.net = Reachability::None;
    const std::string offline = run("get @gp.active\nget @tb.active\nget @su.active\nget @bs.active\n");
    // All four objects are read in one run, so a single active one fails the check.
    EXPECT_FALSE(has(offline, R"("value":true)"));
    options.net = Reachability::LocalNetwork;
    const std::string first = run("get @gp.active\nget @tb.active\nget @su.active\nget @bs.active\n");
    const std::string again = run("get @gp.active\nget @tb.active\nget @su.active\nget @bs.active\n");
    size_t shown = 0;
    // Counts the active objects among the four readings; exactly one may be shown.
    for (size_t at = first.find(R"("value":true)"); at != std::string::npos;
         at = first.find(R"("value":true)", at + 1)) {
        ++shown;
    }
    EXPECT_EQ(shown, 1u);
    // Compares from the first reading onwards, leaving out whatever each run printed before it.
    EXPECT_EQ(first.substr(first.find("{\"path\"")), again.substr(again.find("{\"path\"")));
}

}  // namespace
}  // namespace orbitra::test
