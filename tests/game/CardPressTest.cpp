// A finger that is still tapping when a card pops up must not press it: on each of the game's
// cards a pointer press in its first moments is refused, and one
// after the settle time is taken.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "flow/gameManager.h"
#include "orbitra/Ui.h"
#include "scene/World.h"
#include "support/GameSession.h"
#include "support/ProcessStartFields.h"
#include "ui/ButtonSettle.h"
#include "ui/UiSystem.h"

namespace orbitra::test {
namespace {

class CardPressTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

public:
    Engine& engine() { return game->engine(); }
    bool shown(const char* name) {
        const GameObject* object = engine().world().findByName(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // Runs frame by frame until the card shows (at most ten seconds).
    void untilShown(const char* card) {
        for (int frame = 0; frame < 600 && !shown(card); ++frame) {
            engine().runFrame();
        }
        ASSERT_TRUE(shown(card)) << card;
    }
    // A pointer press on the centre of the button bound to the operation, in the next frame.
    void pointAt(const std::string& operation) {
        const UiSystem ui(engine().world());
        const Button* button = ui.buttonBoundTo(operation);
        ASSERT_NE(button, nullptr) << operation;
        const UiRect rect = *ui.rectOf(button->gameObject());
        engine().input().queuePress(rect.origin + rect.size * 0.5f);
        engine().runFrame();
    }
    void seconds(double s) { engine().runFrames(static_cast<int>(std::lround(s * engine().fps()))); }
    // A run left unsteered meets a hurdle within a few seconds.
    void runUntilHit() {
        engine().runFrame();
        engine().input().queueTouch();
        untilShown("continueScreen");
    }

protected:
    std::optional<GameSession> game;
};

struct CardCase {
    const char* card;
    // Brings the card up.
    std::function<void(CardPressTest&)> open;
    const char* button;
    // Whether the press was taken.
    std::function<bool(CardPressTest&)> taken;
};

TEST_F(CardPressTest, AnEarlyPressOnACardIsRefusedAndALaterOneTaken) {
    const auto call = [](const char* op) {
        return [op](CardPressTest& t) {
            t.engine().runFrame();
            t.engine().input().queueCall({"gameManager", op});
        };
    };
    // The scene a press asks for is built at the start of the next frame.
    const auto reloaded = [](CardPressTest& t) {
        t.engine().runFrame();
        return t.engine().sceneLoads() == 2;
    };
    const CardCase cases[] = {
        {"continueScreen", [](CardPressTest& t) { t.runUntilHit(); }, "continueScreenNo",
         [](CardPressTest& t) { return t.shown("gameOverScreen"); }},
        {"gameOverScreen",
         [](CardPressTest& t) {
             t.runUntilHit();
             t.engine().input().queueCall({"gameManager", "continueScreenNo"});
         },
         "loadMainScene", reloaded},
        {"levelClearScreen", call("levelClearedFn"), "loadMainScene", reloaded},
        {"moreDiamonds", call("openMoreDiamond"), "CloseMoreDiamond",
         [](CardPressTest& t) { return !t.shown("moreDiamonds"); }},
        {"exitGameOption", call("exitOption"), "CloseExitOption",
         [](CardPressTest& t) { return !t.shown("exitGameOption"); }},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.card);
        restoreProcessStartFields();
        game.emplace();
        c.open(*this);
        untilShown(c.card);
        pointAt(c.button);
        EXPECT_FALSE(c.taken(*this)) << "one frame after the card popped up";
        seconds(kButtonSettleSeconds / 2);
        pointAt(c.button);
        EXPECT_FALSE(c.taken(*this)) << "half the settle time after";
        EXPECT_TRUE(shown(c.card));
        seconds(kButtonSettleSeconds / 2);
        pointAt(c.button);
        EXPECT_TRUE(c.taken(*this)) << "after the settle time";
    }
}

}  // namespace
}  // namespace orbitra::test
