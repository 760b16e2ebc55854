#include <gtest/gtest.h>

#include "TestBehaviours.h"
#include "orbitra/Physics.h"

namespace orbitra::test {
namespace {

// Destroys whatever enters its trigger.
class Eater : public Behaviour {
public:
    static constexpr const char* kTypeName = "Eater";
    static void reflect(ClassBuilder<Eater>&) {}
    // The other object goes while contacts are still being reported, which is the case this class
    // exists to create.
    void onTriggerEnter(Collider& other) override { destroy(other.gameObject()); }
};

class ContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        eventLog().clear();
        h.registerClasses<Probe>();
        h.start();
    }
    // A probed object with a box collider at a position.
    GameObject& box(const std::string& name, Vec3 position, bool trigger, bool body, Vec3 size = Vec3::one(),
                    GameObject* parent = nullptr) {
        GameObject& o = h.world().createObject(name, parent);
        o.transform().setPosition(position);
        BoxCollider& collider = o.addComponent<BoxCollider>();
        collider.isTrigger = trigger;
        collider.size = size;
        if (body) {
            o.addComponent<RigidBody>();
        }
        o.addComponent<Probe>();
        return o;
    }
    std::vector<std::string> frame() {
        eventLog().clear();
        h.engine->runFrame();
        std::vector<std::string> seen = eventLog();
        std::erase_if(seen, [](const std::string& e) { return e.ends_with(":awake") || e.ends_with(":start"); });
        return seen;
    }
    // Solid posts one unit long every five units along z, from 0 to 95: a stretch of track.
    std::vector<GameObject*> postRow() {
        constexpr int kPosts = 20;
        std::vector<GameObject*> posts;
        posts.reserve(kPosts);
        for (int i = 0; i < kPosts; ++i) {
            posts.push_back(&box("post" + std::to_string(i), {0, 0, 5.0f * static_cast<float>(i)}, false, false));
        }
        return posts;
    }
    using Events = std::vector<std::string>;
    EngineHarness h;
};

TEST_F(ContactTest, TriggerEnterAndExitReachBothObjects) {
    GameObject& player = box("player", {0, 0, -5}, false, true);
    box("gate", {0, 0, 0}, true, false);
    EXPECT_EQ(frame(), Events{});
    // The player now spans z from -1 to 0 and the gate from -0.5 to 0.5. Enter is reported once;
    // the next frame, still overlapping, is quiet.
    player.transform().setPosition({0, 0, -0.5f});
    EXPECT_EQ(frame(), (Events{"player:enter gate", "gate:enter player"}));
    EXPECT_EQ(frame(), Events{});
    player.transform().setPosition({0, 0, 3});
    EXPECT_EQ(frame(), (Events{"player:exit gate", "gate:exit player"}));
}

TEST_F(ContactTest, SolidCollidersReportTheBeginningOfACollisionOnly) {
    GameObject& player = box("player", {0, 0, 0.5f}, false, true);
    box("hurdle", {0, 0, 0}, false, false);
    EXPECT_EQ(frame(), (Events{"player:collide hurdle", "hurdle:collide player"}));
    EXPECT_EQ(frame(), Events{});
    // Parting is silent for solid colliders, unlike the exit of a trigger.
    player.transform().setPosition({0, 0, 9});
    EXPECT_EQ(frame(), Events{});
}

TEST_F(ContactTest, NoContactWithoutARigidBody) {
    box("a", {0, 0, 0}, true, false);
    box("b", {0, 0, 0.2f}, false, false);
    EXPECT_EQ(frame(), Events{});
    EXPECT_EQ(h.engine->contacts().contactCount(), 0u);
}

TEST_F(ContactTest, TwoBodiesMakeOnePair) {
    // Both have a body, yet the pair is counted and reported once; one trigger is enough to make
    // it an enter.
    box("a", {0, 0, 0}, true, true);
    box("b", {0, 0, 0.2f}, false, true);
    EXPECT_EQ(frame(), (Events{"a:enter b", "b:enter a"}));
    EXPECT_EQ(h.engine->contacts().contactCount(), 1u);
}

