// The snapshot of a registry's class-level fields: what it puts back, and what it leaves alone.

#include <gtest/gtest.h>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/ClassRegistry.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::test {
namespace {

// Two class-level fields and one of each instance.
class Tally : public Behaviour {
public:
    static constexpr const char* kTypeName = "Tally";
    static void reflect(ClassBuilder<Tally>& b) {
        b.classField("total", &total).classField("tint", &tint).field("own", &Tally::own);
    }

    static inline int32_t total = 0;
    static inline Rgba tint{};
    int32_t own = 0;
};

class ClassFieldSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        classes.add<Tally>();
        Tally::total = 3;
        Tally::tint = Rgba{0.5f, 0.25f, 0, 1};
    }
    void TearDown() override {
        Tally::total = 0;
        Tally::tint = Rgba{};
    }

    ClassRegistry classes;
};

TEST_F(ClassFieldSnapshotTest, RestorePutsBackTheValuesTakenAtTheSnapshot) {
    const tools::ClassFieldSnapshot snapshot(classes);
    Tally::total = 41;
    Tally::tint = Rgba::white();
    snapshot.restore();
    EXPECT_EQ(Tally::total, 3);
    EXPECT_EQ(Tally::tint, (Rgba{0.5f, 0.25f, 0, 1}));
    // Again after later changes: the snapshot keeps its own values.
    Tally::total = -7;
    snapshot.restore();
    EXPECT_EQ(Tally::total, 3);
}

// Instance fields are neither read nor written: there is no instance to read them from.
TEST_F(ClassFieldSnapshotTest, InstancesKeepTheirOwnFields) {
    const tools::ClassFieldSnapshot snapshot(classes);
    Tally instance;
    instance.own = 12;
    snapshot.restore();
    EXPECT_EQ(instance.own, 12);
}

}  // namespace
}  // namespace orbitra::test
