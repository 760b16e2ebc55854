/*
 * Runs whole scripts through the headless runner and compares the printed lines, the error text
 * and the exit status. Most cases call runScriptText, which plays a script on the test assets with
 * the Pilot behaviour; a get prints one JSON line, and input given between frames is seen by the
 * game in the next frame. Status 0 is a finished run, 1 a failed script command and 2 data that
 * could not be used. One test drives a ScriptRunner by hand to take over its frames, and the last
 * one parses options without running anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "automation/CommandError.h"
#include "automation/ScriptLine.h"
#include "automation/ScriptRunner.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"

namespace orbitra::test {
namespace {

using namespace std::string_literals;

// Builds the JSON line a get prints: value("engine.frame", "2") is
// {"path":"engine.frame","value":2}. The second argument is raw JSON, so a text needs its own
// quotes, as in "\"0\"".
const auto& value = getLine;

// Looks for a fragment in any line, for output whose ids, times or order a test does not want to
// fix.
bool contains(const Lines& lines, const std::string& needle) {
    for (const std::string& line : lines) {
        if (line.find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(HeadlessRunner, TheFirstSceneIsBuiltInTheFirstFrameAfterTheStoreIsPrepared) {
    // The level set before the first frame must already be there when Pilot starts, so Pilot.level
    // reads 4. engine.scene counts the scenes loaded so far, here 1.
    const RunResult run = runScriptText(
        "# comments and blank lines are skipped\n\n"
        "set store.gameLevel 4\n"
        "frames 1\n"
        "get Pilot.level\nget engine.frame\nget engine.scene\nget @dia.text\nget Pilot.speeds\nget Pilot.coin\n"
        "get Pilot.lastCoin.position\nget store.gameLevel\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines,
              (Lines{value("Pilot.level", "4"), value("engine.frame", "1"), value("engine.scene", "1"),
                     value("@dia.text", "\"0\""), value("Pilot.speeds", "[1,2,3]"), value("Pilot.coin", "\"coin\""),
                     value("Pilot.lastCoin.position", "[0,0,5]"), value("store.gameLevel", "4")}));
}

TEST(HeadlessRunner, InputCommandsReachTheGameInTheNextFrame) {
    // Frames add up to 57 at 60 a second: 3 up to the press of pay, 18 for 0.3 seconds, 6 for the
    // single steps that follow and 30 for the last half second. The first get of taps still reads
    // 0, because the two taps wait for the next frame. Pressing locked adds nothing to pays. Of
    // the two pointer positions, the first lands on the pay button and the second on the touch
    // area. With that area inactive a tap is lost, while call still reaches pointerDown and makes
    // the fourth tap.
    const RunResult run = runScriptText(
        "frames 1\n"
        "tap\ntap\nget Pilot.taps\nframes 1\nget Pilot.taps\nget @dia.text\n"
        "press pay\npress locked\nframes 1\nget Pilot.pays\n"
        "seconds 0.3\npointer 360 1180\npointer 360 640\nframes 1\nget Pilot.pays\nget Pilot.taps\n"
        "key back\nframes 2\nget Pilot.backPresses\n"
        "focus off\nframes 1\nget Pilot.focused\n"
        "set @screenTouch.active false\ntap\nframes 1\nget Pilot.taps\n"
        "call Pilot.pointerDown\nframes 1\nget Pilot.taps\n"
        "seconds 0.5\nget engine.frame\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines, (Lines{value("Pilot.taps", "0"), value("Pilot.taps", "2"), value("@dia.text", "\"2\""),
                                value("Pilot.pays", "1"), value("Pilot.pays", "2"), value("Pilot.taps", "3"),
                                value("Pilot.backPresses", "1"), value("Pilot.focused", "false"),
                                value("Pilot.taps", "3"), value("Pilot.taps", "4"), value("engine.frame", "57")}));
}

TEST(HeadlessRunner, ABehavioursOwnFlagSwitchesItsFrameSteps) {
    // The back key pressed while Pilot is disabled is dropped, not kept for later: after the
    // second press the count is 1, not 2. Setting Pilot.position moves the object the behaviour
    // sits on, and Pilot.label.anchoredPosition shows that a path can follow a reference.
    const RunResult run = runScriptText(
        "frames 1\nget Pilot.enabled\nset Pilot.enabled false\nkey back\nframes 1\nget Pilot.backPresses\n"
        "set Pilot.enabled true\nkey back\nframes 1\nget Pilot.backPresses\nget Pilot.enabled\n"
        "set Pilot.position 0,0,3\nget @controller.position\nget Pilot.label.anchoredPosition\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines,
              (Lines{value("Pilot.enabled", "true"), value("Pilot.backPresses", "0"), value("Pilot.backPresses", "1"),
                     value("Pilot.enabled", "true"), value("@controller.position", "[0,0,3]"),
                     value("Pilot.label.anchoredPosition", "[0,0]")}));
}

TEST(HeadlessRunner, ObjectsListsLiveObjectsAndDumpIsOneLine) {
    const RunResult run = runScriptText("frames 1\nobjects\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    // rfind with position 0 finds a match only at the very start, so this tests how the line
    // begins. The ids are not compared, which is why the objects below are searched for from their
    // names on.
    EXPECT_EQ(run.lines[0].rfind("{\"objects\":[{\"id\":", 0), 0u) << run.lines[0];
    EXPECT_NE(
        run.lines[0].find(
            R"("name":"controller","tag":"pivot","prefab":null,"active":true,"visible":true,"position":[0,0,0]})"),
        std::string::npos);
    EXPECT_NE(run.lines[0].find(
                  R"("name":"coin","tag":"coin","prefab":"coin","active":true,"visible":true,"position":[0,0,5]})"),
              std::string::npos);
    EXPECT_NE(run.lines[1].find(R"("scene":"SampleScene","loads":1)"), std::string::npos);
    EXPECT_NE(run.lines[1].find(R"("Pilot.starts":)"), std::string::npos);
    EXPECT_NE(run.lines[1].find(R"({"type":"TextLabel","enabled":true,"text":"0")"), std::string::npos);
}

TEST(HeadlessRunner, ASceneReloadKeepsClassLevelFields) {
    // The first get supplies the number of starts to compare with: the text is cut 8 characters
    // after the start of "value":, just past the colon, and stoi stops at the closing brace.
    const RunResult run = runScriptText(
        "frames 1\ntap\nframes 1\nget Pilot.starts\ncall Pilot.reload\nframes 2\n"
        "get engine.scene\nget Pilot.taps\nget Pilot.starts\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Earlier runs in this process have started the class too; what counts is one more start.
    const int starts = std::stoi(run.lines.at(0).substr(run.lines[0].find("\"value\":") + 8));
    // taps is back at 0 because the reload made a new Pilot, while starts belongs to the class and
    // goes on counting.
    EXPECT_EQ(run.lines, (Lines{value("Pilot.starts", std::to_string(starts)), value("engine.scene", "2"),
                                value("Pilot.taps", "0"), value("Pilot.starts", std::to_string(starts + 1))}));
}

TEST(HeadlessRunner, ServicesAreScriptedAndTraced) {
    // The net and ads commands set the services' answers before the game asks for them, so
    // showVideo gets the result skipped. The --device option makes the share call go the Android
    // way, whose steps then appear in the trace.
    const RunResult run = runScriptText(
        "frames 1\n"
        "set store.totalDiamonds 10\n"
        "tap\npress pay\nframes 1\n"
        "call Pilot.openStore\ncall Pilot.openScript\ncall Pilot.shot\nframes 1\n"
        "net none\nads video ready video yes\nads video result skipped\ncall Pilot.showVideo\nframes 2\n"
        "get Pilot.videoResult\n"
        "ads zone deliver\nframes 1\nget Pilot.zoneAd\n"
        "ads preload ready yes\ncall Pilot.showInterstitial\nframes 1\n"
        "call Pilot.shareIntent\nframes 1\n"
        "call Pilot.quitGame\nframes 5\nget engine.frame\n",
        {"--trace", "--device", "android"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each needle is paired with a label for the failure message. Most are trace lines, which
    // --trace adds to the output; the last two are answers to get. The R"j( form is needed where
    // the text itself contains a bracket followed by a quote, which would end a plain raw string.
    const std::pair<std::string, std::string> expected[] = {
        {"scene_loaded", R"({"frame":1,"time":0,"event":"scene_loaded","name":"SampleScene"})"},
        {"store", R"("event":"store","key":"totalDiamonds","value":10})"},
        {"sound", R"("event":"sound","clip":"tap","volume":0.5})"},
        {"clip", R"("event":"clip","object":)"},
        {"volume", R"("event":"volume","value":0})"},
        {"open_url", R"("event":"open_url","url":"https://play.google.com/store/apps/details?id=x.y","opened":true})"},
        {"refused url", R"j("event":"open_url","url":"javascript:alert(1)","opened":false})j"},
        {"screenshot", R"("event":"screenshot","path":)"},
        {"net", R"("event":"net","value":"none")"},
        {"video", R"("event":"ad","service":"video","op":"show","args":"video")"},
        {"preload key", R"j("event":"ad","service":"preload","op":"set_key","args":"***(86)")j"},
        {"preload show", R"("event":"ad","service":"preload","op":"show")"},
        {"zone", R"("event":"ad","service":"zone","op":"deliver")"},
        {"android", R"("event":"android","op":"new","target":"android.content.Intent")"},
        {"quit", R"("event":"quit"})"},
        {"video result", value("Pilot.videoResult", "\"skipped\"")},
        {"zone ad", value("Pilot.zoneAd", "1")},
    };
    // Only presence is checked, not the order of the events.
    for (const auto& [what, needle] : expected) {
        EXPECT_TRUE(contains(run.lines, needle)) << what << ": " << needle;
    }
    EXPECT_TRUE(contains(run.lines, R"("event":"screenshot")") && contains(run.lines, R"("ok":false})"));
    // The game asked to quit: the run ends there and later commands are not carried out.
    EXPECT_FALSE(contains(run.lines, "engine.frame"));
    EXPECT_FALSE(contains(run.lines, "M0Xvq")) << "the preload key must never be printed";
}

TEST(HeadlessRunner, AFailedCommandStopsTheRunNamingItsLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The limit on seconds is reached in frames: 35791394.2 times 60 is 2147483652, just over
    // 2147483647. The banner case gives only the beginning of its message, so messages are
    // compared by how they start.
    const Case cases[] = {
        {"frames 1\n\njump\nget engine.frame\n", "orbitra: script line 3: unknown command 'jump'"},
        {"frames 1\npress nothing\n", "orbitra: script line 2: no active button is bound to 'nothing'"},
        {"frames x\n", "orbitra: script line 1: 'x' is not an integer"},
        {"get Nobody.x\n", "orbitra: script line 1: Nobody.x: no behaviour class 'Nobody'"},
        {"set Pilot.taps\n", "orbitra: script line 1: usage: set PATH VALUE"},
        {"call Pilot.fly\n", "orbitra: script line 1: no operation Pilot.fly"},
        {"net wifi\n", "orbitra: script line 1: network is none, mobile or lan, not 'wifi'"},
        {"ads video ready banner yes\n", "orbitra: script line 1: "},
        {"key home\n", "orbitra: script line 1: usage: key back"},
        {"get \"unterminated\n", "orbitra: script line 1: unterminated quoted value"},
        {"frames 1\n\"\" 3\n", "orbitra: script line 2: the command is an empty word (\"\")"},
        {"\"\"\n", "orbitra: script line 1: the command is an empty word (\"\")"},
        {"seconds 3e38\n", "orbitra: script line 1: '3e38' seconds is more than 2147483647 frames"},
        {"seconds 35791394.2\n", "orbitra: script line 1: '35791394.2' seconds is more than 2147483647 frames"},
    };
    for (const Case& c : cases) {
        const RunResult run = runScriptText(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.script << " gave " << run.err;
        EXPECT_FALSE(contains(run.lines, "engine.frame"));
    }
}

// Whatever a script or a data file quotes, an error is one line of valid UTF-8: a line feed in a
// quoted name cannot print a second, forged message.
TEST(HeadlessRunner, AnErrorIsOneLineWhateverItQuotes) {
    // The script is a std::string because some cases contain a zero byte, which would end a const
    // char*; the s suffix on those literals keeps the bytes after it.
    struct Case {
        std::string script;
        std::string err;
    };
    // Outside quotes the tab ends the word, so only jump\x01 is reported; inside quotes the tab is
    // part of it and is shown as \t. A complete é stays as it is, while the lone bytes ff and c3
    // are written as \xff and \xc3. Control characters and those that change the text direction
    // are valid UTF-8 but are escaped as well, byte by byte.
    const std::vector<Case> cases = {
        {"get \"@a\\nscenes/x:1: forged\"\n", "orbitra: script line 1: no live object @a\\nscenes/x:1: forged\n"},
        {"jump\x01\t\x7f\xc2\x85\n", "orbitra: script line 1: unknown command 'jump\\x01'\n"},
        {"\"jump\x01\t\x7f\xc2\x85\"\n", "orbitra: script line 1: unknown command 'jump\\x01\\t\\x7f\\xc2\\x85'\n"},
        {"\"caf\xc3\xa9\xff\xc3\"\n", "orbitra: script line 1: unknown command 'caf\xc3\xa9\\xff\\xc3'\n"},
        {"\"txt.\xe2\x80\xae"
         "exe\xe2\x81\xa6\"\n",
         "orbitra: script line 1: unknown command 'txt.\\xe2\\x80\\xaeexe\\xe2\\x81\\xa6'\n"},
        {"\"ju\0mp\"\n"s, "orbitra: script line 1: unknown command 'ju\\x00mp'\n"},
        {"get \"@a\0b\"\n"s, "orbitra: script line 1: no live object @a\\x00b\n"},
    };
    for (const Case& c : cases) {
        const RunResult run = runScriptText(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_EQ(run.err, c.err) << c.script;
    }
    // The loader's messages keep the same rule. The clip name in this prefab contains an escaped
    // line feed, and the error may have only one line feed, the one that ends it.
    TempAssetFolder assets;
    std::filesystem::copy(ORBITRA_TEST_RUNNER_ASSETS, assets.root(), std::filesystem::copy_options::recursive);
    assets.write("prefabs/coin.prefab",
                 "[prefab]\n[object coin]\n[component AnimationPlayer]\n"
                 "clips = [\"spin\\nprefabs/coin.prefab:1: forged\"]\n");
    const RunResult bad = runScriptText("get engine.frame\n", {}, assets.root());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
    EXPECT_NE(bad.err.find("spin\\nprefabs/coin.prefab:1: forged"), std::string::npos) << bad.err;
}

TEST(HeadlessRunner, GetPrintsValidUtf8Json) {
    const RunResult run = runScriptText(
        "frames 1\nset @dia.text \"a\xff"
        "b\xc3\xa9\xe2\x82\"\nget @dia.text\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines, (Lines{R"({"path":"@dia.text","value":"a\ufffdb)"
                                "\xc3\xa9"
                                R"(\ufffd\ufffd"})"}));
}

TEST(HeadlessRunner, AScriptMayStartWithAByteOrderMark) {
    // The mark has to be skipped, or it would become part of the first word and frames would not
    // be recognised.
    const RunResult run = runScriptText(
        "\xEF\xBB\xBF"
        "frames 2\nget engine.frame\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines, (Lines{R"({"path":"engine.frame","value":2})"}));
}

// A line is at most 64 KB: one at the bound runs, a longer one (of any length) stops the run with a
// clear error naming its line, and is never held whole.
TEST(HeadlessRunner, AScriptLineLongerThanTheBoundIsRefused) {
    const std::string atTheBound = "# " + std::string(kMaxScriptLineBytes - 2, 'x');
    for (const std::size_t length : {kMaxScriptLineBytes + 1, std::size_t{16} << 20U}) {
        // "get " takes 4 of the bytes, which gives the third line exactly the wanted length: one
        // byte over the bound, then 16 MB.
        const std::string script = atTheBound + "\nframes 1\nget " + std::string(length - 4, 'x') + "\nframes 1\n";
        const RunResult run = runScriptText(script);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "orbitra: script line 3: the line is longer than 65536 bytes, the most a script line may be\n");
    }
}

// The web page spends a script's frames over its own loop: the runner hands them over, counted
// as it would run them, and runs none itself.
TEST(ScriptRunner, AFrameSpenderGetsTheFramesOfFramesAndSeconds) {
    // The parts are put together by hand here because the test needs the ScriptRunner itself to
    // give it a frame spender.
    ClassRegistry classes;
    classes.add<Pilot>();
    std::ostringstream err;
    const std::optional<GameData> data = loadGameData(ORBITRA_TEST_RUNNER_ASSETS, classes, err);
    ASSERT_TRUE(data) << err.str();
    SettingsStore settings({}, err);
    LocalEngine local(classes, data->assets, settings);
    local.engine().setBuildConfig(data->config);
    local.engine().loadScene(game::kMainScene);
    std::ostringstream out;
    ScriptRunner runner(local, out);
    // Without a spender the runner runs the frames itself, which brings the engine to frame 2.
    runner.execute("frames 2");
    ASSERT_EQ(local.engine().frame(), 2u);

    std::vector<long long> spent;
    // From here on the counts go to this function: 5 as written, then 30 for half a second at 60
    // frames a second. The engine stays at frame 2, and get is still answered at once.
    runner.setFrameSpender([&](long long count) { spent.push_back(count); });
    runner.execute("frames 5");
    runner.execute("seconds 0.5");
    runner.execute("get engine.frame");
    EXPECT_EQ(spent, (std::vector<long long>{5, 30}));
    EXPECT_EQ(local.engine().frame(), 2u);
    EXPECT_EQ(out.str(), value("engine.frame", "2") + "\n");
}

TEST(HeadlessRunner, BadDataStopsBeforeTheFirstFrameWithStatusTwo) {
    TempAssetFolder assets;
    std::filesystem::copy(ORBITRA_TEST_RUNNER_ASSETS, assets.root(), std::filesystem::copy_options::recursive);
    assets.write("prefabs/coin.prefab", "[prefab]\n[object coin]\n[component SphereCollider]\nradius = -1\n");
    RunResult run = runScriptText("get engine.frame\n", {}, assets.root());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("prefabs/coin.prefab:4: ", 0), 0u) << run.err;
    EXPECT_TRUE(run.lines.empty());

    TempAssetFolder noScene;
    std::filesystem::copy(ORBITRA_TEST_RUNNER_ASSETS, noScene.root(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(noScene.root() / "scenes" / "SampleScene.scene");
    run = runScriptText("get engine.frame\n", {}, noScene.root());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "scenes:0: there is no scene SampleScene\n");

    // The game's scene is played through its main camera; other scenes need none.
    std::ifstream sceneFile(std::filesystem::path(ORBITRA_TEST_RUNNER_ASSETS) / "scenes/SampleScene.scene");
    const std::string scene{std::istreambuf_iterator<char>(sceneFile), std::istreambuf_iterator<char>()};
    const std::string cameraObject = "[object camera]\ntag = \"MainCamera\"\n\n[component Camera]\n";
    // Each replacement below depends on this exact text; if the scene were edited, replace would
    // throw on a position that was not found, so the test stops here first.
    ASSERT_NE(scene.find(cameraObject), std::string::npos);
    // Three ways to lack the camera: no such object, the tagged object without a Camera, and the
    // object complete but inactive.
    for (const std::string& replacement :
         {std::string(), std::string("[object camera]\ntag = \"MainCamera\"\n"),
          std::string("[object camera]\ntag = \"MainCamera\"\nactive = false\n\n[component Camera]\n")}) {
        TempAssetFolder noCamera;
        std::filesystem::copy(ORBITRA_TEST_RUNNER_ASSETS, noCamera.root(), std::filesystem::copy_options::recursive);
        std::string changed = scene;
        changed.replace(changed.find(cameraObject), cameraObject.size(), replacement);
        noCamera.write("scenes/SampleScene.scene", changed);
        // This scene has no camera either, and the one error that comes back is about SampleScene.
        noCamera.write("scenes/Other.scene", "[scene]\n[object thing]\n");
        run = runScriptText("get engine.frame\n", {}, noCamera.root());
        EXPECT_EQ(run.status, 2) << replacement;
        EXPECT_EQ(run.err,
                  "scenes/SampleScene.scene:0: the game's scene needs an active object tagged \"MainCamera\" with a "
                  "Camera, the camera it is played through\n")
            << replacement;
        EXPECT_TRUE(run.lines.empty());
    }
}

TEST(HeadlessOptions, BadOptionsAreRefused) {
    // Covers a number out of range, a missing value, unknown names, a negative seed, an unknown
    // option and a word that belongs to no option.
    const std::vector<std::vector<std::string>> cases = {
        {"--fps", "0"},   {"--fps"},         {"--net", "wifi"}, {"--device", "ios"},
        {"--seed", "-1"}, {"--colour", "x"}, {"stray"}};
    for (const auto& args : cases) {
        EXPECT_THROW(parseHeadlessOptions(args, {}), CommandError) << args.front();
    }
    const HeadlessOptions options =
        parseHeadlessOptions({"--seed", "7", "--fps", "30", "--net", "mobile", "--device", "android", "--trace"}, {});
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.fps, 30);
    EXPECT_EQ(options.net, Reachability::Mobile);
    EXPECT_TRUE(options.android);
    EXPECT_TRUE(options.trace);
    // The script was not given on this command line, so it keeps its default.
    EXPECT_EQ(options.script, "-");
}

}  // namespace
}  // namespace orbitra::test
