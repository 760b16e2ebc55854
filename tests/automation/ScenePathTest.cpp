#include <gtest/gtest.h>

#include "automation/CommandError.h"
#include "automation/JsonWriter.h"
#include "automation/ScenePath.h"
#include "automation/ValueJson.h"
#include "orbitra/BoxCollider.h"
#include "orbitra/TextLabel.h"
#include "platform/TestBehaviours.h"

namespace orbitra::test {
namespace {

class ScenePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::shared = 0;
        h.registerClasses<Probe>();
        h.start();
        holder = &h.world().createObject("holder");
        holder->transform().setPosition({0, 1, 40});
        label = &h.world().createObject("dia", holder);
        label->addComponent<TextLabel>().text = "0";
        body = &h.world().createObject("body", holder);
        body->addComponent<BoxCollider>();
        probe = &holder->addComponent<Probe>();
        probe->partner = label->handle();
        probe->box = Ref<BoxCollider>(body->getComponent<BoxCollider>());
        probe->speeds = {2.0f, 2.5f, 3.0f};
    }
    std::string get(const std::string& path) {
        JsonWriter json;
        writeValue(json, ScenePath(path, *h.engine).get());
        return json.text();
    }
    void set(const std::string& path, const std::string& value) { ScenePath(path, *h.engine).set(value); }
    std::string id(const GameObject* o) { return std::to_string(o->id()); }

    EngineHarness h;
    GameObject* holder = nullptr;
    GameObject* label = nullptr;
    GameObject* body = nullptr;
    Probe* probe = nullptr;
};

TEST_F(ScenePathTest, ReadsEveryKindOfPath) {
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

TEST_F(ScenePathTest, WritesFieldsElementsPropertiesAndTheStore) {
    set("store.totalDiamonds", "10");
    EXPECT_EQ(h.settings.get("totalDiamonds"), 10);
    set("Probe.ticks", "4");
    EXPECT_EQ(probe->ticks, 4);
    set("Probe.speeds[2]", "3.5");
    EXPECT_EQ(probe->speeds, (std::vector<float>{2.0f, 2.5f, 3.5f}));
    set("Probe.box.isTrigger", "true");
    EXPECT_TRUE(body->getComponent<BoxCollider>()->isTrigger);
    set("Probe.partner.text", "LEVEL [1/60]");
    EXPECT_EQ(label->getComponent<TextLabel>()->text, "LEVEL [1/60]");
    set("#" + id(holder) + ".position", "0,1,70");
    EXPECT_EQ(holder->transform().position(), (Vec3{0, 1, 70}));
    set("@body.rotation", "0,90,0");
    EXPECT_EQ(body->transform().rotation(), Quat::fromEuler(0, 90, 0));
    set("@dia.active", "false");
    EXPECT_FALSE(label->activeSelf());
    set("Probe.partner", "@body");
    EXPECT_EQ(probe->partner.get(), body);
    set("Probe.partner", "null");
    EXPECT_EQ(probe->partner, nullptr);
}

TEST_F(ScenePathTest, BadPathsAndValuesAreCommandErrors) {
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
    };
    for (const auto& [path, message] : reads) {
        try {
            ScenePath(path, *h.engine).get();
            ADD_FAILURE() << path << " resolved";
        } catch (const CommandError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    const std::pair<std::string, std::string> writes[] = {
        {"@holder.visible", "true"},
        {"engine.frame", "3"},
        {"Probe.ticks", "many"},
        {"Probe.box", "@dia"},
        {"store.gameLevel", "1.5"},
        {"Probe.speeds", "1,2"},
        {"@holder.position", "1,2"},
    };
    for (const auto& [path, value] : writes) {
        EXPECT_THROW(set(path, value), CommandError) << path << " = " << value;
    }
    EXPECT_EQ(probe->ticks, 0);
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
