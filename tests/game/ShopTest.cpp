// The character shop on its turntable: turning both ways past the first and last characters, the
// selection saved at once, buying, the saved selection restored, a damaged saved index mended,
// and the shop hidden by the first tap. Character i of the test scene costs 10 i diamonds and
// swings at 1 + i / 10.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "player/rotatePivot.h"
#include "shop/platformRotation.h"

namespace orbitra::test {
namespace {

using game::platformRotation;
using game::rotatePivot;

// The restore runs 0.3 s after creation; these tests look after it.
constexpr double kRestored = 0.35;

class ShopTest : public GameSceneTest {
protected:
    void bootShop() {
        boot(1, "Shop");
        seconds(kRestored);
    }
    platformRotation& shop() { return the<platformRotation>(); }
    std::string slot(const char* look, int i) { return look + std::to_string(i); }
    // The pivot shows exactly this character.
    void expectPivotShows(int i) {
        for (int body = 0; body < 12; ++body) {
            EXPECT_EQ(active(slot("body", body)), body == i) << "body " << body;
        }
    }
    void expectLook(int i, bool colour) {
        EXPECT_EQ(active(slot("normal", i)), colour) << "character " << i;
        EXPECT_EQ(active(slot("black", i)), !colour) << "character " << i;
    }
    void pressTimes(const char* op, int times) {
        for (int i = 0; i < times; ++i) {
            press(op);
            frames(1);
        }
    }
    float pivotRate() { return the<rotatePivot>().playerRotationSpeed; }
    std::string buttonSprite() { return componentOf<Image>("buyBtn").sprite; }
};

TEST_F(ShopTest, FirstLaunchUnlocksTheFirstCharacterAndShowsTheRestBlack) {
    boot(1, "Shop");
    EXPECT_EQ(stored("playerLocker0"), 1);
    EXPECT_EQ(text("btnText"), "UNLOCKED");
    EXPECT_FALSE(button("buyBtn").interactable);
    EXPECT_EQ(text("speedPlayer"), "1 m/s");
    EXPECT_EQ(text("shopDiamonds"), "0");
    seconds(kRestored);
    expectLook(0, true);
    for (int i = 1; i < 12; ++i) {
        expectLook(i, false);
    }
    EXPECT_EQ(shop().currentPlayer, 0);
    EXPECT_FALSE(active("diamondImg"));
    seconds(2);
    EXPECT_EQ(object("turntable").transform().rotation(), Quat::identity());
}

// Steps from the first character; the index wraps at 0 and 11 while the yaw keeps counting.
TEST_F(ShopTest, TurnsBothWaysAndWrapsPastTheEnds) {
    struct Case {
        const char* op;
        int presses;
        int index;
        float yaw;
        const char* speed;
    };
    const std::vector<Case> cases = {
        {"Right", 1, 1, 30.0f, "1.1 m/s"},  {"Right", 11, 11, 330.0f, "2.1 m/s"}, {"Right", 12, 0, 360.0f, "1 m/s"},
        {"Left", 1, 11, -30.0f, "2.1 m/s"}, {"Left", 12, 0, -360.0f, "1 m/s"},    {"Left", 13, 11, -390.0f, "2.1 m/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " x" + std::to_string(c.presses));
        bootShop();
        pressTimes(c.op, c.presses);
        EXPECT_EQ(shop().currentPlayer, c.index);
        EXPECT_EQ(shop().rot, c.yaw);
        EXPECT_EQ(text("speedPlayer"), c.speed);
        seconds(3);
        EXPECT_EQ(object("turntable").transform().rotation(), Quat::fromEuler(0.0f, c.yaw, 0.0f));
    }
}

TEST_F(ShopTest, EveryStepPlaysTheClipsOfTheLeavingAndTheArrivingCharacter) {
    bootShop();
    events.log.clear();
    pressTimes("Left", 1);
    EXPECT_EQ(events.starting("clip "),
              (std::vector<std::string>{"clip platform platform", "clip slot0 CubeGo", "clip slot11 CubeCome"}));
}

TEST_F(ShopTest, AnUnlockedCharacterIsSelectedAsSoonAsItIsAtTheFront) {
    settings.set("playerLocker3", 1);
    bootShop();
    pressTimes("Right", 3);
    EXPECT_EQ(stored("playerPointer"), 3);
    expectPivotShows(3);
    EXPECT_FLOAT_EQ(pivotRate(), 1.3f);
    EXPECT_EQ(text("btnText"), "UNLOCKED");
    EXPECT_FALSE(button("buyBtn").interactable);
    EXPECT_EQ(buttonSprite(), "buttonUnlocked");
    expectLook(3, true);
}

// Browsing onto a locked character takes its rate but keeps the selection and the body.
TEST_F(ShopTest, ALockedCharacterShowsItsPriceAndLeavesTheSelection) {
    settings.set("playerLocker3", 1);
    bootShop();
    pressTimes("Right", 4);
    EXPECT_EQ(stored("playerPointer"), 3);
    expectPivotShows(3);
    EXPECT_FLOAT_EQ(pivotRate(), 1.4f);
    EXPECT_EQ(text("btnText"), "40");
    EXPECT_TRUE(button("buyBtn").interactable);
    EXPECT_EQ(buttonSprite(), "buttonLocked");
    EXPECT_TRUE(active("diamondImg"));
    expectLook(4, false);
}

TEST_F(ShopTest, BuyingNeedsABalanceOfAtLeastThePrice) {
    struct Case {
        int balance;
        bool bought;
    };
    for (const Case& c : {Case{41, true}, Case{40, true}, Case{39, false}}) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        settings.set("totalDiamonds", c.balance);
        settings.set("playerLocker4", 0);
        settings.set("playerPointer", 0);
        bootShop();
        pressTimes("Right", 4);
        press("BtnClicked");
        frames(1);
        EXPECT_EQ(label("notice").text, c.bought ? "char4 UNLOCKED" : "NOT ENOUGH DIAMOND");
        EXPECT_EQ(label("notice").color, c.bought ? Rgba::green() : Rgba::red());
        EXPECT_TRUE(active("notice"));
        const int left = c.bought ? c.balance - 40 : c.balance;
        EXPECT_EQ(stored("totalDiamonds"), left);
        EXPECT_EQ(text("shopDiamonds"), std::to_string(left));
        EXPECT_EQ(stored("playerLocker4"), c.bought ? 1 : 0);
        EXPECT_EQ(stored("playerPointer"), c.bought ? 4 : 0);
        expectPivotShows(c.bought ? 4 : 0);
        expectLook(4, c.bought);
        EXPECT_EQ(button("buyBtn").interactable, !c.bought);
        EXPECT_EQ(text("btnText"), c.bought ? "UNLOCKED" : "40");
        seconds(3);
        EXPECT_FALSE(active("notice"));
    }
}

// A purchase is one durable write: the price, the unlock and the selection, in that order and
// with the same values as ever, all written inside one batch that ends with the press.
TEST_F(ShopTest, APurchaseIsSavedAsOneWrite) {
    struct BatchWatch : EngineListener {
        const SettingsStore* store = nullptr;
        std::vector<std::string> writes;
        void settingWritten(std::string_view key, int32_t value) override {
            writes.push_back(std::string(key) + " " + std::to_string(value) + (store->batchOpen() ? " batched" : ""));
        }
    };
    settings.set("totalDiamonds", 100);
    bootShop();
    pressTimes("Right", 4);
    BatchWatch watch;
    watch.store = &settings;
    engine().setListener(&watch);
    press("BtnClicked");
    frames(1);
    engine().setListener(nullptr);
    EXPECT_EQ(watch.writes, (std::vector<std::string>{"totalDiamonds 60 batched", "playerLocker4 1 batched",
                                                      "playerPointer 4 batched"}));
    EXPECT_FALSE(settings.batchOpen());
    EXPECT_EQ(stored("playerPointer"), 4);
}

TEST_F(ShopTest, AnOwnedCharacterCannotBeBoughtAgain) {
    settings.set("totalDiamonds", 100);
    bootShop();
    press("BtnClicked");
    frames(1);
    EXPECT_EQ(stored("totalDiamonds"), 100);
    EXPECT_FALSE(active("notice"));
}

TEST_F(ShopTest, TheSavedCharacterIsRestoredWithoutClipsOrClicks) {
    settings.set("playerPointer", 5);
    settings.set("playerLocker5", 1);
    boot(1, "Shop");
    expectPivotShows(5);
    seconds(kRestored);
    EXPECT_EQ(shop().currentPlayer, 5);
    EXPECT_EQ(shop().rot, 150.0f);
    EXPECT_EQ(text("speedPlayer"), "1.5 m/s");
    EXPECT_EQ(text("btnText"), "UNLOCKED");
    EXPECT_TRUE(events.starting("clip ").empty());
    EXPECT_TRUE(events.starting("sound ").empty());
    seconds(3);
    EXPECT_EQ(object("turntable").transform().rotation(), Quat::fromEuler(0.0f, 150.0f, 0.0f));
}

// A stored index that names no character, or a locked one, falls back to the first: shown,
// selected and stored, and the first tap starts a run instead of finding no character to turn.
TEST_F(ShopTest, ASavedIndexOutsideTheCharactersFallsBackToTheFirst) {
    settings.set("playerLocker7", 0);
    for (const int saved : {12, -1, 1000000, INT_MIN, 7}) {
        SCOPED_TRACE("saved " + std::to_string(saved));
        settings.set("playerPointer", saved);
        bootShop();
        EXPECT_EQ(stored("playerPointer"), 0);
        expectPivotShows(0);
        EXPECT_EQ(shop().currentPlayer, 0);
        EXPECT_EQ(shop().rot, 0.0f);
        EXPECT_EQ(text("btnText"), "UNLOCKED");
        EXPECT_EQ(text("speedPlayer"), "1 m/s");
        startRun();
        EXPECT_TRUE(game::gameManager::gameStart);
        game::gameManager::gameStart = false;
    }
}

// The pivot keeps its own rule for an index it is handed: one past the end hides every body.
TEST_F(ShopTest, ThePivotStillHidesEveryBodyForAnIndexItIsHanded) {
    bootShop();
    the<rotatePivot>().changePlayer(12);
    for (int body = 0; body < 12; ++body) {
        EXPECT_FALSE(active(slot("body", body)));
    }
}

TEST_F(ShopTest, TheFirstTapHidesTheShop) {
    bootShop();
    tap();
    frames(1);
    EXPECT_FALSE(active("playerSelectCanvas"));
    EXPECT_FALSE(shown("rightBtn"));
    EXPECT_FALSE(shown("buyBtn"));
}

}  // namespace
}  // namespace orbitra::test
