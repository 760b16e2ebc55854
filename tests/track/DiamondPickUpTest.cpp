#include <gtest/gtest.h>

#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"
#include "tests/track/TrackFixture.h"
#include "track/diamondsScript.h"

namespace orbitra::test {
namespace {

// A diamond on the track, the player's body far behind it, the sound player and the counter.
std::string diamondScene(bool bodyIsTrigger) {
    return std::string(R"([scene]

[object body]
tag = "Player"
position = (0, 1.5, -20)
[component SphereCollider]
radius = 0.5
isTrigger = )") + (bodyIsTrigger ? "true" : "false") +
           R"(
[component RigidBody]

[object stranger]
position = (0, 1.5, -40)
[component SphereCollider]
radius = 0.5
[component RigidBody]

[object diamond]
position = (2, 1.5, 10)
[component SphereCollider]
radius = 0.5
isTrigger = true
[component MeshRenderer]
mesh = "diamond"
[behaviour diamondsScript]
shadow = prefab:shadow
particle = prefab:burst

[object sounds]
[component SoundPlayer]
[behaviour storeManager]
coin = "coin"
click = "click"

[object controller]
[behaviour gameManager]
enabled = false   # only its diamond counter takes part here
dia = @dia

[object canvas]
[component Canvas]

[object dia parent=canvas]
[component TextLabel]
text = "0"
)";
}

struct SoundLog : EngineListener {
    void soundPlayed(std::string_view clip, float volume) override {
        played.push_back(std::string(clip) + "@" + std::to_string(volume));
    }
    std::vector<std::string> played;
};

class DiamondPickUpTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        folder.write("prefabs/shadow.prefab", "[prefab]\n[object shadow]\n[component MeshRenderer]\n");
        folder.write("prefabs/burst.prefab", "[prefab]\n[object burst]\n");
    }
    void playWithBody(bool bodyIsTrigger) {
        play(diamondScene(bodyIsTrigger));
        h.engine->setListener(&sounds);
    }
    void touch(std::string_view who) {
        moveTo(who, {2, 1.5f, 10});
        h.engine->runFrame();
    }
    std::string counter() { return named("dia").getComponent<TextLabel>()->text; }

    SoundLog sounds;
    const std::vector<std::string> oneCoin{"coin@0.500000"};
};

TEST_F(DiamondPickUpTest, ATouchCountsItPlaysTheCoinAndLeavesAShadowAndABurst) {
    playWithBody(false);
    touch("body");
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(sounds.played, oneCoin);
    EXPECT_FALSE(named("diamond").getComponent<MeshRenderer>()->enabled);
    EXPECT_EQ(named("shadow").transform().position(), (Vec3{2, 0.6f, 10}));
    EXPECT_EQ(named("shadow").transform().rotation(), Quat::fromEuler(90, 0, 0));
    EXPECT_EQ(named("burst").transform().position(), (Vec3{2, 1.5f, 10}));
    EXPECT_EQ(named("burst").transform().rotation(), Quat::identity());
}

TEST_F(DiamondPickUpTest, TheDiamondTheShadowAndTheBurstGoOneSecondAfterThePickUp) {
    playWithBody(false);
    touch("body");
    h.engine->runFrames(59);
    for (const char* name : {"diamond", "shadow", "burst"}) {
        EXPECT_NE(find(name), nullptr) << name;
    }
    h.engine->runFrame();
    for (const char* name : {"diamond", "shadow", "burst"}) {
        EXPECT_EQ(find(name), nullptr) << name;
    }
}

TEST_F(DiamondPickUpTest, ADiamondCountsOnceHoweverOftenTheBodyTouchesIt) {
    for (const bool bodyIsTrigger : {false, true}) {
        SCOPED_TRACE(bodyIsTrigger ? "body is a trigger (power-up)" : "solid body");
        playWithBody(bodyIsTrigger);
        sounds.played.clear();
        touch("body");
        h.engine->runFrames(10);
        moveTo("body", {2, 1.5f, -20});  // a continue puts the holder back
        h.engine->runFrame();
        touch("body");
        h.engine->runFrames(70);
        EXPECT_EQ(counter(), "1");
        EXPECT_EQ(sounds.played, oneCoin);
    }
}

TEST_F(DiamondPickUpTest, OnlyThePlayersBodyCollects) {
    playWithBody(false);
    touch("stranger");
    h.engine->runFrames(90);
    EXPECT_EQ(counter(), "0");
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(named("diamond").getComponent<MeshRenderer>()->enabled);
    EXPECT_EQ(find("shadow"), nullptr);
    moveTo("stranger", {0, 1.5f, -40});
    touch("body");
    EXPECT_EQ(counter(), "1");
}

// A diamond put together in code skips the loader's checks; picking it up without its renderer
// is an engine error naming the object and the component, not a crash.
TEST_F(DiamondPickUpTest, ADiamondWithoutItsRendererFailsNamingWhatIsMissing) {
    playWithBody(false);
    GameObject& bare = h.world().createObject("dia3");
    bare.transform().setPosition({2, 1.5f, 30});
    auto& trigger = bare.addComponent<SphereCollider>();
    trigger.radius = 0.5f;
    trigger.isTrigger = true;
    auto& diamond = static_cast<game::diamondsScript&>(bare.attach(h.classes.find("diamondsScript")->create()));
    diamond.shadow = named("diamond").getComponent<game::diamondsScript>()->shadow;
    diamond.particle = named("diamond").getComponent<game::diamondsScript>()->particle;
    h.engine->runFrame();
    moveTo("body", {2, 1.5f, 30});
    try {
        h.engine->runFrame();
        ADD_FAILURE() << "the pickup went through";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "object 'dia3' has no MeshRenderer");
    }
}

}  // namespace
}  // namespace orbitra::test
