/*
 * Loads a small valid assets folder and checks that what its text files say arrives in the library
 * and in the running scene. The raw strings below are those files, and SetUp writes them to a
 * temporary folder. Some tests read the AssetLibrary that loadAssets returns; others call
 * startInScene and look at live objects. The files refer to one another by name (main to segment
 * and wreck, segment to wreck, wreck to glass), so a change to one text can affect several tests.
 */
#include <gtest/gtest.h>

#include "DataTestBehaviours.h"
#include "TempAssetFolder.h"
#include "data/AssetLoader.h"
#include "orbitra/Animation.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"
#include "platform/EngineHarness.h"

namespace orbitra::test {
namespace {

constexpr const char* kGlass = R"([material]
color = rgba(0.6, 0.8, 1, 0.4)
look = "glass"
)";

// The first track has no path and so animates the object that plays the clip. Its 720 degrees have
// to stay as written, since a quaternion would not keep the two full turns.
constexpr const char* kSpin = R"([clip]
duration = 1
loop = true

[track]
rotation = [0: (0, 0, 0), 1: (0, 720, 0)]

[track "arm/hand"]
position = [0: (0, 1, 0), 0.5: (0, 2, 0)]
fill = [0: 1, 1: 0.25]
color = [
  0: rgba(1, 1, 1, 1),
  1: rgba(1, 0, 0, 1),   # fades to red
]
)";

// Refers to a prefab of a file read after it, and to its own objects.
constexpr const char* kSegment = R"(# A track segment: a root whose rig watches the hurdle.
[prefab]

[object segmentRoot]
scale = (2, 2, 2)

[behaviour Rig]
target = @hurdle
box = @hurdle
spawn = prefab:wreck
players = [@segmentRoot, @hurdle]

[object hurdle parent=segmentRoot]
tag = "hurdel"
position = (0, 0, 5)

[component BoxCollider]
size = (1, 2, 1)
isTrigger = true
)";

constexpr const char* kWreck = R"([prefab]
[object wreck]
[component SphereCollider]
radius = 0.25
[component MeshRenderer]
mesh = "sphere"
material = material:glass
)";

// Rig's fields are set here in the forms the format allows, including references to objects
// further down, a null list item and a list spread over two lines.
constexpr const char* kMain = R"([scene]
fog = false
fogColor = rgba(0.62, 0.80, 0.93, 1)
fogStart = 10
fogEnd = 80.5
ambient = rgba(0.2, 0.2, 0.3, 1)

[object holder]
tag = "playerHolder"
position = (0, 1, 0)
rotation = (0, 90, 0)

[component AnimationPlayer]
clips = ["spin"]

[behaviour Rig]
flag = true
count = -3
speed = 4            # an integer fits a number field
label = "say \"hi\"\nbye"
anchor = (0.5, 1)
offset = (1, 2.5, -3e-1)
turn = (0, 180, 0)
tint = rgba(1, 0.5, 0, 1)
target = @pivot      # named before it is defined
box = @body
partner = @body      # a behaviour is a component too
spawn = prefab:segment
skin = material:glass
clip = "spin"
speeds = [2.0, 2.2,
          2.4]
players = [@body, null, @holder]
boxes = [@body]
pieces = [prefab:segment, prefab:wreck]
mode = "fast"

[object pivot parent=holder]
active = false
scale = (1, 1, 3)

[object body parent=pivot]
[component BoxCollider]
[behaviour Rig]
enabled = false
)";

class AssetLoaderTest : public ::testing::Test {
protected:
    // Runs before each test body, so a test can still add files of its own, as long as it does so
    // before it loads the folder.
    void SetUp() override {
        h.registerClasses<Rig>();
        folder.write("materials/glass.material", kGlass);
        folder.write("clips/spin.clip", kSpin);
        // The subfolder is not part of the name: this prefab is looked up as "segment".
        folder.write("prefabs/segments/segment.prefab", kSegment);
        folder.write("prefabs/wrecks/wreck.prefab", kWreck);
        folder.write("scenes/main.scene", kMain);
    }

    // Puts the library into the harness before the engine starts, then asks for the scene and runs
    // one frame, after which the tests look up its objects. The library stays in h.assets, so the
    // pointers held by live components can be compared with its entries.
    Engine& startInScene(const char* scene) {
        h.assets = loadAssets(folder.root(), h.classes);
        Engine& engine = h.start();
        engine.loadScene(scene);
        engine.runFrame();
        return engine;
    }
    // Dereferences the result at once, so the name must exist in the world. Inactive objects have
    // to be found too, as pivot is one.
    GameObject& live(const char* name) { return *h.world().findByName(name); }

    TempAssetFolder folder;
    EngineHarness h;
};

