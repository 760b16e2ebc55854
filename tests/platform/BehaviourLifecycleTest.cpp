/*
 * Checks when the engine runs a behaviour's hooks, delayed calls and routines, and what becomes of
 * them when objects are switched off or destroyed. Probe and Countdown append to one shared event
 * log, and the tests step the engine a counted number of frames, then compare the log, tick counts
 * or handles. The frame counts rest on 60 frames a second, so half a second is 30 frames. Much of
 * what is checked happens between frames, at the call itself, so the order of calls and frame
 * steps matters.
 */
#include <gtest/gtest.h>

#include "TestBehaviours.h"

namespace orbitra::test {
namespace {

class Countdown : public Behaviour {
public:
    static constexpr const char* kTypeName = "Countdown";
    static void reflect(ClassBuilder<Countdown>&) {}
    // Logs "10" before the first wait, then one entry after each of ten one-second waits, from 9
    // down to 0: eleven entries if it runs to its end. Each later entry carries the frame number
    // it was written in.
    Routine run() {
        eventLog().emplace_back("10");
        for (int i = 9; i >= 0; --i) {
            co_await waitSeconds(1.0f);
            eventLog().push_back(std::to_string(i) + "@" + std::to_string(engineOf(*this).frame()));
        }
    }
    // The condition reads the member through this, so a test can set the flag from outside while
    // the routine waits.
    Routine untilFlag() {
        co_await waitUntil([this] { return flag; });
        eventLog().push_back("flag seen @" + std::to_string(engineOf(*this).frame()));
    }
    bool flag = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The log is shared by the tests and not owned by the harness, so it is emptied before any
    // object can write to it.
    void SetUp() override {
        eventLog().clear();
        h.registerClasses<Probe, Countdown>();
        h.start();
    }
    GameObject& object(const std::string& name, GameObject* parent = nullptr) {
        return h.world().createObject(name, parent);
    }
    Probe& probe(GameObject& o) { return o.addComponent<Probe>(); }
    Engine& engine() { return *h.engine; }
    // Counts entries equal to the whole text, so "a:tick" does not match another object's tick.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(eventLog().begin(), eventLog().end(), entry));
    }
    EngineHarness h;
};

TEST_F(LifecycleTest, DelayedCallRunsWhileItsObjectIsInactive) {
    GameObject& o = object("a");
    Probe& p = probe(o);
    // Scheduled at frame 0 and due at frame 30: 29 frames must leave the count at 0, and the next
    // one must bring the call.
    p.invoke("tick", 0.5f);
    o.setActive(false);
    engine().runFrames(29);
    EXPECT_EQ(p.ticks, 0);
    engine().runFrame();
    EXPECT_EQ(p.ticks, 1);
}

TEST_F(LifecycleTest, DelayedCallsVanishWithTheirObject) {
    GameObject& o = object("a");
    // A tenth of a second is 6 frames, so 15 frames hold the calls at 6 and 12. The one due at 18
    // falls after the object is destroyed.
    probe(o).invokeRepeating("tick", 0.1f, 0.1f);
    engine().runFrames(15);
    EXPECT_EQ(count("a:tick"), 2);
    h.world().destroy(o);
    engine().runFrames(30);
    // The freed slot is reused by a new object; the old calls must not reach it.
    GameObject& reused = object("b");
    Probe& fresh = probe(reused);
    engine().runFrames(30);
    EXPECT_EQ(count("a:tick"), 2);
    EXPECT_EQ(fresh.ticks, 0);
}

TEST_F(LifecycleTest, DelayedCallsLandOnTheFrameTheyName) {
    struct Case {
        float first;
        float every;
        std::vector<uint64_t> frames;  // counted from the frame the call was scheduled in
    };
    // The last row shows that a repeat counts from the due time, not from the frame that ran it.
    // The first call is due at 0 but runs in frame 1; the next is due at 11.999996 frames and
    // lands on 12, not 13.
    const Case cases[] = {
        {0.15f, 0.0f, {9}},  // 0.15 s at 60 fps is 9 frames despite single precision
        {1.5f, 0.0f, {90}},
        {0.0f, 0.0f, {1}},                // due at once: the next delayed-call phase
        {0.5f, 0.25f, {30, 45, 60, 75}},  // repeats keep their rhythm from the first due time
        {0.0f, 0.19999993f, {1, 12, 24}},
    };
    for (const Case& c : cases) {
        GameObject& o = object("timed");
        Probe& p = probe(o);
        if (c.every > 0.0f) {
            p.invokeRepeating("tick", c.first, c.every);
        } else {
            p.invoke("tick", c.first);
        }
        // The engine keeps running from case to case, so frames are measured from the one the call
        // was scheduled in.
        const uint64_t origin = engine().frame();
        std::vector<uint64_t> seen;
        for (int i = 0; i < 100; ++i) {
            const int before = p.ticks;
            engine().runFrame();
            // Repeats go on past the listed frames within the 100 run here; only as many as the
            // row names are kept.
            if (p.ticks != before && seen.size() < c.frames.size()) {
                seen.push_back(engine().frame() - origin);
            }
        }
        EXPECT_EQ(seen, c.frames) << "first " << c.first << " every " << c.every;
        h.world().destroy(o);
    }
}

// The probes are added in the order c, b, a, which fixes the awake and start order. Calls of b and
// a fall due together and run as scheduled, b first; c was scheduled before both but is due at
// frame 12, the last one run.
TEST_F(LifecycleTest, DueCallsRunInDueOrderThenSchedulingOrder) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    GameObject& c = object("c");
    probe(c).invoke("tick", 0.2f);
    probe(b).invoke("tick", 0.1f);
    probe(a).invoke("tick", 0.1f);
    engine().runFrames(12);
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"c:awake", "b:awake", "a:awake", "c:start", "b:start", "a:start",
                                                    "b:tick", "a:tick", "c:tick"}));
}

