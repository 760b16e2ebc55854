/*
 * Checks when queued input reaches the game. Callbacks and named calls share one queue, which is
 * emptied in arrival order before the behaviours update. The event log is shared, so it is cleared
 * before each part.
 */
#include <gtest/gtest.h>

#include "platform/EngineHarness.h"

namespace orbitra::test {
namespace {

class Stepper : public Behaviour {
public:
    static constexpr const char* kTypeName = "Stepper";
    // Registers tap by name, which is how the queued call finds it.
    static void reflect(ClassBuilder<Stepper>& b) { b.operation("tap", &Stepper::tap); }
    void update() override { eventLog().emplace_back("update"); }
    void tap() { eventLog().emplace_back("tap"); }
};

TEST(InputCallbacks, RunInTheNextFramesInputPhaseInArrivalOrderWithOtherInput) {
    eventLog().clear();
    EngineHarness h;
    h.registerClasses<Stepper>();
    Engine& engine = h.start();
    h.world().createObject("stepper").addComponent<Stepper>();
    const auto note = [](const char* what) { return [what] { eventLog().emplace_back(what); }; };

    engine.input().queueCallback(note("a"));
    engine.input().queueCall({"Stepper", "tap"});
    engine.input().queueCallback([&] {
        eventLog().emplace_back("b");
        // Queued while the queue is being worked through, so it waits for the following frame.
        engine.input().queueCallback(note("queued by b"));
    });
    EXPECT_TRUE(eventLog().empty());
    engine.runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"a", "tap", "b", "update"}));
    eventLog().clear();
    engine.runFrame();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"queued by b", "update"}));
}

}  // namespace
}  // namespace orbitra::test
