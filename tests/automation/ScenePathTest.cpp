/*
 * Checks how a text path such as Probe.box.position is resolved against a running engine, read out
 * as JSON and written from text. The fixture builds a small tree of objects whose behaviours refer
 * to one another, so a path can cross one or two references before it reaches a value. Tests go
 * through the get and set helpers, which resolve the path afresh on each call, and many then look
 * at the C++ objects directly, so a write is not judged only by reading it back the same way.
 * Paths and values that cannot be used must raise CommandError.
 */
#include <gtest/gtest.h>

#include "automation/CommandError.h"
#include "automation/JsonWriter.h"
#include "automation/ScenePath.h"
#include "automation/ValueJson.h"
#include "orbitra/Physics.h"
#include "orbitra/Ui.h"
#include "platform/TestBehaviours.h"

namespace orbitra::test {
namespace {

// Holds a reference to another behaviour, as the game's managers hold theirs.
class Keeper : public Behaviour {
public:
    static constexpr const char* kTypeName = "Keeper";
    // Registers the reference under the name that paths such as Keeper.probe.ticks use for it.
    static void reflect(ClassBuilder<Keeper>& b) { b.field("probe", &Keeper::probe); }
    Ref<Probe> probe;
};

// The holder carries a Probe and has two children, one with a text label and one with a box; a
// separate keeper object points back at the Probe.
class ScenePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is static and would carry a value over from an earlier test, while the read test
        // expects 0.
        Probe::shared = 0;
        h.registerClasses<Probe, Keeper>();
        h.start();
        holder = &h.world().createObject("holder");
        // The children keep a local position of zero, so their world position is the holder's:
        // Probe.box.position reads [0,1,40].
        holder->transform().setPosition({0, 1, 40});
        label = &h.world().createObject("dia", holder);
        label->addComponent<TextLabel>().text = "0";
        body = &h.world().createObject("body", holder);
        body->addComponent<BoxCollider>();
        probe = &holder->addComponent<Probe>();
        // The three references differ in kind: partner points at an object, box at an engine
        // component, and the keeper's probe at a behaviour.
        probe->partner = label->handle();
        probe->box = Ref<BoxCollider>(body->getComponent<BoxCollider>());
        probe->speeds = {2.0f, 2.5f, 3.0f};
        keeper = &h.world().createObject("keeper").addComponent<Keeper>();
        keeper->probe = Ref<Probe>(probe);
    }
    std::string get(const std::string& path) {
        // Results are compared as JSON text, so strings carry quotes and a reference appears as
        // the id of its object.
        JsonWriter json;
        writeValue(json, ScenePath(path, *h.engine).get());
        return json.text();
    }
    // The value is plain text in the form a command would give it: strings have no quotes and
    // vectors are comma-separated.
    void set(const std::string& path, const std::string& value) { ScenePath(path, *h.engine).set(value); }
    // Ids are handed out at run time, so expected texts are built from them and not spelled out.
    std::string id(const GameObject* o) { return std::to_string(o->id()); }

    EngineHarness h;
    // These pointers do not own anything; they point at what SetUp created in the harness's world.
    GameObject* holder = nullptr;
    GameObject* label = nullptr;
    GameObject* body = nullptr;
    Probe* probe = nullptr;
    Keeper* keeper = nullptr;
};