TEST_F(ContactTest, AContactThatStopsTakingPartEndsSilentlyAndCanBeginAnew) {
    box("player", {0, 0, 0}, false, true);
    GameObject& zone = box("zone", {0, 0, 0.2f}, true, false);
    auto* collider = zone.getComponent<BoxCollider>();
    EXPECT_EQ(frame().size(), 2u);

    // Nothing moved, and no exit is reported; the later enter shows that the contact was dropped
    // rather than kept.
    collider->enabled = false;
    EXPECT_EQ(frame(), Events{});
    collider->enabled = true;
    EXPECT_EQ(frame(), (Events{"player:enter zone", "zone:enter player"}));

    zone.setActive(false);
    EXPECT_EQ(frame(), Events{});
    zone.setActive(true);
    EXPECT_EQ(frame(), (Events{"player:enter zone", "zone:enter player"}));

    // Turning the trigger into a solid collider ends the trigger contact and begins a collision.
    collider->isTrigger = false;
    EXPECT_EQ(frame(), (Events{"player:collide zone", "zone:collide player"}));

    h.world().destroy(zone);
    EXPECT_EQ(frame(), Events{});
    EXPECT_EQ(h.engine->contacts().contactCount(), 0u);
}

// The bodies in play are listed apart: one switched off, itself or through its parent, or
// destroyed takes no part; one switched on again, or a collider given a rigid body, meets at once.
TEST_F(ContactTest, ABodyTakesPartWhileItIsLiveAndActive) {
    GameObject& holder = h.world().createObject("holder");
    GameObject& player = box("player", {0, 0, 0}, false, true, Vec3::one(), &holder);
    box("zone", {0, 0, 0.2f}, true, false);
    const Events met{"player:enter zone", "zone:enter player"};
    EXPECT_EQ(frame(), met);
    player.setActive(false);
    EXPECT_EQ(frame(), Events{});
    player.setActive(true);
    EXPECT_EQ(frame(), met);
    holder.setActive(false);
    EXPECT_EQ(frame(), Events{});
    holder.setActive(true);
    EXPECT_EQ(frame(), met);

    GameObject& rock = box("rock", {0, 0, 50}, false, false);
    box("post", {0, 0, 50.5f}, false, false);
    EXPECT_EQ(frame(), Events{});
    rock.addComponent<RigidBody>();
    EXPECT_EQ(frame(), (Events{"rock:collide post", "post:collide rock"}));

    h.world().destroy(player);
    EXPECT_EQ(frame(), Events{});
    EXPECT_EQ(h.engine->contacts().contactCount(), 1u);
}

TEST_F(ContactTest, RotatedBoxesTouchOnlyWhereTheyReallyOverlap) {
    // A unit cube turned 45 degrees about y reaches 0.707 along x; its bounds reach the same.
    GameObject& player = box("player", {1.3f, 0, 0}, false, true);
    player.transform().setRotation(Quat::fromEuler(0, 45, 0));
    GameObject& post = box("post", {0, 0, 0}, false, false);
    post.transform().setRotation(Quat::fromEuler(0, 45, 0));
    // Corner to corner along x: 0.707 + 0.707 = 1.414 > 1.3, so they overlap.
    EXPECT_EQ(frame().size(), 2u);
    player.transform().setPosition({1.5f, 0, 0});
    EXPECT_EQ(frame(), Events{});
    // Along the diagonal the faces are 1.0 apart; the bounds overlap but the boxes do not.
    player.transform().setPosition({0.75f, 0, 0.75f});
    EXPECT_EQ(frame(), Events{});
    // The centres are now 0.919 apart along the diagonal, less than the 1.0 at which the faces
    // meet; at 0.75 it was 1.061.
    player.transform().setPosition({0.65f, 0, 0.65f});
    EXPECT_EQ(frame().size(), 2u);
}

