// Takes the snapshot of the game's class-level fields before any test can change them (a global
// test environment set up ahead of the first test) and hands it to each test that asks.

#include "support/ProcessStartFields.h"

#include <gtest/gtest.h>

#include "GameClasses.h"
#include "orbitra/ClassRegistry.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::test {

namespace {

// The game's classes and their class-level fields as first seen: on the first call.
const tools::ClassFieldSnapshot& processStart() {
    static const ClassRegistry classes = [] {
        ClassRegistry registry;
        game::registerGameClasses(registry);
        return registry;
    }();
    static const tools::ClassFieldSnapshot snapshot(classes);
    return snapshot;
}

// Makes that first call before the first test.
class ProcessStartEnvironment : public ::testing::Environment {
public:
    void SetUp() override { processStart(); }
};

[[maybe_unused]] ::testing::Environment* const kProcessStartEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProcessStartEnvironment);

}  // namespace

void restoreProcessStartFields() { processStart().restore(); }

}  // namespace orbitra::test