TEST_F(LifecycleTest, RoutineRunsItsFirstStepAtOnceAndWaitsInSeconds) {
    GameObject& o = object("timer");
    Countdown& countdown = o.addComponent<Countdown>();
    engine().runFrame();
    countdown.startRoutine(countdown.run());
    // No frame has run since startRoutine, so "10" shows that the routine ran up to its first wait
    // inside that call.
    EXPECT_EQ(eventLog(), std::vector<std::string>{"10"});
    engine().runFrames(600);
    ASSERT_EQ(eventLog().size(), 11u);
    // Started in frame 1, the routine wakes every 60 frames: 1 + 60 = 61 for the first wait and 1
    // + 600 = 601 for the tenth.
    EXPECT_EQ(eventLog()[1], "9@61");
    EXPECT_EQ(eventLog()[10], "0@601");
}

TEST_F(LifecycleTest, RoutineEndsWhenAnAncestorIsDeactivatedAndStaysEnded) {
    GameObject& screen = object("screen");
    GameObject& label = object("label", &screen);
    Countdown& countdown = label.addComponent<Countdown>();
    countdown.startRoutine(countdown.run());
    // Started at frame 0, the routine logs "10" and then 9 at frame 60, so two entries stand after
    // 61 frames.
    engine().runFrames(61);
    EXPECT_EQ(eventLog().size(), 2u);
    screen.setActive(false);
    // The routine is gone as soon as the parent is switched off, before another frame runs. Had it
    // survived, the 300 frames below would have added five entries.
    EXPECT_EQ(engine().routines().running(), 0u);
    screen.setActive(true);
    engine().runFrames(300);
    EXPECT_EQ(eventLog().size(), 2u);
}

TEST_F(LifecycleTest, RoutineWaitingForAConditionResumesTheFrameAfterItHolds) {
    GameObject& o = object("waiter");
    Countdown& countdown = o.addComponent<Countdown>();
    countdown.startRoutine(countdown.untilFlag());
    engine().runFrames(5);
    EXPECT_TRUE(eventLog().empty());
    countdown.flag = true;
    // The flag is set between frames 5 and 6, and the condition is next tested in frame 6.
    engine().runFrame();
    EXPECT_EQ(eventLog(), std::vector<std::string>{"flag seen @6"});
}

TEST_F(LifecycleTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    GameObject& o = object("hidden");
    Countdown& countdown = o.addComponent<Countdown>();
    o.setActive(false);
    // The call run() only makes the routine; its body waits for startRoutine. The refusal comes
    // before the first step, so not even "10" is logged.
    EXPECT_THROW(countdown.startRoutine(countdown.run()), EngineError);
    EXPECT_TRUE(eventLog().empty());
}

TEST_F(LifecycleTest, FindSeesOnlyLiveActiveObjects) {
    GameObject& first = h.world().createObject("first", nullptr, "pivot");
    GameObject& second = h.world().createObject("second", nullptr, "pivot");
    probe(first);
    Probe& secondProbe = probe(second);
    World& world = h.world();
    EXPECT_EQ(&world.findObjectOfType<Probe>()->gameObject(), &first);
    EXPECT_EQ(world.findWithTag("pivot"), &first);
    first.setActive(false);
    EXPECT_EQ(world.findObjectOfType<Probe>(), &secondProbe);
    EXPECT_EQ(world.findWithTag("pivot"), &second);
    world.destroy(second);
    // Nothing is left to find: the first object is inactive and the second destroyed, though no
    // frame has run since.
    EXPECT_EQ(world.findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.findWithTag("pivot"), nullptr);
    EXPECT_EQ(world.findWithTag("no such tag"), nullptr);
    GameObject& parent = object("parent");
    GameObject& child = h.world().createObject("child", &parent, "pivot");
    // Each answer holds only until an object with the tag is made, switched or destroyed.
    EXPECT_EQ(world.findWithTag("pivot"), &child);
    // The child's own switch stays on; it is hidden only because its parent is off.
    parent.setActive(false);
    EXPECT_EQ(world.findWithTag("pivot"), nullptr);
    parent.setActive(true);
    EXPECT_EQ(world.findWithTag("pivot"), &child);
    // With two active objects tagged "pivot", the one created earlier is the answer again.
    first.setActive(true);
    EXPECT_EQ(world.findWithTag("pivot"), &first);
}

