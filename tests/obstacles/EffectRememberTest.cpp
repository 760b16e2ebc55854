#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "obstacles/remember.h"
#include "orbitra/Physics.h"

namespace orbitra::test {
namespace {

class EffectRememberTest : public EffectFixture {
protected:
    bool hurdleShown() { return rendererOf("hurdle").enabled; }
    bool zoneListens() { return componentOf<BoxCollider>("zone").enabled; }
    void expectHidden() {
        EXPECT_FALSE(hurdleShown());
        EXPECT_FALSE(active("spikes"));
        EXPECT_TRUE(componentOf<BoxCollider>("hurdle").enabled);  // as solid as ever
    }
    void expectShownAgain() {
        EXPECT_TRUE(hurdleShown());
        EXPECT_TRUE(active("spikes"));
        EXPECT_TRUE(active("showBurst"));
    }
};

TEST_F(EffectRememberTest, EnteringTheZoneHidesTheHurdleAndItsPieceWithTheVanishingEffect) {
    play("effectRemember");
    reach("zone");
    expectHidden();
    EXPECT_TRUE(active("vanishBurst"));
    EXPECT_FALSE(active("showBurst"));
    EXPECT_FALSE(zoneListens());
}

TEST_F(EffectRememberTest, TheZoneListensAgainTwoSecondsAfterTheEntry) {
    play("effectRemember");
    reach("zone");
    frames(framesOf(2.0) - 1);
    EXPECT_FALSE(zoneListens());
    frames(1);
    EXPECT_TRUE(zoneListens());
}

// The zone switched back on begins a new contact with a player still inside, which changes
// nothing; the leaving after it shows the hurdle and silences the zone for good.
TEST_F(EffectRememberTest, LeavingTheZoneOnceItListensShowsTheHurdle) {
    play("effectRemember");
    reach("zone");
    seconds(2.5);
    expectHidden();
    leave();
    expectShownAgain();
    EXPECT_FALSE(zoneListens());
}

// A contact ends without a leaving while the zone is off, so a quick pass leaves the hurdle
// hidden until the player runs into it.
TEST_F(EffectRememberTest, AfterAQuickPassTheHiddenHurdleShowsItselfWhenThePlayerRunsIntoIt) {
    play("effectRemember");
    reach("zone");
    frames(30);
    leave();
    seconds(3.0);
    expectHidden();
    EXPECT_FALSE(active("showBurst"));
    reach("hurdle");
    expectShownAgain();
}

TEST_F(EffectRememberTest, TheHurdleShowsItselfOnContactOnlyOnce) {
    play("effectRemember");
    reach("hurdle");
    EXPECT_TRUE(active("showBurst"));
    leave();
    object("showBurst").setActive(false);
    call("remember", "hideMe");
    frames(1);
    reach("hurdle");
    expectHidden();
    EXPECT_FALSE(active("showBurst"));
}

TEST_F(EffectRememberTest, WithoutFurtherPiecesOnlyTheHurdleAndItsEffectsChange) {
    play("effectRemember");
    componentOf<game::remember>("hurdle").parts = ObjectHandle{};
    reach("zone");
    EXPECT_FALSE(hurdleShown());
    EXPECT_TRUE(active("vanishBurst"));
    seconds(2.5);
    leave();
    EXPECT_TRUE(hurdleShown());
    EXPECT_TRUE(active("showBurst"));
    EXPECT_TRUE(active("spikes"));  // untouched throughout
}

// The clean-up behind the player takes the hurdle while its zone stays with the segment, and a
// continue can bring the player back through the zone: leaving it then changes nothing.
TEST_F(EffectRememberTest, LeavingTheZoneOnceTheHurdleIsClearedAwayShowsNothing) {
    play("effectRemember");
    reach("zone");
    seconds(2.5);
    engine().world().destroy(object("hurdle"));
    frames(1);
    ASSERT_EQ(find("hurdle"), nullptr);
    EXPECT_NO_THROW(leave());
    EXPECT_FALSE(zoneListens());
    EXPECT_FALSE(active("showBurst"));
}

}  // namespace
}  // namespace orbitra::test
