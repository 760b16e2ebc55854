/*
 * Drives whole engine frames through EngineHarness and checks the exact order in which callbacks
 * happen. Behaviours push a word to the shared eventLog() from each callback, and a test compares
 * that log with the sequence it expects after one or more calls of runFrame. Each test clears the
 * log before it builds its harness, and again between frames when only the later frame matters.
 * Classes must be registered before a scene or prefab looks them up by name.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "orbitra/Physics.h"

namespace orbitra::test {
namespace {

void log(std::string entry) { eventLog().push_back(std::move(entry)); }

// Writes a different word for each phase, so the log of a frame reads as the order of its phases.
// What start schedules adds the delayed call and the two routines to that order.
class Recorder : public Behaviour {
public:
    static constexpr const char* kTypeName = "Recorder";
    static void reflect(ClassBuilder<Recorder>& b) {
        b.operation("pressed", &Recorder::pressed).operation("timer", &Recorder::timer);
    }
    void awake() override { log("awake"); }
    void start() override {
        log("start");
        // A zero delay does not run the call on the spot: its entry is expected after "update" in
        // the same frame.
        invoke("timer", 0.0f);
        // The body runs at once up to its first co_await, which is why "routine first step" comes
        // straight after "start".
        startRoutine(nextFrameRoutine());
        startRoutine(endOfFrameRoutine());
    }
    void update() override { log("update"); }
    void onTriggerEnter(Collider&) override { log("contact"); }
    void pressed() { log("input"); }
    void timer() { log("delayed call"); }
    Routine nextFrameRoutine() {
        log("routine first step");
        co_await nextFrame();
        log("routine");
    }
    Routine endOfFrameRoutine() {
        co_await endOfFrame();
        log("end of frame");
    }
};

// Logs each frame step of its object.
class Stepper : public Behaviour {
public:
    static constexpr const char* kTypeName = "Stepper";
    static void reflect(ClassBuilder<Stepper>&) {}
    void update() override { log(gameObject().name() + " step"); }
};

// Takes its frame steps through the class it derives from.
class InheritedStep : public Stepper {
public:
    static constexpr const char* kTypeName = "InheritedStep";
    static void reflect(ClassBuilder<InheritedStep>&) {}
};

// No frame step of its own: the frame loop leaves it out.
class Still : public Behaviour {
public:
    static constexpr const char* kTypeName = "Still";
    static void reflect(ClassBuilder<Still>&) {}
};

TEST(FrameOrder, PhasesRunInTheEngineOrder) {
    eventLog().clear();
    EngineHarness h;
    h.registerClasses<Recorder>();
    SceneDesc scene;
    scene.name = "order";
    ObjectDesc recorder;
    recorder.name = "recorder";
    // Neither object is given a place, so the two colliders overlap from the outset and the first
    // frame brings a contact.
    recorder.components = {std::make_shared<BoxCollider>(), std::make_shared<RigidBody>()};
    recorder.behaviours.push_back({h.classes.find("Recorder"), true, {}});
    ObjectDesc volume;
    volume.name = "volume";
    auto trigger = std::make_shared<BoxCollider>();
    trigger->isTrigger = true;
    volume.components = {trigger};
    scene.content.objects = {recorder, volume};
    h.assets.addScene(scene);

    Engine& engine = h.start();
    engine.setRenderer([] { log("render"); });
    engine.loadScene("order");
    // Queued before any frame has run, yet expected only after the scene's objects have awoken and
    // started.
    engine.input().queueCall({"Recorder", "pressed"});
    engine.runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"awake", "start", "routine first step", "input", "contact",
                                                    "update", "delayed call", "render", "end of frame"}));

    eventLog().clear();
    engine.runFrame();
    // Creation, the timer and the end of frame routine happen once. The lasting overlap is no new
    // contact, and the waiting routine resumes after update.
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"update", "routine", "render"}));
    EXPECT_EQ(engine.frame(), 2u);
    EXPECT_DOUBLE_EQ(engine.time(), 2.0 / 60.0);
}

// An object made during input (a press lays a segment) that is already inside a trigger hears the
// contact in that same frame, after its creation step, and starts only once.
TEST(FrameOrder, AnObjectMadeByAPressStartsBeforeItsFirstContact) {
    eventLog().clear();
    EngineHarness h;
    h.registerClasses<Recorder>();
    PrefabDesc piece;
    piece.name = "piece";
    ObjectDesc recorder;
    recorder.name = "recorder";
    recorder.components = {std::make_shared<BoxCollider>(), std::make_shared<RigidBody>()};
    recorder.behaviours.push_back({h.classes.find("Recorder"), true, {}});
    piece.objects = {recorder};
    const PrefabDesc& prefab = h.assets.addPrefab(piece);
    SceneDesc scene;
    scene.name = "volume";
    ObjectDesc volume;
    volume.name = "volume";
    auto trigger = std::make_shared<BoxCollider>();
    trigger->isTrigger = true;
    volume.components = {trigger};
    scene.content.objects = {volume};
    h.assets.addScene(scene);

    Engine& engine = h.start();
    engine.loadScene("volume");
    // Brings the scene in with no Recorder in it, so this frame logs nothing.
    engine.runFrame();
    engine.input().queueCallback([&engine, &prefab] { engine.world().instantiate(prefab, {}, {}); });
    engine.runFrame();
    // No "input" entry, as the queued callback logs nothing itself, and no "render", as this test
    // sets no renderer.
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"awake", "start", "routine first step", "contact", "update",
                                                    "delayed call", "end of frame"}));
    eventLog().clear();
    engine.runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"update", "routine"}));
}

// Frame steps run in creation order, for a class that has its own, inherits one, or has none.
TEST(FrameOrder, FrameStepsRunInCreationOrderWhereverTheClassGotItsStep) {
    eventLog().clear();
    EngineHarness h;
    h.registerClasses<Stepper, InheritedStep, Still>();
    EXPECT_TRUE(h.classes.get(h.classes.idOf<InheritedStep>()).hasFrameStep);
    EXPECT_FALSE(h.classes.get(h.classes.idOf<Still>()).hasFrameStep);
    Engine& engine = h.start();
    World& world = engine.world();
    world.createObject("first").addComponent<InheritedStep>();
    world.createObject("second").addComponent<Still>();
    world.createObject("third").addComponent<Stepper>();
    engine.runFrame();
    // Drops whatever the creation frame logged, so that one ordinary frame is compared.
    eventLog().clear();
    engine.runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"first step", "third step"}));
}

}  // namespace
}  // namespace orbitra::test