TEST_F(AssetLoaderTest, ASceneKeepsItsHierarchyPlacementAndRenderSettings) {
    const AssetLibrary library = loadAssets(folder.root(), h.classes);
    const SceneDesc& scene = *library.scene("main");
    EXPECT_FALSE(scene.renderSettings.fog);
    EXPECT_EQ(scene.renderSettings.fogColor, (Rgba{0.62f, 0.80f, 0.93f, 1}));
    EXPECT_EQ(scene.renderSettings.fogStart, 10.0f);
    EXPECT_EQ(scene.renderSettings.fogEnd, 80.5f);
    EXPECT_EQ(scene.renderSettings.ambient, (Rgba{0.2f, 0.2f, 0.3f, 1}));

    // Objects keep the order of the file, and parent is an index into this list, with -1 for none:
    // holder is 0, pivot is 1 under 0, and body is 2 under 1.
    const std::vector<ObjectDesc>& objects = scene.content.objects;
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].name, "holder");
    EXPECT_EQ(objects[0].tag, "playerHolder");
    EXPECT_EQ(objects[0].parent, -1);
    EXPECT_EQ(objects[0].position, (Vec3{0, 1, 0}));
    EXPECT_EQ(objects[0].rotation, Quat::fromEuler(0, 90, 0));
    EXPECT_EQ(objects[1].parent, 0);
    EXPECT_FALSE(objects[1].active);
    EXPECT_EQ(objects[1].scale, (Vec3{1, 1, 3}));
    EXPECT_EQ(objects[2].parent, 1);
    // The flag is the object's own: body stays active in the description although its parent pivot
    // is not.
    EXPECT_TRUE(objects[2].active);
    EXPECT_EQ(objects[2].scale, Vec3::one());
    EXPECT_FALSE(objects[2].behaviours.at(0).enabled);
}

TEST_F(AssetLoaderTest, EveryKindOfBehaviourFieldReachesTheBuiltScene) {
    startInScene("main");
    const Rig& rig = *live("holder").getComponent<Rig>();
    GameObject& body = live("body");
    EXPECT_TRUE(rig.flag);
    EXPECT_EQ(rig.count, -3);
    EXPECT_EQ(rig.speed, 4.0f);
    EXPECT_EQ(rig.label, "say \"hi\"\nbye");
    EXPECT_EQ(rig.anchor, (Vec2{0.5f, 1}));
    EXPECT_EQ(rig.offset, (Vec3{1, 2.5f, -0.3f}));
    EXPECT_EQ(rig.turn, Quat::fromEuler(0, 180, 0));
    EXPECT_EQ(rig.tint, (Rgba{1, 0.5f, 0, 1}));
    EXPECT_EQ(rig.target.get(), &live("pivot"));
    EXPECT_EQ(rig.box.get(), body.getComponent<BoxCollider>());
    EXPECT_EQ(rig.partner.get(), body.getComponent<Rig>());
    // Compares pointers: the field must refer to the library's own entry, not to an equal copy.
    EXPECT_EQ(rig.spawn.prefab, h.assets.prefab("segment"));
    EXPECT_EQ(rig.skin, h.assets.material("glass"));
    EXPECT_EQ(rig.clip, h.assets.clip("spin"));
    EXPECT_EQ(rig.speeds, (std::vector<float>{2.0f, 2.2f, 2.4f}));
    // The null in the middle has to stay as an empty handle, so the later items keep their
    // positions.
    EXPECT_EQ(rig.players, (std::vector<ObjectHandle>{body.handle(), ObjectHandle{}, live("holder").handle()}));
    ASSERT_EQ(rig.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes[0].get(), body.getComponent<BoxCollider>());
    EXPECT_EQ(rig.pieces, (std::vector<PrefabRef>{{h.assets.prefab("segment")}, {h.assets.prefab("wreck")}}));
    EXPECT_TRUE(rig.fast);
    EXPECT_FALSE(body.getComponent<Rig>()->enabled);
    EXPECT_EQ(live("holder").getComponent<AnimationPlayer>()->clips, (std::vector<ClipRef>{h.assets.clip("spin")}));
}

TEST_F(AssetLoaderTest, ReferencesInALoadedPrefabPointAtEachCopy) {
    startInScene("main");
    const PrefabDesc& segment = *h.assets.prefab("segment");
    // Two copies, because a reference that wrongly led to the description or to the first copy
    // would show up in the second.
    for (const float z : {40.0f, 80.0f}) {
        GameObject& root = h.world().instantiate(segment, {0, 0, z}, Quat::identity());
        GameObject& hurdle = *root.children().at(0);
        const Rig& rig = *root.getComponent<Rig>();
        EXPECT_EQ(rig.target.get(), &hurdle);
        EXPECT_EQ(rig.box.get(), hurdle.getComponent<BoxCollider>());
        EXPECT_EQ(rig.players, (std::vector<ObjectHandle>{root.handle(), hurdle.handle()}));
        EXPECT_EQ(rig.spawn.prefab, h.assets.prefab("wreck"));
        // The root's scale of 2 doubles the hurdle's local z of 5, so the copy at 40 has its
        // hurdle at 50.
        EXPECT_EQ(hurdle.transform().position(), (Vec3{0, 0, z + 10}));
        EXPECT_TRUE(hurdle.compareTag("hurdel"));
        EXPECT_EQ(hurdle.getComponent<BoxCollider>()->size, (Vec3{1, 2, 1}));
        EXPECT_TRUE(hurdle.getComponent<BoxCollider>()->isTrigger);
    }
}

