#pragma once

#include <iosfwd>

#include "automation/GameSetup.h"
#include "automation/HeadlessOptions.h"

namespace orbitra {

class ClassRegistry;

// `orbitra --headless`: loads and checks every asset and the build configuration, opens the
// settings store, builds the first scene in the first frame and carries out the script.
// Returns the exit status: 0 ran, 1 a command failed, 2 the data failed to load.
int runHeadless(const HeadlessOptions& options, const ClassRegistry& classes, std::istream& standardInput,
                std::ostream& out, std::ostream& err);

}  // namespace orbitra