TEST_F(ContactTest, CollidersFollowTheirParentsAndScale) {
    GameObject& holder = h.world().createObject("holder");
    GameObject& body = h.world().createObject("body", &holder);
    body.transform().setLocalPosition({2, 0, 0});
    body.addComponent<SphereCollider>().radius = 0.25f;
    body.addComponent<RigidBody>();
    body.addComponent<Probe>();
    box("coin", {0, 0, 10}, true, false);
    EXPECT_EQ(frame(), Events{});
    // The body sits 2 to the side of the holder, so this puts it at x = 0, z = 10, in the coin's
    // centre.
    holder.transform().setPosition({-2, 0, 10});
    EXPECT_EQ(frame(), (Events{"body:enter coin", "coin:enter body"}));
    // The sphere now begins at z = 10.55, just past the coin's end at 10.5.
    holder.transform().setPosition({-2, 0, 10.8f});
    EXPECT_EQ(frame(), (Events{"body:exit coin", "coin:exit body"}));
    // Scaling the holder four times makes the sphere's radius 1, reaching the coin again.
    holder.transform().setLocalScale({4, 4, 4});
    // The scale also stretches the local offset from 2 to 8, hence x = -8. The sphere then reaches
    // back to z = 9.8.
    holder.transform().setPosition({-8, 0, 10.8f});
    EXPECT_EQ(frame(), (Events{"body:enter coin", "coin:enter body"}));
}

// Bounds are not refreshed while an object is inactive; one that moved meanwhile (itself, or carried
// by its parent) must meet what it overlaps as soon as it is active again, and leave what it left.
TEST_F(ContactTest, AnObjectThatMovedWhileInactiveMeetsWhereItIsOnceActiveAgain) {
    enum class Switched { Itself, ItsParent };
    for (const Switched switched : {Switched::Itself, Switched::ItsParent}) {
        h.world().destroyAll();
        frame();
        box("player", {0, 0, 0}, false, true);
        GameObject& holder = h.world().createObject("holder");
        GameObject& gate = box("gate", {0, 0, 10}, true, false, Vec3::one(), &holder);
        GameObject& switchedOff = switched == Switched::Itself ? gate : holder;
        EXPECT_EQ(frame(), Events{});
        switchedOff.setActive(false);
        EXPECT_EQ(frame(), Events{});
        // Onto the player while inactive: by its own transform, or carried by its parent's.
        if (switched == Switched::Itself) {
            gate.transform().setPosition({0, 0, 0.2f});
        } else {
            holder.transform().setPosition({0, 0, -10});
        }
        EXPECT_EQ(frame(), Events{});
        switchedOff.setActive(true);
        EXPECT_EQ(frame(), (Events{"player:enter gate", "gate:enter player"}));
        // And back out while inactive: the contact ends silently, and a new one does not begin.
        switchedOff.setActive(false);
        holder.transform().setPosition({0, 0, 30});
        EXPECT_EQ(frame(), Events{});
        switchedOff.setActive(true);
        EXPECT_EQ(frame(), Events{});
    }
}

// Each body tests only the stretch of track it can reach; a collider that leaves its place along the
// track, however far and however it got there, is met where it is now.
TEST_F(ContactTest, ABodyMeetsAColliderThatMovedFarAlongTheTrack) {
    enum class Moved { WhileActive, WhileInactive, AfterOthersWereDestroyed };
    for (const Moved moved : {Moved::WhileActive, Moved::WhileInactive, Moved::AfterOthersWereDestroyed}) {
        h.world().destroyAll();
        frame();
        std::vector<GameObject*> posts = postRow();
        // Between posts 10 and 11, touching neither.
        GameObject& player = box("player", {0, 0, 52.5f}, true, true);
        EXPECT_EQ(frame(), Events{});
        if (moved == Moved::WhileInactive) {
            posts[0]->setActive(false);
            posts[19]->setActive(false);
        } else if (moved == Moved::AfterOthersWereDestroyed) {
            h.world().destroy(*posts[5]);
            h.world().destroy(*posts[12]);
            EXPECT_EQ(frame(), Events{});
        }
        posts[0]->transform().setPosition({0, 0, 52.6f});
        EXPECT_EQ(frame(),
                  (moved == Moved::WhileInactive ? Events{} : Events{"post0:enter player", "player:enter post0"}));
        // The body jumps back past every post, onto the last one, which jumps there too.
        player.transform().setPosition({0, 0, -40});
        posts[19]->transform().setPosition({0, 0, -40.3f});
        const Events backAtTheStart =
            moved == Moved::WhileInactive
                ? Events{}
                : Events{"post0:exit player", "player:exit post0", "post19:enter player", "player:enter post19"};
        EXPECT_EQ(frame(), backAtTheStart);
        if (moved == Moved::WhileInactive) {
            posts[0]->setActive(true);
            posts[19]->setActive(true);
            EXPECT_EQ(frame(), (Events{"post19:enter player", "player:enter post19"}));
        }
    }
}

