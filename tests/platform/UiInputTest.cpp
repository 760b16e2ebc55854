#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TestBehaviours.h"
#include "orbitra/Ui.h"
#include "scene/World.h"
#include "ui/ButtonSettle.h"
#include "ui/UiSystem.h"

namespace orbitra::test {
namespace {

// Counts what reaches it through bindings and reads the back key in its frame step.
class Controls : public Behaviour {
public:
    static constexpr const char* kTypeName = "Controls";
    static void reflect(ClassBuilder<Controls>& b) {
        // The bindings in SetUp() refer to the operations by these strings, so the two must stay
        // in step.
        b.operation("pointerDown", &Controls::pointerDown).operation("pay", &Controls::pay);
    }
    void update() override {
        if (engineOf(*this).input().keyDown(Input::kBackKey)) {
            eventLog().emplace_back("back");
        }
    }
    void pointerDown() { eventLog().emplace_back("touch"); }
    void pay() { eventLog().emplace_back("pay"); }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eventLog().clear();
        h.registerClasses<Controls>();
        h.start();
        canvas = &h.world().createObject("canvas");
        canvas->addComponent<Canvas>();
        touch = &element("screenTouch", {0, 0}, {0, 0}, {720, 1280});
        touch->addComponent<TouchArea>().onPointerDown = {"Controls", "pointerDown"};
        payButton = &element("pay", {0.5f, 1.0f}, {0, -100}, {300, 120});
        button = &payButton->addComponent<Button>();
        button->onPress = {"Controls", "pay"};
        h.world().createObject("gameManager").addComponent<Controls>();
        settle();
        eventLog().clear();
    }
    // Frames until what is on screen now takes a finger's press.
    void settle() { h.engine->runFrames(static_cast<int>(std::ceil(kButtonSettleSeconds * h.engine->fps()))); }
    // A UI object under the canvas: anchored at a point of the canvas, pivot at its own centre
    // unless it fills the canvas from the top-left corner.
    GameObject& element(const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
        GameObject& o = h.world().createObject(name, canvas);
        UiElement& e = o.addComponent<UiElement>();
        e.anchor = anchor;
        e.pivot = size.x >= 720 ? Vec2{0, 0} : Vec2{0.5f, 0.5f};
        e.anchoredPosition = position;
        e.size = size;
        return o;
    }
    std::vector<std::string> pressAt(Vec2 p) {
        eventLog().clear();
        h.engine->input().queuePress(p);
        h.engine->runFrame();
        return eventLog();
    }
    using Events = std::vector<std::string>;
    EngineHarness h;
    GameObject* canvas = nullptr;
    GameObject* touch = nullptr;
    GameObject* payButton = nullptr;
    Button* button = nullptr;
};

TEST_F(UiTest, ElementsAreLaidOutFromAnchorPivotAndPosition) {
    const UiSystem ui(h.world());
    const auto rect = ui.rectOf(*payButton);
    ASSERT_TRUE(rect);
    // The anchor is the middle of the bottom edge, (360, 1280), and the offset lifts the centre to
    // (360, 1180). Taking off half of 300 by 120 gives the corner (210, 1120).
    EXPECT_EQ(rect->origin, (Vec2{210, 1120}));
    EXPECT_EQ(rect->size, (Vec2{300, 120}));
}

TEST_F(UiTest, APressGoesToTheTopmostElementThatTakesPresses) {
    EXPECT_EQ(pressAt({360, 1180}), Events{"pay"});
    EXPECT_EQ(pressAt({360, 400}), Events{"touch"});
    // A button that is not interactable still covers the touch area, unless it lets presses
    // through while it waits.
    button->interactable = false;
    EXPECT_EQ(pressAt({360, 1180}), Events{});
    button->passesWhileInactive = true;
    EXPECT_EQ(pressAt({360, 1180}), Events{"touch"});
    // Once it takes presses again it is new to the finger, so it settles first.
    button->interactable = true;
    settle();
    EXPECT_EQ(pressAt({360, 1180}), Events{"pay"});
    // A hidden button lets the press through.
    payButton->setActive(false);
    EXPECT_EQ(pressAt({360, 1180}), Events{"touch"});
}

TEST_F(UiTest, ABlockingPanelCoversWhatIsBeneathIt) {
    GameObject& panel = element("exitPanel", {0.5f, 0.5f}, {0, 0}, {600, 400});
    // The panel covers x 60 to 660 and y 440 to 840. It has no binding of its own, so a press
    // inside it is swallowed, while one at y 100 passes above it.
    panel.addComponent<Image>().blocksPresses = true;
    EXPECT_EQ(pressAt({360, 640}), Events{});
    EXPECT_EQ(pressAt({360, 100}), Events{"touch"});
}

// On a 9:19.5 canvas (1560 high) the reference area is the centre: the canvas spans y -140..1420.
// What is anchored at the bottom follows the bottom edge, at the top the top edge, at the centre
// stays put; a stretched element fills the whole canvas and takes presses anywhere on it.
TEST_F(UiTest, ATallCanvasKeepsElementsAtTheirEdgesAndStretchedOnesFillIt) {
    h.world().setCanvasHeight(1560.0f);
    touch->getComponent<UiElement>()->stretch = true;
    GameObject& title = element("title", {0.5f, 0.0f}, {0, 100}, {400, 80});
    GameObject& centre = element("centre", {0.5f, 0.5f}, {0, 0}, {200, 200});
    const UiSystem ui(h.world());
    struct Case {
        const GameObject* object;
        Vec2 origin, size;
    };
    for (const Case& c : {Case{payButton, {210, 1260}, {300, 120}}, Case{&title, {160, -80}, {400, 80}},
                          Case{&centre, {260, 540}, {200, 200}}, Case{touch, {0, -140}, {720, 1560}}}) {
        const auto rect = ui.rectOf(*c.object);
        ASSERT_TRUE(rect) << c.object->name();
        EXPECT_EQ(rect->origin, c.origin) << c.object->name();
        EXPECT_EQ(rect->size, c.size) << c.object->name();
    }
    EXPECT_EQ(pressAt({360, 1320}), Events{"pay"});
    EXPECT_EQ(pressAt({360, 1180}), Events{"touch"});
    EXPECT_EQ(pressAt({20, -130}), Events{"touch"});
    EXPECT_EQ(pressAt({20, 1410}), Events{"touch"});
}

// A finger still tapping when a button pops up must not press it: a button takes a press only
// once it has been on screen, unobscured, for the settle time, and a refused press goes nowhere.
TEST_F(UiTest, AButtonTakesAFingersPressOnlyOnceItHasSettled) {
    GameObject& panel = element("panel", {0.5f, 1.0f}, {0, -100}, {600, 400});
    panel.addComponent<Image>().blocksPresses = true;
    const int settleFrames = static_cast<int>(std::ceil(kButtonSettleSeconds * h.engine->fps()));
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"popped in",
         [&] {
             payButton->setActive(false);
             h.engine->runFrame();
             payButton->setActive(true);
         }},
        {"uncovered",
         [&] {
             panel.setActive(true);
             h.engine->runFrame();
             panel.setActive(false);
         }},
        {"covered by the front end", [&] { h.engine->buttonSettle().coverAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.setActive(false);
        settle();
        c.change();
        h.engine->runFrame();
        EXPECT_EQ(pressAt({360, 1180}), Events{});
        h.engine->runFrames(settleFrames - 3);
        EXPECT_EQ(pressAt({360, 1180}), Events{});
        EXPECT_EQ(pressAt({360, 1180}), Events{"pay"});
    }
    // A script's direct press of the button waits for nothing.
    payButton->setActive(false);
    h.engine->runFrame();
    payButton->setActive(true);
    h.engine->runFrame();
    eventLog().clear();
    h.engine->input().queueButton(*button);
    h.engine->runFrame();
    EXPECT_EQ(eventLog(), Events{"pay"});
}

TEST_F(UiTest, ATapFindsTheActiveTouchAreaOrNothing) {
    // These touches carry no position. Two queued for the same frame are delivered separately, not
    // merged into one.
    h.engine->input().queueTouch();
    h.engine->input().queueTouch();
    h.engine->runFrame();
    EXPECT_EQ(eventLog(), (Events{"touch", "touch"}));
    touch->setActive(false);
    eventLog().clear();
    h.engine->input().queueTouch();
    h.engine->runFrame();
    EXPECT_EQ(eventLog(), Events{});
}

TEST_F(UiTest, TheBackKeyIsDownForOneFrame) {
    h.engine->input().queueKeyDown(Input::kBackKey);
    h.engine->runFrame();
    EXPECT_EQ(eventLog(), Events{"back"});
    h.engine->runFrame();
    // The log was not cleared in between, so a single entry shows that the second frame added
    // none.
    EXPECT_EQ(eventLog(), Events{"back"});
}

TEST_F(UiTest, ABindingWithNoLiveInstanceWarnsAndDoesNothing) {
    struct Warnings : EngineListener {
        std::vector<std::string> seen;
        void warning(std::string_view message) override { seen.emplace_back(message); }
    } warnings;
    h.engine->setListener(&warnings);
    // Only the receiver is switched off. The button still takes the press, but its binding finds
    // no instance to call.
    h.world().findObjectOfType<Controls>()->gameObject().setActive(false);
    EXPECT_EQ(pressAt({360, 1180}), Events{});
    EXPECT_EQ(warnings.seen, std::vector<std::string>{"no live Controls for Controls.pay"});
    // The listener is local to this test while the engine lives on until the fixture is destroyed,
    // so it has to be detached before it goes out of scope.
    h.engine->setListener(nullptr);
}

}  // namespace
}  // namespace orbitra::test
