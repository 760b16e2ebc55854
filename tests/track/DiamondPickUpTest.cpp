/*
 * Moves a body or a stranger onto a diamond and checks the counter, the coin sound, the effects
 * left behind and the moment everything disappears. Tests start with playWithBody, which loads the
 * scene, makes the body solid or a trigger and hooks up the sound log; touch then moves an object
 * onto the diamond and runs the one frame in which the pickup happens.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "orbitra/Physics.h"
#include "orbitra/Render.h"
#include "orbitra/Ui.h"
#include "track/diamondsScript.h"

namespace orbitra::test {
namespace {

struct SoundLog : EngineListener {
    void soundPlayed(std::string_view clip, float volume) override {
        played.push_back(std::string(clip) + "@" + std::to_string(volume));
    }
    std::vector<std::string> played;
};

class DiamondPickUpTest : public TrackFixture {
protected:
    void playWithBody(bool bodyIsTrigger) {
        play("Diamond");
        componentOf<SphereCollider>("body").isTrigger = bodyIsTrigger;
        // The listener is set after play, which starts a fresh engine, so it has to be set again
        // for each scene.
        engine().setListener(&sounds);
    }
    void touch(std::string_view who) {
        moveTo(who, {2, 1.5f, 10});
        frames(1);
    }
    std::string counter() { return text("dia"); }

    SoundLog sounds;
    const std::vector<std::string> oneCoin{"coin@0.500000"};
};

TEST_F(DiamondPickUpTest, ATouchCountsItPlaysTheCoinAndLeavesAShadowAndABurst) {
    playWithBody(false);
    touch("body");
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(sounds.played, oneCoin);
    EXPECT_FALSE(object("diamond").getComponent<MeshRenderer>()->enabled);
    EXPECT_EQ(object("shadow").transform().position(), (Vec3{2, 0.6f, 10}));
    EXPECT_EQ(object("shadow").transform().rotation(), Quat::fromEuler(90, 0, 0));
    EXPECT_EQ(object("burst").transform().position(), (Vec3{2, 1.5f, 10}));
    EXPECT_EQ(object("burst").transform().rotation(), Quat::identity());
}

TEST_F(DiamondPickUpTest, TheDiamondTheShadowAndTheBurstGoOneSecondAfterThePickUp) {
    playWithBody(false);
    touch("body");
    // The pickup fell in the frame that touch ran. After 59 more frames the objects are still
    // there; the 60th completes one second at 60 fps and they are gone.
    frames(59);
    for (const char* name : {"diamond", "shadow", "burst"}) {
        EXPECT_NE(find(name), nullptr) << name;
    }
    frames(1);
    for (const char* name : {"diamond", "shadow", "burst"}) {
        EXPECT_EQ(find(name), nullptr) << name;
    }
}

TEST_F(DiamondPickUpTest, ADiamondCountsOnceHoweverOftenTheBodyTouchesIt) {
    for (const bool bodyIsTrigger : {false, true}) {
        SCOPED_TRACE(bodyIsTrigger ? "body is a trigger (power-up)" : "solid body");
        playWithBody(bodyIsTrigger);
        // The log outlives the scene, so without this the second pass would still hold the coin of
        // the first.
        sounds.played.clear();
        touch("body");
        frames(10);
        moveTo("body", {2, 1.5f, -20});  // a continue puts the holder back
        frames(1);
        // This second touch comes 12 frames after the first, while the picked-up diamond still
        // exists for up to 60. The 70 frames that follow run past its removal.
        touch("body");
        frames(70);
        EXPECT_EQ(counter(), "1");
        EXPECT_EQ(sounds.played, oneCoin);
    }
}

TEST_F(DiamondPickUpTest, OnlyThePlayersBodyCollects) {
    playWithBody(false);
    touch("stranger");
    frames(90);
    EXPECT_EQ(counter(), "0");
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(object("diamond").getComponent<MeshRenderer>()->enabled);
    EXPECT_EQ(find("shadow"), nullptr);
    // The stranger leaves first, so the count can only come from the body.
    moveTo("stranger", {0, 1.5f, -40});
    touch("body");
    EXPECT_EQ(counter(), "1");
}

// A diamond put together in code skips the loader's checks; picking it up without its renderer
// is an engine error naming the object and the component, not a crash.
TEST_F(DiamondPickUpTest, ADiamondWithoutItsRendererFailsNamingWhatIsMissing) {
    playWithBody(false);
    GameObject& bare = world().createObject("dia3");
    bare.transform().setPosition({2, 1.5f, 30});
    auto& trigger = bare.addComponent<SphereCollider>();
    trigger.radius = 0.5f;
    trigger.isTrigger = true;
    auto& diamond = static_cast<game::diamondsScript&>(bare.attach(classes.find("diamondsScript")->create()));
    // Shadow and particle come from the scene's own diamond, which leaves the renderer as the
    // missing piece that the error has to name.
    diamond.shadow = object("diamond").getComponent<game::diamondsScript>()->shadow;
    diamond.particle = object("diamond").getComponent<game::diamondsScript>()->particle;
    frames(1);
    moveTo("body", {2, 1.5f, 30});
    try {
        frames(1);
        ADD_FAILURE() << "the pickup went through";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "object 'dia3' has no MeshRenderer");
    }
}

}  // namespace
}  // namespace orbitra::test
