#pragma once

namespace orbitra {

class ClassRegistry;

// Registers every engine component with the fields data files and tools may set.
void registerEngineComponents(ClassRegistry& registry);

}  // namespace orbitra
