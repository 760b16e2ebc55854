/*
 * Checks how prefab copies are wired up and how a scene load replaces the world, driving the
 * engine through a test harness. The fixture builds object descriptions by hand, registers them as
 * assets, and the tests then start the harness, instantiate or load, run frames and compare the
 * result. Objects in a description refer to one another by position in its list. The event log and
 * Probe::shared outlive a single test, so set-up resets both.
 */
#include <gtest/gtest.h>

#include "TestBehaviours.h"
#include "orbitra/Physics.h"

namespace orbitra::test {
namespace {

FieldAssignment assign(const ClassInfo& cls, const char* field, Value value) {
    return {cls.findField(field), std::move(value)};
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eventLog().clear();
        Probe::shared = 0;
        h.registerClasses<Probe>();
        probeClass = h.classes.find("Probe");
    }

    // A segment: a root with a probe that refers to its own child and that child's collider.
    const PrefabDesc& segment() {
        PrefabDesc prefab;
        prefab.name = "segment";
        ObjectDesc root;
        root.name = "segmentRoot";
        root.scale = {2, 2, 2};
        // LocalRef{1} is an index into prefab.objects, so both fields name the hurdle; "box"
        // resolves to the collider on that object.
        root.behaviours.push_back(
            {probeClass,
             true,
             {assign(*probeClass, "partner", LocalRef{1}), assign(*probeClass, "box", LocalRef{1}),
              assign(*probeClass, "label", "authored")}});
        ObjectDesc hurdle;
        hurdle.name = "hurdle";
        hurdle.tag = "hurdel";
        hurdle.parent = 0;
        hurdle.position = {0, 0, 5};
        hurdle.components = {std::make_shared<BoxCollider>()};
        // The order is part of the data: hurdle.parent = 0 and LocalRef{1} count positions in this
        // list.
        prefab.objects = {root, hurdle};
        return h.assets.addPrefab(prefab);
    }

    void addScene(const char* name, int32_t authoredTicks) {
        SceneDesc scene;
        scene.name = name;
        scene.renderSettings.fogColor = {0.2f, 0.3f, 0.4f, 1.0f};
        ObjectDesc manager;
        manager.name = "manager";
        manager.behaviours.push_back({probeClass, true, {assign(*probeClass, "ticks", authoredTicks)}});
        ObjectDesc hidden;
        hidden.name = "hidden";
        // The inactive object logs neither awake nor start, yet it counts as live once the scene
        // is loaded.
        hidden.active = false;
        hidden.behaviours.push_back({probeClass, true, {}});
        scene.content.objects = {manager, hidden};
        h.assets.addScene(scene);
    }

    EngineHarness h;
    const ClassInfo* probeClass = nullptr;
};

TEST_F(SceneTest, ReferencesInsideAPrefabPointAtTheCopy) {
    const PrefabDesc& prefab = segment();
    h.start();
    GameObject& first = h.world().instantiate(prefab, {0, 0, 40}, Quat::identity());
    GameObject& second = h.world().instantiate(prefab, {0, 0, 80}, Quat::fromEuler(0, 90, 0));
    const Probe& a = *first.getComponent<Probe>();
    const Probe& b = *second.getComponent<Probe>();
    ASSERT_NE(a.partner.get(), nullptr);
    EXPECT_EQ(a.partner->parent(), &first);
    EXPECT_EQ(b.partner->parent(), &second);
    EXPECT_EQ(&a.box->gameObject(), a.partner.get());
    EXPECT_EQ(a.label, "authored");
    // The root takes the given placement and keeps its own scale; children follow.
    EXPECT_EQ(second.transform().position(), (Vec3{0, 0, 80}));
    EXPECT_EQ(second.transform().localScale(), (Vec3{2, 2, 2}));
    // The child's local (0, 0, 5) is doubled by the root's scale and turned onto +x by the 90
    // degree yaw: (0, 0, 80) + (10, 0, 0).
    EXPECT_EQ(b.partner->transform().position(), (Vec3{10, 0, 80}));
    EXPECT_EQ(first.prefab(), &prefab);
    EXPECT_EQ(a.partner->prefab(), &prefab);
    EXPECT_EQ(h.world().findWithTag("hurdel"), a.partner.get());
}

TEST_F(SceneTest, SceneLoadsAtTheNextFrameAndRebuildsInstanceState) {
    addScene("main", 3);
    Engine& engine = h.start();
    engine.loadScene("main");
    EXPECT_EQ(h.world().liveObjectCount(), 0u);
    engine.runFrame();
    EXPECT_EQ(engine.sceneLoads(), 1);
    EXPECT_EQ(engine.sceneName(), "main");
    EXPECT_EQ(h.world().renderSettings().fogColor, (Rgba{0.2f, 0.3f, 0.4f, 1.0f}));
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"manager:awake", "manager:start"}));

    Probe& manager = *h.world().findObjectOfType<Probe>();
    const ObjectHandle oldManager = manager.gameObject().handle();
    // Instance state must fall back to the authored 3 on reload, while the static set next keeps
    // its 7.
    manager.ticks = 99;
    Probe::shared = 7;
    // This delayed call is still pending at the reload and must go with its object, hence the
    // count of 0 below.
    manager.invoke("tick", 0.5f);
    engine.loadScene("main");
    // Nothing changes until the next frame begins.
    EXPECT_EQ(oldManager.get(), &manager.gameObject());
    engine.runFrames(60);
    EXPECT_EQ(oldManager, nullptr);
    const Probe& rebuilt = *h.world().findObjectOfType<Probe>();
    EXPECT_EQ(rebuilt.ticks, 3);
    EXPECT_EQ(Probe::shared, 7);
    EXPECT_EQ(engine.sceneLoads(), 2);
    EXPECT_EQ(std::count(eventLog().begin(), eventLog().end(), "manager:tick"), 0);
    // One manager and one hidden object: nothing of the first load is left beside the second.
    EXPECT_EQ(h.world().liveObjectCount(), 2u);
}

TEST_F(SceneTest, LoadingAnUnknownSceneIsRefusedAtOnce) {
    Engine& engine = h.start();
    EXPECT_THROW(engine.loadScene("nowhere"), EngineError);
    // The frame shows that the refused name left no load queued.
    engine.runFrame();
    EXPECT_EQ(engine.sceneLoads(), 0);
}

}  // namespace
}  // namespace orbitra::test
