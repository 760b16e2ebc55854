/*
 * Checks that a rule declared on a field holds both when a scene file is loaded and when a script
 * sets the field, with the same message each time. Each BrokenRule goes through two runs: one with
 * the bad line inserted into kScene, where the load must fail, and one on the untouched scene,
 * where the script's set must fail. The fixture copies the runner's test assets to a temporary
 * folder and overwrites the main scene there before each run. Further cases cover accepted values,
 * a missing component and an unset required reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RunnerFixture.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"
#include "orbitra/Sound.h"
#include "orbitra/Ui.h"

namespace orbitra::test {
namespace {

// A behaviour with a rule of each kind a game class declares.
class Lamp : public Behaviour {
public:
    static constexpr const char* kTypeName = "Lamp";
    // The rule calls apply to the field named just before them. The box field has no such call:
    // its rule comes from its type, Ref<BoxCollider>. The closing requireComponent concerns the
    // lamp's own object and holds whatever the fields say.
    static void reflect(ClassBuilder<Lamp>& b) {
        b.field("brightness", &Lamp::brightness)
            .range(0.0f, 1.0f)
            .field("lit", &Lamp::lit)
            .requireComponentWhileTrue<MeshRenderer>()
            .field("meter", &Lamp::meter)
            .needs<Image>()
            .field("box", &Lamp::box)
            .field("socket", &Lamp::socket)
            .required()
            .requireComponent<SoundPlayer>();
    }

    float brightness = 0.5f;
    bool lit = false;
    // A plain handle can point at any object, so the Image has to be demanded by needs in reflect.
    ObjectHandle meter;
    Ref<BoxCollider> box;
    ObjectHandle socket;
};

// Every object and component the cases below write to, each with values that keep to the rules.
constexpr const char* kScene = R"([scene]
[object lamp]
[component SoundPlayer]
[behaviour Lamp]
socket = @plain
[object body]
tag = "MainCamera"
[component BoxCollider]
[component ParticleBurst]
[component Camera]
[component MeshRenderer]
[object ui]
[component UiElement]
[component Image]
[object plain]
)";

// One value that breaks a rule, as a data file writes it under `section` and as a script sets it,
// and the message both must give.
struct BrokenRule {
    // Searched for in kScene as plain text, so it must match a header there exactly; the first
    // match is used.
    const char* section;
    const char* fileLine;
    const char* path;
    // Scripts write a vector without brackets or spaces: (1, -2, 1) in the file is 1,-2,1 here.
    const char* scriptValue;
    const char* message;
    bool atHeader = false;  // the loader names the section's header line, not the value's
};

// GoogleTest finds this function through the argument's type and uses it to show a failing case by
// path and value instead of raw bytes.
void PrintTo(const BrokenRule& c, std::ostream* out) { *out << c.path << " " << c.scriptValue; }

class FieldRulesScene : public ::testing::Test {
protected:
    // Works on a copy because run overwrites the scene file.
    FieldRulesScene() {
        classes.add<Lamp>();
        std::filesystem::copy(ORBITRA_TEST_RUNNER_ASSETS, assets.root(), std::filesystem::copy_options::recursive);
    }
    RunResult run(const std::string& scene, const std::string& script) {
        assets.write("scenes/SampleScene.scene", scene);
        return runScriptWith(classes, assets.root(), script);
    }

    ClassRegistry classes;
    TempAssetFolder assets;
};

// The parameter is added in a class of its own so that the TEST_F cases can use the scene fixture
// without one.
class FieldRulesTest : public FieldRulesScene, public ::testing::WithParamInterface<BrokenRule> {};

// The scene with the case's line added below its section header, and the number of that line.
std::pair<std::string, int> withLine(const BrokenRule& c) {
    std::string scene = kScene;
    const std::size_t header = scene.find(c.section);
    const std::size_t lineEnd = scene.find('\n', header) + 1;
    scene.insert(lineEnd, std::string(c.fileLine) + "\n");
    // Counting after the insertion gives the same number, as the new text lies behind the header.
    const auto headerLine =
        static_cast<int>(std::count(scene.begin(), scene.begin() + static_cast<std::ptrdiff_t>(header), '\n')) + 1;
    return {scene, c.atHeader ? headerLine : headerLine + 1};
}

TEST_P(FieldRulesTest, TheLoaderAndTheRunnerRefuseTheValueWithOneMessage) {
    const BrokenRule& c = GetParam();
    const auto [scene, line] = withLine(c);
    const RunResult load = run(scene, "frames 1\n");
    // Status 2 means the data did not load; a script command that fails, as below, gives 1.
    EXPECT_EQ(load.status, 2);
    EXPECT_EQ(load.err, "scenes/SampleScene.scene:" + std::to_string(line) + ": " + c.message + "\n");

    const RunResult set =
        run(kScene, std::string("frames 1\nset ") + c.path + " " + c.scriptValue + "\nget engine.frame\n");
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(set.err, std::string("orbitra: script line 2: ") + c.path + ": " + c.message + "\n");
    EXPECT_TRUE(set.lines.empty()) << "the run goes no further";
}

// The farClip case sets no nearClip, so it is measured against the default one. The lit case fails
// because the lamp's object has no MeshRenderer; the one in the scene belongs to body.
const BrokenRule kBrokenRules[] = {
    {"[component BoxCollider]", "size = (1, -2, 1)", "@body.size", "1,-2,1", "'size' must not be negative"},
    {"[component ParticleBurst]", "lifetime = -0.5", "@body.lifetime", "-0.5", "'lifetime' must not be negative"},
    {"[component Camera]", "fieldOfView = 180", "@body.fieldOfView", "180", "'fieldOfView' must be within 1..179"},
    {"[component Camera]", "farClip = 0.1", "@body.farClip", "0.1", "'farClip' must be more than nearClip"},
    {"[component Camera]", "nearClip = 0", "@body.nearClip", "0",
     "'nearClip' must be more than 0 and less than farClip"},
    {"[component MeshRenderer]", "mesh = \"cylindre\"", "@body.mesh", "cylindre",
     "unknown mesh 'cylindre'; a mesh is one of cube, sphere, cylinder, cone, capsule, torus, diamond, plane"},
    {"[component UiElement]", "anchor = (0.5, 2)", "@ui.anchor", "0.5,2", "'anchor' must be within 0..1"},
    {"[component Image]", "fill = 1.5", "@ui.fill", "1.5", "'fill' must be within 0..1"},
    {"[component Image]", "sprite = \"buton\"", "@ui.sprite", "buton", "unknown sprite 'buton'"},
    {"[component Image]", "color = rgba(2, 0, 0, 1)", "@ui.color", "2,0,0,1",
     "'color' has a colour component outside 0..1"},
    {"[behaviour Lamp]", "brightness = 2", "Lamp.brightness", "2", "'brightness' must be within 0..1"},
    {"[behaviour Lamp]", "meter = @plain", "Lamp.meter", "@plain",
     "'meter' needs an Image, and object 'plain' has none"},
    {"[behaviour Lamp]", "box = @plain", "Lamp.box", "@plain",
     "'box' needs a BoxCollider, and object 'plain' has none"},
    {"[behaviour Lamp]", "lit = true", "Lamp.lit", "true",
     "Lamp needs a MeshRenderer on its object 'lamp' while 'lit' is true", true},
};
INSTANTIATE_TEST_SUITE_P(EveryKindOfRule, FieldRulesTest, ::testing::ValuesIn(kBrokenRules));

TEST_F(FieldRulesScene, ValuesWithinTheRulesAreSet) {
    // Takes values at the edge of the rules: a size of 0 is not negative, and 1 is still inside
    // 0..1. lit may be false although the lamp has no MeshRenderer.
    const RunResult result = run(kScene,
                                 "frames 1\nset @body.size 0,0,0\nset @ui.fill 1\nset @ui.sprite button\n"
                                 "set Lamp.meter @ui\nset Lamp.box @body\nset Lamp.brightness 1\nset Lamp.lit false\n"
                                 "get @body.size\nget @ui.sprite\nget Lamp.brightness\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.lines, (Lines{getLine("@body.size", "[0,0,0]"), getLine("@ui.sprite", "\"button\""),
                                   getLine("Lamp.brightness", "1")}));
}

TEST_F(FieldRulesScene, AnObjectMissingAComponentItsBehaviourAlwaysNeedsDoesNotLoad) {
    std::string scene = kScene;
    scene.erase(scene.find("[component SoundPlayer]\n"), std::string_view("[component SoundPlayer]\n").size());
    const RunResult load = run(scene, "frames 1\n");
    EXPECT_EQ(load.status, 2);
    EXPECT_EQ(load.err, "scenes/SampleScene.scene:3: Lamp needs a SoundPlayer on its object 'lamp'\n");
}

TEST_F(FieldRulesScene, AReferenceTheAuthorMustSetIsNeitherLeftOutNorCleared) {
    const std::string setLine = "socket = @plain\n";
    for (const std::string replacement : {"", "socket = null\n"}) {
        std::string scene = kScene;
        scene.replace(scene.find(setLine), setLine.size(), replacement);
        const RunResult load = run(scene, "frames 1\n");
        EXPECT_EQ(load.status, 2);
        EXPECT_EQ(load.err, "scenes/SampleScene.scene:4: 'socket' of Lamp must be set\n") << replacement;
    }
    const RunResult cleared = run(kScene, "frames 1\nset Lamp.socket null\n");
    EXPECT_EQ(cleared.status, 1);
    EXPECT_EQ(cleared.err, "orbitra: script line 2: Lamp.socket: 'socket' of Lamp must be set\n");
}

}  // namespace
}  // namespace orbitra::test