TEST_F(AssetLoaderTest, ClipsAndMaterialsAreReadIntoTheLibrary) {
    const AssetLibrary library = loadAssets(folder.root(), h.classes);
    const AnimationClip& spin = *library.clip("spin");
    EXPECT_EQ(spin.duration, 1.0f);
    EXPECT_TRUE(spin.loop);
    ASSERT_EQ(spin.tracks.size(), 2u);
    EXPECT_EQ(spin.tracks[0].path, "");
    EXPECT_EQ(spin.tracks[0].rotation.back().value, (Vec3{0, 720, 0}));
    EXPECT_EQ(spin.tracks[1].path, "arm/hand");
    EXPECT_EQ(spin.tracks[1].position.at(1).time, 0.5f);
    EXPECT_EQ(spin.tracks[1].color.at(1).value, Rgba::red());
    EXPECT_EQ(spin.tracks[1].fill.at(1).value, 0.25f);
    EXPECT_TRUE(spin.tracks[1].scale.empty());

    const Material& glass = *library.material("glass");
    EXPECT_EQ(glass.color, (Rgba{0.6f, 0.8f, 1, 0.4f}));
    EXPECT_EQ(glass.look, MaterialLook::Glass);
    const ObjectDesc& wreck = library.prefab("wreck")->objects.at(0);
    // Components keep the order of the file, collider first and renderer second. A cast to the
    // wrong type throws std::bad_cast, which fails the test.
    const auto& renderer = dynamic_cast<const MeshRenderer&>(*wreck.components.at(1));
    EXPECT_EQ(renderer.material(), library.material("glass"));
    EXPECT_EQ(renderer.mesh, "sphere");
    EXPECT_EQ(dynamic_cast<const SphereCollider&>(*wreck.components.at(0)).radius, 0.25f);
}

TEST_F(AssetLoaderTest, AColourSetOnAPrefabRendererStaysWithEachCopy) {
    folder.write(
        "prefabs/tinted.prefab",
        "[prefab]\n[object tinted]\n[component MeshRenderer]\nmaterial = material:glass\ncolor = rgba(1, 0, 0, 1)\n");
    startInScene("main");
    const PrefabDesc& tinted = *h.assets.prefab("tinted");
    auto& first = *h.world().instantiate(tinted, {}, Quat::identity()).getComponent<MeshRenderer>();
    auto& second = *h.world().instantiate(tinted, {}, Quat::identity()).getComponent<MeshRenderer>();
    // Turns the first copy green through its own material. The second copy must stay red, and the
    // shared glass material must keep the colour from its file.
    first.ownMaterial().color = Rgba::green();
    EXPECT_EQ(second.material()->color, Rgba::red());
    EXPECT_EQ(h.assets.material("glass")->color, (Rgba{0.6f, 0.8f, 1, 0.4f}));
    EXPECT_EQ(second.material()->look, MaterialLook::Glass);
}

TEST_F(AssetLoaderTest, WindowsLineEndsAByteOrderMarkAndQuotedNamesAreFine) {
    // Starts with the three bytes of a UTF-8 byte order mark and ends its lines with \r\n; neither
    // may end up in a header, a name or a value.
    folder.write("scenes/title.scene",
                 "\xEF\xBB\xBF[scene]\r\n"
                 "[object \"Main Camera\"]   # a name with a blank\r\n"
                 "[component Camera]\r\n"
                 "fieldOfView = 50\r\n"
                 "[object watcher]\r\n"
                 "[behaviour Rig]\r\n"
                 "target = @\"Main Camera\"\r\n");
    startInScene("title");
    EXPECT_EQ(live("watcher").getComponent<Rig>()->target.get(), &live("Main Camera"));
}

TEST_F(AssetLoaderTest, TheConfigFolderIsLeftToTheBuildConfiguration) {
    // This text would fail as any kind of asset file, so the load succeeds only if config/ is not
    // parsed.
    folder.write("config/build.cfg", "not a scene file at all");
    EXPECT_NE(loadAssets(folder.root(), h.classes).scene("main"), nullptr);
}

}  // namespace
}  // namespace orbitra::test