// A collider far longer than the others, beginning far behind the body, still reaches it.
TEST_F(ContactTest, ABodyMeetsTheFarEndOfALongCollider) {
    box("rail", {0, 0, 0}, true, false, {1, 1, 200});
    postRow();
    GameObject& player = box("player", {0, 0, 97.5f}, false, true);
    EXPECT_EQ(frame(), (Events{"rail:enter player", "player:enter rail"}));
    player.transform().setPosition({0, 0, 101});
    EXPECT_EQ(frame(), (Events{"rail:exit player", "player:exit rail"}));
    player.transform().setPosition({0, 0, -99.6f});
    EXPECT_EQ(frame(), (Events{"rail:enter player", "player:enter rail"}));
}

// Setting the numbers a transform holds is no move: the world placement (and so the colliders'
// bounds) is kept. A nudge below the vectors' equality tolerance still moves it.
TEST_F(ContactTest, OnlyAChangedTransformMoves) {
    GameObject& player = box("player", {0, 0, -1.1f}, true, true);
    box("gate", {0, 0, 0}, true, false);
    EXPECT_EQ(frame(), Events{});
    Transform& t = player.transform();
    const uint32_t version = t.worldVersion();
    t.setLocal(t.localPosition(), t.localRotation(), t.localScale());
    t.setPosition(t.position());
    t.setLocalRotation(t.localRotation());
    EXPECT_FALSE(t.isDirty());
    EXPECT_EQ(t.worldVersion(), version);
    t.setLocalPosition({0, 0, -1.1f + 1e-6f});
    EXPECT_TRUE(t.isDirty());
    EXPECT_EQ(frame(), Events{});
    EXPECT_NE(t.worldVersion(), version);
    t.setPosition({0, 0, -0.9f});
    EXPECT_EQ(frame(), (Events{"player:enter gate", "gate:enter player"}));
}

// Colliders far from every body keep only their extent along the track; whole bounds are made when
// a body's sweep reaches them: a bar turned into the body's reach, a collider that became a body
// since, and one that moved and was destroyed in the same frame (its storage gone by the next step).
TEST_F(ContactTest, CollidersFarFromEveryBodyAreMetOnceTheyReachOne) {
    std::vector<GameObject*> posts = postRow();
    GameObject& bar = box("bar", {0, 0, 30}, true, false, {1, 1, 9});
    GameObject& player = box("player", {3, 0, 52.5f}, true, true);
    GameObject& late = box("late", {0, 0, 80}, true, false);
    EXPECT_EQ(frame(), Events{});
    bar.transform().setPosition({0, 0, 52.5f});
    bar.transform().setEulerAngles({0, 90, 0});
    late.transform().setPosition({0, 0, 81});
    posts[3]->transform().setPosition({0, 0, 52.5f});
    h.world().destroy(*posts[3]);
    EXPECT_EQ(frame(), (Events{"bar:enter player", "player:enter bar"}));
    late.addComponent<RigidBody>();
    late.transform().setPosition({0, 0, 90.5f});
    EXPECT_EQ(frame(), (Events{"post18:enter late", "late:enter post18"}));
    player.transform().setPosition({0, 0, 200});
    EXPECT_EQ(frame(), (Events{"bar:exit player", "player:exit bar"}));
}

TEST_F(ContactTest, AHandlerMayDestroyTheOtherObject) {
    // Registered after the start, but before the first component of the class is added.
    h.classes.add<Eater>();
    GameObject& eater = box("eater", {0, 0, 0}, true, true);
    eater.addComponent<Eater>();
    box("crumb", {0, 0, 0.1f}, false, false);
    box("crumb2", {0, 0, -0.1f}, false, false);
    // The eater's own probe runs first; the destroyed crumbs hear nothing after their destruction.
    EXPECT_EQ(frame(), (Events{"eater:enter crumb", "eater:enter crumb2"}));
    EXPECT_EQ(frame(), Events{});
    EXPECT_EQ(h.world().liveObjectCount(), 1u);
}

}  // namespace
}  // namespace orbitra::test