TEST_F(ScenePathTest, ReadsEveryKindOfPath) {
    // Only gameLevel is stored, so store.absent shows that a missing setting reads as 0 and is not
    // an error.
    h.settings.set("gameLevel", 7);
    const std::pair<std::string, std::string> cases[] = {
        {"store.gameLevel", "7"},
        {"store.absent", "0"},
        {"engine.frame", "0"},
        {"engine.volume", "1"},
        {"Probe.speeds", "[2,2.5,3]"},
        {"Probe.speeds[1]", "2.5"},
        {"Probe.partner", id(label)},
        {"Probe.partner.text", "\"0\""},
        {"Probe.partner.visible", "true"},
        {"Probe.box", id(body)},
        {"Probe.box.isTrigger", "false"},
        {"Probe.box.position", "[0,1,40]"},
        {"Probe.shared", "0"},
        {"@holder.position", "[0,1,40]"},
        {"@holder.ticks", "0"},
        {"#" + id(label) + ".text", "\"0\""},
        {"@dia.color", "[1,1,1,1]"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(get(path), expected) << path;
    }
}

// Wherever a path stops at a behaviour or a component (a class root, a reference field), a name
// is the component's own field, else its enabled flag, else what its object has by that name.
TEST_F(ScenePathTest, APathAtAComponentTakesItsFieldsItsFlagAndItsObjectsProperties) {
    // The Probe has no text of its own, so Probe.text has to find this label on the same object.
    holder->addComponent<TextLabel>().text = "held";
    // Local z 2 under a holder at z 40 gives world z 42, which lets the cases tell localPosition
    // from position.
    body->transform().setLocalPosition({0, 0, 2});
    // Switching both flags off, while their objects stay active, shows that `enabled` belongs to
    // the component and `active` to the object.
    body->getComponent<BoxCollider>()->enabled = false;
    probe->enabled = false;
    const std::pair<std::string, std::string> cases[] = {
        // a behaviour reached by its class
        {"Probe.ticks", "0"},
        {"Probe.enabled", "false"},
        {"Probe.active", "true"},
        {"Probe.visible", "true"},
        {"Probe.position", "[0,1,40]"},
        {"Probe.localPosition", "[0,1,40]"},
        {"Probe.text", "\"held\""},
        // a behaviour reached through a reference
        {"Keeper.probe", id(holder)},
        {"Keeper.probe.ticks", "0"},
        {"Keeper.probe.enabled", "false"},
        {"Keeper.probe.active", "true"},
        {"Keeper.probe.position", "[0,1,40]"},
        {"Keeper.probe.speeds[2]", "3"},
        {"Keeper.probe.box.localPosition", "[0,0,2]"},
        {"Keeper.probe.partner.text", "\"0\""},
        // an engine component reached through a reference: its registered flag
        {"Probe.box.enabled", "false"},
        {"Probe.box.visible", "true"},
        {"Probe.box.localPosition", "[0,0,2]"},
        {"Probe.box.position", "[0,1,42]"},
        {"Probe.box.size", "[1,1,1]"},
        // on an object a field name is the first component's that has it; a behaviour's flag is not one
        {"@holder.ticks", "0"},
        {"@holder.text", "\"held\""},
        {"@body.enabled", "false"},
        {"#" + id(holder) + ".localPosition", "[0,1,40]"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(get(path), expected) << path;
    }
    // Rotations are compared with the object's own reading, which avoids spelling out the numbers
    // of a 90 degree turn.
    holder->transform().setLocalRotation(Quat::fromEuler(0, 90, 0));
    EXPECT_EQ(get("Probe.rotation"), get("@holder.rotation"));
    EXPECT_EQ(get("Keeper.probe.rotation"), get("@holder.rotation"));
}

TEST_F(ScenePathTest, APathAtAComponentSetsItsFieldsItsFlagAndItsObjectsProperties) {
    // `value` is the text written and `reads` the JSON expected back, so "0,2,50" returns as
    // "[0,2,50]".
    struct Write {
        std::string path;
        std::string value;
        std::string reads;
    };
    // Rows run in order on the same objects, and later ones overwrite earlier ones: the Probe is
    // disabled through its class, then enabled again through the Keeper.
    const Write writes[] = {
        {"Probe.enabled", "false", "false"},      {"Probe.position", "0,2,50", "[0,2,50]"},
        {"Keeper.probe.ticks", "6", "6"},         {"Keeper.probe.localPosition", "1,2,3", "[1,2,3]"},
        {"Probe.box.enabled", "false", "false"},  {"Probe.box.active", "false", "false"},
        {"Keeper.probe.enabled", "true", "true"}, {"Keeper.probe.active", "false", "false"},
    };
    for (const Write& w : writes) {
        set(w.path, w.value);
        EXPECT_EQ(get(w.path), w.reads) << w.path;
    }
    // What is left after the last rows: the flag is on again and the holder stands at (1,2,3), no
    // longer at (0,2,50), because both paths lead to the same Probe.
    EXPECT_TRUE(probe->enabled);
    EXPECT_EQ(probe->ticks, 6);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(holder->transform().localPosition(), (Vec3{1, 2, 3}));
    set("Keeper.probe.rotation", "0,45,0");
    // A rotation is written as Euler angles in degrees, and the holder takes it even though the
    // loop has made it inactive.
    EXPECT_EQ(holder->transform().rotation(), Quat::fromEuler(0, 45, 0));
    EXPECT_FALSE(body->getComponent<BoxCollider>()->enabled);
    EXPECT_FALSE(body->activeSelf());
}

TEST_F(ScenePathTest, WritesFieldsElementsPropertiesAndTheStore) {
    set("store.totalDiamonds", "10");
    EXPECT_EQ(h.settings.get("totalDiamonds"), 10);
    set("Probe.ticks", "4");
    EXPECT_EQ(probe->ticks, 4);
    set("Probe.speeds[2]", "3.5");
    // An index writes one element and leaves its neighbours alone.
    EXPECT_EQ(probe->speeds, (std::vector<float>{2.0f, 2.5f, 3.5f}));
    set("Probe.box.isTrigger", "true");
    EXPECT_TRUE(body->getComponent<BoxCollider>()->isTrigger);
    set("Probe.partner.text", "LEVEL [1/60]");
    // Brackets in the value are ordinary text; only those in the path are an index.
    EXPECT_EQ(label->getComponent<TextLabel>()->text, "LEVEL [1/60]");
    set("#" + id(holder) + ".position", "0,1,70");
    EXPECT_EQ(holder->transform().position(), (Vec3{0, 1, 70}));
    set("@body.rotation", "0,90,0");
    // The holder is not turned in this test, so the body's world rotation equals the one written.
    EXPECT_EQ(body->transform().rotation(), Quat::fromEuler(0, 90, 0));
    set("@dia.active", "false");
    EXPECT_FALSE(label->activeSelf());
    set("Probe.partner", "@body");
    // A reference takes an object in the same @name form that starts a path, and the word null
    // clears it.
    EXPECT_EQ(probe->partner.get(), body);
    set("Probe.partner", "null");
    EXPECT_EQ(probe->partner, nullptr);
}

// A behaviour is live until it is destroyed: on an inactive object it is still read and written
// (as `objects` still lists the object); a destroyed one is gone.
TEST_F(ScenePathTest, ABehaviourOnAnInactiveObjectIsStillLive) {
    holder->setActive(false);
    EXPECT_EQ(get("Probe.speeds[1]"), "2.5");
    EXPECT_EQ(get("Probe.visible"), "false");
    // The label was never switched off itself; it is hidden because its parent is inactive.
    EXPECT_EQ(get("Probe.partner.visible"), "false");
    set("Probe.speeds[1]", "4");
    EXPECT_EQ(probe->speeds[1], 4.0f);
    // Destroying the holder takes its Probe along, so the class root no longer has a live
    // behaviour to start from.
    h.world().destroy(*holder);
    EXPECT_THROW(get("Probe.speeds[1]"), CommandError);
}

TEST_F(ScenePathTest, BadPathsAndValuesAreCommandErrors) {
    // Each message is matched as a part of the error text. BoxCollider.size fails because only
    // behaviour classes can start a path, and @holder.size because the box sits on the child, not
    // on the holder.
    const std::pair<std::string, std::string> reads[] = {
        {"Nobody.field", "no behaviour class 'Nobody'"},
        {"Probe.nothing", "Probe has no field 'nothing'"},
        {"Probe.speeds[3]", "index 3 is past the end of a list of 3"},
        {"Probe.ticks[0]", "only a list can be indexed"},
        {"Probe.ticks.text", "'ticks' is not a reference"},
        {"@nobody.position", "no live object @nobody"},
        {"@holder.size", "object 'holder' has no property 'size'"},
        {"engine.speed", "engine has frame, time, scene and volume"},
        {"BoxCollider.size", "no behaviour class 'BoxCollider'"},
        {"Probe.size", "Probe has no field 'size', nor has its object 'holder' a property by that name"},
        {"Keeper.probe.box.text", "BoxCollider has no field 'text', nor has its object 'body' a property by that name"},
        {"@keeper.enabled", "object 'keeper' has no property 'enabled'"},
        {"Probe.position.x", "nothing can follow 'position'"},
        {"Probe.enabled.x", "'enabled' is not a reference"},
    };
    for (const auto& [path, message] : reads) {
        try {
            ScenePath(path, *h.engine).get();
            // Reached only when the path resolved without an error, which is itself the failure.
            ADD_FAILURE() << path << " resolved";
        } catch (const CommandError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // The refusals are of several kinds: values that can only be read (visible, engine.frame),
    // text that does not parse (many, maybe, 1.5 for a whole number), a vector with two parts, a
    // whole list at once, and a reference to an object without the needed component.
    const std::pair<std::string, std::string> writes[] = {
        {"@holder.visible", "true"}, {"engine.frame", "3"},      {"Probe.ticks", "many"},
        {"Probe.box", "@dia"},       {"store.gameLevel", "1.5"}, {"Probe.speeds", "1,2"},
        {"@holder.position", "1,2"}, {"Probe.enabled", "maybe"}, {"Keeper.probe.visible", "false"},
    };
    for (const auto& [path, value] : writes) {
        EXPECT_THROW(set(path, value), CommandError) << path << " = " << value;
    }
    // A refused write must leave the old value in place, so the box reference still leads to the
    // body.
    EXPECT_EQ(probe->ticks, 0);
    EXPECT_TRUE(probe->enabled);
    EXPECT_EQ(probe->box->gameObject().name(), "body");
}

TEST(JsonWriter, EscapesTextAndWritesShortestNumbers) {
    JsonWriter json;
    json.beginObject().key("text").string("say \"hi\"\n\t\x01").key("n").number(0.1f).key("d").number(1.0 / 3.0);
    json.key("list").beginArray().number(int64_t{-3}).boolean(true).null().endArray().endObject();
    EXPECT_EQ(json.text(), R"({"text":"say \"hi\"\n\t\u0001","n":0.1,"d":0.3333333333333333,"list":[-3,true,null]})");
}

}  // namespace
}  // namespace orbitra::test