TEST_F(LifecycleTest, HandlesToADestroyedObjectReadAsNone) {
    GameObject& o = object("doomed");
    GameObject& child = object("child", &o);
    BoxCollider& box = child.addComponent<BoxCollider>();
    const ObjectHandle handle = o.handle();
    const ObjectHandle childHandle = child.handle();
    const Ref<BoxCollider> ref(&box);
    // Destroying the parent takes the child and its collider along, and handles to all of them
    // read as none at once, before the next frame.
    h.world().destroy(o);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(childHandle, nullptr);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(*handle, EngineError);
    engine().runFrame();
    // A new object must not bring the old handle back to life, even if it takes over the freed
    // place.
    GameObject& reused = object("reused");
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_NE(reused.handle(), handle);
    EXPECT_EQ(h.world().liveObjectCount(), 1u);
}

// A chain far deeper than any call stack could walk: switching it off and on, moving its root,
// reading its deepest object's place and destroying it all go through without recursion.
TEST_F(LifecycleTest, AChainOfAnyDepthIsSwitchedMovedAndDestroyed) {
    constexpr int kDepth = 200000;
    GameObject& root = object("root");
    GameObject* deepest = &root;
    for (int i = 1; i < kDepth; ++i) {
        deepest = &object("link", deepest);
    }
    probe(*deepest);
    const ObjectHandle deepestHandle = deepest->handle();
    engine().runFrame();
    // The links keep their default local place, so the root's move by 5 along z is the whole of
    // the deepest object's position.
    root.transform().setLocalPosition({0, 0, 5});
    EXPECT_EQ(deepest->transform().position(), Vec3(0, 0, 5));
    root.setActive(false);
    EXPECT_FALSE(deepest->activeInHierarchy());
    root.setActive(true);
    EXPECT_TRUE(deepest->activeInHierarchy());
    h.world().destroy(root);
    EXPECT_FALSE(deepestHandle);
    engine().runFrame();
    EXPECT_EQ(h.world().findByName("link"), nullptr);
}

TEST_F(LifecycleTest, DestroyAtOnceStopsHooksAndDelayedDestroyWaits) {
    GameObject& a = object("a");
    GameObject& child = object("a-child", &a);
    GameObject& b = object("b");
    probe(a);
    probe(child);
    Probe& pb = probe(b);
    engine().runFrame();
    // Drops the awake and start entries, so that the comparison below sees only what the focus
    // change causes.
    eventLog().clear();
    h.world().destroy(a);
    engine().input().queueFocus(false);
    engine().runFrame();
    EXPECT_EQ(eventLog(), std::vector<std::string>{"b:focus off"});
    // One second is 60 frames from now: b must still be found after 59 and be gone after the next.
    pb.destroy(b, 1.0f);
    engine().runFrames(59);
    EXPECT_NE(h.world().findByName("b"), nullptr);
    engine().runFrame();
    EXPECT_EQ(h.world().findByName("b"), nullptr);
    EXPECT_EQ(h.world().liveObjectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectsWakeAtFirstActivationAndStartAfter) {
    GameObject& o = object("late");
    // Switched off before the probe is added, so that adding it does not wake it.
    o.setActive(false);
    probe(o);
    engine().runFrames(3);
    EXPECT_TRUE(eventLog().empty());
    o.setActive(true);
    // Awake runs inside setActive itself, while start waits for the next frame. Switching off and
    // on again later repeats neither.
    EXPECT_EQ(eventLog(), std::vector<std::string>{"late:awake"});
    engine().runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"late:awake", "late:start"}));
    o.setActive(false);
    o.setActive(true);
    engine().runFrame();
    EXPECT_EQ(eventLog().size(), 2u);
}

// A behaviour waiting on an inactive object starts, once the object is active, in creation order
// with the others that start in the same frame.
TEST_F(LifecycleTest, ABehaviourActivatedLateStartsInCreationOrder) {
    GameObject& early = object("early");
    early.setActive(false);
    probe(early);
    engine().runFrames(2);
    // This probe wakes at once, ahead of the early one, which still waits on its inactive object.
    // The starts then go the other way round, by creation.
    probe(object("later"));
    early.setActive(true);
    engine().runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"later:awake", "early:awake", "early:start", "later:start"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoStepsUntilEnabled) {
    GameObject& o = object("switchable");
    Probe& p = probe(o);
    p.enabled = false;
    engine().runFrames(3);
    EXPECT_EQ(count("switchable:start"), 0);
    EXPECT_EQ(p.updates, 0);
    p.enabled = true;
    engine().runFrames(2);
    EXPECT_EQ(count("switchable:start"), 1);
    // Two frames give two updates, so the first update comes in the same frame as the start.
    EXPECT_EQ(p.updates, 2);
}

}  // namespace
}  // namespace orbitra::test
