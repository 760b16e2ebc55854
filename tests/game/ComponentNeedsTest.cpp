/*
 * Checks that game data breaking the game's component, reference and value rules is refused with
 * an exact, located message. Small broken assets are written to a temporary folder and loaded
 * against a registry filled with the game's classes, and the resulting error is compared with the
 * expected text. The same kinds of rule are then tried through scripts run on the game, where a
 * refused command ends the run with status 1 and names its script line. The last test sends a
 * broken copy of the real assets through the autoplay tool, which reports the file and returns 2.
 */
#include <gtest/gtest.h>

#include "GameClasses.h"
#include "automation/RunnerFixture.h"
#include "data/LoadError.h"
#include "support/GameScript.h"
#include "support/ProcessStartFields.h"
#include "tools/Autoplay.h"

namespace orbitra::test {
namespace {

// A scene or prefab whose objects lack a component the game's code reaches for, and the error
// that stops the load where it would otherwise crash at first use.
struct BrokenObject {
    // Relative to the asset root; the loader's message begins with this same path.
    const char* path;
    const char* text;
    // The whole message, compared exactly, so the line number in it must follow any line added to
    // or removed from the text.
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenObject. A failing case is then shown by its error text and not as raw bytes.
void PrintTo(const BrokenObject& bad, std::ostream* out) { *out << bad.error; }

// GoogleTest builds a new fixture for each parameter, so a case loads from its own folder and
// registry and sees no file of an earlier case.
class ComponentNeedsTest : public ::testing::TestWithParam<BrokenObject> {
protected:
    ComponentNeedsTest() { game::registerGameClasses(classes); }
    ClassRegistry classes;
    TempAssetFolder folder;
};

TEST_P(ComponentNeedsTest, AnObjectWithoutWhatTheGameNeedsOfItDoesNotLoad) {
    const BrokenObject& bad = GetParam();
    folder.write(bad.path, bad.text);
    EXPECT_EQ(loadErrorOf(folder.root(), classes), bad.error);
}

const BrokenObject kOwnObjects[] = {
    {"prefabs/diamond.prefab", "[prefab]\n[object dia3]\n[component SphereCollider]\n[behaviour diamondsScript]\n",
     "prefabs/diamond.prefab:4: diamondsScript needs a MeshRenderer on its object 'dia3'"},
    {"prefabs/seg.prefab",
     "[prefab]\n[object seg]\n[behaviour objects]\nnormal = true\n"
     "[object bar parent=seg]\ntag = \"hurdel\"\n[component BoxCollider]\n[behaviour objects]\nhurdel = true\n",
     "prefabs/seg.prefab:8: objects needs a MeshRenderer on its object 'bar' while 'hurdel' is true"},
    {"scenes/s.scene", "[scene]\n[object sounds]\n[behaviour storeManager]\ncoin = \"coin\"\n",
     "scenes/s.scene:3: storeManager needs a SoundPlayer on its object 'sounds'"},
    {"scenes/s.scene", "[scene]\n[object body]\n[component BoxCollider]\n[behaviour playerScript]\n",
     "scenes/s.scene:4: playerScript needs an AnimationPlayer on its object 'body'"},
    {"scenes/s.scene", "[scene]\n[object body]\n[component AnimationPlayer]\n[behaviour playerScript]\n",
     "scenes/s.scene:4: playerScript needs a BoxCollider on its object 'body'"},
};
INSTANTIATE_TEST_SUITE_P(OnItsOwnObject, ComponentNeedsTest, ::testing::ValuesIn(kOwnObjects));

const BrokenObject kNamedObjects[] = {
    {"scenes/s.scene",
     "[scene]\n[object spawner]\n[behaviour frameManager]\nlevelsliderObj = @levelsliderObj\n"
     "[object levelsliderObj]\n[component UiElement]\n",
     "scenes/s.scene:4: 'levelsliderObj' needs an Image, and object 'levelsliderObj' has none"},
    {"scenes/s.scene",
     "[scene]\n[object controller]\n[behaviour gameManager]\nLevelHintObj = @LevelHintObj\n[object LevelHintObj]\n",
     "scenes/s.scene:4: 'LevelHintObj' needs an AnimationPlayer, and object 'LevelHintObj' has none"},
    {"scenes/s.scene", "[scene]\n[object controller]\n[behaviour gameManager]\nshare = @share\n[object share]\n",
     "scenes/s.scene:4: 'share' needs a UiElement, and object 'share' has none"},
    {"scenes/s.scene",
     "[scene]\n[object meter]\n[behaviour powerUpManager]\npowerUpSlider = @powerUpSlider\n"
     "[object powerUpSlider]\n[component Image]\n",
     "scenes/s.scene:4: 'powerUpSlider' needs an AnimationPlayer, and object 'powerUpSlider' has none"},
    {"scenes/s.scene",
     "[scene]\n[object body]\n[component AnimationPlayer]\n[component BoxCollider]\n[behaviour playerScript]\n"
     "myBody = [\n  @body,\n  @hat,\n]\n[object hat parent=body]\n",
     "scenes/s.scene:7: 'myBody' needs a MeshRenderer, and object 'body' has none"},
};
INSTANTIATE_TEST_SUITE_P(NamedByAField, ComponentNeedsTest, ::testing::ValuesIn(kNamedObjects));

TEST(ComponentNeeds, TheRunnerRefusesAReferenceTheGameCouldNotUse) {
    const RunResult run = runGameScript(
        "frames 1\nset frameManager.levelsliderObj @share\nset frameManager.levelsliderObj @LevelHintObj\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "orbitra: script line 3: frameManager.levelsliderObj: 'levelsliderObj' needs an Image, and object "
              "'LevelHintObj' has none\n");
}

// A reference the game uses at every frame or step it takes cannot be cleared by the runner: the
// next frame would stop the game on it.
TEST(ComponentNeeds, TheRunnerRefusesToClearAReferenceTheGameAlwaysUses) {
    struct Case {
        const char* cls;
        const char* field;
    };
    for (const Case c :
         {Case{"frameManager", "playerHolder"}, Case{"frameManager", "endFrame"}, Case{"frameManager", "pre"},
          Case{"cameraFollow", "target"}, Case{"playerScript", "t1"}, Case{"powerUpManager", "powerUpSlider"},
          Case{"timerScript", "t"}, Case{"stream", "gp"}, Case{"shareAndRate", "loading"}}) {
        const std::string path = std::string(c.cls) + "." + c.field;
        const RunResult run = runGameScript("frames 1\nset " + path + " null\nframes 1\n");
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_EQ(run.err, "orbitra: script line 2: " + path + ": '" + c.field + "' of " + c.cls + " must be set\n");
    }
}

// What the game would stumble on at play is refused where it is given: a scenery piece's diamond
// left out, a swing rate of 0 or below.
TEST(ComponentNeeds, TheGameRulesOnReferencesAndRatesHoldForTheLoaderAndTheRunner) {
    TempAssetFolder folder;
    ClassRegistry classes;
    game::registerGameClasses(classes);
    folder.write("prefabs/tree.prefab", "[prefab]\n[object tree]\n[behaviour environment]\n");
    // Only the start of the message is matched, up to the field's name, so the wording after it is
    // free to change.
    EXPECT_NE(loadErrorOf(folder.root(), classes).find("prefabs/tree.prefab:3: 'diamond'"), std::string::npos)
        << loadErrorOf(folder.root(), classes);
    // Zero is the boundary value, as the rule is strictly more than 0. One entry is set, yet the
    // message speaks of the whole list.
    for (const char* speed : {"0", "-5"}) {
        const RunResult run = runGameScript(std::string("frames 1\nset rotatePivot.speeds[3] ") + speed + "\n");
        EXPECT_EQ(run.status, 1) << speed;
        EXPECT_EQ(run.err, "orbitra: script line 2: rotatePivot.speeds[3]: 'speeds' must all be more than 0\n")
            << run.err;
    }
}

TEST(ComponentNeeds, AnObjectTheGameLooksUpThatIsGoneStopsTheRunNamingIt) {
    const RunResult run =
        runGameScript("set store.endless 1\nframes 1\ntap\nframes 5\nset @playerHolder.active false\nframes 60\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "orbitra: script line 6: no active object is tagged \"playerHolder\"\n");
}

TEST(ComponentNeeds, TheLevelBotStopsAtTheBrokenFileInsteadOfCrashing) {
    TempAssetFolder assets;
    // The full asset tree is copied so that the one prefab replaced below is the only thing wrong
    // with it, and the shipped assets stay untouched.
    std::filesystem::copy(ORBITRA_ASSETS_DIR, assets.root(), std::filesystem::copy_options::recursive);
    // Everything but the MeshRenderer is given, and the behaviour's header is the sixth line,
    // hence the 6 in the expected error.
    assets.write("prefabs/pickups/diamond.prefab",
                 "[prefab]\n[object diamond]\n[component SphereCollider]\nradius = 1.3\nisTrigger = true\n"
                 "[behaviour diamondsScript]\nshadow = prefab:diamondShadow\n");
    ClassRegistry classes;
    game::registerGameClasses(classes);
    std::ostringstream out;
    std::ostringstream err;
    HeadlessOptions options;
    options.assets = assets.root();
    tools::AutoplayOptions autoplay;
    autoplay.autoplay = true;
    EXPECT_EQ(tools::runAutoplay(options, autoplay, classes, out, err), 2);
    EXPECT_EQ(err.str(),
              "prefabs/pickups/diamond.prefab:6: diamondsScript needs a MeshRenderer on its object 'diamond'\n");
}

}  // namespace
}  // namespace orbitra::test
