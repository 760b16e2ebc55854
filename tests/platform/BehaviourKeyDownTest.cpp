// Behaviour::keyDown as game code reads it in its frame step: the back key is down only in the
// frame after it was pressed, and only the key that went down is.

#include <gtest/gtest.h>

#include <vector>

#include "TestBehaviours.h"

namespace orbitra::test {
namespace {

constexpr int kBack = 27;
constexpr int kEnter = 13;

// Records, frame by frame, which of the two keys its frame step finds down.
class KeyWatcher : public Behaviour {
public:
    static constexpr const char* kTypeName = "KeyWatcher";
    static void reflect(ClassBuilder<KeyWatcher>& /*b*/) {}
    void update() override {
        back.push_back(keyDown(kBack));
        enter.push_back(keyDown(kEnter));
    }
    std::vector<bool> back;
    std::vector<bool> enter;
};

class BehaviourKeyDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.registerClasses<KeyWatcher>();
        h.start();
        watcher = &h.world().createObject("watcher").addComponent<KeyWatcher>();
    }
    EngineHarness h;
    KeyWatcher* watcher = nullptr;
};

TEST_F(BehaviourKeyDownTest, TheBackKeyIsDownOnlyInTheFrameItWentDown) {
    h.engine->runFrame();
    h.engine->input().queueKeyDown(kBack);
    h.engine->runFrames(3);
    EXPECT_EQ(watcher->back, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(watcher->enter, (std::vector<bool>{false, false, false, false}));
}

TEST_F(BehaviourKeyDownTest, EachKeyThatWentDownInAFrameIsDownThereAndTwoPressesAreOne) {
    h.engine->input().queueKeyDown(kBack);
    h.engine->input().queueKeyDown(kBack);
    h.engine->input().queueKeyDown(kEnter);
    h.engine->runFrames(2);
    EXPECT_EQ(watcher->back, (std::vector<bool>{true, false}));
    EXPECT_EQ(watcher->enter, (std::vector<bool>{true, false}));
}

TEST_F(BehaviourKeyDownTest, PressesInSuccessiveFramesAreDownInEach) {
    h.engine->input().queueKeyDown(kBack);
    h.engine->runFrame();
    h.engine->input().queueKeyDown(kBack);
    h.engine->runFrames(2);
    EXPECT_EQ(watcher->back, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace orbitra::test
