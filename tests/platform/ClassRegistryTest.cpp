/*
 * Exercises fields and operations looked up by name, together with the rules a class may attach to
 * its fields at registration. The fixture registers a probe class, makes one probed object and
 * keeps its class info, through which the tests read and write values, call operations and provoke
 * refusals. Refusals arrive as engine errors, and a refused write or rule must leave nothing
 * behind.
 */
#include <gtest/gtest.h>

#include "TestBehaviours.h"

namespace orbitra::test {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.registerClasses<Probe>();
        h.start();
        object = &h.world().createObject("probe");
        probe = &object->addComponent<Probe>();
        cls = h.classes.find("Probe");
    }
    // The name must be a registered field, since the lookup gives a pointer that is dereferenced
    // here.
    const FieldInfo& field(const char* name) { return *cls->findField(name); }
    EngineHarness h;
    GameObject* object = nullptr;
    Probe* probe = nullptr;
    const ClassInfo* cls = nullptr;
};

TEST_F(RegistryTest, FieldsReadAndWriteByName) {
    field("ticks").set(probe, 5);
    EXPECT_EQ(probe->ticks, 5);
    EXPECT_EQ(field("ticks").get(probe), Value(5));
    field("speeds").set(probe, Value(Value::Array{1, 2.5f}));  // integers widen to numbers
    EXPECT_EQ(probe->speeds, (std::vector<float>{1.0f, 2.5f}));
    field("partner").set(probe, object->handle());
    EXPECT_EQ(probe->partner.get(), object);
    // An empty value clears the reference, and a cleared reference reads back as an empty value.
    field("partner").set(probe, Value());
    EXPECT_EQ(probe->partner, nullptr);
    EXPECT_EQ(field("partner").get(probe), Value());
}

TEST_F(RegistryTest, AValueOfTheWrongTypeIsRefusedWithTheFieldsName) {
    struct Case {
        const char* field;
        Value value;
        const char* message;
    };
    const Case cases[] = {
        {"ticks", 1.5f, "field 'ticks' expects an integer"},
        {"label", 3, "field 'label' expects a text"},
        {"speeds", Value(Value::Array{"fast"}), "field 'speeds' expects a list of numbers"},
        {"box", object->handle(), "field 'box' expects BoxCollider"},  // the object has no box collider
    };
    for (const Case& c : cases) {
        try {
            field(c.field).set(probe, c.value);
            ADD_FAILURE() << c.field << " accepted a wrong value";
        } catch (const EngineError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(probe->ticks, 0);
}

TEST_F(RegistryTest, ClassLevelFieldsNeedNoInstance) {
    // The field is a static shared by all probes, so it is set to a known value first and put back
    // to 0 at the end for later tests.
    Probe::shared = 1;
    const FieldInfo& shared = field("shared");
    EXPECT_TRUE(shared.classLevel);
    shared.set(nullptr, 42);
    EXPECT_EQ(Probe::shared, 42);
    EXPECT_EQ(shared.get(nullptr), Value(42));
    Probe::shared = 0;
}

TEST(ClassBuilderTest, ARuleThatCannotApplyToItsFieldIsRefusedAtRegistration) {
    ClassInfo info;
    info.name = "Probe";
    // A rule applies to the field declared last, so the order of these calls matters: each refusal
    // depends on which field came just before.
    ClassBuilder<Probe> b(info);
    EXPECT_THROW(b.atLeast(0.0f), EngineError) << "no field yet";
    b.classField("shared", &Probe::shared);
    EXPECT_THROW(b.check([](const Probe&, int32_t v) { return v > 0; }, "must be more than 0"), EngineError)
        << "a class-level field has no object to read";
    EXPECT_THROW(b.requireComponentWhileTrue<BoxCollider>(), EngineError) << "not a flag of each object";
    b.field("label", &Probe::label);
    EXPECT_THROW(b.needs<BoxCollider>(), EngineError) << "a text names no object";
    EXPECT_THROW(b.requireComponentWhileTrue<BoxCollider>(), EngineError) << "a text is no flag";
    EXPECT_THROW(b.atLeast(0.0f), EngineError) << "a text holds no number";
    b.field("ticks", &Probe::ticks);
    EXPECT_THROW(b.sprite(), EngineError) << "a number names no sprite";
    EXPECT_TRUE(info.requirements.empty());
}

TEST_F(RegistryTest, OperationsRunByNameAndUnknownNamesAreRefused) {
    cls->findOperation("tick")->call(*probe);
    EXPECT_EQ(probe->ticks, 1);
    EXPECT_EQ(cls->findOperation("tock"), nullptr);
    // An unknown name is refused when the call is scheduled, not when it falls due. A repeat
    // interval of 0 and a second registration of the same class are refused too.
    EXPECT_THROW(probe->invoke("tock", 1.0f), EngineError);
    EXPECT_THROW(probe->invokeRepeating("tick", 1.0f, 0.0f), EngineError);
    EXPECT_THROW(h.classes.add<Probe>(), EngineError);
}

}  // namespace
}  // namespace orbitra::test
