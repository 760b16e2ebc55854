#pragma once

// The values of every class-level field a class registry knows, taken once and put back on request:
// those fields outlive scene loads and engines, so whatever runs the game many times in one process
// (the level bot's replays, the tests) puts them back before each run.

#include <utility>
#include <vector>

#include "orbitra/ClassInfo.h"
#include "orbitra/ClassRegistry.h"
#include "orbitra/Value.h"

namespace orbitra::tools {

class ClassFieldSnapshot {
public:
    // Reads every settable class-level field of the registry's classes now. The registry must outlive the snapshot.
    explicit ClassFieldSnapshot(const ClassRegistry& classes);

    // Writes the values read at construction back into their fields.
    void restore() const;

private:
    std::vector<std::pair<const FieldInfo*, Value>> values_;
};

}  // namespace orbitra::tools
